/*
 * Generates the LDO document, initial or updated, and holds two checks on whether it may be
 * generated: the module's program file and the conversion of its data. One template, EscritaLDO,
 * writes both kinds, and a small struct per kind supplies what differs. Its executa settles the
 * period of an updated document, then writes the descriptor, laws, summary, fiscal goals with
 * debts and program list, and saves. The order matters: the summary uses the count of laws, and
 * the program list uses what the summary's query loaded into TdmInicial.
 */
#include "planning/GeradorLDO.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "dbclient/Dataset.h"
#include "planning/ConsultasLDO.h"
#include "planning/TdmInicial.h"
#include "planning/ValoresPlanejamento.h"
#include "run/DocumentoExecucao.h"
#include "run/PonteTela.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/Sessao.h"
#include "xml/tribunal/AUDESP_LDO_ATUALIZADA_2011_A.h"
#include "xml/tribunal/AUDESP_LDO_INICIAL_2011_A.h"

namespace audesp {

namespace {

namespace ldoi = AUDESP_LDO_INICIAL_2011_A;
namespace ldoa = AUDESP_LDO_ATUALIZADA_2011_A;

// What sets the two LDO documents apart: the binding, the document kind, the schema name of the
// session and the content element.
struct DocumentoInicial {
    // A compile-time constant, so EscritaLDO can choose with `if constexpr` and each document
    // compiles only the calls that its own binding has.
    static constexpr bool atualizado = false;
    using Raiz = ldoi::TXMLLDOInicial_t;
    static constexpr const char* tipo = "PLAN-LDO-INICIAL";
    static const XmlEsquema& esquema() { return ldoi::esquema; }
    static std::string nomeSchema(const Sessao& s) { return s.NomeSchema.LDO_INICIAL; }
    // Hides the different name of the content element. What it returns must offer the same getters
    // in both bindings, as the shared sections call GetLegislacao, GetSumarioLDO, GetMetasFiscais
    // and GetListaProgramasPriorizados on it.
    static auto conteudo(const XmlRef<Raiz>& raiz) { return raiz->GetLDOConteudo(); }
};

struct DocumentoAtualizado {
    static constexpr bool atualizado = true;
    using Raiz = ldoa::TXMLLDOAtualizada_t;
    static constexpr const char* tipo = "PLAN-LDO-ATUALIZADA";
    static const XmlEsquema& esquema() { return ldoa::esquema; }
    static std::string nomeSchema(const Sessao& s) { return s.NomeSchema.LDO_ATUALIZADA; }
    static auto conteudo(const XmlRef<Raiz>& raiz) { return raiz->GetLDOConteudoAtualizado(); }
};

// Closing line of the debt warnings, telling the user where to enter the amounts.
const char* const CorrijaAudesp =
    "PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO AUDESP ";

// An amount as the documents write it: two decimals, a point, no thousands separator.
std::string Valor(const Decimal& valor) { return valor.toString(2); }

// The amounts of a table by their code (the first row of a code counts), or, when the table is empty
// and the side file is in the suite's data folder, of the side file's rows.
class ValoresPorCodigo {
public:
    // The side file is looked for in the data folder of `sessao`'s suite settings.
    ValoresPorCodigo(Sessao& sessao, db::Connection& conexao, const std::string& tabela, const std::string& codigo,
                     const std::string& valor, const std::string& arquivo)
        : codigo_(codigo), valor_(valor)
    {
        // Table and column names cannot be bound as query parameters, so they are joined into the
        // text; both uses in this code pass fixed names.
        for (const auto& r : conexao.query("SELECT " + codigo + ", " + valor + " FROM " + tabela).rows)
            linhas_.push_back({Trim(data::textoDe(r[0])), planejamento::ValorDe(r[1])});
        // One row is enough to rule the side file out, even if the wanted code is not among the
        // rows. The two sources are never mixed.
        if (!linhas_.empty()) return;
        const std::string pasta = RetornaCaminho(sessao.Suite(), "D");
        if (pasta.empty()) return;  // no data folder: no side file, never one of the working folder
        const std::filesystem::path lateral = pasta + arquivo;
        std::error_code erro;
        // The overload with an error code does not throw: a path that is missing or cannot be
        // examined counts as no side file, and the object stays empty.
        if (!std::filesystem::is_regular_file(lateral, erro)) return;
        // Says that the file was found, not that it had rows. A file without rows leaves vazio()
        // and arquivoLido() both true, which is how the debts tell it from having no source at
        // all.
        arquivoLido_ = true;
        db::Dataset pacote;
        pacote.loadFromFile(lateral);
        for (pacote.first(); !pacote.eof(); pacote.next())
            linhas_.push_back({Trim(data::textoDe(pacote.field(codigo_).value())), pacote.field(valor_).asDecimal()});
    }

