#include "pension/FamiliaPrevidencia.h"

#include <functional>

#include "common/Texto.h"
#include "pension/TDMPrevidencia.h"
#include "services/TrataErro.h"

namespace audesp {

FamiliaPrevidencia::FamiliaPrevidencia(TDMPrevidencia& modulo, std::string nomeDoConjunto, std::string tabela,
                                       std::string chave, std::string comando)
    : Cds(std::move(nomeDoConjunto)), modulo_(modulo), tabela_(std::move(tabela))
{
    Cds.setConnection(&modulo.Conexao());
    Cds.setContext(modulo.DM().ContextoDataSet());
    Cds.setCommandText(std::move(comando));
    Cds.setUpdateTableName(tabela_);
    Cds.beforeOpen = [this](db::Dataset& ds) { ds.params().set("EMPRESA", std::int64_t{modulo_.AEmpresa}); };
    Cds.onNewRecord = [this](db::Dataset& ds) {
        if (db::Field* empresa = ds.findField("EMPRESA")) empresa->setInteger(modulo_.AEmpresa);
    };
    preparaEnvio(Cds, tabela_, std::move(chave));
}

void FamiliaPrevidencia::preparaEnvio(db::Dataset& ds, std::string tabela, std::string chave)
{
    // The row goes with the key the database gives, so the audit entry, the dataset and a later
    // change or delete all name the stored row.
    ds.beforeUpdateRecord = [this, tabela, chave](db::Dataset& linha, db::UpdateKind tipo, bool&) {
        if (tipo != db::UpdateKind::Insert || chave.empty()) return;
        db::Field& campo = linha.field(chave);
        if (campo.isNull() || campo.asInt64() <= 0) campo.setInteger(modulo_.NovaChave(tabela));
    };
    ds.afterUpdateRecord = [this, tabela](db::Dataset& linha, db::UpdateKind tipo) {
        modulo_.GravaLog(tabela, linha, tipo);
    };
    ds.onUpdateError = [this](db::Dataset&, const db::DbError& erro, db::UpdateKind) {
        recusas_.push_back(TraduzErro(erro).value_or(TextoTecnico(erro)));
    };
}

void FamiliaPrevidencia::Reabre()
{
    Cds.close();
    Cds.open();
}

bool FamiliaPrevidencia::emEdicao() const
{
    return Cds.state() == db::DatasetState::Edit || Cds.state() == db::DatasetState::Insert;
}

namespace {

// An operation's exception becomes its "Erro: " message; `desfaz` rolls back what it left open.
template <class Corpo>
ResultadoOperacao Protegido(Corpo&& corpo, const std::function<void()>& desfaz = {})
{
    try {
        return corpo();
    } catch (const std::exception& e) {
        try {
            if (desfaz) desfaz();
        } catch (const std::exception&) {
        }
        return ResultadoOperacao::Erro(std::string("Erro: ") + e.what());
    }
}

}  // namespace

ResultadoOperacao FamiliaPrevidencia::Inserir()
{
    return Protegido([this] {
        modulo_.AOp = "I";
        if (!Cds.active()) Reabre();
        Cds.append();
        valoresIniciais();
        return ResultadoOperacao::Feito();
    });
}

ResultadoOperacao FamiliaPrevidencia::Alterar()
{
    return Protegido([this] {
        if (!Cds.active() || Cds.isEmpty()) return ResultadoOperacao::Aviso("Não há registros para alterar!!!");
        modulo_.AOp = "A";
        Cds.edit();
        return ResultadoOperacao::Feito();
    });
}

ResultadoOperacao FamiliaPrevidencia::Cancelar()
{
    return Protegido([this] {
        if (emEdicao()) Cds.cancel();
        modulo_.DesfazTransacao();
        return ResultadoOperacao::Feito();
    });
}

ResultadoOperacao FamiliaPrevidencia::Excluir()
{
    return Protegido(
        [this] {
            if (!Cds.active() || Cds.isEmpty()) return ResultadoOperacao::Aviso("Não há registros para Excluir!!!");
            if (modulo_.dialogos().Pergunta("Deseja realmente Excluir o registro selecionado!!!",
                                            TipoDialogo::mtConfirmation, Botoes::SimNao(),
                                            Botao::mbYes) != ResultadoModal::mrYes)
                return ResultadoOperacao::Feito();
            modulo_.IniciaTransacao();
            Cds.remove();
            return gravaPendentes("Registro Excluido com Sucesso!!!", "Erro ao Excluir!", false);
        },
        [this] { modulo_.DesfazTransacao(); });
}

ResultadoOperacao FamiliaPrevidencia::Salvar()
{
    return Protegido(
        [this] {
            if (auto falha = verifica()) return ResultadoOperacao::Aviso(std::move(*falha));
            if (emEdicao()) Cds.post();
            modulo_.IniciaTransacao();
            return gravaPendentes("Registro Saldo com Sucesso!!!", "Erro ao gravar!", reabreAposSalvar());
        },
        [this] { modulo_.DesfazTransacao(); });
}

// Inside the open transaction: committed when no row was refused, rolled back otherwise (the refused
// rows stay pending); `reabre` reopens the list after the commit.
ResultadoOperacao FamiliaPrevidencia::gravaPendentes(const char* sucesso, const char* falha, bool reabre)
{
    recusas_.clear();
    if (aplica() > 0) {
        modulo_.DesfazTransacao();
        return ResultadoOperacao::Erro(comRecusas(falha));
    }
    modulo_.ConfirmaTransacao();
    if (reabre) Reabre();
    return ResultadoOperacao::Informa(sucesso);
}

int FamiliaPrevidencia::aplica() { return Cds.changeCount() > 0 ? Cds.applyUpdates(-1) : 0; }

// The refusal's cause follows the message, so the user learns why the row was not stored.
std::string FamiliaPrevidencia::comRecusas(std::string texto) const
{
    for (const auto& recusa : recusas_) texto += QuebraLinha() + "Erro: " + recusa;
    return texto;
}

}  // namespace audesp
