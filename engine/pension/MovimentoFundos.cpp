/*
 * Keeps a list of fund movements and one detail record in step, and runs the entry, saving and
 * deletion of that record. Scrolling the list reloads the detail by its code, so moving the cursor
 * is what selects the movement to work on. Edits stay pending in the detail dataset until saving
 * applies them; its event handlers then number new rows, write the audit log and report refusals.
 * Saving, cancelling and deleting share one module transaction, which a refused save leaves open
 * for a later attempt or a cancel.
 */
#include "pension/MovimentoFundos.h"

#include "common/Texto.h"
#include "data/Valores.h"
#include "pension/Enquadramentos.h"
#include "pension/ExclusaoDoRegistro.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace audesp {
namespace {

constexpr const char* TabelaMovimento = "TABFUNDOINVESTMOV";
// The inner join leaves out a movement whose fund has no row in TABFUNDOINVEST.
constexpr const char* ConsultaLista =
    "SELECT A.CODMOV, A.MES, A.CODFI, B.COD_TCE, B.EMPRESA, B.NOMEFUNDO, B.CNPJ FROM TABFUNDOINVESTMOV A "
    "JOIN TABFUNDOINVEST B ON B.CODFI = A.CODFI ORDER BY A.CODMOV DESC";

std::string Rotulo(std::string_view codTce, std::string_view nome)
{
    return "Cód.Audesp :" + std::string(codTce) + "-" + std::string(nome);
}

}  // namespace

MovimentoFundos::MovimentoFundos(TDM& dm) : TdmBase(dm), CdsLista("CdsLista"), CdsMov("CdsMov"), transacao_(dm)
{
    AnexaConexao({&CdsLista, &CdsMov});
    CdsLista.setContext(DM().ContextoDataSet());
    CdsLista.setCommandText(ConsultaLista);
    CdsLista.afterScroll = [this](db::Dataset&) { CarregaMovimentoAtual(); };
    CdsMov.setContext(DM().ContextoDataSet());
    CdsMov.setCommandText("SELECT * FROM TABFUNDOINVESTMOV WHERE CODMOV = :CODMOV");
    CdsMov.setUpdateTableName(TabelaMovimento);
    // CODMOV 0 marks a row that has no number yet; the update handler below replaces it when the
    // row is inserted.
    CdsMov.onNewRecord = [](db::Dataset& ds) {
        ds.field("CODMOV").setInteger(0);
        for (const char* campo :
             {"PERCINVESTIDO", "RESGATE", "REINVESTIMENTO", "RENDIMENTOPERIODO", "RENDIMENTOTOTAL", "SALDO",
              "VALUEATRISK", "VOLATILIDADE", "QTDCOTAS", "VALORUNITCOTA", "PROVISIONAMENTO"})
            ds.field(campo).setInteger(0);
    };
    // The movement's code is drawn here, so the audit log and the dataset hold the stored one.
    CdsMov.beforeUpdateRecord = [this](db::Dataset& ds, db::UpdateKind tipo, bool&) {
        if (tipo == db::UpdateKind::Insert && ds.field("CODMOV").asInt64() <= 0)
            ds.field("CODMOV").setInteger(Conexao().genId("GEN_TABFUNDOINVESTMOV"));
    };
    CdsMov.afterUpdateRecord = [this](db::Dataset& ds, db::UpdateKind tipo) {
        Log().GravaLogDataSet(sessaoDoModulo().KOVA_Login, TabelaMovimento, ds, tipo);
    };
    // A refused delete is cancelled, which brings the row back, while a refused insert or edit is
    // skipped and stays pending for correction. The plain error text is shown only when TrataErro
    // returns false.
    CdsMov.onReconcileError = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind tipo) {
        if (!TrataErro(dialogos(), erro)) dialogos().MostraMensagem(erro.what(), TipoDialogo::mtError, Botoes::OK());
        return tipo == db::UpdateKind::Delete ? db::ReconcileAction::Cancel : db::ReconcileAction::Skip;
    };
}

// Members are destroyed in reverse order, so CdsMov goes before CdsLista. Without the handler
// removed, a late scroll of the list would reach a dataset that no longer exists.
MovimentoFundos::~MovimentoFundos() { CdsLista.afterScroll = nullptr; }

void MovimentoFundos::AbreLista(std::optional<int> codmov)
{
    CdsLista.close();
    CdsLista.open();
    if (codmov) PosicionaMovimento(*codmov);
}