    bool vazio() const { return linhas_.empty(); }
    bool arquivoLido() const { return arquivoLido_; }
    // Codes are compared as text, so "01" does not match "1". No value means that the code is
    // absent; a stored zero comes back as zero, and the callers report the two differently. The
    // first match wins.
    std::optional<Decimal> procura(const std::string& codigo) const
    {
        for (const auto& [c, v] : linhas_)
            if (c == codigo) return v;
        return std::nullopt;
    }

private:
    std::string codigo_, valor_;
    std::vector<std::pair<std::string, Decimal>> linhas_;
    bool arquivoLido_ = false;
};

// `texto` is the label of the goal's line on the screen, followed there by the amount.
struct Meta {
    const char* texto;
    const char* codigoMuitas;  // with 12 rows or more in LDO_META
    const char* codigoPoucas;
};

// The position ties each row to the setter with the same index in metasEDividas, so reordering one
// list without the other would put amounts in the wrong elements.
const std::array<Meta, 4> Metas{{
    {"MetasFiscais - Metas Receitas Anuais........: ", "1", "1"},
    {"MetasFiscais - Metas Despesas Anuais.......: ", "9", "3"},
    {"MetasFiscais - Resultado Primário.............: ", "16", "5"},
    {"MetasFiscais - Resultado Nominal.............: ", "19", "6"},
}};

// One run of an LDO generator over the document D.
template <class D>
class EscritaLDO {
public:
    EscritaLDO(TdmInicial& dm, const ContextoExecucao& contexto, PonteTela& ponte)
        : dm_(dm), contexto_(contexto), ponte_(ponte),
          documento_(
              contexto, ponte,
              GeradorLDO::NomeDoArquivo(D::atualizado ? PacotePlanejamento::Atualizado : PacotePlanejamento::Inicial,
                                        contexto.ano(), contexto.mes),
              dm.DM().Autoria)
    {
    }

    // Runs the whole generation. Of the state prepared here, muitasMetas_ is needed by the goals,
    // and the dates by the laws of an updated document.
    void executa()
    {
        const db::Value metas = dm_.Conexao().scalar("SELECT COUNT(*) FROM LDO_META");
        // Chooses the column of codes for the four goals: with 12 rows the expenses are looked up
        // under "9", with 11 under "3". The count is of the table alone, so when it is empty and
        // the side file is read instead, the short codes apply.
        muitasMetas_ = data::inteiroDe(metas) >= 12;
        if constexpr (D::atualizado) periodo();
        documento_.gera([this] {
            // descritor() creates raiz_, which the other sections write through. legislacao()
            // leaves quantidadeLeis_ for sumario(), and sumario() loads the programs that
            // programas() lists, so these calls cannot change places.
            descritor();
            legislacao();
            sumario();
            metasEDividas();
            programas();
            documento_.salva();
        });
    }

private:
    void etapa(const std::string& no, int total) { documento_.etapa(no, total); }
    // Opens the stage first and sets the status afterwards, because alteraStatus without a line
    // number acts on the current line, which is the one just opened.
    void etapaConcluida(const std::string& no, int total)
    {
        etapa(no, total);
        ponte_.alteraStatus(StatusArquivo::Concluido);
    }
    void etapaComErro(const std::string& no, int total)
    {
        etapa(no, total);
        ponte_.alteraStatus(StatusArquivo::Erro);
    }

