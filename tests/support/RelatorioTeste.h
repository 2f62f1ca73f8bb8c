#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbclient/Dataset.h"
#include "report/Componentes.h"
#include "report/Paginador.h"

namespace audesp::teste {

// A fixed pitch for the report tests: every character 0.2 mm per point wide, lines half a
// millimetre per point tall (a 9 pt line: 1.8 mm a character, 4.5 mm a line).
class MedidorFixo : public relatorio::MedidorTexto {
public:
    double largura(std::string_view texto, const relatorio::Fonte& fonte) const override
    {
        std::size_t caracteres = 0;
        for (unsigned char c : texto)
            if ((c & 0xC0) != 0x80) ++caracteres;
        return static_cast<double>(caracteres) * fonte.tamanho * 0.2;
    }
    double alturaLinha(const relatorio::Fonte& fonte) const override { return fonte.tamanho * 0.5; }
};

// Every text of the document, page after page.
inline std::vector<std::string> todosOsTextos(const relatorio::DocumentoImpresso& documento)
{
    std::vector<std::string> textos;
    for (std::size_t p = 0; p < documento.paginas.size(); ++p)
        for (auto& t : documento.textos(p)) textos.push_back(std::move(t));
    return textos;
}

// The texts of the document that are not empty, page after page, joined by '|'.
inline std::string juntaTextos(const relatorio::DocumentoImpresso& documento)
{
    std::string s;
    for (const auto& t : todosOsTextos(documento))
        if (!t.empty()) s += (s.empty() ? "" : "|") + t;
    return s;
}

// A small trial balance: accounts ("contas": TAG, BALCO, TITULO, SALDO) grouped by kind (TAG) with
// a subtotal per kind and a total, and under each account its current accounts ("correntes":
// BALCO, CORRENTE, VALOR) in the subreport PPSUBDETALHE with their own total. Rows:
//   1 ATIVO   111 Caixa          100,50
//   1 ATIVO   112 Bancos       1.000,00   BANCO 001 600,00 / BANCO 104 400,00
//   2 PASSIVO 211 Fornecedores   250,25   FORNECEDOR X 250,25
struct BalanceteDeTeste {
    db::Dataset contas{"contas"}, correntes{"correntes"};
    relatorio::Definicao relatorio;
    relatorio::Dados dados;

    BalanceteDeTeste()
    {
        using namespace relatorio;
        contas.setFieldDefs({db::FieldDef::text("TAG", 20), db::FieldDef::text("BALCO", 20),
                             db::FieldDef::text("TITULO", 60), db::FieldDef::decimal("SALDO", 18, 2)});
        contas.createDataSet();
        conta("1 ATIVO", "111", "Caixa", "100.50");
        conta("1 ATIVO", "112", "Bancos", "1000");
        conta("2 PASSIVO", "211", "Fornecedores", "250.25");
        correntes.setFieldDefs({db::FieldDef::text("BALCO", 20), db::FieldDef::text("CORRENTE", 60),
                                db::FieldDef::decimal("VALOR", 18, 2)});
        correntes.createDataSet();
        corrente("112", "BANCO 001", "600");
        corrente("211", "FORNECEDOR X", "250.25");
        corrente("112", "BANCO 104", "400");

        relatorio.nome = "RELATORIO";
        relatorio.titulo = "BALANCETE";
        relatorio.fonteDados = "contas";
        relatorio.cabecalhoPagina.nome = "ppHeaderBand1";
        relatorio.cabecalhoPagina.altura = 8;
        relatorio.cabecalhoPagina.adiciona(Rotulo("ppTitulo", 0, 0, 100, "BALANCETE"));
        Grupo tipo{"ppGrupoTag", "TAG", {}, {}};
        tipo.cabecalho.altura = 5;
        tipo.cabecalho.adiciona(CampoDe("ppTag", 0, 0, 100, "TAG"));
        tipo.rodape.altura = 5;
        tipo.rodape.adiciona(Rotulo("ppRotuloSubtotal", 0, 0, 40, "Subtotal"));
        tipo.rodape.adiciona(SomaDe("ppSubtotal", 150, 0, 40, "SALDO"));
        relatorio.grupos.push_back(tipo);
        auto& d = relatorio.detalhe;
        d.nome = "ppDetalhe";
        d.altura = 5;
        d.adiciona(CampoDe("ppbalco", 0, 0, 20, "BALCO"));
        d.adiciona(CampoDe("pptit", 25, 0, 100, "TITULO"));
        d.adiciona(CampoDe("ppsaldo", 150, 0, 40, "SALDO", "#,0.00", Alinhamento::Direita));
        SubRelatorio sub;
        sub.nome = "PPSUBDETALHE";
        sub.fonteDados = "correntes";
        sub.ligacao = {{"BALCO", "BALCO"}};
        sub.detalhe.altura = 5;
        sub.detalhe.adiciona(CampoDe("ppcorrente", 30, 0, 80, "CORRENTE"));
        sub.detalhe.adiciona(CampoDe("ppvalor", 150, 0, 40, "VALOR", {}, Alinhamento::Direita));
        sub.sumario.altura = 5;
        sub.sumario.adiciona(SomaDe("ppTotalCorrentes", 150, 0, 40, "VALOR"));
        d.subrelatorios.push_back(sub);
        relatorio.sumario.nome = "ppSummaryBand1";
        relatorio.sumario.altura = 5;
        relatorio.sumario.adiciona(Rotulo("ppRotuloTotal", 0, 0, 40, "Total Geral"));
        relatorio.sumario.adiciona(SomaDe("ppTotal", 150, 0, 40, "SALDO"));
        relatorio.rodapePagina = RodapeDePaginas(relatorio.pagina.larguraUtil());
        dados.define("contas", contas);
        dados.define("correntes", correntes);
    }

    void conta(const std::string& tag, const std::string& balco, const std::string& titulo, const char* saldo)
    {
        contas.append();
        contas.field("TAG").setText(tag);
        contas.field("BALCO").setText(balco);
        contas.field("TITULO").setText(titulo);
        contas.field("SALDO").setDecimal(Decimal::parse(saldo));
        contas.post();
    }

    void corrente(const std::string& balco, const std::string& nome, const char* valor)
    {
        correntes.append();
        correntes.field("BALCO").setText(balco);
        correntes.field("CORRENTE").setText(nome);
        correntes.field("VALOR").setDecimal(Decimal::parse(valor));
        correntes.post();
    }
};

}  // namespace audesp::teste
