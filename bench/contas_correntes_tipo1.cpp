// The current-account builder of type 1 (DisponibilidadeFinanceira) over a large town's diary:
// 1,000,000 postings of one entity on 1,000 cash accounts, 100 funding sources and 5 resource-link
// unfoldings, spread over the year, generated into an embedded database of its own. The builder for
// December (the opening balances read every posting before it, the movement those of the month)
// next to a bare fetch of the same rows through the Firebird client interface, the tables settled
// first and the two sides taking turns: the ratio is what the builder adds to reading its input.
//
// The schema scripts are read from db/schema beside this file, or from $AUDESP_SOURCE_DIR/db/schema.

#include "BancoDoBench.h"
#include "Comparacao.h"
#include "TelaMensalMuda.h"

#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "db/Connection.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/ContasCorrentes.h"
#include "monthly/contascorrentes/Descritores.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "xml/TXMLDocument.h"

namespace {

namespace fs = std::filesystem;
using namespace audesp;
using db::Params;

constexpr int LinhasDoDiario = 1000000;

class RegrasQueAceitam : public VerificacoesCadastro {
public:
    bool VERIFICA_GRUPO_VINCULO(const std::string&) override { return true; }
    bool VALIDA_APLICACAO(const std::string&, const std::string&) override { return true; }
};

// Posting I: account MOD(I, 1000), source MOD(I, 1000) / 10 + 1 (each account with its own source),
// unfolding MOD(I / 1000, 5), day
// MOD(I * 7, 365) of the year (kind 1 on 1 January, 4 after it), alternately debit and credit.
void criaDiario(db::Connection& c)
{
    bench::RepeteNoServidor(c, 0, LinhasDoDiario,
                        "  DECLARE DIA INTEGER;\n"
                        "  DECLARE VALOR NUMERIC(18,2);\n",
                        "",
                        "    DIA = MOD(I * 7, 365);\n"
                        "    VALOR = CAST(MOD(I * 37, 100000) + 1 AS NUMERIC(18,2)) / 100;\n"
                        "    INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, EVENTO, GRUPO, DATAE, BALCO, DEBIT, CREDI, FONGRUPO, VINGRUPO,\n"
                        "                            VINCODIGO, VINCODIGO_DET)\n"
                        "    VALUES (:I + 1, 1, IIF(:DIA = 0, 1, 4), '1.01', '1', DATEADD(:DIA DAY TO DATE '2022-01-01'),\n"
                        "            '1111' || LPAD(MOD(:I, 1000), 5, '0'), IIF(MOD(:I, 2) = 0, :VALOR, 0), IIF(MOD(:I, 2) = 1, :VALOR, 0),\n"
                        "            LPAD(MOD(:I, 1000) / 10 + 1, 3, '0'), '110', '000', LPAD(MOD(:I / 1000, 5), 4, '0'));\n");
}

// The large town, built once per process in a temporary folder removed at the end.
class Cidade {
public:
    Cidade() : pasta_("contas-correntes")
    {
        const db::ConnectionParams p = bench::ParametrosDoBanco(pasta_ / "CIDADE.FDB");
        conexao_ = bench::CriaBanco(pasta_ / "CIDADE.FDB", "db/schema");
        auto& c = *conexao_;
        c.execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP', EMPRESA = 1, ADP_TIPOBALANC = 'N', CONSIDERA_ANOANT = 'N'");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, TRAVA) VALUES "
                  "(1, 'PREFEITURA', 1, 6291, 'S', '2022-12-31')");
        for (int f = 1; f <= 100; ++f)
            c.execute("INSERT INTO FONGRUPO (FONGRUPO) VALUES (:F)", Params{{"F", PreencheZeros(3, std::to_string(f))}});
        for (int conta = 0; conta < 1000; ++conta)
            c.execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, D_C, ESPECIFIC, INVERTE_SALDO, TIPO) VALUES "
                      "(-1, :BALCO, 'D', '(1)', 'N', 'A')",
                      Params{{"BALCO", "1111" + PreencheZeros(5, std::to_string(conta))}});
        criaDiario(c);
        c.execute("SET STATISTICS INDEX IDX_CONDIA_TCE_DATA");

        sessao().dialogos = std::make_shared<bench::DialogosMudos>();
        BancosTDM bancos;
        bancos.atual = bancos.anterior = bancos.pcasp = bancos.tce = p;
        bancos.pastaDados = pasta_;
        dm_ = std::make_unique<TDM>(bancos, sessao());
        mensais_ = std::make_unique<TdmMensais>(*dm_);
        TdmMensais& m = *mensais_;
        m.tela = &tela_;
        m.Verificacoes = std::make_shared<RegrasQueAceitam>();
        m.ENTIDADE = "1";
        m.ComboMesIndex = 11;
        m.ComboMesText = "Dezembro";
        m.GERA_ISOLADO = m.gravatabela = true;
        m.CAMPO_ENTIDADE_AUDESP = " CONDIA_TCE.UG ";
    }
    ~Cidade()
    {
        mensais_.reset();
        dm_.reset();
        conexao_.reset();
    }

    TdmMensais& mensais() { return *mensais_; }
    db::Connection& conexao() { return *conexao_; }
    fs::path banco() const { return pasta_ / "CIDADE.FDB"; }

private:
    bench::PastaDoBench pasta_;
    std::unique_ptr<db::Connection> conexao_;
    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TdmMensais> mensais_;
    bench::TelaMuda tela_;
};

Cidade& cidade()
{
    static Cidade c;
    return c;
}

// The postings the builder of December reads: every posting of the year up to its end.
const char* const LeituraDoDiario =
    "SELECT CONDIA_TCE.BALCO, CONDIA_TCE.UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET, "
    "CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT FROM CONDIA_TCE WHERE CONDIA_TCE.DATAE <= '2022-12-31' AND CONDIA_TCE.IE < 32 "
    "AND CONDIA_TCE.UG = 1";

int disponibilidadeFinanceiraDezembro()
{
    TdmMensais& m = cidade().mensais();
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<AUDESP_CONTASCORRENTES_2021_A::TXMLCCDetalheMovimentoMensal_t>(
        "DetalheMovimentoMensal");
    ContextoContaCorrente ctx;
    ctx.Mensais = &m;
    ctx.Exercicio = "2022";
    contascorrentes::PreparaPeriodo(ctx, m, std::nullopt);
    ctx.ListaContasCorrentes = raiz->GetContasCorrentes()->Add();
    contascorrentes::ConstrutorContaCorrente(m, ctx, *contascorrentes::TipoContaCorrentePorNumero(1),
                                             contascorrentes::DescritorDisponibilidadeFinanceira())
        .executa();
    return ctx.ListaContasCorrentes->GetDisponibilidadeFinanceira()->Count();
}

} // namespace

int main()
{
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade().banco()));
    bench::AssentaTabelas(cru, {"CONDIA_TCE", "CONPLA_TCE", "FONGRUPO"});
    std::int64_t linhas = 0;
    int itens = 0;
    bench::Compara("DisponibilidadeFinanceira de dezembro", [&] { itens = disponibilidadeFinanceiraDezembro(); },
                   [&] { linhas = cru.busca(LeituraDoDiario); });
    std::printf("linhas do diário lidas %lld, itens %d\n", static_cast<long long>(linhas), itens);
    return 0;
}
