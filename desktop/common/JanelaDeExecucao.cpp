#include "desktop/common/JanelaDeExecucao.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/TelaQt.h"

namespace {

// The window counts as running while it lives, however the run ends.
class DuranteAExecucao {
public:
    DuranteAExecucao(bool& executando, QPushButton* gerar, const std::function<void(bool)>& avisa)
        : executando_(executando), gerar_(gerar), avisa_(avisa)
    {
        executando_ = true;
        gerar_->setEnabled(false);
        avisa_(true);
    }
    ~DuranteAExecucao()
    {
        executando_ = false;
        gerar_->setEnabled(true);
        avisa_(false);
    }
    DuranteAExecucao(const DuranteAExecucao&) = delete;
    DuranteAExecucao& operator=(const DuranteAExecucao&) = delete;

private:
    bool& executando_;
    QPushButton* gerar_;
    const std::function<void(bool)>& avisa_;
};

}  // namespace

JanelaDeExecucao::JanelaDeExecucao(Cancelamento cancelamento, QWidget* parent)
    : QWidget(parent), cancelamento_(cancelamento)
{
}

JanelaDeExecucao::~JanelaDeExecucao()
{
    // The window's own part is gone, and QWidget's destruction still takes the focus from its edits.
    for (EscolhaEntidade* entidade : findChildren<EscolhaEntidade*>()) entidade->desliga();
}

QLabel* JanelaDeExecucao::Faixa(const QString& texto, const char* nome, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

PainelDaExecucao* JanelaDeExecucao::montaPainel(PainelDaExecucao::Opcoes opcoes)
{
    opcoes.cancelar = cancelamento_ == Cancelamento::Permitido;
    auto* painel = new PainelDaExecucao(std::move(opcoes), this);
    ControlesDaExecucao::operator=(*painel);
    tela_ = &painel->tela();
    return painel;
}

void JanelaDeExecucao::executa(const std::function<void()>& execucao)
{
    if (executando_) return;
    const std::function<void(bool)> avisa = [this](bool executando) { emit execucaoMudou(executando); };
    const DuranteAExecucao durante(executando_, btngerar, avisa);
    execucao();
}

void JanelaDeExecucao::pedeEncerramento()
{
    encerramento_ = true;
    tela_->pedeEncerramento(cancelamento_ == Cancelamento::Permitido);
}

void JanelaDeExecucao::closeEvent(QCloseEvent* evento)
{
    if (executando_) {
        evento->ignore();
        recusaFechar();
        return;
    }
    aoFechar();
    QWidget::closeEvent(evento);
}

void JanelaDeExecucao::recusaFechar()
{
    if (encerramento_) return;  // the program's end waits for the run without a word
    if (cancelamento_ == Cancelamento::Permitido)
        tela_->pedeCancelamento();
    else
        tela_->mensagem(AguardeOFim, "Atenção", audesp::TipoDialogo::mtWarning);
}
