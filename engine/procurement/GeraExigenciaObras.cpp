/*
 * Selects the works whose requirements are reported to the court, warns about contracts that hold
 * several works, and writes one entry per work with its requirements and licences.
 * SelecaoExigenciaObras supplies the query whose rows the other two functions read through the
 * record's main dataset. VerificaObrasPorContrato walks that dataset from first row to end, while
 * PreencheExigenciaObras works on whichever row is current. A missing requirement gets a
 * placeholder and a message, so one gap does not stop the rest of the entry.
 */
#include "procurement/GeraExigenciaObras.h"

#include <string>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/DocumentosContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "xml/tribunal/AUDESP4_EXIGENCIASOBRAS_2021_A.h"

namespace audesp {

namespace {

namespace exo = AUDESP4_EXIGENCIASOBRAS_2021_A;

// Follows a label that closes its own quotes and precedes the work's number, which log() appends:
// Obra: "Consta Alvará de Construção de Obra" não pode ser vazio para o Número da Obra: 15.
constexpr std::string_view NumeroDaObra = " não pode ser vazio para o Número da Obra: ";

const std::string SemCodigoDoAjuste =
    "Licitação: O \"Código do Ajuste AUDESP\" não pode ser vazio para o Processo Licitatório: ";

// The columns of the selection, for each of its two parts (the contract's code, or 9999999 for the
// works of commitments).
std::string colunas(std::string_view contrato)
{
    // Both halves of the UNION take their columns from here, which keeps them equal in number,
    // order and type as UNION requires. Each half's FROM clause must define the aliases L, A and
    // O.
    return "SELECT " + std::string(contrato) +
           " AS CONTRATO, L.CODTCE AS CODIGOLICITACAO, L.PROCLIC, A.CODAJUSTE AS CODIGOCONTRATO, A.NUMAJUSTE,"
           " O.EMPRESA, O.SEQUENCIAL, O.REL_IMPACTO_AMBIENTAL, O.ART_ESTADUAL_11263_02, O.ALVARA_CONST_OBRA,"
           " O.OBRA_SANEAMENTO, O.COND_FISICAS_AREAS, O.TEC_ART6IXLEI866693, O.TIPO_CLASSE_ART11LEI866693,"
           " O.ART_RESP_TECNICOOBRA, O.DTEMISSOS";
}

constexpr std::string_view Enviados = " WHERE L.ENVIOU_TCE = 'S' AND A.ENVIOU = 'S' AND O.EMPRESA = A.EMPRESA"
                                      " AND O.EMPRESA = :EMPRESA AND A.ENVIOU_TCE_CADOBRA = 'X'";

// A requirement of the work: its column as stored, or "NA" and the message naming it.
struct Exigencia {
    // Must be one of the columns listed in colunas(), since exigencia() reads it from the current
    // row of the main selection.
    std::string_view coluna;
    std::string_view rotulo;
};

const Exigencia ImpactoAmbiental{"REL_IMPACTO_AMBIENTAL", "Obra: \"Existe Relatório de Impacto Ambiental\""};
const Exigencia LeiEstadual{"ART_ESTADUAL_11263_02",
                            "Obra: \"Obra Contempla Exigências dos Artigos da Lei Estadual nº 11.263/02\""};
const Exigencia Alvara{"ALVARA_CONST_OBRA", "Obra: \"Consta Alvará de Construção de Obra\""};
const Exigencia CondicoesFisicas{"COND_FISICAS_AREAS",
                                 "Obra: \"Existe Levantamento de Condições Físicas nas Áreas Selecionadas\""};
const Exigencia CriteriosTecnicos{
    "TEC_ART6IXLEI866693",
    "Obra: \"As Áreas Selecionadas Adotam os Critérios Técnicos dos Artigos da Lei nº 8.666/93\""};
const Exigencia Padronizacao{"TIPO_CLASSE_ART11LEI866693",
                             "Obra: \"Houve Padronização no Tipo da Classe conforme artigos da Lei nº 8.666/93\""};
const Exigencia Responsabilidade{"ART_RESP_TECNICOOBRA",
                                 "Obra: \"Existem Anotações de Responsabilidade Técnica (ART)\""};

// The court's code of a licence kind, by its text in any case, blanks around it ignored.
std::string codigoDaLicenca(std::string_view tipo)
{
    // The accents must match: "Licença de Instalação" gives 2, while "licenca de instalacao"
    // matches nothing and gives the empty text, which licencas() reports.
    const std::string t = Minusculas(Trim(tipo));
    if (t == "licença prévia") return "1";
    if (t == "licença de instalação") return "2";
    if (t == "licença de operação") return "3";
    if (t == "autorização ambiental") return "4";
    return {};
}

// ID settles the order of licences with the same date, so repeated runs list them alike.
ConsultaLicitacao licencasDaObra(std::int64_t obra)
{
    return {"SELECT ID, NUMLICENCA, DTLICENCA, TIPO_LICENCIAMENTO FROM CADOBRA_LICENCA WHERE CODOBRA = :CODOBRA"
            " ORDER BY CODOBRA, DTLICENCA, ID",
            db::Params{{"CODOBRA", obra}}};
}

class Obra {
public:
    // Members are initialised in the order of their declaration, and texto() reads q_; obra_ must
    // therefore stay declared after q_.
    explicit Obra(PreenchimentoLicitacao& r) : r_(r), q_(r.principal()), obra_(texto("SEQUENCIAL")) {}

