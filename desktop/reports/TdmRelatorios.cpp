/*
 * Applies stored layouts to report designs and runs the window in which a user edits, stores,
 * deletes and previews them. CarregarLayoutPadrao takes a default layout from the store and lays
 * it over the design through aplicado. AbrirGerenciadorLayout builds a modal dialog whose slots
 * share the editor and the list of stored layouts by reference. Both work on copies and move the
 * result into the caller's report as the last step, so a return of false leaves the report
 * unchanged. The Relatorio overloads wrap the Definicao ones and keep the result in
 * layoutArmazenado.
 */
#include "desktop/reports/TdmRelatorios.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/Texto.h"
#include "desktop/common/DialogosQt.h"
#include "desktop/reports/EditorLayout.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "report/FormatoLayout.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace {

using audesp::relatorio::Dados;
using audesp::relatorio::Definicao;
using audesp::relatorio::LayoutArmazenado;

QString qt(const std::string& s) { return QString::fromStdString(s); }

void avisa(const std::string& texto, audesp::TipoDialogo tipo = audesp::TipoDialogo::mtWarning)
{
    audesp::MostraMensagem(texto, tipo, audesp::Botoes::OK());
}

// The stored layout over the report's design; none, after a warning, when it cannot be read.
std::optional<Definicao> aplicado(const Definicao& relatorio, const LayoutArmazenado& armazenado)
{
    try {
        // A copy takes the layout, so a failure half way through AplicaLayout leaves the caller's
        // design whole. Only ErroLayout becomes a warning here; other exceptions pass on to the
        // caller.
        Definicao d = relatorio;
        audesp::relatorio::AplicaLayout(d, audesp::relatorio::LeLayout(armazenado.layout));
        return d;
    } catch (const audesp::relatorio::ErroLayout& e) {
        avisa("O layout \"" + armazenado.descricao + "\" do relatório " + relatorio.nome + " não pôde ser lido." +
              audesp::QuebraLinha() + e.what() + audesp::QuebraLinha() + "Será usado o layout do próprio programa.");
        return std::nullopt;
    }
}

// The file through which a layout is handed over while it is edited: "RELTMP_" + the report file's
// name, in a folder of this process that nobody else can enter.
class TrocaTemporaria {
public:
    // QTemporaryDir replaces the XXXXXX with a unique suffix and creates the folder. fileName()
    // drops any directory part of `arquivo`: "saida/balanco.txt" gives "RELTMP_balanco.txt" inside
    // the folder.
    explicit TrocaTemporaria(const QString& arquivo)
        : pasta_(QDir(QDir::tempPath()).filePath(QStringLiteral("audesp-layout-XXXXXX"))),
          caminho_(pasta_.filePath(QStringLiteral("RELTMP_") + QFileInfo(arquivo).fileName()))
    {
    }

    // Empty when the text was written whole; else why not.
    QString grava(const std::string& texto) const
    {
        // QTemporaryDir does not throw when it cannot create the folder, so that failure first
        // comes to light here.
        if (!pasta_.isValid()) return pasta_.errorString();
        QFile f(caminho_);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return f.errorString();
        const auto tamanho = static_cast<qint64>(texto.size());
        // write() may only fill a buffer; flush() hands the bytes to the system, where a full disk
        // shows up. A short write counts as a failure, and error() is asked again after close()
        // because closing can fail too.
        if (f.write(texto.data(), tamanho) != tamanho || !f.flush()) return f.errorString();
        f.close();
        return f.error() == QFileDevice::NoError ? QString() : f.errorString();
    }

    std::optional<std::string> le(QString& erro) const
    {
        QFile f(caminho_);
        if (!f.open(QIODevice::ReadOnly)) {
            erro = f.errorString();
            return std::nullopt;
        }
        // readAll() has no failure result of its own: it returns what it got. Only error() tells a
        // read that broke off from a whole one.
        const QByteArray dados = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            erro = f.errorString();
            return std::nullopt;
        }
        return dados.toStdString();
    }

    const QString& caminho() const { return caminho_; }

private:
    // Must stay declared before caminho_: members are initialised in declaration order and the
    // path is built from the folder. Its destructor removes the folder and the file in it.
    QTemporaryDir pasta_;
    QString caminho_;
};

