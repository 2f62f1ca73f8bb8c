/*
 * Opens an XML file in a text view and, on request, shows its element tree, validates it, searches
 * it and prints a report of its data. The path in EditXmlFile is what the file actions work on,
 * while aberto_ holds the last file fully read; abertoEAtual decides whether that copy may stand
 * for the path or the file must be read again. Long reads run under a wait window with a cancel
 * button and ask a PausaDaTarefa between steps whether to go on. Failures are thrown from the
 * handlers, which the connections wrap in guardSlot.
 */
#include "desktop/tools/visualizador/TFormXmlEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "data/CamposDocumentoXml.h"
#include "data/TDM.h"
#include "desktop/common/AbrePrograma.h"
#include "desktop/common/AppException.h"
#include "desktop/common/DialogosDeArquivo.h"
#include "desktop/common/TForm.h"
#include "desktop/common/TFrmAguarde.h"
#include "desktop/reports/ImprimeRelatorio.h"
#include "desktop/tools/visualizador/ModeloArvoreXml.h"
#include "desktop/tools/visualizador/VisaoDaArvore.h"
#include "settings/Sessao.h"
#include "tools/visualizador/ArquivosRecentes.h"
#include "tools/visualizador/FerramentasDeComparacao.h"
#include "tools/visualizador/RelatorioDoDocumento.h"
#include "xml/ErroXml.h"

namespace {

using audesp::TipoDialogo;

const QString FiltroXml = QStringLiteral("Arquivos XML (*.xml *.XML)");
const char* const ListaDeRecentes = "ARQAUDESPRECENTE.XML";

QString q(const std::string& texto) { return QString::fromStdString(texto); }
std::string s(const QString& texto) { return texto.toStdString(); }

// The failure of the tree or the report on a file that is not a well-formed document.
audesp::ErroXml documentoInvalido(const QString& caminho, const audesp::ErroDeValidacao& erro)
{
    return audesp::ErroXml(audesp::ErroXml::Categoria::DocumentoInvalido,
                           "O arquivo " + s(caminho) + " não é um documento XML válido: " + erro.causa);
}

}  // namespace

