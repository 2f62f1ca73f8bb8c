#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <fstream>
#include <functional>
#include <set>

#include "CaixasNaTela.h"
#include "CargaTestSupport.h"
#include "CidadeTeste.h"
#include "DemoCarregador.h"
#include "DemonstracaoIniciada.h"
#include "QuandoAbrir.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "desktop/app/InicioAudesp.h"
#include "desktop/loader/TFrmCarregaXML.h"
#include "desktop/lookups/TFrmPesquisaEmpresa.h"
#include "desktop/monthly/Tfrmmensais.h"
#include "loader/MapasDeCarga.h"
#include "monthly/CargaXmlAnoAnterior.h"
#include "support/DialogosGravados.h"

namespace {

using audesp::ResultadoModal;
using audesp::carga::ModoCarga;
using audesp::teste::CaixasNaTela;

// The loader window on the test town, whose chamber (entity 2) has the court code 6292, with the XSD
// folder of the program's own schemas.
class JanelaDeCarga : public testing::Test {
protected:
    audesp::teste::InstalaDialogosGravados dialogos;
    CidadeTeste cidade;
    InicioAudesp inicio{cidade.linha()};

    void SetUp() override
    {
        cidade.banco.connection().execute("UPDATE TABEMPRESA SET CODAUDESP = 6292 WHERE EMPRESA = 2");
        audesp::demo::CopiaEsquemasDoPrograma(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/xml/xsd",
                                              cidade.pasta() / "xsd", 2022);
        cidade.escreveAudespIni(std::string("[") + CidadeTeste::Cnpj +
                                "]\r\nDIR2022=" + (cidade.pasta() / "xml").string() +
                                "/\r\n[PATH]\r\nXSDOFICIAL=" + (cidade.pasta() / "xsd").string() + "\r\n");
        ASSERT_NE(inicio.inicia(), nullptr);
    }