void falhaNaTroca(const TrocaTemporaria& troca, const QString& motivo)
{
    avisa("Não foi possível gravar o arquivo temporário do layout " + troca.caminho().toStdString() + " !!!" +
              audesp::QuebraLinha() + motivo.toStdString() + audesp::QuebraLinha() +
              "O relatório continua com o layout que tinha.",
          audesp::TipoDialogo::mtError);
}

// The design after its round trip through the exchange file; none after a message when it failed.
std::optional<Definicao> trocaPeloArquivo(const TrocaTemporaria& troca, const Definicao& desenho)
{
    // The design is serialised, written, read back and parsed again, so the caller goes on with
    // what the file really held. A failure at any of these steps ends in the same message and an
    // empty result.
    const QString falha = troca.grava(audesp::relatorio::GravaLayout(desenho));
    if (!falha.isEmpty()) {
        falhaNaTroca(troca, falha);
        return std::nullopt;
    }
    QString erro;
    const auto texto = troca.le(erro);
    if (!texto) {
        falhaNaTroca(troca, erro);
        return std::nullopt;
    }
    try {
        return audesp::relatorio::LeLayout(*texto);
    } catch (const audesp::relatorio::ErroLayout& e) {
        falhaNaTroca(troca, QString::fromStdString(e.what()));
        return std::nullopt;
    }
}

// Runs a button's action; a failure is shown here, at the slot, and goes no further.
template <typename F>
void protegido(F&& acao)
{
    // Qt does not support exceptions that leave a slot through its event loop. Caught here, a
    // database error becomes a message box and the manager window stays open with the user's
    // edits.
    try {
        acao();
    } catch (const std::exception& e) {
        avisa(e.what(), audesp::TipoDialogo::mtError);
    }
}

}  // namespace

// The constructor sets the object name searched for here, so a second call finds the object made
// by the first. The application object is its parent and deletes it; callers must not.
TdmRelatorios* TdmRelatorios::instancia()
{
    QObject* dono = QCoreApplication::instance();
    if (!dono) throw std::logic_error("O módulo de relatórios precisa do objeto da aplicação.");
    if (auto* existente = dono->findChild<TdmRelatorios*>(QStringLiteral("dmRelatorios"), Qt::FindDirectChildrenOnly))
        return existente;
    return new TdmRelatorios(dono);
}

TdmRelatorios::TdmRelatorios(QObject* parent, Armazem armazem) : QObject(parent), armazem_(std::move(armazem))
{
    setObjectName(QStringLiteral("dmRelatorios"));
    // The list is not editable and opens on its first entry. Cancelling leaves `ok` false and
    // gives -1, which CarregarLayoutPadrao takes as no choice.
    escolheLayout = [](const QStringList& descricoes) {
        bool ok = false;
        const QString escolhido =
            QInputDialog::getItem(nullptr, QStringLiteral("Layouts"), QStringLiteral("Escolha o layout do relatório:"),
                                  descricoes, 0, false, &ok);
        return ok ? static_cast<int>(descricoes.indexOf(escolhido)) : -1;
    };
}

// The first parameter is not used: the lookup goes by the layout name and the report's name alone.
bool TdmRelatorios::CarregarLayoutPadrao(const QString&, const QString& nomeLayout, Definicao& relatorio)
{
    const auto armazem = armazem_ ? armazem_() : std::nullopt;
    if (!armazem) return false;
    // Only the defaults are kept, and the index chosen later refers to this reduced list. With
    // three stored layouts of which two are defaults, the user is offered two and index 1 is the
    // second default.
    std::vector<LayoutArmazenado> padroes;
    for (auto& l : armazem->Lista(nomeLayout.toStdString(), relatorio.nome))
        if (l.padrao) padroes.push_back(std::move(l));
    if (padroes.empty()) return false;
    std::size_t escolhido = 0;
    if (padroes.size() > 1) {
        QStringList descricoes;
        for (const auto& l : padroes) descricoes << qt(l.descricao);
        // Without a chooser the first default is taken. The chooser can be replaced, so its answer
        // is checked against the list before it is used as an index.
        const int indice = escolheLayout ? escolheLayout(descricoes) : 0;
        if (indice < 0 || static_cast<std::size_t>(indice) >= padroes.size()) return false;
        escolhido = static_cast<std::size_t>(indice);
    }
    auto desenho = aplicado(relatorio, padroes[escolhido]);
    if (!desenho) return false;
    relatorio = std::move(*desenho);
    return true;
}