TFormXmlEdit::TFormXmlEdit(audesp::TDM& dm, QWidget* parent)
    : JanelaDeExecucao(Cancelamento::Permitido, {}, parent), dm_(dm), filtro_(FiltroXml)
{
    setObjectName(QStringLiteral("FormXmlEdit"));
    setWindowTitle(QStringLiteral("Editor de Xml"));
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
    // Without this QComboBox adds typed text to its list on Enter, and paths that do not exist
    // would mix with the recent files.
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
    MemoXml = new VisaoDoTexto(PageControl1);
    MemoXml->setObjectName(QStringLiteral("MemoXml"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setFixedPitch(true);
    courier.setBold(true);
    MemoXml->setFont(courier);
    // F3 pressed in the text view goes to the view first, so the window watches its events to
    // catch the key.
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
    auto* arvore = new VisaoDaArvore(paginaArvore);
    XmlBrowser = arvore;
    XmlBrowser->setObjectName(QStringLiteral("XmlBrowser"));
    XmlBrowser->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the tree take one row's height for the rest instead of measuring each, which counts
    // when a branch has thousands of rows.
    XmlBrowser->setUniformRowHeights(true);
    modeloArvore_ = &arvore->modelo();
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
        return EscolheArquivoParaAbrir(this, QString(), pasta, filtro);
    };
    dialogoDePasta = [this](const QString& tituloDialogo) { return EscolhePasta(this, tituloDialogo); };
    imprime = [](const audesp::relatorio::Definicao& relatorio, const audesp::relatorio::Dados& dados) {
        ImprimeRelatorio(relatorio, dados);
    };
    abrePrograma = [](const QString& executavel, const QString& classe) { AbrePrograma(executavel, classe); };

    connect(BitBtn1, &QToolButton::clicked, this, guardSlot([this] { BitBtn1Click(); }));
    // activated comes from the user's choice and not from changes made in code, so filling the
    // list in FormShow opens no file.
    connect(EditXmlFile, &QComboBox::activated, this, guardSlot([this](int) { btnLoadClick(); }));
    connect(EditXmlFile->lineEdit(), &QLineEdit::returnPressed, this, guardSlot([this] { btnLoadClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guardSlot([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, guardSlot([this] { BitBtn3Click(); }));
    connect(BtnCompara, &QPushButton::clicked, this, guardSlot([this] { BtnComparaClick(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn1Click(); }));
    connect(BTNCONSULTA, &QToolButton::clicked, this, guardSlot([this] { BTNCONSULTAClick(); }));
    connect(Edit1, &QLineEdit::returnPressed, this, guardSlot([this] { BTNCONSULTAClick(); }));
    connect(MemoXml, &VisaoDoTexto::cursorMudou, this, [this] { mostraPosicao(); });
    // A click on the tab already shown (the tab's change does the rest).
    connect(PageControl1->tabBar(), &QTabBar::tabBarClicked, this, guardSlot([this](int pagina) {
                if (pagina == PageControl1->currentIndex()) paginaMuda(pagina);
            }));
    // Page 1 is left again when it has no file to show. Going back to page 0 emits currentChanged
    // once more, but the test on pagina ends it there.
    connect(PageControl1, &QTabWidget::currentChanged, this, guardSlot([this](int pagina) {
                if (pagina == 1 && !paginaMuda(pagina)) PageControl1->setCurrentIndex(0);
            }));
    // Refresh calls mostraArvore directly, passing over the test in paginaMuda that skips a tree
    // already built for the path.
    connect(BitBtn5, &QPushButton::clicked, this, guardSlot([this] { mostraArvore(); }));
}

TFormXmlEdit::~TFormXmlEdit() = default;

void TFormXmlEdit::showEvent(QShowEvent* evento)
{
    JanelaDeExecucao::showEvent(evento);
    TForm::AoMostrar(*this, *evento);
    // A window gets a show event each time it reappears; the flag keeps FormShow to the first one,
    // so a path already typed is not wiped.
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
    // Adding items selects the first of them, which would put a recent path in the box as if
    // chosen; the window starts with none.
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
    executa([&] {
        // The previous file is dropped before the new one is read, tree and label included. With
        // lblArquivo empty, the next visit to the tree page finds a different path and builds the
        // tree again.
        aberto_.reset();
        modeloArvore_->mostra(nullptr);
        lblArquivo->clear();
        MemoXml->mostra(nullptr);
        mostraEstadoDaAnalise();
        // A reading that fails or is cancelled leaves nothing of the file on the screen.
        struct SemTextoSeNaoTerminar {
            VisaoDoTexto* texto;
            bool terminou = false;
            ~SemTextoSeNaoTerminar()
            {
                if (!terminou) texto->mostra(nullptr);
            }
        } semTexto{MemoXml};
        auto lido = leArquivo(caminho, [this](const std::shared_ptr<audesp::TextoDoArquivo>& texto) {
            // The first piece puts the new text in the view and later ones just refresh it, so the
            // beginning shows while the rest loads.
            if (MemoXml->texto() != texto)
                MemoXml->mostra(texto);
            else
                MemoXml->atualiza();
        });
        if (!lido) {
            mostraCancelamento();
            return;
        }
        // Set once the read is complete; left false, the destructor would blank the text just
        // loaded.
        semTexto.terminou = true;
        aberto_ = std::move(lido);
        mostraEstadoDaAnalise();
    });
}

// Reads the file piece by piece and then checks that it is well formed. An empty result means
// cancelled; a malformed file is still a result, with its first error in erroDeFormacao, so the
// text can be shown next to the message. aCadaPedaco may be empty, when the caller has no use for
// the text in progress.
std::optional<TFormXmlEdit::ArquivoLido>
TFormXmlEdit::leArquivo(const QString& caminho,
                        const std::function<void(const std::shared_ptr<audesp::TextoDoArquivo>&)>& aCadaPedaco)
{
    cancelado_ = false;
    // Held in a variable so the window stays until the function returns, whichever way it does.
    const auto aguarde = espera("Carregando Arquivo...");
    audesp::PausaDaTarefa pausa(*this);
    ArquivoLido lido{std::make_shared<audesp::TextoDoArquivo>(s(caminho)), {}};
    for (bool mais = true; mais;) {
        mais = lido.texto->LeMais();
        if (aCadaPedaco) aCadaPedaco(lido.texto);
        if (!pausa.continua()) return std::nullopt;
    }
    // Runs on the bytes already in memory, after the last piece, as a document cannot be judged
    // complete before its end. The lambda gives the check its own chances to stop when cancelled.
    audesp::Formacao formacao =
        audesp::PrimeiroErroDeFormacaoDoTexto(lido.texto->Bytes(), [&] { return pausa.continua(); });
    if (formacao.interrompida) return std::nullopt;
    lido.erroDeFormacao = std::move(formacao.erro);
    return lido;
}

bool TFormXmlEdit::abertoEAtual() const
{
    // The path in the box may have been edited since the file was opened, and the file may have
    // changed on disk, so both are compared. Paths are compared as text, not looked up: a relative
    // and an absolute path to the same file count as different and lead to a new read.
    return aberto_ && aberto_->texto->Arquivo() == std::filesystem::path(s(arquivoEscolhido())) &&
           aberto_->texto->IgualAoDisco();
}

std::optional<TFormXmlEdit::ArquivoLido> TFormXmlEdit::arquivoAtual()
{
    // The copy shares the text through its shared_ptr, so a large file is not duplicated. A file
    // read below is handed to the caller without becoming aberto_, since the text view does not
    // show it.
    if (abertoEAtual()) return aberto_;
    return leArquivo(arquivoEscolhido(), {});
}

void TFormXmlEdit::mostraCancelamento()
{
    dm_.dialogos().MostraAviso(audesp::OperacaoCancelada, TipoDialogo::mtWarning);
}

void TFormXmlEdit::BitBtn1Click()
{
    const auto& sessao = dm_.sessaoDoModulo();
    // The starting folder is a setting looked up by CNPJCliente and AnoExercicioIni: with "2024"
    // in the latter the key is DIR2024.
    const std::string pasta = dm_.sessaoDoModulo().Audesp().Caminho(sessao.CNPJCliente, "DIR" + sessao.AnoExercicioIni);
    const QString escolhido = dialogoDeArquivo(filtro_, q(pasta));
    if (escolhido.isEmpty()) return;
    EditXmlFile->setEditText(escolhido);
    btnLoadClick();
}

void TFormXmlEdit::mostraEstadoDaAnalise()
{
    // A pointer to the error, or null both when no file is open and when the open one is well
    // formed; the texts below tell the two apart by testing aberto_ first.
    const auto* erro = aberto_ && aberto_->erroDeFormacao ? &*aberto_->erroDeFormacao : nullptr;
    painelEstado->setText(!aberto_ ? QString()
                          : erro   ? QStringLiteral("Error in: %1.%2").arg(erro->linha).arg(erro->coluna)
                                   : QStringLiteral("OK"));
    painelErro->setText(erro ? q(erro->causa) : QString());
}

void TFormXmlEdit::mostraPosicao()
{
    const VisaoDoTexto::Posicao cursor = MemoXml->cursor();
    // The cursor counts from zero and the panel from one, so the start of the text reads Pos: 1.1.
    painelPosicao->setText(QStringLiteral("Pos: %1.%2").arg(cursor.linha + 1).arg(cursor.coluna + 1));
}

bool TFormXmlEdit::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == MemoXml && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        guardSlot([this] { BTNCONSULTAClick(); })();
        return true;
    }
    return JanelaDeExecucao::eventFilter(objeto, evento);
}

void TFormXmlEdit::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F3) {
        guardSlot([this] { BTNCONSULTAClick(); })();
        return;
    }
    // Enter in the search edit searches, in the file's edit opens the file; it never closes the window.
    // Escape closes it, as a dialog's.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return;
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    JanelaDeExecucao::keyPressEvent(evento);
}

void TFormXmlEdit::BTNCONSULTAClick()
{
    const auto& texto = MemoXml->texto();
    // Repeated searches go on from the cursor's line, passed as its index plus one; with no text
    // open the result is none, the same as no match.
    const auto achado =
        texto ? texto->Procura(s(Edit1->text()), static_cast<std::size_t>(MemoXml->cursor().linha) + 1) : std::nullopt;
    if (achado) {
        Find(static_cast<int>(achado->linha), static_cast<int>(achado->coluna));
        return;
    }
    dm_.dialogos().MostraAviso("Fim da busca!", TipoDialogo::mtWarning);
    if (MemoXml->linhas() > 1) MemoXml->moveCursor({1, 0});
}

void TFormXmlEdit::Find(int linha, int coluna)
{
    // linha counts from zero and coluna from one. The range test also turns away a line beyond the
    // text before texto() is dereferenced.
    if (linha < 0 || linha >= MemoXml->linhas()) return;
    const int tamanho = static_cast<int>(MemoXml->texto()->Caracteres(static_cast<std::size_t>(linha)));
    // One character is selected: coluna 5 of a 10-character line gives 4 to 5. A column past the
    // end is pulled back to the last character, 50 giving 9 to 10, and an empty line gives 0 to 0.
    const int deslocamento = std::clamp(coluna - 1, 0, std::max(0, tamanho - 1));
    MemoXml->setFocus();
    MemoXml->seleciona({linha, deslocamento}, {linha, std::min(deslocamento + 1, tamanho)});
}

// Returns false when the page has nothing to show, on which the tab change goes back to the text.
bool TFormXmlEdit::paginaMuda(int pagina)
{
    if (pagina != 1) return true;
    if (!arquivoExiste()) {
        dm_.dialogos().MostraAviso("Nenhum arquivo para exibir!", TipoDialogo::mtWarning);
        return false;
    }
    // The label doubles as the record of which file the tree was built for, so going to and fro
    // between the pages does not rebuild it. A file changed on disk under the same path is not
    // noticed here; Refresh reads it again.
    if (lblArquivo->text() != arquivoEscolhido()) {
        lblArquivo->setText(arquivoEscolhido());
        mostraArvore();
    }
    return true;
}

void TFormXmlEdit::mostraArvore()
{
    const QString caminho = arquivoEscolhido();
    lblArquivo->setText(caminho);
    // Emptied before the read, so an old tree is not seen under the new path if the read is
    // cancelled or fails.
    modeloArvore_->mostra(nullptr);
    const auto lido = arquivoAtual();
    if (!lido) {
        lblArquivo->clear();  // read again at the next visit
        mostraCancelamento();
        return;
    }
    // Thrown rather than shown here; the guardSlot around the tab and button connections receives
    // it, and the tree stays empty.
    if (lido->erroDeFormacao) throw documentoInvalido(caminho, *lido->erroDeFormacao);
    modeloArvore_->mostra(lido->texto);
    // Opens the root and its children, which makes the model read the first batch of each opened
    // branch; deeper ones wait for the user.
    XmlBrowser->expandToDepth(1);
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
    executa([this] {
        cancelado_ = false;
        const auto veredito = validacao().Valida(s(arquivoEscolhido()));
        if (veredito.erro) Find(veredito.erro->linha - 1, audesp::ColunaDaSelecao(*veredito.erro));
    });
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
    std::string localizacao;
    cancelado_ = false;
    audesp::Formacao formacao;
    {
        // This block ends before any notice is given, so the wait window is gone when a dialog
        // opens.
        const auto aguarde = espera("Carregando Arquivo...");
        audesp::PausaDaTarefa pausa(*this);
        // An open file that still matches the disk was already checked, so its result is reused;
        // otherwise the check reads the file and can be cancelled.
        formacao = abertoEAtual() ? audesp::Formacao{aberto_->erroDeFormacao}
                                  : audesp::PrimeiroErroDeFormacao(s(caminho), [&] { return pausa.continua(); });
        if (formacao.erro) throw documentoInvalido(caminho, *formacao.erro);
        if (!formacao.interrompida)
            if (const auto raiz = audesp::LeRaiz(s(caminho)); raiz.raiz) localizacao = raiz.raiz->localizacao;
    }
    if (formacao.interrompida) {
        mostraCancelamento();
        return;
    }
    relatorios_.DefineArquivo(s(caminho));
    // Tested a second time because the check above takes time, in which the file can be moved or
    // deleted.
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
        // This kind has two reports over the same data, so the user picks the grouping. Any answer
        // but the two groupings leaves before the data is loaded.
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
    bool montado = false;
    {
        const auto aguarde = espera("Montando relatório...");
        audesp::PausaDaTarefa pausa(*this);
        auto& qrb = relatorios_.Qrb;
        // Qrb is reused between reports: the old rows, and a filter that would hide some of the
        // new ones, are cleared before loading.
        qrb.close();
        qrb.setFiltered(false);
        qrb.setFilterText("");
        montado = audesp::CamposDocumentoXml(s(caminho), qrb, [&] { return pausa.continua(); });
        if (montado) {
            // indice goes with the report chosen above and sets the order of its rows; first()
            // then puts the dataset at the start for printing.
            qrb.setIndexFieldNames(indice);
            qrb.first();
        }
    }
    if (!montado) {
        mostraCancelamento();
        return;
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
    // Takes the filter off when the function ends, even if imprime throws, since Qrb is shared
    // with the other reports. ativo is false for these, whose dataset is left as it was.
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

// Builds the modal wait window and gives it to the caller, whose pointer decides how long it
// stays: a result not kept in a variable would close it at once.
std::unique_ptr<TFrmAguarde> TFormXmlEdit::espera(const std::string& texto)
{
    auto janela = std::make_unique<TFrmAguarde>(this);
    janela->setWindowModality(Qt::ApplicationModal);  // while it works, only "Cancelar" takes a click
    janela->Label1->setText(q(texto));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), janela.get());
    cancelar->setObjectName(QStringLiteral("btnCancelarEspera"));
    janela->layout()->addWidget(cancelar);
    // This just files the request; the task stops when it next asks its PausaDaTarefa.
    connect(cancelar, &QPushButton::clicked, this, [this] { pedeCancelamento(); });
    janela->mostra();
    return janela;
}

// The window is kept in aguarde_ until fechaAguarde, since here the caller holds no pointer. A
// second call replaces the earlier window, and the flag is not used.
void TFormXmlEdit::mostraAguarde(const std::string& legenda, bool) { aguarde_ = espera(legenda); }

void TFormXmlEdit::legendaAguarde(const std::string& legenda)
{
    if (!aguarde_) return;
    aguarde_->Label1->setText(q(legenda));
    aguarde_->atualiza();
}

void TFormXmlEdit::fechaAguarde() { aguarde_.reset(); }

void TFormXmlEdit::processaEventos()
{
    // The user's input only while the modal wait window is up, so that nothing but its "Cancelar"
    // can be clicked in the middle of a task.
    const bool esperando = qobject_cast<TFrmAguarde*>(QApplication::activeModalWidget()) != nullptr;
    // Input held back by ExcludeUserInputEvents is not lost: Qt delivers it at a later pass that
    // allows it.
    QApplication::processEvents(esperando ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}
