#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>

#include "planning/LeituraPlanejamento.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Visualiza Arquivos Planejamento": the planning files already written (PPAAtualizado, LOAInicial,
// LOAAtualizada) shown in grids, one page per kind, amounts in the Brazilian form ("1.200.000,00").
// A path typed or chosen opens with "Abrir Arquivo". The window fits its screen and its pages scroll. It only reads: it
// changes no file and no table. A file of another kind is refused on the "PPA Atualizado" and "LOA Inicial" pages; an
// unreadable or malformed one gives its message; the window stays open and the page empty.
class TFrmVisualizaPlanejamento : public QDialog {
    Q_OBJECT
public:
    // `pastaDosArquivos`: where the open-file dialog starts (the exercise's output folder).
    explicit TFrmVisualizaPlanejamento(QWidget* parent = nullptr, const QString& pastaDosArquivos = {});

    // The grids and labels of one program list of a page.
    struct GradesDosProgramas {
        QTableWidget* programas = nullptr;
        QTableWidget* metas = nullptr;
        QTableWidget* acoes = nullptr;
        const std::vector<audesp::ProgramaLido>* lista = nullptr;
    };
    struct Pagina {
        audesp::PaginaPlanejamento tipo;
        QLineEdit* arquivo = nullptr;
        QPushButton* localiza = nullptr;
        QPushButton* abrir = nullptr;
        QTabWidget* paginas = nullptr;
        std::map<std::string, QLabel*> rotulos;  // the value label of each summary field
        GradesDosProgramas continuados, naoContinuados;
        QTableWidget* receitas = nullptr;
        QTableWidget* alteracoes = nullptr;
        QLabel* legislacao = nullptr;
        audesp::ArquivoPlanejamentoLido lido;
    };

    QTabWidget* PageControl1 = nullptr;
    QPushButton* BtnFechar = nullptr;
    std::array<Pagina, 3> paginas;

    // Where the open-file dialog starts, and the dialog (filter "XML|*.xml"); tests replace it.
    QString pastaDosArquivos;
    std::function<QString()> escolheArquivo;

    // A grid column: the value's position in the row read, its title and display format.
    struct Coluna;

    void localizaClick(Pagina& pagina);
    void abrirClick(Pagina& pagina);

private:
    QTableWidget* grade(const std::vector<Coluna>& colunas, QWidget* pai);
    void Preenche(QTableWidget* grade, const std::vector<audesp::LinhaLida>& linhas);
    void montaPagina(Pagina& pagina, const QString& titulo);
    void montaProgramas(Pagina& pagina, GradesDosProgramas& grades, QTabWidget* interno, const QString& titulo);
    void mostra(Pagina& pagina);
    void limpa(Pagina& pagina);
    void mostraPrograma(Pagina& pagina, GradesDosProgramas& grades, int linha);
    void mostraAlteracao(Pagina& pagina, int linha);

    std::map<const QTableWidget*, const std::vector<Coluna>*> colunas_;
};