    // The LDO law and the days of the period, before the guard: without the law's number the whole
    // run ends here. The first period starts on the law's VIGINI, or on 1 January without it.
    void periodo()
    {
        const db::QueryResult lei =
            dm_.Conexao().query("SELECT FIRST 1 LEI, VIGINI FROM PPA_CADASTRO WHERE MODULO = 'LDO' ORDER BY CODLEI");
        // A law whose number is blank is treated like no law. The test for rows comes first, as
        // the first row is read right after it.
        if (lei.rows.empty() || Trim(data::textoDe(lei.rows[0][0])).empty()) {
            ponte_.adicionaLinhaMemo("Lei da LDO não informada...");
            throw EncerramentoSilencioso{};
        }
        const DatasQuadrimestre datas = DatasDoQuadrimestre(contexto_.periodo, contexto_.ano());
        fim_ = datas.DTFIM;
        // For an exercise of 2021, a law in force from 2020-07-15 makes the period start on that
        // day; without that date it starts on 2021-01-01. The end comes from DatasDoQuadrimestre
        // in both cases.
        if (contexto_.periodo == "04") {
            const std::optional<Date> vigencia = data::dataDe(lei.rows[0][1]);
            inicio_ = vigencia ? *vigencia : Date(contexto_.exercicio, 1, 1);
        } else {
            // Relies on DatasDoQuadrimestre giving a start for each period other than "04"; the
            // value is taken without a test.
            inicio_ = *datas.DTINI;
        }
    }

    void descritor()
    {
        raiz_ =
            documento_.template inicia<typename D::Raiz>(D::esquema(), D::nomeSchema(dm_.sessaoDoModulo()), D::tipo);
        // Only the updated document carries the period. As raiz_ depends on D, the discarded
        // branch is not compiled for the initial one, whose descriptor therefore needs no such
        // setter.
        if constexpr (D::atualizado) raiz_->GetDescritor()->SetMesExercicio(contexto_.periodo);
        documento_.concluiEtapa();
    }

    void legislacao()
    {
        if constexpr (D::atualizado)
            leisDoPeriodo();
        else
            leiInicial();
    }

    // Takes the LDO law with the lowest CODLEI among the 'NV' entries. If there is none, the stage
    // ends in error and the document goes on without a law; the run is not stopped.
    void leiInicial()
    {
        const db::QueryResult lei = dm_.Conexao().query(
            "SELECT FIRST 1 LEI, DTLEI, DTPUBL, VIGINI FROM PPA_CADASTRO WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV' "
            "ORDER BY CODLEI");
        if (lei.rows.empty()) {
            etapaComErro("Leis/Decretos", 1);
            ponte_.adicionaLinhaMemo("ERRO: Lei da LDO não cadastrada!");
            return;
        }
        // The year in the number is that of DTLEI: LEI " 4321 " dated 2020-06-30 gives
        // "4321/2020".
        const std::optional<Date> data = data::dataDe(lei.rows[0][1]);
        const std::string numero =
            Trim(data::textoDe(lei.rows[0][0])) + "/" + (data ? std::to_string(data->year()) : std::string());
        etapaConcluida("Lei: " + numero, 1);
        auto item = D::conteudo(raiz_)->GetLegislacao()->Add();
        item->SetTipo("03");
        item->SetNumero(numero);
    }