// The design is built from a copy whose layoutArmazenado was reset, so the default goes over the
// report's own design and not over a layout applied earlier. When nothing is applied, the earlier
// layoutArmazenado stays in place.
bool TdmRelatorios::CarregarLayoutPadrao(const QString& dono, const QString& nomeLayout, Relatorio& relatorio)
{
    Relatorio semLayout = relatorio;
    semLayout.layoutArmazenado.reset();
    Definicao desenho = semLayout.definicao();
    if (!CarregarLayoutPadrao(dono, nomeLayout, desenho)) return false;
    relatorio.layoutArmazenado = std::move(desenho);
    return true;
}

// The slots use this call's locals by reference, so the window must stay modal: exec() has to
// return before they go out of scope. `relatorio` is only read until the assignment at the end.
bool TdmRelatorios::AbrirGerenciadorLayout(const QString& nomeForm, const QString& arquivo, Definicao& relatorio,
                                           const Definicao& referencia, const Dados& dados)
{
    std::optional<TrocaTemporaria> troca;
    Definicao inicial = relatorio;
    // The exchange is tried once before the window opens, so a folder or file that fails ends the
    // call before the user has edited anything.
    if (!arquivo.isEmpty()) {
        troca.emplace(arquivo);
        auto trocado = trocaPeloArquivo(*troca, relatorio);
        if (!trocado) return false;
        inicial = std::move(*trocado);
    }

    // Under the application object, where instancia() puts this module, the cast gives null and
    // the dialog has no parent widget.
    QDialog janela(qobject_cast<QWidget*>(parent()));
    janela.setObjectName(QStringLiteral("FrmGerenciadorLayout"));
    janela.setWindowTitle(QStringLiteral("Gerenciador de Layouts - ") + qt(relatorio.titulo));
    auto* lista = new QListWidget(&janela);
    lista->setObjectName(QStringLiteral("lstLayouts"));
    auto* editor = new EditorLayout(&janela);
    auto* descricao = new QLineEdit(&janela);
    descricao->setObjectName(QStringLiteral("edtDescricao"));
    auto* padrao = new QCheckBox(QStringLiteral("Layout padrão"), &janela);
    padrao->setObjectName(QStringLiteral("ckPadrao"));
    auto* salvar = new QPushButton(QStringLiteral("&Salvar"), &janela);
    salvar->setObjectName(QStringLiteral("btnSalvar"));
    auto* novo = new QPushButton(QStringLiteral("Salvar como &novo"), &janela);
    novo->setObjectName(QStringLiteral("btnNovo"));
    auto* excluir = new QPushButton(QStringLiteral("&Excluir"), &janela);
    excluir->setObjectName(QStringLiteral("btnExcluir"));
    auto* visualizar = new QPushButton(QStringLiteral("&Visualizar"), &janela);
    visualizar->setObjectName(QStringLiteral("btnVisualizar"));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &janela);

    std::vector<LayoutArmazenado> armazenados;
    const std::string nomeDoForm = nomeForm.toStdString();
    // Entry i of `armazenados` must be row i of the list, because the slots index one by the row
    // of the other. Both are emptied before the query, so without a store, or when Lista throws,
    // both stay empty.
    auto recarrega = [&] {
        lista->clear();
        armazenados.clear();
        if (auto armazem = armazem_ ? armazem_() : std::nullopt)
            armazenados = armazem->Lista(nomeDoForm, relatorio.nome);
        for (const auto& l : armazenados)
            lista->addItem(qt(l.descricao) + (l.padrao ? QStringLiteral(" (padrão)") : QString()));
    };
    editor->mostra(inicial);
    connect(lista, &QListWidget::currentRowChanged, &janela, [&](int linha) {
        // The row is -1 when the list has no current row; the check keeps that from being used as
        // an index.
        if (linha < 0 || static_cast<std::size_t>(linha) >= armazenados.size()) return;
        const auto& l = armazenados[static_cast<std::size_t>(linha)];
        // The stored layout goes over `inicial`, not over what the editor shows, so clicking
        // through several rows does not pile their layouts on each other.
        if (auto desenho = aplicado(inicial, l)) editor->mostra(*desenho);
        descricao->setText(qt(l.descricao));
        padrao->setChecked(l.padrao);
    });
    // Grava gets the selected row's key, or 0 when there is no existing row to name. With row 2
    // selected, "Salvar" passes armazenados[2].chave and "Salvar como novo" passes 0; with no row
    // selected both pass 0. A missing store is thrown as an error, so protegido tells the user
    // that nothing was stored.
    auto grava = [&](bool comoNovo) {
        protegido([&] {
            auto armazem = armazem_ ? armazem_() : std::nullopt;
            if (!armazem) throw std::runtime_error("Sem conexão com o banco de dados para gravar o layout!!!");
            const int linha = lista->currentRow();
            const bool existente = !comoNovo && linha >= 0 && static_cast<std::size_t>(linha) < armazenados.size();
            armazem->Grava(nomeDoForm, relatorio.nome, descricao->text().toStdString(), padrao->isChecked(),
                           audesp::relatorio::GravaLayout(editor->definicao()), audesp::sessao().KOVA_Usuario,
                           existente ? armazenados[static_cast<std::size_t>(linha)].chave : 0);
            recarrega();
        });
    };
    connect(salvar, &QPushButton::clicked, &janela, [&] { grava(false); });
    connect(novo, &QPushButton::clicked, &janela, [&] { grava(true); });
    connect(excluir, &QPushButton::clicked, &janela, [&] {
        protegido([&] {
            const int linha = lista->currentRow();
            auto armazem = armazem_ ? armazem_() : std::nullopt;
            // Without a store or a selected row the click does nothing. The key is taken from
            // `armazenados` before recarrega refills it.
            if (armazem && linha >= 0 && static_cast<std::size_t>(linha) < armazenados.size()) {
                armazem->Exclui(armazenados[static_cast<std::size_t>(linha)].chave);
                recarrega();
            }
        });
    });
    connect(visualizar, &QPushButton::clicked, &janela, [&] {
        protegido([&] {
            // The preview lays the editor's current design over a copy of the reference, so
            // unsaved edits are shown and neither the reference nor the report changes.
            Definicao amostra = referencia;
            audesp::relatorio::AplicaLayout(amostra, editor->definicao());
            ImprimeRelatorio(amostra, dados);
        });
    });
    connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);

    auto* acoes = new QHBoxLayout;
    for (auto* b : {salvar, novo, excluir, visualizar}) acoes->addWidget(b);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(lista);
    auto* identificacao = new QFormLayout;
    identificacao->addRow(QStringLiteral("Descrição:"), descricao);
    identificacao->addRow(QString(), padrao);
    layout->addLayout(identificacao);
    layout->addWidget(editor);
    layout->addLayout(acoes);
    layout->addWidget(botoes);
    // If the first listing fails, the error is shown and the window still opens with an empty
    // list, so the design can be edited and accepted.
    protegido(recarrega);
    DialogosQt::AlargaParaOTitulo(janela);

    // Cancel discards only the design in the editor. Layouts saved or deleted meanwhile are not
    // undone, as those buttons act on the store at once.
    if (janela.exec() != QDialog::Accepted) return false;
    Definicao desenhado = editor->definicao();
    // The accepted design passes through the same file again, which grava truncates first. If this
    // fails, the edits are not applied to the report.
    if (troca) {
        auto trocado = trocaPeloArquivo(*troca, desenhado);
        if (!trocado) return false;
        desenhado = std::move(*trocado);
    }
    relatorio = std::move(desenhado);
    return true;
}

// Unlike CarregarLayoutPadrao, this starts from the report's definition with its layoutArmazenado
// left in place. The preview takes both design and data from `referencia`.
bool TdmRelatorios::AbrirGerenciadorLayout(const QString& nomeForm, const QString& arquivo, Relatorio& relatorio,
                                           const Relatorio& referencia)
{
    Definicao desenho = relatorio.definicao();
    if (!AbrirGerenciadorLayout(nomeForm, arquivo, desenho, referencia.definicao(), referencia.dados())) return false;
    relatorio.layoutArmazenado = std::move(desenho);
    return true;
}
