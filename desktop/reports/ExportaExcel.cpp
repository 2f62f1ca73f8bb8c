/*
 * Writes a model into an .xlsx file in three steps: escrevePasta builds the workbook in a
 * temporary folder, leTudo loads the finished bytes, and an atomic write puts them in place.
 * Library errors pass through verifica to falhaGravacao, whose message names the user's file and
 * not the draft. Cut cells are collected while writing and reported only after the file is in
 * place.
 */
#include "desktop/reports/ExportaExcel.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <locale.h>
#include <memory>
#include <stdexcept>
#include <xlsxwriter.h>

#include "common/ErroArquivo.h"
#include "common/GravacaoAtomica.h"
#include "common/Texto.h"
#include "desktop/common/DatasetModel.h"
#include "settings/Dialogos.h"

namespace {

// Closes the workbook when an exception leaves escrevePasta midway. The result is dropped here;
// the normal path releases the pointer and checks its own close.
struct FechaPasta {
    void operator()(lxw_workbook* pasta) const { workbook_close(pasta); }
};

// The Excel library writes numbers and page margins with the C library's printf, which follows the
// process locale (Qt sets it from the environment: "0,7" on a Brazilian desktop, a file Excel
// refuses). While an object lives, this thread formats numbers as the C locale does; other threads
// and the process locale are left alone.
class NumerosComoNoC {
public:
    // Copies the thread's current locale and replaces just its numeric part. On success newlocale
    // takes over `base`, so it is freed here only when that call fails.
    NumerosComoNoC()
    {
        const locale_t base = ::duplocale(::uselocale(static_cast<locale_t>(nullptr)));
        if (base == static_cast<locale_t>(nullptr))
            throw std::runtime_error("Não foi possível preparar a formatação dos números da planilha.");
        c_ = ::newlocale(LC_NUMERIC_MASK, "C", base);
        if (c_ == static_cast<locale_t>(nullptr)) {
            ::freelocale(base);
            throw std::runtime_error("Não foi possível preparar a formatação dos números da planilha.");
        }
        anterior_ = ::uselocale(c_);
    }
    // The previous locale goes back first, since a locale must not be freed while the thread still
    // uses it.
    ~NumerosComoNoC()
    {
        ::uselocale(anterior_);
        ::freelocale(c_);
    }
    // A copy would restore and free the same locale a second time.
    NumerosComoNoC(const NumerosComoNoC&) = delete;
    NumerosComoNoC& operator=(const NumerosComoNoC&) = delete;

private:
    locale_t c_{};
    locale_t anterior_{};
};

// How many cut cells the warning names one by one.
constexpr int CelulasNomeadasNoAviso = 10;

// Decides by the stored type, not by the content: a text such as "007" stays text and keeps its
// zeros. Decimal has no built-in Qt type id to use as a case label, so it is compared separately.
bool ehNumero(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return valor.typeId() == qMetaTypeId<audesp::Decimal>();
    }
}

double numeroDe(const QVariant& valor)
{
    if (valor.typeId() == qMetaTypeId<audesp::Decimal>()) return valor.value<audesp::Decimal>().toDouble();
    return valor.toDouble();
}

// `codigo` stays empty when the failure does not come with a system error.
[[noreturn]] void falhaGravacao(const QString& arquivo, const std::string& detalhe, std::error_code codigo = {})
{
    throw audesp::ErroArquivo("Não foi possível gravar o arquivo " + arquivo.toStdString() + " !!!" +
                                  audesp::QuebraLinha() + detalhe,
                              QFile::encodeName(arquivo).toStdString(), codigo);
}

void verifica(lxw_error erro, const QString& arquivo)
{
    if (erro != LXW_NO_ERROR) falhaGravacao(arquivo, std::string("Erro da biblioteca do Excel: ") + lxw_strerror(erro));
}

// Names the first ten cells and counts the rest: 13 cut cells give ten lines and "e mais 3
// célula(s).".
void avisaCortes(const QStringList& cortadas)
{
    std::string texto = "O Excel aceita no máximo 32.767 caracteres por célula: o texto de " +
                        std::to_string(cortadas.size()) + " célula(s) foi gravado cortado:";
    for (int i = 0; i < cortadas.size() && i < CelulasNomeadasNoAviso; ++i)
        texto += audesp::QuebraLinha() + cortadas[i].toStdString();
    if (cortadas.size() > CelulasNomeadasNoAviso)
        texto += audesp::QuebraLinha() + "e mais " + std::to_string(cortadas.size() - CelulasNomeadasNoAviso) +
                 " célula(s).";
    audesp::MostraAviso(texto, audesp::TipoDialogo::mtWarning);
}

