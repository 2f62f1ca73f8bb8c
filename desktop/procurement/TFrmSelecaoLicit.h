#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class TdmFuncDBGrid;

namespace audesp {
class TDM;
class TdmSelecaoLicit;
}  // namespace audesp

// The selection workspace "Selecione os Cadastros que deseja enviar:": one tab per kind of
// procurement record, each with its search panel, its list (state drawn as an icon, rows coloured by
// sending state and forecast), its status panes and its context menu (unblock, mark as sent, the
// stored files), plus printing of the active list. Every data operation goes to the selection data
// module, which the window creates when it is shown and frees when it closes; a tab's list is read
// on its first visit. The opener sets `_empresa` and shows the window modally.
class TFrmSelecaoLicit : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelecaoLicit(audesp::TDM& dm, TdmFuncDBGrid* kit = nullptr, QWidget* parent = nullptr);
    ~TFrmSelecaoLicit() override;

    std::string _empresa;
    audesp::TdmSelecaoLicit* dmSelecao() { return _dmSelecaoLicit.get(); }

    // --- the handlers, by tab (page index 0 to 7) ---
    void FormShow();
    void PgSelecionaPageChange(int pagina);
    void Pesquisar(int pagina);         // the "&Pesquisar" button, under the wait window
    void PesquisaImediata(int pagina);  // a state combo or a check box
    void AtualizaRodape(int pagina);
    void CellClick(int pagina, const QModelIndex& celula);
    void Desbloquear(int pagina);
    void Marcar(int pagina);
    void VisualizarXMLs(int pagina);
    void TitleClick(int pagina, int coluna);
    void btnImprimirClick();
    void EdtlicitacaoExit();
    void Label70Click();

    // Opens the stored-files viewer (tests replace it).
    std::function<void(const QString& tipo, const QString& chave1, const QString& chave2, const QString& chave3)>
        VisualizaXML;
    // Prints a list with its layout key (tests replace it).
    std::function<void(QTableView* grid, const QString& chaveLayout)> imprimeLista;
    // Opens a page in the system's browser (tests replace it).
    std::function<void(const QString& endereco)> abrePagina;

    QTabWidget* PgSeleciona;
    QPushButton* btnImprimir;
    QPushButton* BitBtn2;

    // The widgets of one tab.
    struct Aba;
    const Aba& aba(int pagina) const;
    QTableView* grid(int pagina) const;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaAba(int pagina);
    void montaFiltros(int pagina, QWidget* painel);
    void montaMenu(int pagina);
    void montaDetalhe(int pagina, QWidget* folha);
    void ligaGrid(int pagina);
    void regraPaineis(int pagina);
    void posicionaGrid(int pagina);
    void movePeloWheel(int pagina, bool desce);
    bool pesquisa(int pagina);
    bool listaAberta(int pagina) const;
    void liberaModulo();

    audesp::TDM& dm_;
    TdmFuncDBGrid* kit_;
    std::unique_ptr<audesp::TdmSelecaoLicit> _dmSelecaoLicit;
    // One per kind of record (the data module's eight kinds, in page order). The engine's kinds
    // header is kept out of here: it cannot be included beside the procurement frame's.
    static constexpr int QuantidadeAbas = 8;
    std::array<std::unique_ptr<Aba>, QuantidadeAbas> abas_;
};
