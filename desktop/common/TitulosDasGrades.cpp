#include "desktop/common/TitulosDasGrades.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>

namespace {

constexpr const char* Acompanhado = "audespTitulosAcompanhados";
constexpr const char* AjustePendente = "audespAjusteDosTitulosPendente";

QHeaderView* cabecalhoDeColunas(QObject* objeto)
{
    auto* cabecalho = qobject_cast<QHeaderView*>(objeto);
    return cabecalho && cabecalho->orientation() == Qt::Horizontal ? cabecalho : nullptr;
}

// After the code that laid the columns out (and set their widths) has run; once however many
// changes it made.
void ajustaDepois(QHeaderView* cabecalho)
{
    if (cabecalho->property(AjustePendente).toBool()) return;
    cabecalho->setProperty(AjustePendente, true);
    QTimer::singleShot(0, cabecalho, [cabecalho] {
        cabecalho->setProperty(AjustePendente, false);
        TitulosDasGrades::AjustaAosTitulos(cabecalho);
    });
}

}  // namespace

void TitulosDasGrades::AjustaAosTitulos(QHeaderView* cabecalho)
{
    for (int posicao = 0; posicao < cabecalho->count(); ++posicao) {
        const int secao = cabecalho->logicalIndex(posicao);
        // A stretched, fixed or content-sized column is sized by its own rule.
        if (cabecalho->isSectionHidden(secao) || cabecalho->sectionResizeMode(secao) != QHeaderView::Interactive)
            continue;
        const int titulo = cabecalho->sectionSizeHint(secao);
        if (cabecalho->sectionSize(secao) < titulo) cabecalho->resizeSection(secao, titulo);
    }
}

void TitulosDasGrades::acompanha(QHeaderView* cabecalho)
{
    if (cabecalho->property(Acompanhado).toBool()) return;
    cabecalho->setProperty(Acompanhado, true);
    connect(cabecalho, &QHeaderView::sectionCountChanged, cabecalho, [cabecalho] { ajustaDepois(cabecalho); });
    // The sort mark takes room beside the title.
    connect(cabecalho, &QHeaderView::sortIndicatorChanged, cabecalho, [cabecalho] { ajustaDepois(cabecalho); });
}

bool TitulosDasGrades::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Show)
        if (QHeaderView* cabecalho = cabecalhoDeColunas(objeto)) {
            acompanha(cabecalho);
            AjustaAosTitulos(cabecalho);
            ajustaDepois(cabecalho);
        }
    return QObject::eventFilter(objeto, evento);
}
