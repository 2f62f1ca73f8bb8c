#include "reports/ExportaExcel.h"

#include <QAbstractItemModel>
#include <memory>
#include <stdexcept>
#include <xlsxwriter.h>

namespace {

struct FechaPasta {
    void operator()(lxw_workbook* pasta) const { workbook_close(pasta); }
};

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
        return false;
    }
}

} // namespace

void ExportaExcel(const QAbstractItemModel& modelo, const QString& arquivo, const QString& planilha,
                  const QList<int>& colunasOcultas)
{
    const QByteArray caminho = arquivo.toUtf8();
    std::unique_ptr<lxw_workbook, FechaPasta> pasta(workbook_new(caminho.constData()));
    if (!pasta)
        throw std::runtime_error("Não foi possível criar o arquivo " + arquivo.toStdString() + " !!!");
    const QByteArray nomePlanilha = planilha.left(31).toUtf8();
    lxw_worksheet* folha = workbook_add_worksheet(pasta.get(), nomePlanilha.isEmpty() ? nullptr : nomePlanilha.constData());
    lxw_format* negrito = workbook_add_format(pasta.get());
    format_set_bold(negrito);

    lxw_col_t destino = 0;
    for (int c = 0; c < modelo.columnCount(); ++c) {
        if (colunasOcultas.contains(c))
            continue;
        const QByteArray titulo = modelo.headerData(c, Qt::Horizontal).toString().toUtf8();
        worksheet_write_string(folha, 0, destino, titulo.constData(), negrito);
        for (int l = 0; l < modelo.rowCount(); ++l) {
            const QVariant valor = modelo.index(l, c).data(Qt::EditRole);
            const auto linha = static_cast<lxw_row_t>(l + 1);
            if (valor.isNull() || !valor.isValid())
                continue;
            if (ehNumero(valor))
                worksheet_write_number(folha, linha, destino, valor.toDouble(), nullptr);
            else {
                const QByteArray texto = valor.toString().toUtf8();
                worksheet_write_string(folha, linha, destino, texto.constData(), nullptr);
            }
        }
        ++destino;
    }
    const lxw_error erro = workbook_close(pasta.release());
    if (erro != LXW_NO_ERROR)
        throw std::runtime_error("Não foi possível gravar o arquivo " + arquivo.toStdString() + " (" +
                                 lxw_strerror(erro) + ") !!!");
}
