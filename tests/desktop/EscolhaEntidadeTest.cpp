// The entity choice of the run windows: Enter and Down move the focus on, Up back; leaving the edit
// checks the typed code, and an unknown one opens the lookup once, the focus coming back to the edit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/JanelaDeExecucao.h"

namespace {

using Entidade = EscolhaEntidade::Entidade;

// The fixture's window holds one field before the choice and one after it, and every callback
// writes into the fixture. janela is declared after pesquisas, conferidas and escolhida, so it is
// destroyed before them, and a callback fired while the window goes still finds them alive.
class EscolhaEntidadeTest : public testing::Test {
protected:
    int pesquisas = 0;
    std::vector<std::optional<Entidade>> conferidas;
    Entidade escolhida;
    QWidget janela;
    // Needs janela built already, since members are initialised in declaration order. It is also
    // created before the choice, because Qt's focus chain follows the order of creation and Up has
    // to find it.
    QLineEdit* antes = new QLineEdit(&janela);
    QLineEdit* depois = nullptr;
    EscolhaEntidade* escolha = nullptr;

    void SetUp() override
    {
        // The two callbacks disagree on purpose: the check knows code 1 alone, while the lookup
        // hands back code 2.
        escolha = new EscolhaEntidade(
            [](const std::string& codigo) -> std::optional<Entidade> {
                if (codigo == "1") return Entidade{"1", "PREFEITURA"};
                return std::nullopt;
            },
            [this]() -> std::optional<Entidade> {
                ++pesquisas;
                depois->setFocus();  // as the lookup's dialog takes the focus from the edit
                return Entidade{"2", "CÂMARA"};
            },
            &janela);
        // Created after the choice, so it comes later in the focus chain. The lookup reads depois
        // through this when it runs, so its being null at the capture above does not matter.
        depois = new QLineEdit(&janela);
        auto* caixa = new QVBoxLayout(&janela);
        caixa->addWidget(antes);
        caixa->addWidget(escolha);
        caixa->addWidget(depois);
        escolha->aoConferir = [this](const std::optional<Entidade>& e) { conferidas.push_back(e); };
        janela.show();
        janela.activateWindow();
        // Without an active window focusWidget() gives null and no focus check below would mean
        // anything; a fatal failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
};

TEST_F(EscolhaEntidadeTest, TeclasMovemOFocoESairDoEditConfereOCodigo)
{
    QLineEdit* edit = escolha->edit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("a1"));
    EXPECT_EQ(edit->text(), QStringLiteral("1")) << "digits only";
    // Return leaves the edit, and leaving runs the check: code 1 is known, so the label reads "1
    // PREFEITURA", one result is recorded and pesquisas stays 0.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NE(foco(), edit);
    EXPECT_EQ(escolha->rotulo()->text(), QStringLiteral("1 PREFEITURA"));
    ASSERT_EQ(conferidas.size(), 1u);
    EXPECT_EQ(conferidas[0]->codigo, "1");

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(foco(), antes);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_NE(foco(), edit);
    EXPECT_EQ(pesquisas, 0);
}

TEST_F(EscolhaEntidadeTest, CodigoDesconhecidoAbreAPesquisaUmaVezEVazioSoLimpa)
{
    QLineEdit* edit = escolha->edit();
    escolha->aoEscolher = [&](const Entidade& e) { escolhida = e; };
    edit->setFocus();
    edit->setText(QStringLiteral("7"));
    // Unknown 7 records an empty result, then the lookup moves the focus to depois, which is
    // itself a leaving of the edit. The returned code 2 is unknown to the checking callback, so
    // checking the choice again would show as a second entry in conferidas.
    escolha->confere();
    EXPECT_EQ(pesquisas, 1) << "the lookup's own taking of the focus checks nothing again";
    ASSERT_EQ(conferidas.size(), 1u);
    EXPECT_FALSE(conferidas[0]) << "the unknown code is told before the lookup opens";
    EXPECT_EQ(escolhida.codigo, "2");
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
    EXPECT_EQ(escolha->rotulo()->text(), QStringLiteral("2 CÂMARA"));
    EXPECT_EQ(foco(), edit);

    // An empty code reports an empty result just as an unknown one does, but clears the label and
    // opens no lookup.
    edit->clear();
    escolha->confere();
    EXPECT_EQ(pesquisas, 1);
    ASSERT_EQ(conferidas.size(), 2u);
    EXPECT_FALSE(conferidas[1]);
    EXPECT_TRUE(escolha->rotulo()->text().isEmpty());
}

// A run window's destruction takes the focus from the edit once the window's own part is gone: that
// leaving checks nothing (the check would call into what is no more).
TEST(EscolhaEntidadeNaJanelaTest, DestruirAJanelaComOFocoNoEditNaoConfere)
{
    struct Janela : JanelaDeExecucao {
        bool* viva;
        EscolhaEntidade* escolha;
        Janela(bool* viva_, int* depoisDoFim) : JanelaDeExecucao(Cancelamento::Permitido, nullptr), viva(viva_)
        {
            auto* caixa = new QVBoxLayout(this);
            // The check knows no code and counts only the calls made after viva turned false; the
            // lookup is passed empty.
            escolha = new EscolhaEntidade(
                [viva_, depoisDoFim](const std::string&) -> std::optional<Entidade> {
                    if (!*viva_) ++*depoisDoFim;
                    return std::nullopt;
                },
                {}, this);
            caixa->addWidget(escolha);
            caixa->addWidget(new QLineEdit(this));
            caixa->addWidget(montaPainel({}));
        }
        // Runs before the base destructors, while the child widgets still exist, so a check set
        // off by their removal would find viva false and be counted.
        ~Janela() override { *viva = false; }
    };
    bool viva = true;
    int depoisDoFim = 0;
    auto* janela = new Janela(&viva, &depoisDoFim);
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    janela->escolha->edit()->setFocus();
    QTest::keyClicks(janela->escolha->edit(), QStringLiteral("5"));
    ASSERT_EQ(QApplication::focusWidget(), janela->escolha->edit());
    // Deleted at once rather than later, so the whole destruction happens while viva and
    // depoisDoFim are still in scope.
    delete janela;
    EXPECT_EQ(depoisDoFim, 0);
}

}  // namespace
