#pragma once

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QLabel;
class JanelaDeExecucao;

// The program's main window: the task buttons and one task window at a time, maximized inside its
// MDI area. While the run of a window of the program works (the task window's, or that of a window
// shown over it: the loader, the XML viewer, the entity resend), the buttons that open a task window
// and "Sair" are off, and closing asks that window, which refuses as its guard says.
class TFrmPrincipalAudesp : public QMainWindow {
    Q_OBJECT
public:
    // Builds a task window as a child of the MDI area's viewport (the main window takes it over).
    using FabricaTarefa = std::function<QWidget*()>;

    struct Opcoes {
        QString familia;       // the suite and module, as the document banner names them
        QString anoExercicio;  // the exercise year of the suite settings
        QDate dataPrograma;    // the date of the program's file
        QString versao;        // the program's version
        bool modoCompras = false;
        bool modoDesign = false;  // the developer's "XSD" button is shown
    };

    explicit TFrmPrincipalAudesp(Opcoes opcoes, QWidget* parent = nullptr);
    ~TFrmPrincipalAudesp() override;

    // The run-time caption: suite and version, module, layout year 2022, date of the program's file
    // and the program's version.
    static QString MontaCaption(const Opcoes& opcoes);

    // Makes the button open the task window that the factory builds. A button without a factory
    // stays disabled, and so do the buttons the purchasing mode turns off.
    void defineTarefa(const QString& botao, FabricaTarefa fabrica);
    // What a button does when it is not a task window ("Coletor Audesp", the court's site).
    void defineAcao(const QString& botao, std::function<void()> acao);

    // Closes and frees the task window open now (false when it refused to close), then opens the
    // new one maximized.
    bool abreTarefa(QWidget* janela);
    // The same, building the new window only after the current one closed (nothing is built when it
    // refused). The task buttons open their windows this way.
    bool abreTarefa(const FabricaTarefa& fabrica);
    QWidget* tarefaAtual() const;
    // Closes the task window; true when none is left open. A window that refuses (during its run)
    // stays, and nothing closes while a dialog or a window is shown modally over the program (one
    // whose run works is asked to close, and answers as its guard does).
    bool fechaTarefa();

    // A run started or ended: the task buttons and "Sair" wait for its end.
    void setEmExecucao(bool emExecucao);
    bool emExecucao() const { return emExecucao_; }

    QPushButton* botao(const QString& nome) const;
    QMdiArea* areaMdi() const { return area_; }
    const Opcoes& opcoes() const { return opcoes_; }

    // Buttons of the window, by object name.
    static const QStringList& NomesBotoesTarefa();

public slots:
    void BTNSAIRClick();
    // The program's end by a signal of the system: as "Sair", but every run in progress stops at its
    // next cancel point without questions (a run that cannot be cancelled goes on to its end; a box
    // or chooser of the run waiting for a click goes without one, a window shown over the run that
    // does not work itself closes), and once they have ended the program closes; a dialog open over
    // the task window is closed first.
    void encerraPorSinal();
    bool encerrando() const { return encerrando_; }

protected:
    // A run of a window of the program (the task window or one shown over it) started or ended.
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QPushButton* criaBotao(const char* nome, const QString& texto);
    void atualizaBotoes();
    bool desligadoNoModoCompras(const QString& nome) const;
    // Whether the run of a window of the program works (the task window's, or one shown over it).
    bool algumaExecucao() const;
    // Tells every window whose run works that the program is ending; false when none works.
    bool pedeEncerramentoDasExecucoes();
    void continuaEncerramento();
    void fechaPorSinal();

    Opcoes opcoes_;
    QMdiArea* area_;
    QPointer<QMdiSubWindow> atual_;
    QHash<QString, QPushButton*> botoes_;
    QHash<QString, FabricaTarefa> fabricas_;
    QHash<QString, std::function<void()>> acoes_;
    bool emExecucao_ = false;
    bool encerrando_ = false;
    bool encerramentoAgendado_ = false;
    QLabel* exercicio_ = nullptr;
};
