#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QWidget;
class TEvDateEdit;
class TEvNumEdit;
class DatasetModel;

namespace audesp::db {
class Dataset;
}

// The edits of a registration window bound to the fields of its datasets' current records: `mostra`
// copies the records into the edits, `grava` the edits into the records (a record shown while
// browsing is put in edit first). Numbers are read and written in the Brazilian form ("1.234,56")
// through the program's own conversions, with the decimals of their edit, never through a
// process-wide separator. An empty edit writes NULL.
class CamposVinculados {
public:
    void texto(QLineEdit* edit, audesp::db::Dataset& ds, const char* campo, bool maiusculas = false);
    void numero(TEvNumEdit* edit, audesp::db::Dataset& ds, const char* campo);
    void data(TEvDateEdit* edit, audesp::db::Dataset& ds, const char* campo);
    // The combo's item data is the stored text ("DIA", "01") or number (a framing code).
    void lista(QComboBox* lista, audesp::db::Dataset& ds, const char* campo);
    // A multi-line text (an observation); empty writes NULL.
    void memo(QPlainTextEdit* memo, audesp::db::Dataset& ds, const char* campo);

    void mostra();
    void grava();
    // The edit of a field, for the focus after a failed check; null when none is bound.
    QWidget* edit(const audesp::db::Dataset& ds, const std::string& campo) const;
    // The text of an edit as the field would get it.
    static QString textoDoNumero(const TEvNumEdit* edit);

private:
    enum class Tipo { Texto, Numero, Data, Lista, Memo };
    struct Vinculo {
        Tipo tipo;
        QWidget* edit;
        audesp::db::Dataset* ds;
        std::string campo;
        bool maiusculas = false;
    };
    void mostra(const Vinculo& v);
    void grava(const Vinculo& v);
    // Whether the edit holds another text than the field would show (the edit is left as it was).
    bool mudou(const Vinculo& v);
    static QString textoDoEdit(const Vinculo& v);
    static void restaura(const Vinculo& v, const QString& texto);
    std::vector<Vinculo> vinculos_;
};

// A record grid over a dataset: whole rows selected, read only, the fields given shown with their
// titles (the others hidden), rows painted alternately as the fund windows paint them. Moving in
// the grid moves the dataset and then calls `aoMover`, unless `parado` says the window is editing.
DatasetModel* MontaGrade(QTableView* grade, audesp::db::Dataset& ds,
                         const std::vector<std::pair<const char*, QString>>& colunas,
                         std::function<void()> aoMover = {}, std::function<bool()> parado = {});

// The edits the fund windows build by the dozen.
TEvNumEdit* CriaNumero(QWidget* pai, const QString& nome, int decimais);
QLineEdit* CriaLinha(QWidget* pai, const QString& nome, int tamanho);
QComboBox* CriaLista(QWidget* pai, const QString& nome);
// The title panel of the family's dialogs (white bold text on the green gradient).
QLabel* PainelDeTitulo(QWidget* pai, const QString& titulo);
// A right-aligned row of buttons without auto-default, each named and captioned.
QHBoxLayout* BarraDeBotoes(QWidget* pai,
                           std::initializer_list<std::pair<QPushButton**, std::pair<QString, QString>>> botoes);
