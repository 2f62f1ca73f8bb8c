/*
 * Writes the yearly XML of court-ordered debts: one SQL statement reads each debt together with
 * its seven amounts, and each row becomes one element plus its block of step lines.
 * GeradorPrecatorios::gera creates an EscritaPrecatorios for the run; executa passes corpo to the
 * inherited gera, and corpo runs consulta and hands each row to precatorio. Rows are read by
 * position, so the SELECT list of Dividas, the Coluna enum and the Montantes table form one
 * contract and must change together. The sums are taken in the database; the code here formats,
 * checks and labels them.
 */
#include "annual/GeradorPrecatorios.h"

#include <array>

#include "annual/EscritaAnual.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "settings/NomeSchema.h"
#include "xml/tribunal/AUDESP_PRECATORIOS_A.h"

namespace audesp {

namespace {

namespace prec = AUDESP_PRECATORIOS_A;

// Starts with a space because it is appended directly to the name of the field that is missing.
const char* const Informe = " não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe";

// The debts of the exercise :ANO with the movements' sums up to :FIMANTERIOR (31 December of the
// year before) and :FIM (31 December of the exercise); the entity condition follows.
const char* const Dividas =
    "SELECT A.NDIV, A.ANODIV, A.COD_TCE AS NPRECAT, B.NOME AS BENEFICIARIO, COALESCE(A.TIPO_TCE, '0') AS TIPOPRECAT, "
    "A.PROC_JUD_NUM AS NACAO, A.DT_PROC_JUD AS DTAJUIZAMENTO, A.DT_APRES_JUD AS DATAAPRESENTACAO, "
    "COALESCE(A.SALDO_INICIAL, 0) AS VLRORIGINAL, "
    "(SELECT COALESCE(SUM(Z.VALOR), 0) FROM DIVIDA_PARCELA_MOV Z JOIN DIVIDA_PARCELA P ON P.PKDIVPARC = Z.PKDIVPARC "
    " WHERE P.PKDIV = A.PKDIV AND Z.DTLAN <= :FIMANTERIOR) AS VLRATU3112ANT, "
    "(SELECT COALESCE(SUM(Z.VALOR), 0) FROM DIVIDA_PARCELA_MOV Z JOIN DIVIDA_PARCELA P ON P.PKDIVPARC = Z.PKDIVPARC "
    " WHERE P.PKDIV = A.PKDIV AND EXTRACT(YEAR FROM Z.DTLAN) <= :ANO AND P.VENCI <= :FIM) AS VLRVENCIDO, "
    "(SELECT COALESCE(SUM(Z.VALOR), 0) FROM DIVIDA_PARCELA_MOV Z JOIN DIVIDA_PARCELA P ON P.PKDIVPARC = Z.PKDIVPARC "
    " WHERE P.PKDIV = A.PKDIV AND EXTRACT(YEAR FROM Z.DTLAN) = :ANO AND Z.TIPO_LAN = 2) AS VLRATMONETARIO, "
    "(SELECT COALESCE(SUM(-Z.VALOR), 0) FROM DIVIDA_PARCELA_MOV Z JOIN DIVIDA_PARCELA P ON P.PKDIVPARC = Z.PKDIVPARC "
    " WHERE P.PKDIV = A.PKDIV AND EXTRACT(YEAR FROM Z.DTLAN) = :ANO AND Z.TIPO_LAN = 3) AS VLRCANCELADO, "
    "(SELECT COALESCE(SUM(-Z.VALOR), 0) FROM DIVIDA_PARCELA_MOV Z JOIN DIVIDA_PARCELA P ON P.PKDIVPARC = Z.PKDIVPARC "
    " WHERE P.PKDIV = A.PKDIV AND EXTRACT(YEAR FROM Z.DTLAN) = :ANO AND Z.TIPO_LAN IN (4, 17)) AS VLRPAGO, "
    "COALESCE(A.SALDO_INICIAL, 0) + (SELECT COALESCE(SUM(Z.VALOR), 0) FROM DIVIDA_PARCELA_MOV Z JOIN DIVIDA_PARCELA P "
    " ON P.PKDIVPARC = Z.PKDIVPARC WHERE P.PKDIV = A.PKDIV AND Z.DTLAN <= :FIM AND Z.TIPO_LAN <> 1) AS VLRATU3112ATU "
    "FROM DIVIDA A INNER JOIN DESFOR B ON B.CODIF = A.CODIF INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA "
    "WHERE A.ORIGEM = '3' ";

// Positions in the SELECT list of Dividas, so the order must match it exactly. PrimeiroValor is 8,
// the index of VLRORIGINAL; the amounts occupy 8 to 14 and are reached by adding an offset to it.
enum Coluna { NDIV, ANODIV, NPRECAT, BENEFICIARIO, TIPOPRECAT, NACAO, DTAJUIZAMENTO, DATAAPRESENTACAO, PrimeiroValor };

// The seven amounts, in the order of the statement's last columns.
struct Montante {
    // A pointer to the setter, so that one loop can fill seven different elements.
    void (prec::TXMLPrecatorio_t::*grava)(std::string_view);
    const char* rotulo;
};
// Entry i belongs to column PrimeiroValor + i: entry 5, the paid value, reads column 13, VLRPAGO.
// The statement negates the movements of the cancelled and paid columns, so payments stored as
// -100 and -50 arrive here as 150.
const std::array<Montante, 7> Montantes{{
    {&prec::TXMLPrecatorio_t::SetValorOriginal, "Valor Original: "},
    {&prec::TXMLPrecatorio_t::SetValorAtualExercAnterior, "Valor Exerc.Anterior: "},
    {&prec::TXMLPrecatorio_t::SetValorVencido, "Valor Vencido: "},
    {&prec::TXMLPrecatorio_t::SetValorAtualMonetaria, "Valor Atual.Montetária: "},
    {&prec::TXMLPrecatorio_t::SetValorCancelado, "Valor Cancelado: "},
    {&prec::TXMLPrecatorio_t::SetValorPago, "Valor Pago: "},
    {&prec::TXMLPrecatorio_t::SetValorAtualExerc, "Valor Atualizado: "},
}};

// A date of the debt as written: the zero date 1899-12-30 when missing.
std::string DataEscrita(const db::Value& v)
{
    return FormatDateTime("yyyy-mm-dd", data::dataDe(v).value_or(Date::zero()));
}

// One run of the generator.
class EscritaPrecatorios : public EscritaAnual {
public:
    using EscritaAnual::EscritaAnual;

