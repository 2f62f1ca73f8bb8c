/*
 * Writes the year's concession and permission contracts as XML, or a negative declaration when
 * there are none. The SQL is put together from text pieces: Contratos() gives the columns and
 * joins, and grupo adds the entity condition and the condition of its group. corpo runs grupo
 * twice, for the contracts signed in the exercise and for those changed in it, and dados fills
 * either kind of element from a row. Rows are read by position through Coluna, so the enum and the
 * SELECT list have to change together.
 */
#include "annual/GeradorContratosConcessao.h"

#include <functional>

#include "annual/EscritaAnual.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "settings/NomeSchema.h"
#include "xml/tribunal/AUDESP_CONTRATOSCONCESSAO_A.h"

namespace audesp {

namespace {

namespace cont = AUDESP_CONTRATOSCONCESSAO_A;

// The terms (amendments or apostilles) of contract A launched up to the exercise :ANO.
std::string Termos(const char* tabela)
{
    // Relies on the outer query naming the contract table A, and ends in a space so that callers
    // can append their AND.
    return std::string(" FROM ") + tabela + " X WHERE X.FK_CONTRATOS = A.PK_CONTRATOS ";
}
std::string SomaDosTermos(const char* tabela)
{
    // A sum over no rows is NULL and would turn the whole contract value into NULL, hence the
    // COALESCE. In a run for 2023 a term launched in 2024 is left out.
    return "(SELECT COALESCE(SUM(X.VALOR), 0)" + Termos(tabela) + "AND EXTRACT(YEAR FROM X.DTLAN) <= :ANO)";
}
// The new end of the term of the highest number: a longer number is a higher one, so that term 10
// comes after term 9.
std::string FimDoUltimoTermo(const char* tabela)
{
    // TRIM keeps padding out of the length, and NULLS LAST stops a term without a number from
    // winning. If the chosen term has no DATAENCERRAMENTO the result is NULL: the search does not
    // go back to a lower term, and the COALESCE in Contratos() moves on to the next source.
    return "(SELECT FIRST 1 X.DATAENCERRAMENTO" + Termos(tabela) +
           "AND EXTRACT(YEAR FROM X.DTLAN) <= :ANO ORDER BY CHAR_LENGTH(TRIM(X.TERMO)) DESC NULLS LAST, "
           "TRIM(X.TERMO) DESC NULLS LAST)";
}
std::string TermoNoExercicio(const char* tabela)
{
    return "EXISTS (SELECT 1" + Termos(tabela) + "AND EXTRACT(YEAR FROM X.DTLAN) = :ANO)";
}

// A contract of 1000 with an amendment of 200 and an apostille of 50 gets the VALOR 1250. Without
// a CONTRATO_XML the number is the first four characters of CODIGO, so "0012/2020" gives "0012".
// The inner joins drop a contract with no matching DESFOR or TABEMPRESA row, and T is joined for
// the entity condition of grupo. The text ends inside the WHERE, ready for more AND conditions.
std::string Contratos()
{
    return "SELECT A.CODIGO, COALESCE(A.CONTRATO_XML, SUBSTRING(A.CODIGO FROM 1 FOR 4)) AS NUMCONTRATO, "
           "A.DTASSI AS DATAASSINATURA, A.TIPOCO AS TIPO, B.NOME AS NOMECONTRATADO, B.INSMF AS CNPJ, "
           "A.OBJETO_COMPLETO AS OBJETO, COALESCE(A.VALCON, 0) + " +
           SomaDosTermos("CONTRATOSADITAMENTO") + " + " + SomaDosTermos("CONTRATOSAPOSTILAMENTO") +
           " AS VALOR, A.VIGENI AS INICIOVIGENCIA, COALESCE(" + FimDoUltimoTermo("CONTRATOSADITAMENTO") + ", " +
           FimDoUltimoTermo("CONTRATOSAPOSTILAMENTO") +
           ", A.VIGENF) AS FIMVIGENCIA, A.DTANULA AS DATARESCISAO "
           "FROM CONTRATOS A INNER JOIN DESFOR B ON B.PK_DESFOR = A.FK_CODIF INNER JOIN TABEMPRESA T ON T.EMPRESA = "
           "A.EMPRESA WHERE TRIM(A.TIPOCO) IN ('11', '12') ";
}

const std::string Iniciais = " AND EXTRACT(YEAR FROM A.DTASSI) = :ANO ";
// The <> against the = of Iniciais keeps a contract out of both groups at once: one signed and
// amended in the exercise is an initial contract only. The parentheses hold the three OR cases
// together under the AND. A contract without a signature date matches neither group.
const std::string Alterados = " AND EXTRACT(YEAR FROM A.DTASSI) <> :ANO AND (EXTRACT(YEAR FROM A.DTANULA) = :ANO OR " +
                              TermoNoExercicio("CONTRATOSADITAMENTO") + " OR " +
                              TermoNoExercicio("CONTRATOSAPOSTILAMENTO") + ") ";

// Positions in the SELECT list of Contratos(), in the same order; a column inserted in one and not
// in the other shifts every later field.
enum Coluna {
    CODIGO,
    NUMCONTRATO,
    DATAASSINATURA,
    TIPO,
    NOMECONTRATADO,
    CNPJ,
    OBJETO,
    VALOR,
    INICIOVIGENCIA,
    FIMVIGENCIA,
    DATARESCISAO
};

const std::string Recuo = "          ";
const std::string Asteriscos(72, '*');

// A null date comes out as the formatted zero date, so a caller that may meet one has to test
// first, as dataEscrita does. The signature date needs no test, since both group conditions reject
// a null DTASSI.
std::string Data(const db::Value& v) { return FormatDateTime("yyyy-mm-dd", data::dataDe(v).value_or(Date::zero())); }

// One run of the generator.
class EscritaContratos : public EscritaAnual {
public:
    using EscritaAnual::EscritaAnual;

