#include "app/Tfrmpath.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/ConfiguracaoAudesp.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "db/Connection.h"
#include "reports/ExportaExcel.h"
#include "reports/TdmFuncDBGrid.h"

namespace {

using audesp::db::Params;
using audesp::db::Value;

QString textoDe(const Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v))
        return QString::fromStdString(*s).trimmed();
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return QString::number(*i);
    return {};
}

void avisa(const QString& texto)
{
    audesp::MostraMensagem(texto.toStdString(), audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
}

QString comSeparador(QString pasta)
{
    pasta = pasta.trimmed();
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QLatin1Char('/');
    return pasta;
}

QLineEdit* campoComBotao(QWidget* pai, QFormLayout* form, const QString& rotulo, const char* nome,
                         const std::function<void(QLineEdit*)>& escolher)
{
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    auto* linha = new QHBoxLayout;
    linha->addWidget(edit);
    if (escolher) {
        auto* botao = new QToolButton(pai);
        botao->setObjectName(QStringLiteral("btn") + QString::fromLatin1(nome));
        botao->setText(QStringLiteral("..."));
        QObject::connect(botao, &QToolButton::clicked, pai, [edit, escolher] { escolher(edit); });
        linha->addWidget(botao);
    }
    form->addRow(rotulo, linha);
    return edit;
}

} // namespace

QString SiafiComMunicipio(const QString& siafiAtual, const QString& codigoMunicipio)
{
    QString siafi = siafiAtual;
    if (siafi.size() < 33)
        siafi = siafi.leftJustified(33, QLatin1Char(' '));
    siafi.replace(29, 4, codigoMunicipio.left(4).rightJustified(4, QLatin1Char('0')));
    return siafi;
}

Tfrmpath::Tfrmpath(audesp::TDM& dm, TdmFuncDBGrid* kit, QWidget* parent) : QWidget(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmpath"));
    setWindowTitle(QStringLiteral("Configurações Iniciais"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Configurações Iniciais"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    titulo->setFont(fonte);
    layout->addWidget(titulo);

    auto* form = new QFormLayout;
    const auto& s = audesp::sessao();
    form->addRow(QStringLiteral("Cliente (CNPJ):"), new QLabel(QString::fromStdString(s.CNPJCliente), this));
    spAno = new QSpinBox(this);
    spAno->setObjectName(QStringLiteral("spAno"));
    spAno->setRange(2000, 2100);
    spAno->setValue(QString::fromStdString(s.AnoExercicioIni).toInt());
    spAno->setMaximumWidth(100);
    form->addRow(QStringLiteral("Exercício:"), spAno);
    auto pasta = [this](QLineEdit* e) {
        const QString escolhida = escolhePasta(e->text());
        if (!escolhida.isEmpty())
            e->setText(comSeparador(escolhida));
    };
    edtDiretorio = campoComBotao(this, form, QStringLiteral("Diretório de geração dos arquivos XML:"), "edtDiretorio", pasta);
    edtMunicipio = campoComBotao(this, form, QStringLiteral("Código do município (AUDESP):"), "edtMunicipio", nullptr);
    edtMunicipio->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edtMunicipio));
    edtMunicipio->setMaximumWidth(80);
    edtXsd = campoComBotao(this, form, QStringLiteral("Diretório dos arquivos XSD:"), "edtXsd", pasta);
    edtColetor = campoComBotao(this, form, QStringLiteral("Programa Coletor Audesp:"), "edtColetor", [this](QLineEdit* e) {
        const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Coletor Audesp"), e->text());
        if (!arquivo.isEmpty())
            e->setText(arquivo);
    });
    layout->addLayout(form);

    pgCodigos = new QTabWidget(this);
    pgCodigos->setObjectName(QStringLiteral("pgCodigos"));
    gridEntidades = new QTableView(this);
    gridEntidades->setObjectName(QStringLiteral("gridEntidades"));
    criaAbaCodigos(QStringLiteral("Entidades"), {QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")}, QStringLiteral("NOME")},
                   gridEntidades);
    if (dm_.Conexao.relationExists("TABORGAO")) {
        auto* grid = new QTableView(this);
        grid->setObjectName(QStringLiteral("gridOrgaos"));
        criaAbaCodigos(QStringLiteral("Órgãos"), {QStringLiteral("TABORGAO"), {QStringLiteral("PODER"), QStringLiteral("ORGAO")},
                                                  QStringLiteral("NOME")}, grid);
    }
    if (dm_.Conexao.relationExists("TABUNIDADE")) {
        auto* grid = new QTableView(this);
        grid->setObjectName(QStringLiteral("gridUnidades"));
        criaAbaCodigos(QStringLiteral("Unidades Executoras"),
                       {QStringLiteral("TABUNIDADE"), {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE")},
                        QStringLiteral("NOME")}, grid);
    }
    layout->addWidget(new QLabel(QStringLiteral("Códigos AUDESP:"), this));
    layout->addWidget(pgCodigos, 1);

    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnExcel = new QPushButton(QStringLiteral("Exportar &Excel"), this);
    BtnExcel->setObjectName(QStringLiteral("BtnExcel"));
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(BtnExcel);
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnFechar);
    layout->addLayout(botoes);

    connect(BtnGravar, &QPushButton::clicked, this, [this] {
        if (grava())
            audesp::MostraMensagem("Configurações gravadas!!!", audesp::TipoDialogo::mtInformation, audesp::Botoes::OK());
    });
    connect(BtnExcel, &QPushButton::clicked, this, [this] {
        const QString arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar Entidades"),
                                                             QStringLiteral("Entidades.xlsx"),
                                                             QStringLiteral("Planilha do Excel (*.xlsx)"));
        if (!arquivo.isEmpty())
            exportaEntidades(arquivo);
    });
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(spAno, &QSpinBox::valueChanged, this, [this] {
        const auto ini = audesp::ConfiguracaoAudesp::DaSessao();
        edtDiretorio->setText(QString::fromStdString(
            ini.DiretorioXml(audesp::sessao().CNPJCliente, std::to_string(spAno->value()))));
    });
    carrega();
    if (kit)
        for (int i = 0; i < pgCodigos->count(); ++i)
            if (auto* grid = qobject_cast<QTableView*>(pgCodigos->widget(i)))
                kit->addFuncDBGrid(this, grid);
}

