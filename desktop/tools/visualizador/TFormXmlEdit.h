#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "desktop/common/JanelaDeExecucao.h"
#include "report/Definicao.h"
#include "report/FonteDados.h"
#include "report/RelatoriosXml.h"
#include "tools/visualizador/ValidacaoXml.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TFrmAguarde;

namespace audesp {
class TDM;
}

// "Editor de Xml": any AUDESP document file opened read-only as text, searched, shown as a tree,
// validated against the court's XSD of its kind and printed as a data report; and the two companion
// tools of the suite that compare monthly files. Shown on its own (exibeModal); it changes no file
// but AUDESP.INI's XSD folder, when the user chooses one. Opening a file and validating it are the
// window's run, which cannot be cancelled: closing the window meanwhile says to wait for its end.
class TFormXmlEdit : public JanelaDeExecucao, private audesp::TelaDeEspera {
    Q_OBJECT
public:
    // What closing the window says while a file is opened or validated.
    static constexpr const char* AguardeALeitura =
        "A leitura do arquivo XML está em andamento e não pode ser interrompida! Aguarde o seu término para "
        "fechar a janela.";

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
    QPlainTextEdit* MemoXml = nullptr;
    QStatusBar* xmlBar = nullptr;
    QLabel* painelPosicao = nullptr;  // the status bar's three panels
    QLabel* painelEstado = nullptr;
    QLabel* painelErro = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* lblArquivo = nullptr;
    QPushButton* BitBtn5 = nullptr;  // "Refresh"
    QTreeWidget* XmlBrowser = nullptr;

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
    void btnLoadClick();
    void BitBtn1Click();
    void BTNCONSULTAClick();
    // Selects the character of the 0-based line at the 1-based column; any other line changes nothing.
    void Find(int linha, int coluna);
    void BitBtn2Click();
    void BitBtn3Click();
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
    std::optional<std::filesystem::path> escolhePasta(const std::string& titulo) override;
    std::optional<std::filesystem::path> escolheArquivo(const std::string& filtro) override;

    // The wait window with the text, shown until the object goes.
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
    std::unique_ptr<TFrmAguarde> aguarde_;
    QString filtro_;
    bool mostrada_ = false;
};
