#include "desktop/app/Tfrmpath.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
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

#include "common/Texto.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/DialogosDeArquivo.h"
#include "desktop/reports/ExportaExcel.h"
#include "desktop/reports/TdmFuncDBGrid.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"

namespace {

void avisa(const std::string& texto)
{
    audesp::MostraMensagem(texto, audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
}

std::string comSeparador(std::string pasta)
{
    pasta = audesp::Trim(pasta);
    if (!pasta.empty() && pasta.back() != '/' && pasta.back() != '\\') pasta += '/';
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
        QObject::connect(botao, &QToolButton::clicked, pai, guardSlot([edit, escolher] { escolher(edit); }));
        linha->addWidget(botao);
    }
    form->addRow(rotulo, linha);
    return edit;
}

std::string texto(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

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
    spAno->setValue(s.AnoExercicio);
    spAno->setMaximumWidth(100);
    form->addRow(QStringLiteral("Exercício:"), spAno);
    auto pasta = [this](QLineEdit* e) {
        const QString escolhida = escolhePasta(e->text());
        if (!escolhida.isEmpty()) e->setText(QString::fromStdString(comSeparador(escolhida.toStdString())));
    };
    edtDiretorio =
        campoComBotao(this, form, QStringLiteral("Diretório de geração dos arquivos XML:"), "edtDiretorio", pasta);
    edtMunicipio = campoComBotao(this, form, QStringLiteral("Código do município (AUDESP):"), "edtMunicipio", nullptr);
    edtMunicipio->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edtMunicipio));
    edtMunicipio->setMaximumWidth(80);
    edtXsd = campoComBotao(this, form, QStringLiteral("Diretório dos arquivos XSD:"), "edtXsd", pasta);
    edtColetor =
        campoComBotao(this, form, QStringLiteral("Programa Coletor Audesp:"), "edtColetor", [this](QLineEdit* e) {
            const QString arquivo =
                EscolheArquivoParaAbrir(this, QStringLiteral("Coletor Audesp"), e->text(), QString());
            if (!arquivo.isEmpty()) e->setText(arquivo);
        });
    layout->addLayout(form);

    pgCodigos = new QTabWidget(this);
    pgCodigos->setObjectName(QStringLiteral("pgCodigos"));
    static const QHash<QString, const char*> nomesDosGrids{{QStringLiteral("TABEMPRESA"), "gridEntidades"},
                                                           {QStringLiteral("TABORGAO"), "gridOrgaos"},
                                                           {QStringLiteral("TABUNIDADE"), "gridUnidades"}};
    for (const auto& tabela : audesp::TabelasDeCodigosAudesp(dm_.Conexao)) {
        QTableView* grid = criaAbaCodigos(tabela, nomesDosGrids.value(QString::fromStdString(tabela.tabela)));
        if (tabela.tabela == "TABEMPRESA") gridEntidades = grid;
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

    connect(BtnGravar, &QPushButton::clicked, this, guardSlot([this] {
                if (grava())
                    audesp::MostraMensagem("Configurações gravadas!!!", audesp::TipoDialogo::mtInformation,
                                           audesp::Botoes::OK());
            }));
    connect(BtnExcel, &QPushButton::clicked, this, guardSlot([this] {
                const QString arquivo = EscolheArquivoParaSalvar(this, QStringLiteral("Exportar Entidades"),
                                                                 QStringLiteral("Entidades.xlsx"),
                                                                 QStringLiteral("Planilha do Excel (*.xlsx)"));
                if (!arquivo.isEmpty()) exportaEntidades(arquivo);
            }));
    connect(BtnFechar, &QPushButton::clicked, this, guardSlot([this] { close(); }));
    connect(spAno, &QSpinBox::valueChanged, this, guardSlot([this] { mostraDiretorioDoAno(); }));
    carrega();
    if (kit)
        for (int i = 0; i < pgCodigos->count(); ++i)
            if (auto* grid = qobject_cast<QTableView*>(pgCodigos->widget(i))) kit->addFuncDBGrid(this, grid);
}

QTableView* Tfrmpath::criaAbaCodigos(const audesp::TabelaCodigosAudesp& tabela, const char* nomeGrid)
{
    auto* grid = new QTableView(this);
    grid->setObjectName(QString::fromLatin1(nomeGrid));
    auto* modelo = new QStandardItemModel(this);
    grid->setModel(modelo);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->verticalHeader()->hide();
    pgCodigos->addTab(grid, QString::fromStdString(tabela.titulo));
    modelos_ << modelo;
    return grid;
}

QString Tfrmpath::escolhePasta(const QString& atual)
{
    return EscolhePasta(this, QStringLiteral("Escolha o diretório"), atual);
}

void Tfrmpath::carrega()
{
    std::string aviso;
    carregado_ = audesp::LeConfiguracoesIniciais(dm_.Conexao, audesp::sessao().Audesp(), audesp::sessao().CNPJCliente,
                                                 spAno->value(), &aviso);
    edtDiretorio->setText(QString::fromStdString(carregado_.diretorio));
    edtMunicipio->setText(QString::fromStdString(carregado_.municipio));
    edtXsd->setText(QString::fromStdString(carregado_.pastaXsd));
    edtColetor->setText(QString::fromStdString(carregado_.coletor));
    for (std::size_t i = 0; i < carregado_.codigos.size() && i < static_cast<std::size_t>(modelos_.size()); ++i)
        mostraCodigos(carregado_.codigos[i], modelos_[static_cast<int>(i)],
                      qobject_cast<QTableView*>(pgCodigos->widget(static_cast<int>(i))));
    if (!aviso.empty()) avisa(aviso);
}