    std::filesystem::path arquivo(const std::string& nome, const std::string& bytes)
    {
        const auto caminho = cidade.pasta() / nome;
        std::ofstream(caminho, std::ios::binary) << bytes;
        return caminho;
    }
    std::string texto(const std::string& sql) { return audesp::data::textoDe(cidade.banco.connection().scalar(sql)); }
};

bool ociosa(const TFrmCarregaXML& j)
{
    return !j.ArqRef->isEnabled() && !j.MesRef->isEnabled() && !j.EdtEntidade->isEnabled() &&
           !j.LocEmpresa->isEnabled() && !j.EdtLocal->isEnabled() && !j.btnlocal->isEnabled() &&
           j.BtnIncluir->isEnabled() && j.BtnExcluir->isEnabled() && !j.BtnOk->isEnabled() &&
           j.BtnCancel->text() == QStringLiteral("Fecha&r") && j.ArqRef->currentIndex() == -1 &&
           j.MesRef->currentIndex() == -1 && j.EdtEntidade->text().isEmpty() && j.EdtLocal->text().isEmpty();
}

// Inserir, the kind and the month chosen (their items' indexes), the entity code typed and left.
void insereDaEntidade(TFrmCarregaXML& janela, int tipo, int mes, const QString& entidade)
{
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    janela.ArqRef->setCurrentIndex(tipo);
    janela.MesRef->setCurrentIndex(mes);
    janela.EdtEntidade->setText(entidade);
    janela.EdtEntidadeExit();
}

// Idle at opening; Inserir and Excluir open their modes, Cancelar brings it back; Cancelar when idle
// closes the window.
TEST_F(JanelaDeCarga, ModosInserirExcluirECancelar)
{
    TFrmCarregaXML janela(*inicio.dm());
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Carregar XML das Entidades"));
    EXPECT_EQ(janela.PnTitulo->text(), QStringLiteral("   Carregar XML das Entidades (exceto Prefeitura)"));
    EXPECT_TRUE(ociosa(janela));
    EXPECT_FALSE(janela.PMeses->isVisible());

    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    EXPECT_EQ(janela.OPERACAO, "I");
    EXPECT_TRUE(janela.ArqRef->isEnabled() && janela.EdtLocal->isEnabled() && janela.btnlocal->isEnabled() &&
                janela.BtnOk->isEnabled() && !janela.BtnIncluir->isEnabled());
    EXPECT_EQ(janela.BtnCancel->text(), QStringLiteral("Cancela&r"));
    QTest::mouseClick(janela.BtnCancel, Qt::LeftButton);
    EXPECT_TRUE(ociosa(janela));

    QTest::mouseClick(janela.BtnExcluir, Qt::LeftButton);
    EXPECT_EQ(janela.OPERACAO, "E");
    EXPECT_TRUE(janela.MesRef->isEnabled() && !janela.EdtLocal->isEnabled() && !janela.btnlocal->isEnabled());
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(ociosa(janela));
    EXPECT_TRUE(janela.isVisible());
    QTest::mouseClick(janela.BtnCancel, Qt::LeftButton);
    EXPECT_FALSE(janela.isVisible());
}

// The whole road from the window: the entity typed and found, the month panel, the file chosen and
// shown with the court's root, Confirmar with Yes, the load committed, the window idle again and the
// month shown loaded.
TEST_F(JanelaDeCarga, CarregaUmArquivoPelaJanela)
{
    const auto caminho = arquivo("camara.xml", audesp::teste::DocumentoDaCamara());
    TFrmCarregaXML janela(*inicio.dm());
    janela.escolheArquivoXml = [&] { return QString::fromStdString(caminho.string()); };
    janela.show();
    insereDaEntidade(janela, 2, 4, QStringLiteral("2"));
    EXPECT_EQ(janela.LblEntidade->text(), QStringLiteral("CÂMARA MUNICIPAL DE TESTE"));
    EXPECT_TRUE(janela.PMeses->isVisible());
    EXPECT_EQ(janela.LBL->text(), QStringLiteral("Meses Carregados (Conta-Corrente)"));
    EXPECT_EQ(janela.imagemDoMes(5), 1);

    QTest::mouseClick(janela.btnlocal, Qt::LeftButton);
    EXPECT_EQ(janela.EdtLocal->text().toStdString(), caminho.string());
    EXPECT_TRUE(janela.MemoXml->toPlainText().contains(
        QStringLiteral("xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/dadoscontabeis ")));

    dialogos->responde(ResultadoModal::mrYes);
    QTest::mouseClick(janela.BtnOk, Qt::LeftButton);
    ASSERT_FALSE(dialogos->textos().empty());
    EXPECT_EQ(dialogos->textos().back(), "Registros do XML Gravados com Sucesso!!!");
    EXPECT_EQ(texto("SELECT ORGAO || '|' || SALDOFINAL || '|' || NATFINAL FROM ADP_CCR_ORGAOCONCESSOR"),
              "6291|4800.00|C");
    EXPECT_TRUE(ociosa(janela));
    EXPECT_FALSE(janela.PMeses->isVisible());
    EXPECT_FALSE(janela.tela().aguarde()) << "the wait window is gone";

    janela.ArqRef->setCurrentIndex(2);
    janela.MesRef->setCurrentIndex(0);
    janela.StatusXML("2");
    EXPECT_EQ(janela.imagemDoMes(5), 2);
    EXPECT_EQ(janela.imagemDoMes(1), 1);
}

// A code that is not among the entities offered opens the lookup; its choice fills the code and
// the name.
TEST_F(JanelaDeCarga, EntidadeNaoEncontradaAbreAPesquisa)
{
    TFrmCarregaXML janela(*inicio.dm());
    int pesquisas = 0;
    janela.pesquisaEntidade = [&]() -> std::optional<audesp::carga::EntidadeDaCarga> {
        ++pesquisas;
        return audesp::carga::EntidadeDaCarga{"2", "CÂMARA MUNICIPAL DE TESTE"};
    };
    janela.show();
    QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
    janela.EdtEntidade->setText(QStringLiteral("1"));
    janela.EdtEntidadeExit();
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(janela.EdtEntidade->text(), QStringLiteral("2"));
    EXPECT_EQ(janela.LblEntidade->text(), QStringLiteral("CÂMARA MUNICIPAL DE TESTE"));
}

// Leaving the entity field with a code of no entity offered, for the way out of the edit (Cancelar
// clicked, Esc) or of the window (its close): no lookup opens, and the edit is abandoned or the window
// closed. Left for the rest of the window, the field is still checked: the lookup opens once, and the
// focus comes back to it.
TEST_F(JanelaDeCarga, SairDaEdicaoNaoAbreAPesquisaDaEntidade)
{
    enum class Depois { Editando, Ociosa, Fechada };
    struct Caso {
        const char* caso;
        std::function<void(TFrmCarregaXML&, CaixasNaTela&)> sai;
        int pesquisas;
        Depois depois;
    };
    const std::vector<Caso> casos{
        {"Cancelar clicked", [](TFrmCarregaXML& j, CaixasNaTela& c) { c.clica(j.BtnCancel); }, 0, Depois::Ociosa},
        {"Esc", [](TFrmCarregaXML& j, CaixasNaTela&) { QTest::keyClick(j.EdtEntidade, Qt::Key_Escape); }, 0,
         Depois::Ociosa},
        {"the window's close", [](TFrmCarregaXML& j, CaixasNaTela&) { j.windowHandle()->close(); }, 0, Depois::Fechada},
        {"the file field clicked", [](TFrmCarregaXML& j, CaixasNaTela& c) { c.clica(j.EdtLocal); }, 1,
         Depois::Editando}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CaixasNaTela caixas;
        caixas.desisteDasPesquisas<TFrmPesquisaEmpresa>();
        TFrmCarregaXML janela(*inicio.dm());
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &janela; }));
        QTest::mouseClick(janela.BtnIncluir, Qt::LeftButton);
        janela.EdtEntidade->setFocus();
        QTest::keyClicks(janela.EdtEntidade, QStringLiteral("77"));
        c.sai(janela, caixas);
        EXPECT_EQ(caixas.pesquisas(), c.pesquisas);
        EXPECT_TRUE(caixas.textos().empty());
        EXPECT_EQ(janela.isVisible(), c.depois != Depois::Fechada);
        if (c.depois == Depois::Ociosa) {
            EXPECT_TRUE(ociosa(janela)) << "the edit abandoned";
        }
        if (c.depois == Depois::Editando) {
            EXPECT_TRUE(janela.BtnOk->isEnabled()) << "still in its edit";
            EXPECT_EQ(janela.focusWidget(), janela.EdtEntidade) << "the focus back";
        }
    }
}