    void executa()
    {
        const ContextoExecucao& c = contexto();
        gera<cont::TXMLContratosConcessao_t>(GeradorContratosConcessao::NomeDoArquivo(c.pacote, c.ano()),
                                             "Contrato de Concessão e Pemissão", cont::esquema,
                                             CalculaNomeSchema(c.exercicio).CONTRATOSCONCESSAO,
                                             "Relação de Contratos de Concessão e Permissão de Serviço Público",
                                             [this](const auto& raiz) { corpo(raiz); });
    }

private:
    void corpo(const XmlRef<cont::TXMLContratosConcessao_t>& raiz)
    {
        bool encontrou = false;
        linha("     Contratos Inicial");
        // The |= evaluates its right side even when encontrou is already true; a short-circuiting
        // || would skip the second group once the first had found contracts.
        encontrou |= grupo(raiz, Iniciais, "         Sem Informação de Contrato Inicial para o Exercício",
                           [this](const XmlRef<cont::TXMLContrato_t>& ct, const std::vector<db::Value>& r) {
                               dados(ct->GetContratoInicial(), r);
                           });
        linha("     Contratos Alteração");
        encontrou |= grupo(raiz, Alterados, "         Sem Informação de Alteração de Contrato para o Exercício",
                           [this](const XmlRef<cont::TXMLContrato_t>& ct, const std::vector<db::Value>& r) {
                               dados(ct->GetAlteracaoContrato(), r);
                           });
        // One contract in either group is enough to leave the negative declaration out.
        if (encontrou) return;
        raiz->SetDeclaracaoNegativa("Nenhum dado a declarar");
        linha("     Declaração Negativa");
    }

    using Preenche = std::function<void(const XmlRef<cont::TXMLContrato_t>&, const std::vector<db::Value>&)>;

    // The contracts of one group, each a Contrato filled by `preenche`; whether there was any.
    bool grupo(const XmlRef<cont::TXMLContratosConcessao_t>& raiz, const std::string& condicao, const char* semContrato,
               const Preenche& preenche)
    {
        // :ANO appears many times in the SQL but is bound once, by name.
        db::Params p{{"ANO", std::int64_t{contexto().exercicio}}};
        const std::string entidade = condicaoDaEntidade("T", p);
        const db::QueryResult contratos =
            conexao().query(Contratos() + entidade + condicao + "ORDER BY A.PK_CONTRATOS, A.CODIGO", p);
        // Says in the step lines that the group is empty; the loop below then has nothing to do,
        // and the false result lets corpo decide on the declaration.
        if (contratos.rows.empty()) {
            linha(semContrato);
            linha(Asteriscos);
        }
        for (const auto& r : contratos.rows) {
            auto contrato = raiz->GetContrato()->Add();
            const std::string numero = data::textoDe(r[NUMCONTRATO]);
            contrato->SetNumContrato(numero);
            linha(Recuo + "Contrato: " + numero);
            contrato->SetDataAssinatura(Data(r[DATAASSINATURA]));
            linha(Recuo + "Dt.Assinatura: " + data::textoDe(r[DATAASSINATURA]));
            preenche(contrato, r);
        }
        return !contratos.rows.empty();
    }

