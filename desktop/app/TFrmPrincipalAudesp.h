#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's main window: one task window at a time inside its MDI area.
class TFrmPrincipalAudesp : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmPrincipalAudesp(QWidget* parent = nullptr);

private:
    QMdiArea* area_;
};