void MovimentoFundos::CarregaMovimentoAtual()
{
    // With no current row, the code -1 is used to match nothing: CdsMov ends up open but empty, so
    // callers can still test it.
    abreMovimento(CdsLista.active() && !CdsLista.isEmpty() ? CdsLista.field("CODMOV").asInteger() : -1);
}

bool MovimentoFundos::PosicionaMovimento(int codmov)
{
    return CdsLista.locate("CODMOV", db::Value{std::int64_t{codmov}});
}

void MovimentoFundos::abreMovimento(int codmov)
{
    CdsMov.close();
    CdsMov.params() = db::Params{{"CODMOV", std::int64_t{codmov}}};
    CdsMov.open();
}

// The pending count matters after a refused save: the row has been posted, so the dataset has left
// its edit state, yet the change is not in the database.
bool MovimentoFundos::EmEdicao() const
{
    return CdsMov.state() == db::DatasetState::Edit || CdsMov.state() == db::DatasetState::Insert ||
           CdsMov.changeCount() > 0;
}

std::string MovimentoFundos::RotuloDaLista() const
{
    if (!CdsLista.active() || CdsLista.isEmpty()) return {};
    return Rotulo(CdsLista.field("COD_TCE").asText(), CdsLista.field("NOMEFUNDO").asText());
}

MovimentoFundos::SaidaDoFundo MovimentoFundos::SaiDoFundo(int codfi)
{
    const auto r = Conexao().query("SELECT CODFI, COD_TCE, RENDAFIXA, NOMEFUNDO FROM TABFUNDOINVEST WHERE CODFI = :C",
                                   db::Params{{"C", std::int64_t{codfi}}});
    if (r.rows.empty()) return {};
    const auto& fundo = r.rows[0];
    // The result starts as refused and is changed only once the framing passes: 200 returns here
    // with the label filled, 201 goes on to the risk test.
    SaidaDoFundo saida{Regra::Recusado, Rotulo(data::textoDe(fundo[1]), data::textoDe(fundo[3]))};
    // A fund imported into 2022 has no framing until it is framed again: refused like an old one.
    const std::optional<int> renda =
        db::isNull(fundo[2]) ? std::nullopt : std::optional<int>(static_cast<int>(data::inteiroDe(fundo[2])));
    if (!renda || *renda <= 200) {
        dialogos().MostraMensagem("Enquadramento da Renda Fixa não está de acordo com a Resolução 4695/2018!!!",
                                  TipoDialogo::mtInformation, Botoes::OK());
        return saida;
    }
    if (EnquadramentoSemRisco(*renda)) {
        saida.regra = Regra::SemRisco;
        // The zeros are written only while the movement is being entered; when it is merely
        // viewed, the rule is returned and the record stays untouched.
        if (CdsMov.state() == db::DatasetState::Edit || CdsMov.state() == db::DatasetState::Insert) {
            CdsMov.field("VALUEATRISK").setInteger(0);
            CdsMov.field("VOLATILIDADE").setInteger(0);
        }
    } else {
        saida.regra = Regra::ComRisco;
    }
    return saida;
}

bool MovimentoFundos::ExisteFundo() { return !Conexao().query("SELECT FIRST 1 1 FROM TABFUNDOINVEST").rows.empty(); }

bool MovimentoFundos::Inclui()
{
    if (!ExisteFundo()) {
        dialogos().MostraMensagem("Efetue o Cadastro de pelo menos um Fundo de Investimento!!!", TipoDialogo::mtWarning,
                                  Botoes::OK());
        return false;
    }
    // Opening on -1 empties the detail first, so the appended row is the only one in it.
    abreMovimento(-1);
    CdsMov.append();
    return true;
}

bool MovimentoFundos::Altera()
{
    // The detail is tested as well as the list, since a listed movement may no longer be found
    // when its record is read.
    if (!CdsLista.active() || CdsLista.isEmpty() || CdsMov.isEmpty()) {
        dialogos().MostraMensagem("Não há registros para alterar!!!", TipoDialogo::mtWarning, Botoes::OK());
        return false;
    }
    CdsMov.edit();
    return true;
}