    void preenche(exo::IXMLArrayExigenciasObras_t e)
    {
        // A missing contract code is reported with the bid's process, not the work's number, so
        // this message bypasses log().
        if (CampoPresente(q_.field("NUMAJUSTE"))) {
            e->SetCodigoAjuste(StrToInt64(Trim(texto("NUMAJUSTE"))));
            r_.mostraConcluido();
        } else {
            e->SetCodigoAjuste(0);
            r_.logSemProcesso(SemCodigoDoAjuste + texto("PROCLIC"));
        }
        e->SetExisteRelatorioImpactoAmbiental(exigencia(ImpactoAmbiental));
        e->SetObraContemplaExigenciasArtigosEstadual1126302(exigencia(LeiEstadual));
        e->SetConstaAlvaraConstrucaoObra(exigencia(Alvara));
        saneamento(e);
        e->SetHouvePadronizacaoTipoClasseArt11Lei866693(exigencia(Padronizacao));
        e->SetExisteAnotacoesResponsabilidadeTecnicaART(exigencia(Responsabilidade));
        if (q_.field("DTEMISSOS").isNull()) {
            e->SetDataEmissaoOrdemServico_Dt("0001-01-01");
            log("Obra: \"Data de Emissão de Ordem de Serviço\" não pode ser vazia para o Número da Obra: ");
        } else {
            e->SetDataEmissaoOrdemServico_Dt(q_.field("DTEMISSOS").asDate());
        }
        licencas(e);
    }

private:
    std::string texto(std::string_view coluna) { return TextoDoCampo(q_.field(coluna)); }
    void log(const std::string& mensagem) { r_.logSemProcesso(mensagem + obra_); }
    std::string exigencia(const Exigencia& x)
    {
        // The column's text is passed on without a test that it is "S" or "N"; only its absence is
        // handled here.
        if (CampoPresente(q_.field(x.coluna))) return texto(x.coluna);
        log(std::string(x.rotulo) + std::string(NumeroDaObra));
        return "NA";
    }

    void saneamento(exo::IXMLArrayExigenciasObras_t e)
    {
        if (!CampoPresente(q_.field("OBRA_SANEAMENTO")))
            log("Obra: \"Obra Rodoviária com Saneamento\"" + std::string(NumeroDaObra));
        // Only the exact text "S" opens the sanitation section. An empty column is reported above
        // and then written as "N", and the two questions about the selected areas are skipped, so
        // gaps in them give no message.
        if (texto("OBRA_SANEAMENTO") != "S") {
            e->SetObraRodoviariaSaneamentoNao("N");
            return;
        }
        auto sim = e->GetObraRodoviariaSaneamentoSim();
        sim->SetHouveLevantamentoCondicoesFisicasAreasSelecionadas(exigencia(CondicoesFisicas));
        sim->SetAreasSelecionadasAdotadosCriteriosTecnicosArt6IXLei866693(exigencia(CriteriosTecnicos));
    }

