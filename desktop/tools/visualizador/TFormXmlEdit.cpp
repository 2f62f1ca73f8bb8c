#include "desktop/tools/visualizador/TFormXmlEdit.h"

#include <libxml/parser.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/CamposDocumentoXml.h"
#include "data/TDM.h"
#include "desktop/common/AbrePrograma.h"
#include "desktop/common/AppException.h"
#include "desktop/common/TFrmAguarde.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "settings/Sessao.h"
#include "tools/visualizador/ArquivosRecentes.h"
#include "tools/visualizador/FerramentasDeComparacao.h"
#include "tools/visualizador/LeituraDaRaiz.h"
#include "tools/visualizador/RelatorioDoDocumento.h"
#include "xml/ErroXml.h"
#include "xml/LibXml.h"

namespace {

using audesp::TipoDialogo;

const QString FiltroXml = QStringLiteral("Arquivos XML (*.xml *.XML)");
const char* const ListaDeRecentes = "ARQAUDESPRECENTE.XML";

QString q(const std::string& texto) { return QString::fromStdString(texto); }
std::string s(const QString& texto) { return texto.toStdString(); }

// The file's text in the encoding its declaration names (ISO-8859-1, the court's, or UTF-8).
QString textoDoArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("Não foi possível ler o arquivo " + s(caminho) + ": " + s(arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    const QByteArray declaracao = bytes.left(bytes.indexOf("?>") + 1).toUpper();
    QString texto = declaracao.contains("ISO-8859-1") || declaracao.contains("LATIN1") ? QString::fromLatin1(bytes)
                                                                                       : QString::fromUtf8(bytes);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto;
}

// The document read whole for its tree and its report: no network, no entity expanded. Throws
// ErroXml for a file that is not a well-formed document.
audesp::XmlDocPtr documentoDoArquivo(const QString& caminho)
{
    audesp::XmlDocPtr documento(xmlReadFile(QFile::encodeName(caminho).constData(), nullptr, XML_PARSE_NONET));
    if (!documento || !xmlDocGetRootElement(documento.get())) {
        const xmlError* erro = xmlGetLastError();
        throw audesp::ErroXml(audesp::ErroXml::Categoria::DocumentoInvalido,
                              "O arquivo " + s(caminho) + " não é um documento XML válido" +
                                  (erro && erro->message ? std::string(": ") + erro->message : std::string()));
    }
    return documento;
}

QString textoDoNo(const xmlNode* no)
{
    QString nome = QString::fromUtf8(reinterpret_cast<const char*>(no->name));
    if (no->ns && no->ns->prefix) nome = QString::fromUtf8(reinterpret_cast<const char*>(no->ns->prefix)) + ':' + nome;
    for (const xmlAttr* a = no->properties; a; a = a->next) {
        audesp::XmlCharPtr valor(xmlNodeListGetString(no->doc, a->children, 1));
        nome += QStringLiteral(" %1=\"%2\"")
                    .arg(QString::fromUtf8(reinterpret_cast<const char*>(a->name)),
                         QString::fromUtf8(valor ? reinterpret_cast<const char*>(valor.get()) : ""));
    }
    return nome;
}

// One tree item per element, its text beside it when it holds only text.
void adicionaNo(const xmlNode* no, QTreeWidgetItem* pai)
{
    for (const xmlNode* filho = no->children; filho; filho = filho->next) {
        if (filho->type != XML_ELEMENT_NODE) continue;
        auto* item = new QTreeWidgetItem(pai, {textoDoNo(filho)});
        const bool soTexto = filho->children && !filho->children->next && filho->children->type == XML_TEXT_NODE;
        if (soTexto) {
            audesp::XmlCharPtr texto(xmlNodeGetContent(filho));
            item->setText(1, QString::fromUtf8(reinterpret_cast<const char*>(texto.get())).trimmed());
        } else {
            adicionaNo(filho, item);
        }
    }
}

}  // namespace

TFormXmlEdit::TFormXmlEdit(audesp::TDM& dm, QWidget* parent) : TForm(parent), dm_(dm), filtro_(FiltroXml)
{
    setObjectName(QStringLiteral("FormXmlEdit"));
    setWindowTitle(QStringLiteral("Editor de Xml"));
    setModal(true);
    resize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Editor de XML"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonteTitulo = titulo->font();
    fonteTitulo.setBold(true);
    fonteTitulo.setPointSize(fonteTitulo.pointSize() + 4);
    titulo->setFont(fonteTitulo);
    layout->addWidget(titulo);

    auto* linhaArquivo = new QHBoxLayout;
    EditXmlFile = new QComboBox(this);
    EditXmlFile->setObjectName(QStringLiteral("EditXmlFile"));
    EditXmlFile->setEditable(true);
    EditXmlFile->setInsertPolicy(QComboBox::NoInsert);
    EditXmlFile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    BitBtn1 = new QToolButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("..."));
    BitBtn1->setToolTip(QStringLiteral("Localiza Arquivo XML"));
    BitBtn2 = new QPushButton(QStringLiteral("Validar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("Visualizar dados"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setToolTip(QStringLiteral("Visualiza os Dados do XML"));
    BtnCompara = new QPushButton(QStringLiteral("Analisador de Saldos"), this);
    BtnCompara->setObjectName(QStringLiteral("BtnCompara"));
    RzBitBtn1 = new QPushButton(QStringLiteral("Comparar 2 XMLs"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setToolTip(QStringLiteral("Compara XMLs do mesmo mês"));
    linhaArquivo->addWidget(new QLabel(QStringLiteral("Arquivo:"), this));
    linhaArquivo->addWidget(EditXmlFile);
    linhaArquivo->addWidget(BitBtn1);
    linhaArquivo->addWidget(BitBtn2);
    linhaArquivo->addWidget(BitBtn3);
    linhaArquivo->addWidget(BtnCompara);
    linhaArquivo->addWidget(RzBitBtn1);
    layout->addLayout(linhaArquivo);

    auto* linhaBusca = new QHBoxLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BTNCONSULTA = new QToolButton(this);
    BTNCONSULTA->setObjectName(QStringLiteral("BTNCONSULTA"));
    BTNCONSULTA->setText(QStringLiteral("Localizar"));
    BTNCONSULTA->setToolTip(QStringLiteral("Localiza Texto no Arquivo XML"));
    linhaBusca->addWidget(new QLabel(QStringLiteral("Localizar Palavra "), this));
    linhaBusca->addWidget(Edit1);
    linhaBusca->addWidget(BTNCONSULTA);
    linhaBusca->addStretch();
    layout->addLayout(linhaBusca);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    MemoXml = new QPlainTextEdit(PageControl1);
    MemoXml->setObjectName(QStringLiteral("MemoXml"));
    MemoXml->setReadOnly(true);
    MemoXml->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    MemoXml->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setBold(true);
    MemoXml->setFont(courier);
    MemoXml->installEventFilter(this);
    PageControl1->addTab(MemoXml, QStringLiteral("Editar XML"));
    auto* paginaArvore = new QWidget(PageControl1);
    auto* layoutArvore = new QVBoxLayout(paginaArvore);
    auto* linhaRotulo = new QHBoxLayout;
    lblArquivo = new QLabel(paginaArvore);
    lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    BitBtn5 = new QPushButton(QStringLiteral("Refresh"), paginaArvore);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    linhaRotulo->addWidget(new QLabel(QStringLiteral("Arquivo Selecionado:"), paginaArvore));
    linhaRotulo->addWidget(lblArquivo, 1);
    linhaRotulo->addWidget(BitBtn5);
    layoutArvore->addLayout(linhaRotulo);
    XmlBrowser = new QTreeWidget(paginaArvore);
    XmlBrowser->setObjectName(QStringLiteral("XmlBrowser"));
    XmlBrowser->setHeaderLabels({QStringLiteral("Elemento"), QStringLiteral("Valor")});
    XmlBrowser->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The element column as wide as the names shown, as branches open and close.
    const auto ajustaColunaDosElementos = [this] { XmlBrowser->resizeColumnToContents(0); };
    connect(XmlBrowser, &QTreeWidget::expanded, this, ajustaColunaDosElementos);
    connect(XmlBrowser, &QTreeWidget::collapsed, this, ajustaColunaDosElementos);
    layoutArvore->addWidget(XmlBrowser);
    PageControl1->addTab(paginaArvore, QStringLiteral("Ver XML"));
    layout->addWidget(PageControl1, 1);

    xmlBar = new QStatusBar(this);
    xmlBar->setObjectName(QStringLiteral("xmlBar"));
    xmlBar->setSizeGripEnabled(false);
    painelPosicao = new QLabel(xmlBar);
    painelEstado = new QLabel(xmlBar);
    painelErro = new QLabel(xmlBar);
    painelPosicao->setFixedWidth(70);
    painelEstado->setFixedWidth(70);
    painelErro->setMinimumWidth(500);
    xmlBar->addWidget(painelPosicao);
    xmlBar->addWidget(painelEstado);
    xmlBar->addWidget(painelErro, 1);
    layout->addWidget(xmlBar);

    dialogoDeArquivo = [this](const QString& filtro, const QString& pasta) {
        return QFileDialog::getOpenFileName(this, QString(), pasta, filtro);
    };
    dialogoDePasta = [this](const QString& tituloDialogo) {
        return QFileDialog::getExistingDirectory(this, tituloDialogo);
    };
    imprime = [](const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados) {
        ImprimeRelatorio(relatorio, dados);
    };
    abrePrograma = [](const QString& executavel, const QString& classe) { AbrePrograma(executavel, classe); };

    connect(BitBtn1, &QToolButton::clicked, this, guardSlot([this] { BitBtn1Click(); }));
    connect(EditXmlFile, &QComboBox::activated, this, guardSlot([this](int) { btnLoadClick(); }));
    connect(EditXmlFile->lineEdit(), &QLineEdit::returnPressed, this, guardSlot([this] { btnLoadClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guardSlot([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guardSlot([this] { BitBtn3Click(); }));
    connect(BtnCompara, &QPushButton::clicked, this, guardSlot([this] { BtnComparaClick(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn1Click(); }));
    connect(BTNCONSULTA, &QToolButton::clicked, this, guardSlot([this] { BTNCONSULTAClick(); }));
    connect(Edit1, &QLineEdit::returnPressed, this, guardSlot([this] { BTNCONSULTAClick(); }));
    connect(MemoXml, &QPlainTextEdit::cursorPositionChanged, this, [this] { mostraPosicao(); });
    connect(PageControl1->tabBar(), &QTabBar::tabBarClicked, this, [this](int pagina) { paginaMuda(pagina); });
    connect(PageControl1, &QTabWidget::currentChanged, this, guardSlot([this](int pagina) {
                if (pagina == 1 && !paginaMuda(pagina)) PageControl1->setCurrentIndex(0);
            }));
    connect(BitBtn5, &QPushButton::clicked, this, guardSlot([this] { mostraArvore(); }));
}

TFormXmlEdit::~TFormXmlEdit() = default;

void TFormXmlEdit::showEvent(QShowEvent* evento)
{
    TForm::showEvent(evento);
    if (mostrada_) return;
    mostrada_ = true;
    guardSlot([this] { FormShow(); })();
}

void TFormXmlEdit::FormShow()
{
    EditXmlFile->clear();
    for (const std::string& arquivo :
         audesp::ArquivosRecentes(dm_.CdsRecente, dm_.Bancos().pastaDados / ListaDeRecentes))
        EditXmlFile->addItem(q(arquivo));
    EditXmlFile->setCurrentIndex(-1);
    EditXmlFile->setEditText(QString());
}

QString TFormXmlEdit::arquivoEscolhido() const { return EditXmlFile->currentText().trimmed(); }

bool TFormXmlEdit::arquivoExiste() const
{
    const QString caminho = arquivoEscolhido();
    return !caminho.isEmpty() && QFileInfo(caminho).isFile();
}

void TFormXmlEdit::btnLoadClick()
{
    const QString caminho = arquivoEscolhido();
    auto& dialogos = dm_.dialogos();
    if (caminho.isEmpty()) {
        dialogos.MostraAviso("Especifique o arquivo a ser aberto!", TipoDialogo::mtWarning);
        return;
    }
    if (!arquivoExiste()) {
        dialogos.MostraAviso("O Arquivo \"" + s(caminho) +
                                 "\" não existe ou não foi encontrado no caminho especificado!",
                             TipoDialogo::mtWarning);
        return;
    }
    {
        const auto aguarde = espera("Carregando Arquivo...");
        MemoXml->setPlainText(textoDoArquivo(caminho));
    }
    mostraEstadoDaAnalise();
}

void TFormXmlEdit::BitBtn1Click()
{
    const auto& sessao = dm_.sessaoDoModulo();
    const std::string pasta = dm_.sessaoDoModulo().Audesp().Caminho(sessao.CNPJCliente, "DIR" + sessao.AnoExercicioIni);
    const QString escolhido = dialogoDeArquivo(filtro_, q(pasta));
    if (escolhido.isEmpty()) return;
    EditXmlFile->setEditText(escolhido);
    btnLoadClick();
}

void TFormXmlEdit::mostraEstadoDaAnalise()
{
    const auto erro = audesp::PrimeiroErroDeFormacao(s(arquivoEscolhido())).erro;
    painelEstado->setText(erro ? QStringLiteral("Error in: %1.%2").arg(erro->linha).arg(erro->coluna)
                               : QStringLiteral("OK"));
    painelErro->setText(erro ? q(erro->causa) : QString());
}

void TFormXmlEdit::mostraPosicao()
{
    const QTextCursor cursor = MemoXml->textCursor();
    painelPosicao->setText(
        QStringLiteral("Pos: %1.%2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

bool TFormXmlEdit::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == MemoXml && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        guardSlot([this] { BTNCONSULTAClick(); })();
        return true;
    }
    return TForm::eventFilter(objeto, evento);
}

void TFormXmlEdit::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F3) {
        guardSlot([this] { BTNCONSULTAClick(); })();
        return;
    }
    // Enter in the search edit searches, in the file's edit opens the file; it never closes the window.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return;
    TForm::keyPressEvent(evento);
}

void TFormXmlEdit::BTNCONSULTAClick()
{
    const QString procurado = Edit1->text();
    QTextDocument* texto = MemoXml->document();
    if (!procurado.isEmpty()) {
        for (QTextBlock bloco = MemoXml->textCursor().block().next(); bloco.isValid(); bloco = bloco.next()) {
            const int posicao = bloco.text().indexOf(procurado, 0, Qt::CaseInsensitive);
            if (posicao < 0) continue;
            Find(bloco.blockNumber(), posicao + 1);
            return;
        }
    }
    dm_.dialogos().MostraAviso("Fim da busca!", TipoDialogo::mtWarning);
    const QTextBlock segunda = texto->findBlockByNumber(1);
    if (segunda.isValid()) {
        QTextCursor cursor(segunda);
        MemoXml->setTextCursor(cursor);
    }
}

void TFormXmlEdit::Find(int linha, int coluna)
{
    const QTextBlock bloco = MemoXml->document()->findBlockByNumber(linha);
    if (linha < 0 || !bloco.isValid()) return;
    QTextCursor cursor(bloco);
    const int deslocamento = std::clamp(coluna - 1, 0, std::max(0, bloco.length() - 2));
    cursor.setPosition(bloco.position() + deslocamento);
    cursor.setPosition(bloco.position() + deslocamento + 1, QTextCursor::KeepAnchor);
    MemoXml->setFocus();
    MemoXml->setTextCursor(cursor);
}

bool TFormXmlEdit::paginaMuda(int pagina)
{
    if (pagina != 1) return true;
    if (!arquivoExiste()) {
        dm_.dialogos().MostraAviso("Nenhum arquivo para exibir!", TipoDialogo::mtWarning);
        return false;
    }
    if (lblArquivo->text() != arquivoEscolhido()) {
        lblArquivo->setText(arquivoEscolhido());
        mostraArvore();
    }
    return true;
}

void TFormXmlEdit::mostraArvore()
{
    XmlBrowser->clear();
    lblArquivo->setText(arquivoEscolhido());
    const audesp::XmlDocPtr documento = documentoDoArquivo(arquivoEscolhido());
    const xmlNode* raiz = xmlDocGetRootElement(documento.get());
    auto* item = new QTreeWidgetItem(XmlBrowser, {textoDoNo(raiz)});
    adicionaNo(raiz, item);
    XmlBrowser->expandToDepth(1);
    XmlBrowser->resizeColumnToContents(0);
}

audesp::ValidacaoXml TFormXmlEdit::validacao()
{
    auto& sessao = dm_.sessaoDoModulo();
    return audesp::ValidacaoXml(sessao.Audesp(), sessao.NomeSchema, esquemas_, dm_.dialogos(), *this);
}

void TFormXmlEdit::BitBtn2Click()
{
    if (!arquivoExiste()) {
        dm_.dialogos().MostraAviso("Informe qual xml você deseja validar!", TipoDialogo::mtWarning);
        BitBtn1Click();
        return;
    }
    const auto veredito = validacao().Valida(s(arquivoEscolhido()));
    if (veredito.erro) Find(veredito.erro->linha - 1, audesp::ColunaDaSelecao(*veredito.erro));
}

void TFormXmlEdit::BitBtn3Click()
{
    auto& dialogos = dm_.dialogos();
    if (!arquivoExiste()) {
        dialogos.MostraAviso("Informe qual xml você deseja visualizar!", TipoDialogo::mtWarning);
        BitBtn1Click();
        return;
    }
    validacao().PastaXsd();
    const QString caminho = arquivoEscolhido();
    audesp::XmlDocPtr documento;
    std::string localizacao;
    {
        const auto aguarde = espera("Carregando Arquivo...");
        documento = documentoDoArquivo(caminho);
        const auto raiz = audesp::LeRaiz(s(caminho));
        if (raiz.raiz) localizacao = raiz.raiz->localizacao;
    }
    relatorios_.DefineArquivo(s(caminho));
    if (!QFileInfo(caminho).isFile()) {
        dialogos.MostraAviso("Arquivo não encontrado " + s(caminho) + "!", TipoDialogo::mtWarning);
        return;
    }
    using audesp::RelatorioDoDocumento;
    const RelatorioDoDocumento tipo = audesp::EscolheRelatorio(localizacao);
    if (tipo == RelatorioDoDocumento::NaoEsperado) {
        dialogos.MostraAviso(audesp::MensagemTipoNaoEsperado(s(caminho)), TipoDialogo::mtWarning);
        return;
    }
    const audesp::relatorio::Definicao* relatorio = nullptr;
    std::string indice;
    switch (tipo) {
    case RelatorioDoDocumento::Cadastros:
        relatorio = &relatorios_.CADASTROS;
        indice = audesp::IndiceCadastros;
        break;
    case RelatorioDoDocumento::ContasCorrentes: {
        const auto resposta = dialogos.PerguntaComRotulos(
            "AUDESP",
            "Agrupar relatório por...\rCONTA - Agrupa as informações das contas correntes por CONTA do Plano!\rTAG - "
            "Agrupa as informações das contas correntes por TIPO de Conta Corrente!",
            TipoDialogo::mtInformation,
            {{audesp::Botao::mbYes, "&CONTA"}, {audesp::Botao::mbNo, "&TAG"}, {audesp::Botao::mbCancel, "&Cancelar"}},
            audesp::Botao::mbYes);
        if (resposta == audesp::ResultadoModal::mrYes) {
            relatorio = &relatorios_.RELATORIO_CONTA;
            indice = audesp::IndiceContaCorrentePorConta;
        } else if (resposta == audesp::ResultadoModal::mrNo) {
            relatorio = &relatorios_.RELATORIO_TAG;
            indice = audesp::IndiceContaCorrentePorTag;
        } else {
            return;
        }
        break;
    }
    case RelatorioDoDocumento::ContasContabeis:
        relatorio = &relatorios_.CONTA_CONTABIL;
        indice = audesp::IndiceContasContabeis;
        break;
    case RelatorioDoDocumento::Planejamento:
        relatorio = &relatorios_.PLANEJAMENTO;
        indice = audesp::IndicePlanejamento;
        break;
    case RelatorioDoDocumento::NaoEsperado:
        return;
    }
    {
        const auto aguarde = espera("Montando relatório...");
        auto& qrb = relatorios_.Qrb;
        qrb.close();
        qrb.setFiltered(false);
        qrb.setFilterText("");
        audesp::CamposDocumentoXml(xmlDocGetRootElement(documento.get()), qrb);
        qrb.setIndexFieldNames(indice);
        qrb.first();
    }
    if (tipo == RelatorioDoDocumento::Planejamento)
        if (const auto titulo = audesp::TituloDoPlanejamento(s(caminho))) relatorios_.DefineTipo(*titulo);
    imprimeRelatorio(*relatorio);
}

void TFormXmlEdit::imprimeRelatorio(const audesp::relatorio::Definicao& relatorio)
{
    auto& qrb = relatorios_.Qrb;
    const bool filtraSaldos = &relatorio == &relatorios_.CONTA_CONTABIL;
    if (filtraSaldos) {
        qrb.setFilterText("SALDOATUAL <>0 AND SALDOATUAL<>NULL");
        qrb.setFiltered(true);
    }
    struct SemFiltro {
        audesp::db::Dataset& qrb;
        bool ativo;
        ~SemFiltro()
        {
            if (!ativo) return;
            qrb.setFiltered(false);
            qrb.setFilterText("");
        }
    } semFiltro{qrb, filtraSaldos};
    imprime(relatorio, relatorios_.DadosDeImpressao(dm_));
}

void TFormXmlEdit::abreFerramenta(bool analisador)
{
    const auto ferramentas = audesp::LeFerramentasDeComparacao(dm_.sessaoDoModulo().Audesp());
    abrePrograma(q(analisador ? ferramentas.analisadorDeSaldos : ferramentas.comparaXml), q(ferramentas.classeJanela));
}

void TFormXmlEdit::BtnComparaClick() { abreFerramenta(true); }

void TFormXmlEdit::RzBitBtn1Click() { abreFerramenta(false); }

std::optional<std::filesystem::path> TFormXmlEdit::escolhePasta(const std::string& titulo)
{
    const QString pasta = dialogoDePasta(q(titulo));
    if (pasta.isEmpty()) return std::nullopt;
    return std::filesystem::path(s(pasta));
}

std::optional<std::filesystem::path> TFormXmlEdit::escolheArquivo(const std::string& filtro)
{
    const QString escolhido = dialogoDeArquivo(q(filtro), QString());
    filtro_.clear();  // the next XML dialog offers every file
    if (escolhido.isEmpty()) return std::nullopt;
    return std::filesystem::path(s(escolhido));
}

std::unique_ptr<TFrmAguarde> TFormXmlEdit::espera(const std::string& texto)
{
    auto janela = std::make_unique<TFrmAguarde>(this);
    janela->Label1->setText(q(texto));
    janela->mostra();
    return janela;
}

void TFormXmlEdit::mostraAguarde(const std::string& legenda, bool) { aguarde_ = espera(legenda); }

void TFormXmlEdit::legendaAguarde(const std::string& legenda)
{
    if (!aguarde_) return;
    aguarde_->Label1->setText(q(legenda));
    aguarde_->atualiza();
}

void TFormXmlEdit::fechaAguarde() { aguarde_.reset(); }

void TFormXmlEdit::processaEventos() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