bool MovimentoFundos::MesAceito(std::string_view mes)
{
    DM().AbreCliente();
    // The months are compared as text, which relies on two digits: "09" is refused, "10" to "12"
    // pass. A blank month passes here too.
    if (Trim(DM().CADCLI().Exercicio()) != "2015" || Trim(mes).empty() || Trim(mes) >= "10") return true;
    dialogos().MostraMensagem("Mês de envio deve ser a partir de OUTUBRO para o Exercício de 2015!!!",
                              TipoDialogo::mtWarning, Botoes::OK());
    return false;
}

bool MovimentoFundos::ValorDeRiscoAceito(const Decimal& valor)
{
    // Both limits are included: 0 and 100 pass, 100.01 does not.
    if (valor >= Decimal(0) && valor <= Decimal(100)) return true;
    dialogos().MostraMensagem("O valor a ser informado deve ser de 0.00 à 100.00!!!", TipoDialogo::mtWarning,
                              Botoes::OK());
    return false;
}

MovimentoFundos::Gravacao MovimentoFundos::Salva()
{
    // Looks for another movement of the same fund and month. The movement's own code is excluded,
    // so saving movement 57 again does not clash with itself.
    auto outroNoMes = [this](int codfi, std::string_view mes, int codmov) {
        return !Conexao()
                    .query("SELECT FIRST 1 1 FROM TABFUNDOINVESTMOV WHERE CODFI = :CODFI AND MES = :MES AND "
                           "CODMOV <> :CODMOV",
                           db::Params{{"CODFI", std::int64_t{codfi}},
                                      {"MES", std::string(mes)},
                                      {"CODMOV", std::int64_t{codmov}}})
                    .rows.empty();
    };
    if (auto falha = VerificaMovimento(CdsMov, outroNoMes)) {
        dialogos().MostraMensagem(falha->mensagem, TipoDialogo::mtWarning, Botoes::OK());
        return {false, falha};
    }
    try {
        TransacaoDoModulo::Operacao operacao(transacao_);
        // On a new attempt after a refusal the row may already be posted, so posting depends on
        // the state and applying on the pending count.
        if (CdsMov.state() == db::DatasetState::Edit || CdsMov.state() == db::DatasetState::Insert) CdsMov.post();
        // applyUpdates returns the number of refused rows. If there are any, the transaction is
        // kept and the result is not saved, with no `falha`, because the reconcile handler has
        // already reported the error.
        if (CdsMov.changeCount() > 0 && CdsMov.applyUpdates() > 0) {
            operacao.mantem();
            return {};
        }
        operacao.confirma();
        // The list is reopened after the commit and without a code, so it does not return to the
        // movement just saved.
        AbreLista();
        dialogos().MostraMensagem("Registro Salvo com Sucesso!!!", TipoDialogo::mtInformation, Botoes::OK());
        return {true, {}};
    } catch (const std::exception& e) {
        dialogos().MostraMensagem(std::string("Erro ao Salvar o Registro!!!") + QuebraLinha() + "Erro: " + e.what(),
                                  TipoDialogo::mtError, Botoes::OK());
        return {};
    }
}

void MovimentoFundos::Cancela()
{
    // The order goes from the outside in: the transaction is abandoned, the open edit dropped, and
    // the reload then discards changes that were posted but never applied.
    transacao_.abandona();
    if (CdsMov.state() == db::DatasetState::Edit || CdsMov.state() == db::DatasetState::Insert) CdsMov.cancel();
    CarregaMovimentoAtual();
}

bool MovimentoFundos::Exclui()
{
    PassosDaExclusao passos;
    // Returns the number of refused rows, or 0 when there was nothing to delete.
    passos.exclui = [this] {
        if (!CdsMov.isEmpty()) CdsMov.remove();
        return CdsMov.changeCount() > 0 ? CdsMov.applyUpdates() : 0;
    };
    passos.recarrega = [this] { CarregaMovimentoAtual(); };
    passos.reabreLista = [this] { AbreLista(); };
    return ExcluiRegistroAtual(*this, CdsLista, transacao_, passos);
}

bool MovimentoFundos::PrecisaReenquadrar()
{
    DM().AbreCliente();
    // The year is tested first, so other exercises answer without querying the funds.
    if (Trim(DM().CADCLI().Exercicio()) != "2018") return false;
    return !Conexao()
                .query("SELECT FIRST 1 1 FROM TABFUNDOINVEST WHERE RENDAFIXA IS NULL AND RENDAFIXA_ANT IS NOT NULL")
                .rows.empty();
}

}  // namespace audesp