    void licencas(exo::IXMLArrayExigenciasObras_t e)
    {
        db::TClientDataSet& q = r_.aux1();
        // The record's first auxiliary dataset is used here, so the main dataset stays on the row
        // of the work being filled.
        r_.abre(q, licencasDaObra(q_.field("SEQUENCIAL").asInt64()));
        // With no licence the loop below does not run, and GetLicencaAmbientalSim is reached only
        // inside it, so the "no" and "yes" answers exclude each other.
        if (q.isEmpty()) e->SetLicencaAmbientalNao("N");
        for (q.first(); !q.eof(); q.next()) {
            auto licenca = e->GetLicencaAmbientalSim()->Add();
            // An unknown kind arrives as an empty text without digits, so it takes the branch that
            // writes 0 and logs.
            if (const auto tipo = InteiroDosDigitos(codigoDaLicenca(TextoDoCampo(q.field("TIPO_LICENCIAMENTO"))))) {
                licenca->SetTipoLicenciamento(static_cast<std::int32_t>(*tipo));
            } else {
                licenca->SetTipoLicenciamento(0);
                log("Obra - Licença Ambiental: \"Tipo de Licenciamento\"" + std::string(NumeroDaObra));
            }
            if (CampoPresente(q.field("NUMLICENCA"))) {
                licenca->SetNumLicenca(TextoDoCampo(q.field("NUMLICENCA")));
            } else {
                licenca->SetNumLicenca("0");
                log("Obra - Licença Ambiental: \"Número da Licença\"" + std::string(NumeroDaObra));
            }
            if (q.field("DTLICENCA").isNull()) {
                licenca->SetDataLicenca("0001-01-01");
                log("Obra - Licença Ambiental: \"Data da Licença\"" + std::string(NumeroDaObra));
            } else {
                licenca->SetDataLicenca(q.field("DTLICENCA").asDate());
            }
        }
        q.close();
    }

    PreenchimentoLicitacao& r_;
    db::TClientDataSet& q_;
    std::string obra_;
};

}  // namespace

// UNION also removes equal rows: a work with three commitments under the same instrument and bid
// comes out once. Both contract columns are cast to the same text type, and the final order starts
// with that column, which VerificaObrasPorContrato relies on.
ConsultaLicitacao SelecaoExigenciaObras(int entidade)
{
    // The contract's whole code: cut to seven characters it no longer finds its works in CONTRATOS_OBRA.
    return {colunas("CAST(K.CODIGO AS VARCHAR(20))") +
                " FROM CONTRATOS_OBRA CO JOIN CADOBRA O ON O.SEQUENCIAL = CO.CODOBRA"
                " JOIN CONTRATOS K ON K.CODIGO = CO.CONTRATO JOIN AJUSTE_AUDESP A ON A.CODAJUSTE = K.AJUSTE_AUDESP"
                " JOIN CADLICITACAO L ON L.NLICITACAO = K.NUMLIC" +
                std::string(Enviados) + " UNION " + colunas("CAST('9999999' AS VARCHAR(20))") +
                " FROM CADOBRA O JOIN DESPES E ON E.CODOBRA = O.SEQUENCIAL"
                " JOIN AJUSTE_AUDESP A ON A.CODAJUSTE = E.AJUSTE_AUDESP"
                " JOIN CADLICITACAO L ON L.NLICITACAO = E.NUMLIC" +
                std::string(Enviados) + " ORDER BY 1, 2, 3, 4, 5",
            db::Params{{"EMPRESA", std::int64_t{entidade}}}};
}

bool VerificaObrasPorContrato(PreenchimentoLicitacao& registro)
{
    db::TClientDataSet& q = registro.principal();
    std::string ultimo;
    bool varias = false;
    for (q.first(); !q.eof(); q.next()) {
        const std::string contrato = TextoDoCampo(q.field("CONTRATO"));
        // Counts every work tied to the contract in CONTRATOS_OBRA, not just the rows selected, so
        // a contract is caught even if one row of it is here.
        const db::Value obras = registro.dados().conexao().scalar(
            "SELECT COUNT(*) FROM CONTRATOS_OBRA WHERE CONTRATO = :CONTRATO", db::Params{{"CONTRATO", contrato}});
        // Rows of one contract are adjacent, so remembering the last one reported is enough:
        // contracts 12, 12, 30 with two works each give two messages. A different sort order would
        // repeat messages.
        if (std::get<std::int64_t>(obras) <= 1 || contrato == ultimo) continue;
        ultimo = contrato;
        varias = true;
        registro.logSemProcesso("Obra: \"Foi informado mais de uma obra para o contrato " + contrato +
                                ". Considerando que no arquivo \"EXIGENCIA OBRAS\" não há distinção de Obras, informe "
                                "manualmente os dados da \"EXIGENCIA OBRAS\" no Portal Audesp");
    }
    // The whole selection has been read by now, so one run reports all such contracts; the dataset
    // is left at its end.
    return !varias;
}

void PreencheExigenciaObras(PreenchimentoLicitacao& registro)
{
    auto e = registro.raiz()->As<exo::TXMLExigenciasObras>()->GetArrayExigenciasObras()->Add();
    Obra(registro).preenche(e);
}

}  // namespace audesp