// Writes the workbook to `caminho`; the descriptions of the cells cut at the Excel limit.
QStringList escrevePasta(const QAbstractItemModel& modelo, const QString& caminho, const QString& planilha,
                         const QList<int>& colunasOcultas, const QString& arquivo)
{
    const QByteArray destino = QFile::encodeName(caminho);
    // Declared before `pasta`, so it is destroyed after it and the deleter's close still runs with
    // the C number format.
    const NumerosComoNoC numeros;  // also over the closing, where the library writes the numbers
    std::unique_ptr<lxw_workbook, FechaPasta> pasta(workbook_new(destino.constData()));
    if (!pasta) falhaGravacao(arquivo, "A pasta de trabalho do Excel não pôde ser criada.");
    // Excel allows 31 characters in a sheet name. With an empty name the null pointer makes the
    // library choose its default.
    const QByteArray nomePlanilha = planilha.left(31).toUtf8();
    lxw_worksheet* folha =
        workbook_add_worksheet(pasta.get(), nomePlanilha.isEmpty() ? nullptr : nomePlanilha.constData());
    if (!folha) falhaGravacao(arquivo, "A planilha " + planilha.toStdString() + " não pôde ser criada.");
    lxw_format* negrito = workbook_add_format(pasta.get());
    format_set_bold(negrito);

    QStringList cortadas;
    // Counted apart from the model's column so that hidden ones leave no gap: with column 1 of 0
    // to 3 hidden, columns 0, 2 and 3 land in A, B and C.
    lxw_col_t destinoColuna = 0;
    for (int c = 0; c < modelo.columnCount(); ++c) {
        if (colunasOcultas.contains(c)) continue;
        const QString tituloColuna = modelo.headerData(c, Qt::Horizontal).toString();
        verifica(worksheet_write_string(folha, 0, destinoColuna, tituloColuna.toUtf8().constData(), negrito), arquivo);
        for (int l = 0; l < modelo.rowCount(); ++l) {
            // The edit role asks for the value itself instead of its display text, so that numbers
            // can be written as numbers.
            const QVariant valor = modelo.index(l, c).data(Qt::EditRole);
            // Worksheet row 0 holds the titles, which moves model row 0 to worksheet row 1.
            const auto linha = static_cast<lxw_row_t>(l + 1);
            // A null value leaves the cell empty instead of becoming 0 or an empty text.
            if (valor.isNull() || !valor.isValid()) continue;
            if (ehNumero(valor)) {
                verifica(worksheet_write_number(folha, linha, destinoColuna, numeroDe(valor), nullptr), arquivo);
                continue;
            }
            std::string texto = valor.toString().toStdString();
            // The library refuses a longer string with an error, which verifica would turn into
            // the failure of the whole export; cutting beforehand avoids that.
            if (audesp::ContaCaracteres(texto) > static_cast<std::size_t>(MaximoCaracteresCelulaExcel)) {
                texto = audesp::PrimeirosCaracteres(texto, MaximoCaracteresCelulaExcel);
                cortadas << QStringLiteral("linha %1, coluna \"%2\"").arg(l + 2).arg(tituloColuna);
            }
            verifica(worksheet_write_string(folha, linha, destinoColuna, texto.c_str(), nullptr), arquivo);
        }
        ++destinoColuna;
    }
    // The library assembles the file while closing, so a full disk can show up here. release()
    // keeps the deleter from closing the workbook again.
    verifica(workbook_close(pasta.release()), arquivo);
    return cortadas;
}

QByteArray leTudo(const QString& caminho, const QString& arquivo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) falhaGravacao(arquivo, f.errorString().toStdString());
    return f.readAll();
}

}  // namespace

QStringList ExportaExcel(const QAbstractItemModel& modelo, const QString& arquivo, const QString& planilha,
                         const QList<int>& colunasOcultas)
{
    // The folder and the draft are removed when this object goes out of scope, also when an
    // exception leaves the function.
    QTemporaryDir rascunho;
    if (!rascunho.isValid())
        falhaGravacao(arquivo, "Não foi possível criar uma pasta temporária: " + rascunho.errorString().toStdString());
    const QString montado = rascunho.filePath(QStringLiteral("planilha.xlsx"));
    const QStringList cortadas = escrevePasta(modelo, montado, planilha, colunasOcultas, arquivo);
    // Can be read only now, after escrevePasta has closed the workbook.
    const QByteArray conteudo = leTudo(montado, arquivo);
    try {
        audesp::GravaArquivoAtomico(QFile::encodeName(arquivo).toStdString(),
                                    std::string_view(conteudo.constData(), static_cast<std::size_t>(conteudo.size())));
    } catch (const audesp::ErroArquivo& e) {
        // Rethrown with the same opening message as the other failures, keeping the system's error
        // code.
        falhaGravacao(arquivo, e.what(), e.codigo());
    }
    if (!cortadas.isEmpty()) avisaCortes(cortadas);
    return cortadas;
}
