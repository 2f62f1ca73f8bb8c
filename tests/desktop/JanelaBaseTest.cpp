/*
 * Checks how a TForm window behaves in browse and edit mode and what it does when shown. The first
 * test builds a sample window, switches it with DesabilitaCampos and then HabilitaCampos, and
 * compares its controls with one table of expected states. The second swaps the session's
 * window-open hook for a recorder, so it must put the previous hook back for later tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "desktop/common/HabilitaCampos.h"
#include "desktop/common/TForm.h"
#include "desktop/controls/TEvDateEdit.h"
#include "settings/Sessao.h"

namespace {

// A registration window with one control of each kind the modes treat, some with the Tags that change
// their rule.
class JanelaCadastro : public TForm {
public:
    JanelaCadastro()
    {
        setObjectName(QStringLiteral("FrmFundoInvest"));
        auto* layout = new QVBoxLayout(this);
        auto* painel = new QWidget(this);  // data controls inside a panel too
        auto* painelLayout = new QVBoxLayout(painel);
        layout->addWidget(painel);
        nome = cria<QLineEdit>(painelLayout, "edtNome");
        fixo = cria<QLineEdit>(painelLayout, "edtFixo", 99);
        data = cria<TEvDateEdit>(painelLayout, "edtData");
        memo = cria<QPlainTextEdit>(painelLayout, "memoObs");
        marca = cria<QCheckBox>(painelLayout, "ckAtivo");
        radios = cria<QGroupBox>(painelLayout, "rgTipo", 98);
        new QRadioButton(QStringLiteral("A"), radios);
        grid = cria<QTableView>(layout, "gridFundos");
        gridInvertido = cria<QTableView>(layout, "gridDetalhe", 2);
        ok = cria<QPushButton>(layout, "BtnOk");
        cancela = cria<QPushButton>(layout, "BtnCancel");
        auxInvertido = cria<QPushButton>(layout, "BtAux", 2);
        inclui = cria<QPushButton>(layout, "BtnIncluir");
        exclui = cria<QPushButton>(layout, "BtnExcluir", 66);
        ajuda = cria<QToolButton>(layout, "BtnAjuda", 3);
        invertido = cria<QPushButton>(layout, "BtnImportar", 2);
    }

    // The new control's parent is the widget that owns the layout, so passing painelLayout puts it
    // inside the panel and passing layout puts it directly on the window. Qt's parent chain frees
    // the controls, and the members only point at them. A tag of 0 leaves the Tag property unset.
    template <typename T>
    T* cria(QLayout* layout, const char* nome, int tag = 0)
    {
        auto* w = new T(layout->parentWidget());
        w->setObjectName(QString::fromLatin1(nome));
        if (tag) w->setProperty("Tag", tag);
        layout->addWidget(w);
        return w;
    }

    QLineEdit *nome, *fixo;
    TEvDateEdit* data;
    QPlainTextEdit* memo;
    QCheckBox* marca;
    QGroupBox* radios;
    QTableView *grid, *gridInvertido;
    QAbstractButton *ok, *cancela, *auxInvertido, *inclui, *exclui, *ajuda, *invertido;
};

// palette() carries the colour group of the widget's current state, so this reads the disabled
// colour of nome in browse mode but the enabled colour of radios.
bool cinza(const QWidget* w)
{
    return w->palette().color(QPalette::Base) ==
           QColor(CinzaCampoDesabilitado, CinzaCampoDesabilitado, CinzaCampoDesabilitado);
}

TEST(JanelaBaseTest, ModoDeNavegacaoEDeEdicaoSeguemOTipoDoControleESuaTag)
{
    JanelaCadastro j;
    j.fixo->setEnabled(false);  // Tag 99: whatever the window set stays

    struct Esperado {
        QWidget* w;
        bool navegacao;
        bool edicao;
    };
    // Tag 2 alone does not fix the state: BtAux is enabled only while browsing, BtnImportar only
    // while editing. Tag 66 makes BtnExcluir edit-only, whereas the untagged BtnIncluir is
    // browse-only.
    const std::vector<Esperado> tabela = {
        {j.nome, false, true},    {j.fixo, false, false},         {j.data, false, true},
        {j.memo, false, true},    {j.marca, false, true},         {j.radios, true, false},
        {j.grid, true, false},    {j.gridInvertido, false, true}, {j.ok, false, true},
        {j.cancela, false, true}, {j.auxInvertido, true, false},  {j.inclui, true, false},
        {j.exclui, false, true},  {j.ajuda, true, true},          {j.invertido, false, true},
    };
    DesabilitaCampos(&j);
    for (const auto& e : tabela)
        EXPECT_EQ(e.w->isEnabled(), e.navegacao) << "browse: " << e.w->objectName().toStdString();
    EXPECT_TRUE(j.memo->isReadOnly());
    EXPECT_TRUE(cinza(j.nome));
    EXPECT_TRUE(cinza(j.radios)) << "a radio group of Tag 98 stays enabled but is painted";
    EXPECT_FALSE(cinza(j.fixo));
    EXPECT_FALSE(j.data->botaoCalendario()->isEnabled()) << "the date edit's button goes with it";

    // Runs on the window just disabled, so it also proves that the read-only flag and the grey are
    // undone.
    HabilitaCampos(&j);
    for (const auto& e : tabela) EXPECT_EQ(e.w->isEnabled(), e.edicao) << "edit: " << e.w->objectName().toStdString();
    EXPECT_FALSE(j.memo->isReadOnly());
    EXPECT_FALSE(cinza(j.nome));
    // Matching the application's palette shows that the default colour came back, not just some
    // colour other than grey.
    EXPECT_EQ(j.nome->palette().color(QPalette::Base), QApplication::palette(j.nome).color(QPalette::Base));
    EXPECT_TRUE(j.data->botaoCalendario()->isEnabled());
}

// Records the window-open events the session sends.
struct TelasAbertas {
    std::vector<std::string> nomes;
    // This initialiser runs before the constructor body, so it copies the old hook before that is
    // replaced.
    std::function<void(const std::string&)> anterior = audesp::sessao().RegistraAberturaTela;
    TelasAbertas()
    {
        // The hook holds this object's address, so the object must stay in place until its
        // destructor restores the old hook.
        audesp::sessao().RegistraAberturaTela = [this](const std::string& t) { nomes.push_back(t); };
    }
    ~TelasAbertas() { audesp::sessao().RegistraAberturaTela = anterior; }
};

TEST(JanelaBaseTest, AoMostrarEnviaOEventoDeAberturaELimitaOCodigoDoVinculo)
{
    // Declared before the windows so that it is destroyed after them.
    TelasAbertas telas;
    TForm janela;
    janela.setObjectName(QStringLiteral("FrmReenvio"));
    auto* vinculo = new QLineEdit(&janela);
    vinculo->setObjectName(QStringLiteral("EDTVINCULO"));
    auto* outro = new QLineEdit(&janela);
    outro->setObjectName(QStringLiteral("edtNome"));
    EXPECT_TRUE(telas.nomes.empty());

    janela.show();
    EXPECT_EQ(telas.nomes, std::vector<std::string>{"FrmReenvio"});
    EXPECT_EQ(vinculo->maxLength(), TForm::TamanhoCodigoVinculo);
    EXPECT_EQ(outro->maxLength(), QLineEdit().maxLength());
    vinculo->setText(QStringLiteral("70012"));
    // Five characters go in and four stay, so this also pins TamanhoCodigoVinculo to 4.
    EXPECT_EQ(vinculo->text(), QStringLiteral("7001"));

    // Hiding first matters, because show() on a visible window would cause no new show event.
    janela.hide();
    janela.show();
    EXPECT_EQ(telas.nomes.size(), 2u) << "every time it is shown";

    // Calling an empty std::function throws, so showing a window must cope with a session that has
    // no hook.
    audesp::sessao().RegistraAberturaTela = nullptr;
    TForm semAnalytics;
    EXPECT_NO_THROW(semAnalytics.show());
}

}  // namespace
