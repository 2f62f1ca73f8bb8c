#include "desktop/controls/TEvDBDateEdit.h"

#include <QLineEdit>

#include "dbclient/Dataset.h"
#include "dbclient/Field.h"
#include "settings/Dialogos.h"

TEvDBDateEdit::TEvDBDateEdit(QWidget* parent) : TEvDateEdit(parent)
{
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { gravaCampo(); });
}

TEvDBDateEdit::~TEvDBDateEdit() { desliga(); }

void TEvDBDateEdit::desliga()
{
    if (conjunto_) conjunto_->removeObserver(this);
    conjunto_ = nullptr;
}

void TEvDBDateEdit::setDataField(audesp::db::Dataset* conjunto, const std::string& campo)
{
    desliga();
    conjunto_ = conjunto;
    campo_ = campo;
    if (conjunto_) conjunto_->addObserver(this);
    leCampo();
}

void TEvDBDateEdit::leCampo()
{
    lendo_ = true;
    const audesp::db::Field* campo =
        conjunto_ && conjunto_->active() && !conjunto_->isEmpty() ? conjunto_->findField(campo_) : nullptr;
    if (!campo || campo->isNull() || campo->asDate().isZero()) {
        clear();
    } else {
        const audesp::Date d = campo->asDate();
        setDate(QDate(d.year(), d.month(), d.day()));
    }
    lendo_ = false;
}

bool TEvDBDateEdit::gravaCampo()
{
    if (lendo_ || !conjunto_ || !conjunto_->active()) return true;
    audesp::db::Field* campo = conjunto_->findField(campo_);
    if (!campo) return true;
    const QDate data = date();
    if (!isEmpty() && !data.isValid()) {
        audesp::MostraMensagem("Data inválida: " + text().toStdString() + " !!!", audesp::TipoDialogo::mtWarning,
                               audesp::Botoes::OK());
        leCampo();
        return false;
    }
    const bool vazio = isEmpty();
    const bool igual =
        vazio ? campo->isNull()
              : (!campo->isNull() && campo->asDate() == audesp::Date(data.year(), data.month(), data.day()));
    if (igual) return true;
    if (conjunto_->state() == audesp::db::DatasetState::Browse) conjunto_->edit();
    if (vazio)
        campo->setNull();
    else
        campo->setDate(audesp::Date(data.year(), data.month(), data.day()));
    return true;
}