    void leisDoPeriodo()
    {
        const char* const colunas = "CODLEI, CODIGO, MODULO, LEI, DTLEI";
        // The constant in the first column sets the order: the LDO law has 0 and comes first, the
        // amendments have 1 and follow by CODLEI. Amendments are limited to the period by
        // DTINIALT, both ends included, while the LDO law is taken whatever its dates. That
        // constant also shifts the indexes below: lei[2] is CODIGO, lei[3] MODULO, lei[4] LEI and
        // lei[5] DTLEI.
        const db::QueryResult leis = dm_.Conexao().query(
            std::string("SELECT 1, ") + colunas +
                " FROM PPA_CADASTRO WHERE MODULO = 'ALT' AND DTINIALT BETWEEN :DTINI AND :DTFIM UNION SELECT 0, " +
                colunas + " FROM PPA_CADASTRO WHERE MODULO = 'LDO' ORDER BY 1, 2",
            db::Params{{"DTINI", inicio_}, {"DTFIM", fim_}});
        // Counts the LDO law together with the amendments; sumario() uses it again as the total of
        // its stage.
        quantidadeLeis_ = static_cast<int>(leis.rows.size());
        etapaConcluida("Legislacao", quantidadeLeis_);
        // Remembers an error from any row, so that the status set after the loop does not cover
        // it.
        bool erro = false;
        for (const auto& lei : leis.rows) {
            auto item = D::conteudo(raiz_)->GetLegislacao()->Add();
            item->SetTipo("03");
            const std::string numero = SoNumeros(data::textoDe(lei[4]));
            if (!Trim(data::textoDe(lei[4])).empty()) {
                const std::optional<Date> data = data::dataDe(lei[5]);
                // LEI "1.234" dated 2021-05-10 is written "1234/2021". Without DTLEI the
                // exercise's year takes its place.
                item->SetNumero(numero + "/" + (data ? std::to_string(data->year()) : contexto_.ano()));
            } else {
                // The module decides which screen the user is sent to: the amendments menu for
                // 'ALT', the law's menu for the LDO.
                if (Trim(data::textoDe(lei[3])) == "ALT")
                    ponte_.adicionaLinhaMemo("ERRO: O Numero da Lei de Alteração do cadastro com o código " +
                                             data::textoDe(lei[2]) +
                                             " não foi informada! Entre no módulo PPA/LDO no menu Alteração > 01 - "
                                             "Alterações clique no botão \"Cad.Leis\" e informe!");
                else
                    ponte_.adicionaLinhaMemo("ERRO: O Numero da Lei da LDO não foi informada! Entre no módulo PPA/LDO "
                                             "no menu PPA > 02 - Lei do PPA e informe!");
                ponte_.alteraStatus(StatusArquivo::Erro);
                erro = true;
                // A law without a number keeps its item, as "0/2021" in exercise 2021, so the
                // items still match the rows found.
                item->SetNumero("0/" + contexto_.ano());
            }
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        if (!erro) ponte_.alteraStatus(StatusArquivo::Concluido);
    }

    void sumario()
    {
        // Cleared before the query, because QTDPROGRAMAS is read from it below and must not carry
        // a count from an earlier run.
        dm_.Sumario = SumarioPPA{};
        if constexpr (D::atualizado) {
            etapa("SumarioLDOAtualizado", quantidadeLeis_);
            dm_.RETORNA_PROGRAMA(PecaPlanejamento::LDO, ModoPlanejamento::A, contexto_.periodo, contexto_.ano());
        } else {
            // Here the query comes before the stage, since the stage's label shows the count. In
            // the updated document the label is fixed and the stage can open first.
            ConsultasLDO(dm_).RETORNA_LDOINICIAL();
            etapa("Quantidade de Programas: " + std::to_string(dm_.Sumario.QTDPROGRAMAS), 1);
        }
        D::conteudo(raiz_)->GetSumarioLDO()->SetQuantidadeProgramas(dm_.Sumario.QTDPROGRAMAS);
        documento_.concluiEtapa();
    }

    // Writes the four goals and the two debts, each with its own line on the screen. Missing
    // amounts never stop the document: they appear as zero, in error, and the warnings follow
    // after both debts.
    void metasEDividas()
    {
        etapaConcluida("MetasFiscais", 4);
        bool bloqueio = false;
        auto metas = D::conteudo(raiz_)->GetMetasFiscais();
        const ValoresPorCodigo fontesMetas(dm_.sessaoDoModulo(), dm_.Conexao(), "LDO_META", "COD", "VCRRA",
                                           "LDOMETAS.XML");
        // Same order as Metas, whose index picks the setter. The lambdas hold `metas` by
        // reference, so they must not outlive this method.
        const std::array<std::function<void(const std::string&)>, 4> elementos{
            [&](const std::string& v) { metas->SetMetasReceitasAnuais(v); },
            [&](const std::string& v) { metas->SetMetasDespesasAnuais(v); },
            [&](const std::string& v) { metas->SetResultadoPrimario(v); },
            [&](const std::string& v) { metas->SetResultadoNominal(v); }};
        bool todasZero = true;
        for (std::size_t i = 0; i < Metas.size(); ++i) {
            // No row for the code and a row with zero both write "0.00", but only the missing one
            // marks its line in error.
            const std::optional<Decimal> valor =
                fontesMetas.procura(muitasMetas_ ? Metas[i].codigoMuitas : Metas[i].codigoPoucas);
            const std::string texto = Valor(valor.value_or(Decimal()));
            if (valor)
                etapaConcluida(Metas[i].texto + texto, 1);
            else
                etapaComErro(Metas[i].texto + texto, 1);
            elementos[i](texto);
            // One amount other than zero is enough, and a negative result counts: -500.00 in the
            // primary result clears the flag. Four missing goals leave it set just as four zeros
            // do.
            if (valor && !valor->isZero()) todasZero = false;
        }

        const ValoresPorCodigo dividas(dm_.sessaoDoModulo(), dm_.Conexao(), "LDO_AUDESP", "CODIGO", "VALOR",
                                       "LDOAUDESP.XML");
        // True only when the table has no rows and no side file was read. A side file without rows
        // skips this warning, and the debts are then reported one by one as zero.
        if (dividas.vazio() && !dividas.arquivoLido()) {
            ponte_.adicionaLinhaMemo("");
            ponte_.adicionaLinhaMemo("");
            ponte_.adicionaLinhaMemo("ERRO INDICATIVO: MODULO LDO: INFORMAÇÕES DA DIVIDA FLUTUANTE E FUNDADA NÃO "
                                     "ENCONTRADO! \rO ARQUIVO SERÁ GERADO COM OS VALORES DAS DIVIDAS ZERADOS!");
            ponte_.adicionaLinhaMemo(CorrijaAudesp);
            bloqueio = true;
        }
        // Code "2" is the floating debt and "1" the funded one. Both are written before either
        // warning, so the two amounts stand together on the screen above the texts.
        const bool flutuanteZero = divida(dividas, "2", "MetasFiscais - Montante da Divida Flutuante.: ",
                                          [&](const std::string& v) { metas->SetMontanteDaDividaFlutuante(v); });
        const bool fundadaZero = divida(dividas, "1", "MetasFiscais - Montante da Divida Fundada.: ",
                                        [&](const std::string& v) { metas->SetMontanteDaDividaFundada(v); });
        if (flutuanteZero) {
            ponte_.adicionaLinhaMemo("");
            ponte_.adicionaLinhaMemo(
                "ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FLUTUANTE PARA O EXERCICIO ESTA ZERADO");
            ponte_.adicionaLinhaMemo(CorrijaAudesp);
        }
        if (fundadaZero) {
            ponte_.adicionaLinhaMemo("");
            ponte_.adicionaLinhaMemo("ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FUNDADA PARA O EXERCICIO ESTA ZERADO");
            ponte_.adicionaLinhaMemo(CorrijaAudesp);
        }
        if (todasZero) {
            const std::string segunda = "\rO ARQUIVO SERÁ GERADO COM OS VALORES DAS METAS FISCAIS ZERADOS!";
            // The two documents differ here only in wording: the updated one calls missing goals
            // impeditive and puts a blank line before. Both go on to the same hint and set
            // `bloqueio`.
            if constexpr (D::atualizado) {
                ponte_.adicionaLinhaMemo("");
                ponte_.adicionaLinhaMemo("ERRO IMPEDITIVO: METAS FISCAIS NÃO ENCONTRADA! " + segunda);
            } else {
                ponte_.adicionaLinhaMemo("MODULO LDO: METAS FISCAIS NÃO ENCONTRADA! " + segunda);
            }
            ponte_.adicionaLinhaMemo("PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO "
                                     "DE METAS FISCAIS ");
            bloqueio = true;
        }
        // Error here means no source for the debts or all goals at zero. A debt that is merely
        // zero gives its warning without setting `bloqueio`, and in neither case is the save
        // skipped.
        ponte_.alteraStatus(bloqueio ? StatusArquivo::Erro : StatusArquivo::Concluido);
    }

    // The row of one debt and its element; true when its amount is zero or missing. The initial
    // document leaves such a debt out, the updated one writes "0.00".
    template <class Grava>
    bool divida(const ValoresPorCodigo& dividas, const std::string& codigo, const std::string& texto, Grava grava)
    {
        // A missing code and a stored zero are told apart only for the status of the line; for the
        // document and the returned value they are the same.
        const std::optional<Decimal> valor = dividas.procura(codigo);
        const Decimal montante = valor.value_or(Decimal());
        if (valor)
            etapaConcluida(texto + Valor(montante), 1);
        else
            etapaComErro(texto + Valor(montante), 1);
        if (!montante.isZero() || D::atualizado) grava(Valor(montante));
        return montante.isZero();
    }

    void programas()
    {
        // A reference to the module's list as sumario() left it, not a copy, so nothing in this
        // method may run a query that refills it.
        const std::vector<ProgramaPPA>& programas = dm_.CdsPrograma;
        etapa("ListaProgramaPriorizados", static_cast<int>(programas.size()));
        // Kept because each etapaConcluida below opens a new line and makes it the current one.
        // The final status has to go back to the list's own line, which only this number still
        // identifies.
        const int linhaDaLista = ponte_.linhaAtual();
        for (const ProgramaPPA& programa : programas) {
            D::conteudo(raiz_)->GetListaProgramasPriorizados()->GetCodigoPrograma()->Add(programa.PROGRAMA);
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        // A second pass, so that the progress steps of the first one fall on the list's stage
        // before the lines of the single programs open.
        for (const ProgramaPPA& programa : programas)
            etapaConcluida("        Programa: " + programa.PROGRAMA + " " + programa.NOMEPROGRAMA, 1);
        ponte_.tela().alteraStatus(linhaDaLista, StatusArquivo::Concluido);
    }

    TdmInicial& dm_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    DocumentoExecucao documento_;
    XmlRef<typename D::Raiz> raiz_;
    // Set once in executa(), before the sections run.
    bool muitasMetas_ = false;
    // Filled by periodo() and used to select the amendments; the initial document never touches
    // them.
    Date inicio_, fim_;
    // Stays 0 in the initial document, which does not read it.
    int quantidadeLeis_ = 0;
};

}  // namespace

// The year is in both names, the period number only in the updated one: 2021 and 1 give
// "AUDESP_LDO_ATUALIZADO_2021_01QUAD_A.XML".
std::string GeradorLDO::NomeDoArquivo(PacotePlanejamento pacote, const std::string& ano, int quadrimestre)
{
    if (pacote == PacotePlanejamento::Inicial) return "AUDESP_LDO_INICIAL_" + ano + "_A.XML";
    return "AUDESP_LDO_ATUALIZADO_" + ano + "_" + PreencheZeros(2, std::to_string(quadrimestre)) + "QUAD_A.XML";
}

void GeradorLDO::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // Turns the package, known only at run time, into the template's compile-time document. Any
    // package other than Inicial is generated as the updated document.
    if (pacote_ == PacotePlanejamento::Inicial)
        EscritaLDO<DocumentoInicial>(dm_, contexto, ponte).executa();
    else
        EscritaLDO<DocumentoAtualizado>(dm_, contexto, ponte).executa();
}

// Returns nothing when the module's program file is present, and otherwise the texts that explain
// its absence. It only looks for the file and does not run or open it.
std::optional<RequisitoAusente> ModuloPpaLdoAusente(TdmInicial& dm)
{
    std::string modulo = Trim(dm.sessaoDoModulo().Audesp().Caminho("PATH", "MODULO_PPALDO"));
    // A blank setting falls back to the usual file name, so the check never looks for a file
    // without a name.
    if (modulo.empty()) modulo = "PPALDO.EXE";
    std::error_code erro;
    const std::filesystem::path pasta = PastaDoExecutavel();
    // Only the file name of the setting is kept: a folder configured with it is ignored, and the
    // file must be in the same folder as this program.
    const std::filesystem::path arquivo = pasta / std::filesystem::path(modulo).filename();
    if (std::filesystem::is_regular_file(arquivo, erro)) return std::nullopt;
    return RequisitoAusente{"Geração do Arquivo XML não Permitida!!!\rEfetue a Atualização do Módulo PPA/LDO!!!",
                            "arquivo não gerado, o Módulo PPA/LDO (" + arquivo.filename().string() +
                                ") não foi encontrado na pasta do programa (" + pasta.string() + ")"};
}

// Tells whether the generation may go on, and shows its own message when it may not. gera() does
// not call it, so it falls to the caller to ask beforehand.
bool VerificaLDO(TdmInicial& dm, PacotePlanejamento pacote, PonteTela& ponte)
{
    // Refuses only when PPAPROG has rows and PPA_PROGRAMA has none, the state of data still
    // waiting for the conversion that the message asks for. If both are empty the check passes,
    // and the second query runs only when the first finds a row.
    if (!dm.Conexao().query("SELECT FIRST 1 1 FROM PPAPROG").rows.empty() &&
        dm.Conexao().query("SELECT FIRST 1 1 FROM PPA_PROGRAMA").rows.empty()) {
        ponte.mensagem("Geração do Arquivo XML não Permitida!!!\rEntre no Módulo PPA\\LDO e efetue a Conversão dos "
                       "Dados!!!",
                       "Atenção", TipoDialogo::mtWarning);
        return false;
    }
    // A reminder, not a condition: the initial package still gets true after it.
    if (pacote == PacotePlanejamento::Inicial)
        ponte.mensagem("Efetue a conferencia das Metas Fiscais no Módulo PPA/LDO > Menu LDO > Digitação da LDO > Metas "
                       "Fiscais, pois, após o armazenamento da LDO Inicial o mesmo não poderá ser alterado!",
                       "", TipoDialogo::mtInformation);
    return true;
}

}  // namespace audesp
