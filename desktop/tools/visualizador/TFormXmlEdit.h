#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "desktop/common/JanelaDeExecucao.h"
#include "desktop/tools/visualizador/VisaoDoTexto.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"
#include "report/RelatoriosXml.h"
#include "tools/visualizador/LeituraDaRaiz.h"
#include "tools/visualizador/TextoDoArquivo.h"
#include "tools/visualizador/ValidacaoXml.h"

class ModeloArvoreXml;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QTreeView;
class TFrmAguarde;

namespace audesp {
class TDM;
}

// "Editor de Xml": any AUDESP document file opened read-only as text, searched, shown as a tree,
// validated against the court's XSD of its kind and printed as a data report; and the two companion
// tools of the suite that compare monthly files. Shown on its own (exibeModal); it changes no file
// but AUDESP.INI's XSD folder, when the user chooses one. A file of any size opens in memory of about
// its size: the text is held once and painted as it comes into view (its first screen at once), the
// tree is read as it is unfolded, and the report reads the file as a stream. Opening, validating, the
// tree's reading and the report's flattening show the wait window with "Cancelar", which stops them;
// opening and validating are the window's run: closing the window meanwhile cancels them.
class TFormXmlEdit : public JanelaDeExecucao, private audesp::TelaDeEspera {
    Q_OBJECT
public:
    explicit TFormXmlEdit(audesp::TDM& dm, QWidget* parent = nullptr);
    ~TFormXmlEdit() override;

    QComboBox* EditXmlFile = nullptr;  // the chosen file; its drop-down the recent files
    QToolButton* BitBtn1 = nullptr;    // "Localiza Arquivo XML"
    QPushButton* BitBtn2 = nullptr;    // "Validar"
    QPushButton* BitBtn3 = nullptr;    // "Visualizar dados"
    QPushButton* BtnCompara = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QLineEdit* Edit1 = nullptr;          // the text to find
    QToolButton* BTNCONSULTA = nullptr;  // find next
    VisaoDoTexto* MemoXml = nullptr;
    QStatusBar* xmlBar = nullptr;
    QLabel* painelPosicao = nullptr;  // the status bar's three panels
    QLabel* painelEstado = nullptr;
    QLabel* painelErro = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* lblArquivo = nullptr;
    QPushButton* BitBtn5 = nullptr;  // "Refresh"
    QTreeView* XmlBrowser = nullptr;

    // The dialogs the window opens; tests replace them. The file dialog gets its filter ("" offers
    // every file) and starting folder; each returns an empty text when cancelled.
    std::function<QString(const QString& filtro, const QString& pasta)> dialogoDeArquivo;
    std::function<QString(const QString& titulo)> dialogoDePasta;
    // Prints a data report (the screen preview); tests print to a file.
    std::function<void(const audesp::relatorio::Definicao&, const audesp::relatorio::Dados&)> imprime;
    // Starts or brings forward a companion tool (AbrePrograma).
    std::function<void(const QString& executavel, const QString& classeJanela)> abrePrograma;

    // The filter the next XML file dialog gets: XML files until an XSD dialog was shown, every file after.
    const QString& filtroDoDialogo() const { return filtro_; }

    void FormShow();
    // Opens the chosen file: its text, a piece at a time, then its parse state.
    void btnLoadClick();
    void BitBtn1Click();
    void BTNCONSULTAClick();
    // Selects the character of the 0-based line at the 1-based column; any other line changes nothing.
    void Find(int linha, int coluna);
    // Validates the chosen file.
    void BitBtn2Click();
    void BitBtn3Click();
    // Asks the long task under way (opening, validating, the tree's reading, the report) to stop at
    // its next pause, as the wait window's "Cancelar" does (and closing the window, or the program's
    // end, during its run).
    void pedeCancelamento() override { cancelado_ = true; }
    void BtnComparaClick();
    void RzBitBtn1Click();
    // The report data of the last report (its dataset and layouts), for the tests.
    audesp::relatorio::RelatoriosXml& relatorios() { return relatorios_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // TelaDeEspera
    void mostraAguarde(const std::string& legenda, bool fontePequena = false) override;
    void legendaAguarde(const std::string& legenda) override;
    void fechaAguarde() override;
    void processaEventos() override;
    bool cancelamentoPedido() const override { return cancelado_; }
    std::optional<std::filesystem::path> escolhePasta(const std::string& titulo) override;
    std::optional<std::filesystem::path> escolheArquivo(const std::string& filtro) override;

    // A file read whole with its parse state.
    struct ArquivoLido {
        std::shared_ptr<audesp::TextoDoArquivo> texto;
        std::optional<audesp::ErroDeValidacao> erroDeFormacao;
    };
    // Reads the file a piece at a time (`aCadaPedaco` after each, the window's events processed),
    // then its parse state; none when the user cancelled. Throws ErroArquivo when it cannot be read.
    std::optional<ArquivoLido>
    leArquivo(const QString& caminho,
              const std::function<void(const std::shared_ptr<audesp::TextoDoArquivo>&)>& aCadaPedaco);
    // Whether the open file is the chosen one, unchanged on disk since it was read.
    bool abertoEAtual() const;
    // The chosen file as the tree needs it: the open one when abertoEAtual, read again otherwise;
    // none when the user cancelled.
    std::optional<ArquivoLido> arquivoAtual();
    void mostraCancelamento();

    // The wait window with the text and "Cancelar", shown until the object goes.
    std::unique_ptr<TFrmAguarde> espera(const std::string& texto);
    QString arquivoEscolhido() const;
    bool arquivoExiste() const;
    void mostraEstadoDaAnalise();
    void mostraPosicao();
    void mostraArvore();
    bool paginaMuda(int pagina);
    void imprimeRelatorio(const audesp::relatorio::Definicao& relatorio);
    void abreFerramenta(bool analisador);
    audesp::ValidacaoXml validacao();

    audesp::TDM& dm_;
    audesp::CacheDeEsquemas esquemas_;
    audesp::relatorio::RelatoriosXml relatorios_;
    ModeloArvoreXml* modeloArvore_ = nullptr;
    std::optional<ArquivoLido> aberto_;  // the file the text shows, once read whole
    std::unique_ptr<TFrmAguarde> aguarde_;
    QString filtro_;
    bool mostrada_ = false;
    bool cancelado_ = false;
};
