/*
 * Selects the commitments marked for sending and writes the current one as a new element holding
 * its contract number and note data. Filling depends on the column aliases of the selection,
 * because PreencheNota receives them by name. The net value is computed by one shared expression,
 * so the amount sent and the amount filtered on are the same.
 */
#include "procurement/GeraEmpenho.h"

#include <string>

#include "common/Formatacao.h"
#include "procurement/DocumentosContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "xml/tribunal/AUDESP4_EMPENHO_2021_A.h"

namespace audesp {

namespace {

namespace emp = AUDESP4_EMPENHO_2021_A;

// VADEM less what was cancelled, a null ANULA counting as zero: 100.00 with 30.00 cancelled gives
// 70.00.
constexpr std::string_view ValorLiquido = "CAST(A.VADEM - COALESCE(A.ANULA, 0) AS NUMERIC(14,2))";

}  // namespace

ConsultaLicitacao SelecaoEmpenho(int entidade)
{
    // A null ENVIO_TIPO_TCE is read as 'X' because NULL NOT IN (...) is not true in SQL and would
    // drop the row. A blank TERMO passes; a filled one needs its sent amendment under the same
    // contract. A fully cancelled commitment nets to zero and is left out.
    return {"SELECT A.PKEMP, B.EMPRESA, A.PROCLIC, C.CODTCE, F.CODAJUSTE, F.NUMAJUSTE, A.NEMPG AS NUMNOTAEMPENHO,"
            " A.DATAE AS NOTAEMPENHODT, COALESCE(A.FRG, B.FONGRUPO) AS FONGRUPO, " +
                std::string(ValorLiquido) +
                " AS NOTAEMPENHOVALOR, A.FOLHA_EMPCOMPRAS AS NOTAEMPENHOFLS"
                " FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC"
                " JOIN DESFOR D ON D.CODIF = A.CODIF JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO"
                " JOIN AJUSTE_AUDESP F ON F.CODAJUSTE = E.AJUSTE_AUDESP"
                " WHERE B.EXTRA = 'N' AND COALESCE(C.GERA_CONTRATO_TCE, 'S') = 'S' AND A.VADEM > 0"
                " AND A.AJUSTE_AUDESP IS NULL AND F.ENVIOU = 'S' AND C.ENVIOU_TCE = 'S' AND B.EMPRESA = F.EMPRESA"
                " AND B.EMPRESA = :EMPRESA AND A.ENVIOU_TCE = 'X' AND COALESCE(A.ENVIO_TIPO_TCE, 'X') NOT IN ('C', 'A')"
                " AND (COALESCE(TRIM(A.TERMO), '') = '' OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO T"
                " WHERE T.CONTRATO = A.CONTRATO AND T.TERMO = A.TERMO AND COALESCE(T.ENVIOU_TCE, 'N') = 'S'))"
                " AND " +
                std::string(ValorLiquido) + " > 0 ORDER BY A.NEMPG",
            db::Params{{"EMPRESA", std::int64_t{entidade}}}};
}

void PreencheEmpenho(PreenchimentoLicitacao& registro)
{
    db::TClientDataSet& q = registro.principal();
    auto item = registro.raiz()->As<emp::TXMLEmpenho>()->GetArrayNovoEmpenho()->Add();
    item->SetCodigoAjuste(StrToInt64(Trim(TextoDoCampo(q.field("NUMAJUSTE")))));
    // The four names are selection aliases for number, date, value and source group; renaming one
    // there requires the same change here.
    PreencheNota(registro, item->GetEmpenho(), q, {"NUMNOTAEMPENHO", "NOTAEMPENHODT", "NOTAEMPENHOVALOR", "FONGRUPO"},
                 DataNaoInformada("Empenho", "NotaEmpenhoDt", "Empenho", TextoDoCampo(q.field("NUMNOTAEMPENHO"))));
    registro.mostraConcluido();
}

}  // namespace audesp