    void executa()
    {
        const ContextoExecucao& c = contexto();
        gera<prec::TXMLMapaPrecatorios_t>(GeradorPrecatorios::NomeDoArquivo(c.pacote, c.ano()), "Mapa de Precatórios",
                                          prec::esquema, CalculaNomeSchema(c.exercicio).PRECATORIOS,
                                          "Mapa de Precatórios", [this](const auto& raiz) { corpo(raiz); });
    }

private:
    void corpo(const XmlRef<prec::TXMLMapaPrecatorios_t>& raiz)
    {
        // The result is kept in a local because the loop and the emptiness test below both read
        // it.
        const db::QueryResult dividas = consulta();
        for (const auto& divida : dividas.rows) precatorio(raiz->GetPrecatorio()->Add(), divida);
        if (!dividas.rows.empty()) return;
        linha("Declaração Negativa");
        raiz->SetDeclaracaoNegativa("Nenhum dado a declarar");
        ponte().adicionaLinhaMemo(
            "Informativo: Não foi informado nenhum precatório no cadastro de dívida do módulo contas");
    }

    db::QueryResult consulta()
    {
        const int ano = contexto().exercicio;
        // For the exercise 2023 these are 2023, 2023-12-31 and 2022-12-31.
        db::Params p{{"ANO", std::int64_t{ano}}, {"FIM", Date(ano, 12, 31)}, {"FIMANTERIOR", Date(ano - 1, 12, 31)}};
        // "C" is the alias of TABEMPRESA in Dividas. The parameters go along with it, so this call
        // has to come before the query is run.
        const std::string entidade = condicaoDaEntidade("C", p);
        // Dividas already opens the WHERE, so the entity condition has to continue it. Ordering by
        // the key keeps the elements in the same order from run to run.
        return conexao().query(Dividas + entidade + "ORDER BY A.PKDIV", p);
    }

