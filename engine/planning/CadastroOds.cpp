/*
 * Writes an XML document that lists programs with their ODS goals and targets, taken from the
 * planning tables. The work runs in a fixed order: the question about missing ODS, the filling of
 * goal codes, the descriptor, the programs, the save. Queries give plain rows first, and the XML
 * tree is then filled from them one program at a time. A cancel travels as a private exception
 * from the check points to the end of the generation, which skips the save.
 */
#include "planning/CadastroOds.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "planning/ConsultasCadastroPlanejamento.h"
#include "planning/GeradorCadastroPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/PonteTela.h"
#include "settings/Sessao.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A.h"

namespace audesp {

namespace {

namespace cods = AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A;

// Carries no data: its type alone tells a cancel from a real error in the catch of `gera`.
struct Cancelado {};

void VerificaCancelamento(PonteTela& ponte)
{
    // Pending events are handled first, so that a cancel the user has just asked for is seen by
    // the test below.
    ponte.processaEventos();
    if (ponte.cancela()) throw Cancelado{};
}

// The user's choice when no program has an ODS: false when the file is not to be written.
bool SegueSemOds(TdmInicial& dm, PonteTela& ponte)
{
    // Looks at the whole table, not at the programs of the period. One row anywhere is enough to
    // skip the question, even if every program listed later turns out to have no ODS.
    if (!dm.Conexao().query("SELECT FIRST 1 1 FROM PPA_PROGODS").rows.empty()) return true;
    const ResultadoModal resposta = ponte.tela().pergunta(
        "Não foi definida nenhuma ODS, se continuar o arquivo será gerado sem informações de ODS!!!\r"
        "Deseja continuar a gerar o arquivo sem informação de ODS?",
        "Confirmação", Botoes::SimNao(), Botao::mbYes);
    // Anything but an explicit Yes counts as a refusal.
    if (resposta != ResultadoModal::mrYes) {
        ponte.mensagem("Para relacionar a ODS aos programas entre no Módulo PPA, clique no menu PPA > 03 - Programas, "
                       "em seguida clique no botão \"Objetivos de Desenvolvimento Sustentável\" e efetue o "
                       "relacionamento",
                       "", TipoDialogo::mtInformation);
        ponte.adicionaLinhaMemo("Arquivo não Gerado");
        return false;
    }
    ponte.adicionaLinhaMemo("Arquivo gerado sem informações de ODS");
    return true;
}

struct ProgramaOds {
    int CODPROG = 0;
    std::string PROGRAMA;
};

// The EXISTS tests, unlike joins, keep a program to one row however many rows match it. The date
// condition goes inside the second one; without a period, any PPA_CADASTRO row with the program's
// CODLEI is enough.
std::vector<ProgramaOds> ProgramasIncluidos(TdmInicial& dm, const std::optional<std::pair<Date, Date>>& periodo)
{
    db::Params p;
    std::string condicao;
    if (periodo) {
        condicao = " AND L.DTINIALT BETWEEN :INICIO AND :FIM";
        p.set("INICIO", periodo->first);
        p.set("FIM", periodo->second);
    }
    const db::QueryResult r = dm.Conexao().query(
        "SELECT P.CODPROG, P.PROGRAMA FROM PPA_PROGRAMA P WHERE P.TIPO_LANC = 'IN' AND EXISTS (SELECT 1 FROM "
        "TABPROGRAMA T WHERE T.PROGRAMA = P.PROGRAMA) AND EXISTS (SELECT 1 FROM PPA_CADASTRO L WHERE L.CODLEI = "
        "P.CODLEI" +
            condicao + ") ORDER BY P.PROGRAMA, P.CODPROG",
        p);
    std::vector<ProgramaOds> lista;
    for (const auto& l : r.rows) lista.push_back({static_cast<int>(data::inteiroDe(l[0])), Trim(data::textoDe(l[1]))});
    return lista;
}

template <class Programa>
void EscreveOds(TdmInicial& dm, const Programa& programa, int codprog)
{
    const db::QueryResult r =
        dm.Conexao().query("SELECT CODODS, CODMETAODS FROM PPA_PROGODS WHERE CODPROG = :P ORDER BY CODODS, CODMETAODS",
                           db::Params{{"P", std::int64_t{codprog}}});
    // The getter is called for its effect on the document, not for its result: it brings in the
    // element that marks a program without ODS.
    if (r.rows.empty()) {
        programa->GetNaoAtreladoODS();
        return;
    }
    // Starts at a value no goal is expected to have, so the first row opens a goal. Rows (3,1),
    // (3,2), (5,1) give goal 3 with targets 1 and 2, then goal 5 with target 1. This grouping
    // relies on the ORDER BY: unsorted rows would open the same goal twice.
    std::int64_t anterior = -1;
    XmlRef<cods::TXMLOds_t> ods;
    for (const auto& l : r.rows) {
        const std::int64_t codigo = data::inteiroDe(l[0]);
        if (codigo != anterior) {
            ods = programa->GetOds()->Add();
            ods->SetCodigoODS(std::to_string(codigo));
            anterior = codigo;
        }
        ods->GetMetas()->GetCodigoMeta()->Add(std::to_string(data::inteiroDe(l[1])));
    }
}

}  // namespace

std::optional<std::pair<Date, Date>> PeriodoDoCadastroOds(int indicePacote, int quadrimestre, int ano)
{
    // Package 0 wins over the period index, which is not looked at; any other package, -1
    // included, goes by the index.
    if (indicePacote == 0) return std::pair{Date(ano, 1, 1), Date(ano, 1, 2)};
    switch (quadrimestre) {
    case 0:
        return std::pair{Date(ano, 1, 2), Date(ano, 4, 30)};
    case 1:
        return std::pair{Date(ano, 4, 1), Date(ano, 8, 31)};
    case 2:
        return std::pair{Date(ano, 5, 1), Date(ano, 12, 31)};
    default:
        return std::nullopt;
    }
}

std::string GeradorCadastroOds::NomeDoArquivo(const std::string& ano)
{
    return "AUDESP_CADASTRO_PLANEJAMENTO_ODS_" + ano + ".XML";
}

void GeradorCadastroOds::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    const int ano = dm_.InicioDoExercicio().year();
    // Asked before the document object exists, so a refusal has nothing to undo.
    if (!SegueSemOds(dm_, ponte)) return;
    VERIFICA_CODTCE(dm_);
    DocumentoExecucao documento(contexto, ponte, NomeDoArquivo(contexto.ano()), dm_.DM().Autoria);
    ponte.alteraLabel(NomeDoArquivo(contexto.ano()));
    try {
        auto raiz = documento.inicia<cods::TXMLCadastroPlanejamentoODS>(
            cods::esquema, dm_.sessaoDoModulo().NomeSchema.CADASTRO_PLANEJAMENTO_INCLUIR_ODS, "PLAN-CADASTRO-ODS");
        VerificaCancelamento(ponte);
        const auto ppa = LeiDaPecaPlanejamento(dm_, "PPA");
        VerificaCancelamento(ponte);
        // A missing law or a law without ANOINI is passed on as 0, and the descriptor gets a cycle
        // only when some text comes back.
        const std::string ciclo = GeradorCadastroPlanejamento::CicloOrcamento(ppa && ppa->ANOINI ? *ppa->ANOINI : 0);
        if (!ciclo.empty()) raiz->GetDescritor()->SetCicloOrcamento(ciclo);
        documento.concluiEtapa();

        // Here `mes` carries the window's choice from 1 to 3, turned into an index from 0 to 2.
        // Choice 2 becomes 1, the period from 01.04 to 31.08; any other value becomes -1 and,
        // outside package 0, lifts the date limit.
        const int quadrimestre = contexto.mes >= 1 && contexto.mes <= 3 ? contexto.mes - 1 : -1;
        const std::vector<ProgramaOds> programas =
            ProgramasIncluidos(dm_, PeriodoDoCadastroOds(contexto.indicePacote, quadrimestre, ano));
        documento.etapa("ProgramasODS", static_cast<int>(programas.size()));
        for (const ProgramaOds& p : programas) {
            auto programa = raiz->GetPrograma()->Add();
            // The program code is text in the table and a number in the document, so "0012" goes
            // out as 12.
            programa->SetNumeroPrograma(StrToInt(p.PROGRAMA));
            EscreveOds(dm_, programa, p.CODPROG);
        }
        documento.concluiEtapa();
        // The last point where a cancel counts; once the save below starts, it is no longer looked
        // at.
        VerificaCancelamento(ponte);
        documento.salva("CADASTRO_PLANEJAMENTO_ODS");
    } catch (const Cancelado&) {
    }
}

}  // namespace audesp