// Opened by the resend window: Inserir selects the registrations and locks the kind. Opened by the
// monthly run: the previous exercise's title, no Excluir, the current accounts of month 14 locked.
TEST_F(JanelaDeCarga, ModosDoReenvioEDoAnoAnterior)
{
    TFrmCarregaXML reenvio(*inicio.dm(), ModoCarga::Reenvio);
    reenvio.show();
    EXPECT_EQ(reenvio.CADASTRO, "S");
    QTest::mouseClick(reenvio.BtnIncluir, Qt::LeftButton);
    EXPECT_EQ(reenvio.ArqRef->currentIndex(), 0);
    EXPECT_FALSE(reenvio.ArqRef->isEnabled());
    EXPECT_TRUE(reenvio.MesRef->isEnabled());

    TFrmCarregaXML anterior(*inicio.dm(), ModoCarga::AnoAnterior);
    anterior.show();
    EXPECT_TRUE(anterior.XMLANTERIOR);
    EXPECT_EQ(anterior.PnTitulo->text(), QStringLiteral("   Carregar XML do exercício anterior"));
    EXPECT_FALSE(anterior.BtnExcluir->isVisible());
    QTest::mouseClick(anterior.BtnIncluir, Qt::LeftButton);
    EXPECT_EQ(anterior.ArqRef->currentIndex(), 2);
    EXPECT_EQ(anterior.MesRef->currentIndex(), 13);
    EXPECT_FALSE(anterior.ArqRef->isEnabled());
    EXPECT_FALSE(anterior.MesRef->isEnabled());
}

