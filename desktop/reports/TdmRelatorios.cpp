#include "reports/TdmRelatorios.h"

#include "reports/ImprimeRelatorio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QVBoxLayout>
#include <stdexcept>

#include "db/Connection.h"

namespace {

using audesp::db::Bytes;
using audesp::db::Params;
using audesp::db::Value;

std::string utf8(const QString& s) { return s.toStdString(); }

QString textoDe(const Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v))
        return QString::fromStdString(*s);
    return {};
}

QByteArray bytesDe(const Value& v)
{
    if (const auto* b = std::get_if<Bytes>(&v))
        return QByteArray::fromStdString(b->data);
    if (const auto* s = std::get_if<std::string>(&v))
        return QByteArray::fromStdString(*s);
    return {};
}

qint64 inteiroDe(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    return 0;
}

// The layout editor of the manager: the fields of one layout.
class EditorLayout : public QWidget
{
public:
    explicit EditorLayout(const Relatorio& relatorio, QWidget* pai) : QWidget(pai)
    {
        auto* form = new QFormLayout(this);
        titulo_ = new QLineEdit(this);
        titulo_->setObjectName(QStringLiteral("edtTitulo"));
        orientacao_ = new QComboBox(this);
        orientacao_->setObjectName(QStringLiteral("cbOrientacao"));
        orientacao_->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
        fonte_ = new QSpinBox(this);
        fonte_->setObjectName(QStringLiteral("spFonte"));
        fonte_->setRange(4, 48);
        margem_ = new QSpinBox(this);
        margem_->setObjectName(QStringLiteral("spMargem"));
        margem_->setRange(0, 60);
        margem_->setSuffix(QStringLiteral(" mm"));
        data_ = new QCheckBox(QStringLiteral("Data e hora da impressão no rodapé"), this);
        data_->setObjectName(QStringLiteral("ckDataImpressao"));
        colunas_ = new QListWidget(this);
        colunas_->setObjectName(QStringLiteral("lstColunas"));
        for (const auto& c : relatorio.colunas) {
            auto* item = new QListWidgetItem(c.titulo, colunas_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
        form->addRow(QStringLiteral("Título:"), titulo_);
        form->addRow(QStringLiteral("Orientação:"), orientacao_);
        form->addRow(QStringLiteral("Tamanho da fonte:"), fonte_);
        form->addRow(QStringLiteral("Margens:"), margem_);
        form->addRow(QString(), data_);
        if (!relatorio.colunas.isEmpty())
            form->addRow(QStringLiteral("Colunas impressas:"), colunas_);
        else
            colunas_->hide();
    }

    void mostra(const LayoutRelatorio& l)
    {
        titulo_->setText(l.titulo);
        orientacao_->setCurrentIndex(l.paisagem ? 1 : 0);
        fonte_->setValue(l.tamanhoFonte);
        margem_->setValue(l.margemMm);
        data_->setChecked(l.dataImpressao);
        for (int i = 0; i < colunas_->count(); ++i)
            colunas_->item(i)->setCheckState(l.colunasOcultas.contains(colunas_->item(i)->text()) ? Qt::Unchecked : Qt::Checked);
    }

    LayoutRelatorio layout() const
    {
        LayoutRelatorio l;
        l.titulo = titulo_->text();
        l.paisagem = orientacao_->currentIndex() == 1;
        l.tamanhoFonte = fonte_->value();
        l.margemMm = margem_->value();
        l.dataImpressao = data_->isChecked();
        for (int i = 0; i < colunas_->count(); ++i)
            if (colunas_->item(i)->checkState() == Qt::Unchecked)
                l.colunasOcultas << colunas_->item(i)->text();
        return l;
    }

private:
    QLineEdit* titulo_;
    QComboBox* orientacao_;
    QSpinBox* fonte_;
    QSpinBox* margem_;
    QCheckBox* data_;
    QListWidget* colunas_;
};

} // namespace

TdmRelatorios* TdmRelatorios::instancia()
{
    QObject* dono = QCoreApplication::instance();
    if (auto* existente = dono ? dono->findChild<TdmRelatorios*>(QStringLiteral("dmRelatorios"), Qt::FindDirectChildrenOnly) : nullptr)
        return existente;
    return new TdmRelatorios(dono);
}

TdmRelatorios::TdmRelatorios(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dmRelatorios"));
    escolheLayout = [](const QStringList& descricoes) {
        bool ok = false;
        const QString escolhido = QInputDialog::getItem(nullptr, QStringLiteral("Layouts"),
                                                        QStringLiteral("Escolha o layout do relatório:"),
                                                        descricoes, 0, false, &ok);
        return ok ? static_cast<int>(descricoes.indexOf(escolhido)) : -1;
    };
}

QList<LayoutArmazenado> TdmRelatorios::layoutsArmazenados(const QString& nomeLayout, const QString& nomeRelatorio)
{
    QList<LayoutArmazenado> lista;
    if (!conexao_)
        return lista;
    const auto resultado = conexao_->query(
        "SELECT PK_RB_RELATORIOS, DESCRICAO, PADRAO, LAYOUT FROM RB_RELATORIOS "
        "WHERE UPPER(NOMELAYOUT) = :NOMELAYOUT AND UPPER(RELATORIO) = :RELATORIO "
        "ORDER BY PK_RB_RELATORIOS",
        Params{{"NOMELAYOUT", utf8(nomeLayout.toUpper())}, {"RELATORIO", utf8(nomeRelatorio.toUpper())}});
    for (const auto& linha : resultado.rows) {
        LayoutArmazenado l;
        l.chave = inteiroDe(linha[0]);
        l.descricao = textoDe(linha[1]);
        l.padrao = textoDe(linha[2]).trimmed() == QLatin1String("S");
        l.layout = LayoutRelatorio::le(bytesDe(linha[3]));
        lista << l;
    }
    return lista;
}

bool TdmRelatorios::CarregarLayoutPadrao(const QString&, const QString& nomeLayout, Relatorio& relatorio)
{
    QList<LayoutArmazenado> padroes;
    for (const auto& l : layoutsArmazenados(nomeLayout, relatorio.nome))
        if (l.padrao)
            padroes << l;
    if (padroes.isEmpty())
        return false;
    int escolhido = 0;
    if (padroes.size() > 1) {
        QStringList descricoes;
        for (const auto& l : padroes)
            descricoes << l.descricao;
        escolhido = escolheLayout ? escolheLayout(descricoes) : 0;
        if (escolhido < 0 || escolhido >= padroes.size())
            return false;
    }
    relatorio.layout = padroes[escolhido].layout;
    return true;
}

qint64 TdmRelatorios::salvaLayout(const QString& nomeForm, const QString& nomeRelatorio, const QString& descricao,
                                  bool padrao, const LayoutRelatorio& layout, qint64 chave)
{
    if (!conexao_)
        throw std::runtime_error("Sem conexão com o banco de dados para gravar o layout!!!");
    audesp::db::TransactionScope transacao(*conexao_);
    const std::string form = utf8(nomeForm.toUpper());
    const std::string relatorio = utf8(nomeRelatorio.toUpper());
    if (padrao)
        conexao_->execute("UPDATE RB_RELATORIOS SET PADRAO = 'N' WHERE UPPER(NOMELAYOUT) = :NOMELAYOUT "
                          "AND UPPER(RELATORIO) = :RELATORIO",
                          Params{{"NOMELAYOUT", form}, {"RELATORIO", relatorio}});
    if (chave > 0) {
        conexao_->execute("UPDATE RB_RELATORIOS SET DESCRICAO = :DESCRICAO, PADRAO = :PADRAO, LAYOUT = :LAYOUT, "
                          "USUARIO = :USUARIO, DATAHORA = CURRENT_TIMESTAMP WHERE PK_RB_RELATORIOS = :CHAVE",
                          Params{{"DESCRICAO", utf8(descricao)}, {"PADRAO", std::string(padrao ? "S" : "N")},
                                 {"LAYOUT", Bytes{layout.serializa().toStdString()}}, {"USUARIO", utf8(usuario_)},
                                 {"CHAVE", static_cast<std::int64_t>(chave)}});
    } else {
        chave = conexao_->genId("GEN_RB_RELATORIOS");
        conexao_->execute("INSERT INTO RB_RELATORIOS (PK_RB_RELATORIOS, FORM, NOMELAYOUT, RELATORIO, DESCRICAO, "
                          "PADRAO, LAYOUT, USUARIO) VALUES (:CHAVE, :FORM, :FORM, :RELATORIO, :DESCRICAO, :PADRAO, "
                          ":LAYOUT, :USUARIO)",
                          Params{{"CHAVE", static_cast<std::int64_t>(chave)}, {"FORM", form}, {"RELATORIO", relatorio},
                                 {"DESCRICAO", utf8(descricao)}, {"PADRAO", std::string(padrao ? "S" : "N")},
                                 {"LAYOUT", Bytes{layout.serializa().toStdString()}}, {"USUARIO", utf8(usuario_)}});
    }
    transacao.commit();
    return chave;
}

void TdmRelatorios::excluiLayout(qint64 chave)
{
    if (!conexao_)
        return;
    conexao_->execute("DELETE FROM RB_RELATORIOS WHERE PK_RB_RELATORIOS = :CHAVE",
                      Params{{"CHAVE", static_cast<std::int64_t>(chave)}});
}

void TdmRelatorios::AbrirGerenciadorLayout(const QString& nomeForm, const QString& arquivo, Relatorio& relatorio,
                                           Relatorio& referencia)
{
    QString temporario;
    if (!arquivo.isEmpty()) {
        temporario = QDir(QDir::tempPath()).filePath(QStringLiteral("RELTMP_") + QFileInfo(arquivo).fileName());
        QFile f(temporario);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(relatorio.layout.serializa());
    }

    QDialog janela(qobject_cast<QWidget*>(parent()));
    janela.setObjectName(QStringLiteral("FrmGerenciadorLayout"));
    janela.setWindowTitle(QStringLiteral("Gerenciador de Layouts - ") + relatorio.titulo);
    auto* lista = new QListWidget(&janela);
    lista->setObjectName(QStringLiteral("lstLayouts"));
    auto* editor = new EditorLayout(relatorio, &janela);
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

    QList<LayoutArmazenado> armazenados;
    auto recarrega = [&] {
        lista->clear();
        armazenados = layoutsArmazenados(nomeForm, relatorio.nome);
        for (const auto& l : armazenados)
            lista->addItem(l.descricao + (l.padrao ? QStringLiteral(" (padrão)") : QString()));
    };
    editor->mostra(relatorio.layout);
    connect(lista, &QListWidget::currentRowChanged, &janela, [&](int linha) {
        if (linha < 0 || linha >= armazenados.size())
            return;
        editor->mostra(armazenados[linha].layout);
        descricao->setText(armazenados[linha].descricao);
        padrao->setChecked(armazenados[linha].padrao);
    });
    auto grava = [&](bool comoNovo) {
        if (descricao->text().trimmed().isEmpty()) {
            descricao->setFocus();
            return;
        }
        const int linha = lista->currentRow();
        const qint64 chave = (!comoNovo && linha >= 0 && linha < armazenados.size()) ? armazenados[linha].chave : 0;
        salvaLayout(nomeForm, relatorio.nome, descricao->text().trimmed(), padrao->isChecked(), editor->layout(), chave);
        recarrega();
    };
    connect(salvar, &QPushButton::clicked, &janela, [&] { grava(false); });
    connect(novo, &QPushButton::clicked, &janela, [&] { grava(true); });
    connect(excluir, &QPushButton::clicked, &janela, [&] {
        const int linha = lista->currentRow();
        if (linha >= 0 && linha < armazenados.size()) {
            excluiLayout(armazenados[linha].chave);
            recarrega();
        }
    });
    connect(visualizar, &QPushButton::clicked, &janela, [&] {
        Relatorio amostra = referencia;
        amostra.layout = editor->layout();
        ImprimeRelatorio(amostra);
    });
    connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);

    auto* acoes = new QHBoxLayout;
    for (auto* b : {salvar, novo, excluir, visualizar})
        acoes->addWidget(b);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(lista);
    auto* dados = new QFormLayout;
    dados->addRow(QStringLiteral("Descrição:"), descricao);
    dados->addRow(QString(), padrao);
    layout->addLayout(dados);
    layout->addWidget(editor);
    layout->addLayout(acoes);
    layout->addWidget(botoes);
    recarrega();

    if (janela.exec() == QDialog::Accepted)
        relatorio.layout = editor->layout();
    if (!temporario.isEmpty()) {
        QFile f(temporario);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(relatorio.layout.serializa());
        f.close();
        QFile ler(temporario);
        if (ler.open(QIODevice::ReadOnly))
            relatorio.layout = LayoutRelatorio::le(ler.readAll());
        ler.close();
        QFile::remove(temporario);
    }
}