    // A value written only when its text is not empty: otherwise an empty element, the line in the
    // error state and the error line naming the contract.
    void informado(const std::function<void(std::string_view)>& grava, const std::string& rotulo,
                   const std::string& valor, const std::string& erro)
    {
        // The setter is called even with an empty text, so the element is present in the file
        // while verificada reports the missing value.
        grava(valor);
        verificada(Recuo + rotulo + valor, valor.empty(), erro);
    }

    // A template because the initial contract and the alteration are different XML types that
    // share the same setter names.
    template <class Sub>
    void dados(const XmlRef<Sub>& sub, const std::vector<db::Value>& r)
    {
        const auto texto = [&](Coluna c) { return data::textoDe(r[c]); };
        // Returns an empty text for a missing date, which informado can then report; Data alone
        // would give a zero date that looks filled in.
        const auto dataEscrita = [&](Coluna c) { return texto(c).empty() ? std::string() : Data(r[c]); };
        const std::string codigo = texto(CODIGO);
        const auto erro = [&](const char* oQue) { return std::string(oQue) + "(Contrato: " + codigo + ")!!!"; };
        const int tipo = StrToIntDef(Trim(texto(TIPO)), 0);
        sub->SetTipoContrato(tipo);
        // The query lets through only the kinds 11 and 12, so whatever is not 11 here is a
        // permission.
        linha(Recuo + (tipo == 11 ? "Tipo: 11 - Concessão" : "Tipo: 12 - Permissão"));
        sub->SetNomeContratado(texto(NOMECONTRATADO));
        linha(Recuo + "Contratado: " + texto(NOMECONTRATADO));
        const std::string cnpj = texto(CNPJ);
        // Punctuation is removed, so "11.222" becomes "11222". The emptiness test sees the digits
        // that are left, which is why a text without digits counts as missing.
        informado([&](std::string_view v) { sub->SetCNPJContratado(v); },
                  "CNPJ: ", cnpj.empty() ? std::string() : SoNumeros(cnpj), erro("CNPJ do Contratado não informado"));
        // The element and the step line both get the text cut to 300.
        informado([&](std::string_view v) { sub->SetObjeto(v); }, "Objeto: ", PrimeirosCaracteres(texto(OBJETO), 300),
                  erro("Objeto não informado"));
        const MontanteAnual valor(data::decimalDe(r[VALOR]));
        sub->SetValor(valor.arquivo);
        linha(Recuo + "Valor: " + valor.linha);
        informado([&](std::string_view v) { sub->SetDataIniVigencia(v); }, "Vig.Inicial: ", dataEscrita(INICIOVIGENCIA),
                  erro("Vigência Inicial não informada"));
        informado([&](std::string_view v) { sub->SetDataFimVigencia(v); }, "Vig.Final: ", dataEscrita(FIMVIGENCIA),
                  erro("Vigência Final não informada"));
        // The rescission date is optional: without one there is no element, no step line and no
        // error.
        if (!texto(DATARESCISAO).empty()) {
            sub->SetDataRescisao(dataEscrita(DATARESCISAO));
            linha(Recuo + "Data Rescisão: " + dataEscrita(DATARESCISAO));
        }
        linha(Asteriscos);
    }
};

}  // namespace

std::string GeradorContratosConcessao::NomeDoArquivo(const std::string& pacote, const std::string& ano)
{
    return "AUDESP_CONTRATOCONCESSAO_" + pacote + "_" + ano + ".XML";
}

void GeradorContratosConcessao::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    EscritaContratos(execucao_, documentos::ContratosConcessao, contexto, ponte).executa();
}

}  // namespace audesp