void Tfrmpath::criaAbaCodigos(const QString& titulo, TabelaCodigos tabela, QTableView* grid)
{
    tabela.modelo = new QStandardItemModel(this);
    grid->setModel(tabela.modelo);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->verticalHeader()->hide();
    pgCodigos->addTab(grid, titulo);
    tabelas_ << tabela;
}

QString Tfrmpath::escolhePasta(const QString& atual)
{
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Escolha o diretório"), atual);
}

void Tfrmpath::carrega()
{
    const auto ini = audesp::ConfiguracaoAudesp::DaSessao();
    const std::string& cnpj = audesp::sessao().CNPJCliente;
    edtDiretorio->setText(QString::fromStdString(ini.DiretorioXml(cnpj, std::to_string(spAno->value()))));
    edtMunicipio->setText(QString::fromStdString(ini.CodigoMunicipio(cnpj)).trimmed());
    edtXsd->setText(QString::fromStdString(ini.PastaXsd()));
    edtColetor->setText(QString::fromStdString(ini.Coletor()));
    for (auto& t : tabelas_)
        carregaCodigos(t);
}

void Tfrmpath::carregaCodigos(TabelaCodigos& t)
{
    // Table and column names are fixed by the program, never typed by the user.
    const QString chaves = t.chaves.join(QStringLiteral(", "));
    const auto resultado = dm_.Conexao.query(
        QStringLiteral("SELECT %1, %2, CODAUDESP FROM %3 ORDER BY %1").arg(chaves, t.nome, t.tabela).toStdString());
    t.modelo->clear();
    QStringList titulos = t.chaves;
    titulos << QStringLiteral("Descrição") << QStringLiteral("Código AUDESP");
    if (t.tabela == QLatin1String("TABEMPRESA"))
        titulos[0] = QStringLiteral("Entidade");
    t.modelo->setHorizontalHeaderLabels(titulos);
    for (const auto& linha : resultado.rows) {
        QList<QStandardItem*> itens;
        for (std::size_t c = 0; c < linha.size(); ++c) {
            auto* item = new QStandardItem(textoDe(linha[c]));
            if (c + 1 < linha.size())
                item->setEditable(false);
            if (c < static_cast<std::size_t>(t.chaves.size()))
                item->setData(textoDe(linha[c]).toLongLong(), Qt::EditRole);
            itens << item;
        }
        t.modelo->appendRow(itens);
    }
    for (int i = 0; i < pgCodigos->count(); ++i)
        if (auto* grid = qobject_cast<QTableView*>(pgCodigos->widget(i)); grid && grid->model() == t.modelo) {
            grid->resizeColumnsToContents();
            grid->horizontalHeader()->setSectionResizeMode(t.chaves.size(), QHeaderView::Stretch);
        }
}