    void precatorio(const XmlRef<prec::TXMLPrecatorio_t>& item, const std::vector<db::Value>& d)
    {
        const auto texto = [&](Coluna c) { return data::textoDe(d[c]); };
        // Trims for the test only: a text of mere blanks counts as missing, yet the setters
        // receive it untrimmed.
        const auto vazio = [&](Coluna c) { return Trim(texto(c)).empty(); };
        linha("Número Dívida KOVA: " + PreencheZeros(6, texto(NDIV)) + "/" + texto(ANODIV));
        item->SetNumAcao(texto(NACAO));
        verificada("Número Ação: " + texto(NACAO), vazio(NACAO), std::string("Número da Ação") + Informe);
        // The formatted date is never empty, because a missing one turns into the zero date. The
        // check below therefore looks at the raw column and not at this text.
        const std::string ajuizamento = DataEscrita(d[DTAJUIZAMENTO]);
        item->SetDataAjuizamento(ajuizamento);
        verificada("Data Ajuizamento: " + ajuizamento, vazio(DTAJUIZAMENTO),
                   std::string("Número de Ajuizamento") + Informe);
        item->SetNumPrecatorio(texto(NPRECAT));
        verificada("N.Precatório Audesp: " + texto(NPRECAT), vazio(NPRECAT),
                   std::string("Número do Precatório Audesp") + Informe);
        // A code that is not a whole number counts as not informed.
        const int tipo = StrToIntDef(Trim(texto(TIPOPRECAT)), 0);
        item->SetTipoPrecatorio(tipo);
        // Only 0 counts as missing here. A code outside the table, such as 9, is written as it is
        // and its line reads "9 - Tipo não tabelado".
        verificada("Tipo Precatório: " + GeradorPrecatorios::DescricaoDoTipo(tipo), tipo == 0,
                   std::string("Tipo de Precatório Audesp") + Informe);
        item->SetNomeBeneficiario(texto(BENEFICIARIO));
        verificada("Beneficiário: " + texto(BENEFICIARIO), vazio(BENEFICIARIO), std::string("Beneficíario") + Informe);
        const std::string apresentacao = DataEscrita(d[DATAAPRESENTACAO]);
        item->SetDataApresentacao(apresentacao);
        verificada("Data Apresentacao: " + apresentacao, vazio(DATAAPRESENTACAO),
                   std::string("Data de Apresentação") + Informe);
        for (std::size_t i = 0; i < Montantes.size(); ++i) {
            // One object supplies both texts of the amount, arquivo for the XML and linha for the
            // step line, so the two come from the same value.
            const MontanteAnual valor(data::decimalDe(d[PrimeiroValor + i]));
            ((*item).*Montantes[i].grava)(valor.arquivo);
            linha(Montantes[i].rotulo + valor.linha);
        }
        // Closes the debt's block in the step list.
        linha(std::string(59, '*'));
    }
};

}  // namespace

std::string GeradorPrecatorios::NomeDoArquivo(const std::string& pacote, const std::string& ano)
{
    return "AUDESP_PRECATORIOS_" + pacote + "_" + ano + ".XML";
}

// Codes 1 to 6 map to Textos[codigo - 1]; 4 gives "4 -", a tab and the "Alimentício" text. Both
// tests below must stay ahead of the lookup, since they keep 0 and codes outside the table from
// indexing the array.
std::string GeradorPrecatorios::DescricaoDoTipo(int codigo)
{
    static const std::array<const char*, 6> Textos{
        "Ordinário - Ações Iniciadas até 31.12.1999 (Art. 78, caput, ADCT, CF)",
        "Ordinário - Pendente em 05.10.1988 (Arts. 33 e 78, ADCT, CF)",
        "Ordinário - Demais Casos (art. 100, caput, e 1º, CF)",
        "Alimentício (art. 100, § 1º-A, CF)",
        "De Pequeno Valor (§ 3º, art. 100, CF)",
        "Decorrente de Desapropriação de Imóvel Residencial (§ 3º, art. 78, ADCT, CF)",
    };
    if (codigo == 0) return "0 - Não Informado";
    if (codigo < 1 || codigo > 6) return std::to_string(codigo) + " - Tipo não tabelado";
    return std::to_string(codigo) + " -\t" + Textos[static_cast<std::size_t>(codigo - 1)];
}

void GeradorPrecatorios::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // The writer is a temporary, so nothing of one run is carried into the next.
    EscritaPrecatorios(execucao_, documentos::MapaPrecatorios, contexto, ponte).executa();
}

}  // namespace audesp