// The monthly window's "Carrega XML Entidades" opens the loader in its normal mode; the monthly run's
// load of the previous exercise opens it in the previous-year mode.
TEST_F(JanelaDeCarga, JanelaMensalAbreOCarregador)
{
    Tfrmmensais mensal(*inicio.dm());
    mensal.show();
    ASSERT_TRUE(mensal.RzBitBtn2->isVisible());
    EXPECT_TRUE(mensal.RzBitBtn2->isEnabled());
    EXPECT_EQ(mensal.RzBitBtn2->text(), QStringLiteral("Carrega XML Entidades"));

    QString titulo;
    audesp::teste::QuandoAbrir quandoAbrir;
    const auto fechaACarga = [&] {
        quandoAbrir.modal<TFrmCarregaXML>([&titulo](TFrmCarregaXML& carga) {
            titulo = carga.PnTitulo->text();
            carga.close();
        });
    };
    fechaACarga();
    QTest::mouseClick(mensal.RzBitBtn2, Qt::LeftButton);
    EXPECT_EQ(titulo, QStringLiteral("   Carregar XML das Entidades (exceto Prefeitura)"));

    titulo.clear();
    fechaACarga();
    ASSERT_TRUE(mensal.dmMensais().Etapas.cargaAnoAnterior);
    mensal.dmMensais().Etapas.cargaAnoAnterior->carrega(mensal.dmMensais());
    EXPECT_EQ(titulo, QStringLiteral("   Carregar XML do exercício anterior"));
}

// The loader window on the demo town, as the README's walk meets it.
class CargaNaDemonstracao : public audesp::teste::DemonstracaoIniciada {};

// Regression: the demo wrote the consortium's (entity 9) registrations of March without the booking a
// load writes, so the month panel showed every month of its registrations not loaded, while the
// README walks through their resend as loaded. The panel shows March loaded and no other month; and
// whatever the demo holds as loaded rows of a month and kind is booked as a load books it.
TEST_F(CargaNaDemonstracao, MesesDosCadastrosDoConsorcioApareciamTodosSemCarga)
{
    TFrmCarregaXML janela(*inicio->dm());
    janela.show();
    insereDaEntidade(janela, 0, 3, QStringLiteral("9"));
    EXPECT_TRUE(janela.LblEntidade->text().startsWith(QStringLiteral("CONSÓRCIO INTERMUNICIPAL")));
    ASSERT_TRUE(janela.PMeses->isVisible());
    EXPECT_EQ(janela.LBL->text(), QStringLiteral("Meses Carregados (Cadastros)"));
    for (int mes = 1; mes <= 14; ++mes) EXPECT_EQ(janela.imagemDoMes(mes), mes == 3 ? 2 : 1) << "month " << mes;

    const std::pair<std::span<const audesp::carga::MapaDeRegistro>, const char*> tipos[] = {
        {audesp::carga::MapasDeCadastros(), "CADASTRO"}, {audesp::carga::MapasDeContasCorrentes(), "CORRENTE"}};
    for (const auto& [mapas, tipo] : tipos) {
        std::set<std::string> tabelas;
        for (const auto& mapa : mapas) tabelas.emplace(mapa.tabela);
        for (const std::string& tabela : tabelas) {
            const auto semDescritor = banco().query(
                "SELECT DISTINCT T.ENTIDADE_KOVA, T.MES, T.EXERC FROM " + tabela +
                    " T WHERE NOT EXISTS (SELECT 1 FROM DESCRITOR D WHERE D.ENTIDADE_KOVA = T.ENTIDADE_KOVA AND D.MES "
                    "= T.MES AND D.EXERC = T.EXERC AND D.TIPO = :TIPO)",
                audesp::db::Params{{"TIPO", std::string(tipo)}});
            EXPECT_TRUE(semDescritor.rows.empty()) << tabela << " holds a month without its booking";
        }
    }
}

}  // namespace