void Tfrmpath::mostraDiretorioDoAno()
{
    const std::string diretorio =
        audesp::sessao().Audesp().DiretorioXml(carregado_.cnpj, std::to_string(spAno->value()));
    carregado_.ano = spAno->value();
    carregado_.diretorio = diretorio;
    edtDiretorio->setText(QString::fromStdString(diretorio));
}

void Tfrmpath::mostraCodigos(const audesp::CodigosAudesp& codigos, QStandardItemModel* modelo, QTableView* grid)
{
    modelo->clear();
    QStringList titulos;
    for (const auto& chave : codigos.tabela.chaves) titulos << QString::fromStdString(chave);
    if (codigos.tabela.tabela == "TABEMPRESA") titulos[0] = QStringLiteral("Entidade");
    titulos << QStringLiteral("Descrição") << QStringLiteral("Código AUDESP");
    modelo->setHorizontalHeaderLabels(titulos);
    for (const auto& linha : codigos.linhas) {
        QList<QStandardItem*> itens;
        for (const auto& chave : linha.textosChave) {
            auto* item = new QStandardItem(QString::fromStdString(chave));
            item->setEditable(false);
            itens << item;
        }
        auto* nome = new QStandardItem(QString::fromStdString(linha.nome));
        nome->setEditable(false);
        itens << nome << new QStandardItem(QString::fromStdString(linha.codigo));
        modelo->appendRow(itens);
    }
    if (grid) {
        grid->resizeColumnsToContents();
        grid->horizontalHeader()->setSectionResizeMode(static_cast<int>(codigos.tabela.chaves.size()),
                                                       QHeaderView::Stretch);
    }
}

audesp::ConfiguracoesIniciais Tfrmpath::daTela() const
{
    audesp::ConfiguracoesIniciais c = carregado_;
    c.ano = spAno->value();
    c.diretorio = comSeparador(texto(edtDiretorio));
    c.municipio = texto(edtMunicipio);
    c.pastaXsd = comSeparador(texto(edtXsd));
    c.coletor = texto(edtColetor);
    for (std::size_t t = 0; t < c.codigos.size() && t < static_cast<std::size_t>(modelos_.size()); ++t) {
        const QStandardItemModel* modelo = modelos_[static_cast<int>(t)];
        const int colunaCodigo = modelo->columnCount() - 1;
        auto& linhas = c.codigos[t].linhas;
        for (std::size_t l = 0; l < linhas.size() && static_cast<int>(l) < modelo->rowCount(); ++l)
            linhas[l].codigo = modelo->item(static_cast<int>(l), colunaCodigo)->text().trimmed().toStdString();
    }
    return c;
}

bool Tfrmpath::alterado() const
{
    const audesp::ConfiguracoesIniciais tela = daTela();
    if (tela.diretorio != comSeparador(carregado_.diretorio) || tela.municipio != carregado_.municipio ||
        tela.pastaXsd != comSeparador(carregado_.pastaXsd) || tela.coletor != carregado_.coletor)
        return true;
    for (std::size_t t = 0; t < tela.codigos.size(); ++t)
        if (tela.codigos[t].linhas != carregado_.codigos[t].linhas) return true;
    return false;
}

bool Tfrmpath::confirmaDiretorio(const std::string& diretorio)
{
    if (audesp::VerificaDiretorio(diretorio, false)) return true;
    const auto resposta =
        audesp::Pergunta("O diretório " + diretorio + " não existe. Deseja criá-lo?",
                         audesp::TipoDialogo::mtConfirmation, audesp::Botoes::SimNao(), audesp::Botao::mbYes);
    if (resposta != audesp::ResultadoModal::mrYes) return false;
    if (audesp::VerificaDiretorio(diretorio, true)) return true;
    avisa("Não foi possível criar o diretório " + diretorio + "!!!");
    return false;
}

bool Tfrmpath::grava()
{
    const audesp::ConfiguracoesIniciais c = daTela();
    if (const std::string erro = audesp::ValidaConfiguracoesIniciais(c); !erro.empty()) {
        avisa(erro);
        if (c.diretorio.empty())
            edtDiretorio->setFocus();
        else if (!c.municipio.empty() && !audesp::CodigoMunicipioValido(c.municipio))
            edtMunicipio->setFocus();
        return false;
    }
    if (!confirmaDiretorio(c.diretorio)) return false;
    try {
        audesp::GravaConfiguracoesIniciais(dm_.Conexao, audesp::sessao().Audesp(), c);
    } catch (...) {
        AppException(std::current_exception());
        return false;
    }
    carregado_ = c;
    edtDiretorio->setText(QString::fromStdString(c.diretorio));
    edtXsd->setText(QString::fromStdString(c.pastaXsd));
    return true;
}

void Tfrmpath::closeEvent(QCloseEvent* evento)
{
    bool fica = false;
    try {
        fica = alterado() &&
               audesp::Pergunta("Existem alterações que não foram gravadas nas Configurações Iniciais. Deseja sair sem "
                                "gravá-las?",
                                audesp::TipoDialogo::mtConfirmation, audesp::Botoes::SimNao(),
                                audesp::Botao::mbNo) != audesp::ResultadoModal::mrYes;
    } catch (...) {
        AppException(std::current_exception());  // the question failed: the window closes
    }
    if (fica) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void Tfrmpath::exportaEntidades(const QString& arquivo)
{
    ExportaExcel(*modelos_.first(), arquivo, QStringLiteral("Entidades"));
}