bool Tfrmpath::validaCodigos(const TabelaCodigos& t)
{
    const int colunaCodigo = t.modelo->columnCount() - 1;
    for (int l = 0; l < t.modelo->rowCount(); ++l) {
        const QString codigo = t.modelo->item(l, colunaCodigo)->text().trimmed();
        bool ok = codigo.isEmpty();
        if (!ok)
            codigo.toInt(&ok);
        if (!ok) {
            avisa(QStringLiteral("Código AUDESP inválido (%1) na linha %2 de %3!!!").arg(codigo).arg(l + 1).arg(t.tabela));
            return false;
        }
    }
    return true;
}

void Tfrmpath::gravaCodigos(const TabelaCodigos& t)
{
    QString condicao;
    for (const QString& chave : t.chaves)
        condicao += (condicao.isEmpty() ? QString() : QStringLiteral(" AND ")) + chave + QStringLiteral(" = :") + chave;
    const std::string sql = QStringLiteral("UPDATE %1 SET CODAUDESP = :CODAUDESP WHERE %2").arg(t.tabela, condicao).toStdString();
    const int colunaCodigo = t.modelo->columnCount() - 1;
    for (int l = 0; l < t.modelo->rowCount(); ++l) {
        Params p;
        const QString codigo = t.modelo->item(l, colunaCodigo)->text().trimmed();
        p.set("CODAUDESP", codigo.isEmpty() ? Value{} : Value{static_cast<std::int64_t>(codigo.toLongLong())});
        for (int c = 0; c < t.chaves.size(); ++c)
            p.set(t.chaves[c].toStdString(), Value{static_cast<std::int64_t>(t.modelo->item(l, c)->text().toLongLong())});
        dm_.Conexao.execute(sql, p);
    }
}

bool Tfrmpath::grava()
{
    const QString diretorio = comSeparador(edtDiretorio->text());
    if (diretorio.isEmpty()) {
        avisa(QStringLiteral("Informe o diretório de geração dos arquivos XML!!!"));
        edtDiretorio->setFocus();
        return false;
    }
    const QString municipio = edtMunicipio->text().trimmed();
    if (!municipio.isEmpty() && municipio.size() != 4) {
        avisa(QStringLiteral("O código do município deve ter 4 dígitos!!!"));
        edtMunicipio->setFocus();
        return false;
    }
    for (const auto& t : tabelas_)
        if (!validaCodigos(t))
            return false;

    if (!audesp::VerificaDiretorio(diretorio.toStdString(), false)) {
        const auto resposta = audesp::Pergunta(
            "O diretório " + diretorio.toStdString() + " não existe. Deseja criá-lo?", audesp::TipoDialogo::mtConfirmation,
            audesp::Botoes::SimNao(), audesp::Botao::mbYes);
        if (resposta != audesp::ResultadoModal::mrYes)
            return false;
        if (!audesp::VerificaDiretorio(diretorio.toStdString(), true)) {
            avisa(QStringLiteral("Não foi possível criar o diretório ") + diretorio + QStringLiteral("!!!"));
            return false;
        }
    }
    {
        audesp::db::TransactionScope transacao(dm_.Conexao);
        for (const auto& t : tabelas_)
            gravaCodigos(t);
        transacao.commit();
    }

    auto ini = audesp::ConfiguracaoAudesp::DaSessao();
    const std::string& cnpj = audesp::sessao().CNPJCliente;
    ini.GravaDiretorioXml(cnpj, std::to_string(spAno->value()), diretorio.toStdString());
    edtDiretorio->setText(diretorio);
    if (!municipio.isEmpty())
        ini.ini().WriteString(cnpj, "SIAFI_CODIGO",
                              SiafiComMunicipio(QString::fromStdString(ini.SiafiCodigo(cnpj)), municipio).toStdString());
    ini.GravaPastaXsd(comSeparador(edtXsd->text()).toStdString());
    ini.GravaColetor(edtColetor->text().trimmed().toStdString());
    return true;
}

void Tfrmpath::exportaEntidades(const QString& arquivo)
{
    ExportaExcel(*tabelas_.first().modelo, arquivo, QStringLiteral("Entidades"));
}
