// The demo town as the README's first command builds it, generated month by month from January with
// CONTA-CONTABIL and CONTA-CORRENTE ticked in "Mov. Contabeis", as the README walks it: January to
// March without a log line and booked, the diary lock left at March's end, April with the
// registrations' resource link alone; and the questions that walk asks a newcomer, each of which the
// README's walk names.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DemonstracaoIniciada.h"
#include "desktop/common/EscolhaEntidade.h"
#include "desktop/common/TelaQt.h"
#include "desktop/monthly/TFrmArmazenado.h"
#include "desktop/monthly/Tfrmmensais.h"

namespace audesp::teste {
namespace {

using DemonstracaoMesAMesTest = DemonstracaoIniciada;

// The commitments of the procurement's bids and contracts (March and April) once had no entry in the
// diary, so that March logged "Despesas orçamentárias ... não estão atualizadas no diário Razão".
TEST_F(DemonstracaoMesAMesTest, EmpenhosDasComprasEstaoNoDiarioEJaneiroAMarcoSaemSemLinhaNoLog)
{
    Tfrmmensais janela(TDM::DM());
    std::vector<std::string> mensagens;
    janela.tela().mostraMensagem = [&](const std::string& texto, const std::string&, TipoDialogo) {
        mensagens.push_back(texto);
    };
    janela.tela().fazPergunta = [](const std::string&, const std::string&, Botoes, Botao) {
        return ResultadoModal::mrYes;
    };
    // The stored-month dialog of each month after January is confirmed as it opens.
    QTimer confirma;
    QObject::connect(&confirma, &QTimer::timeout, [] {
        if (auto* dialogo = qobject_cast<TFrmArmazenado*>(QApplication::activeModalWidget())) dialogo->BtnOkClick();
    });
    confirma.start(10);
    janela.show();
    janela.COMBOTIPO->setCurrentIndex(0);
    janela.PnEntidade->edit()->setText(QStringLiteral("1"));
    janela.PnEntidade->confere();
    for (int mes = 1; mes <= 4; ++mes) {
        SCOPED_TRACE("mês " + std::to_string(mes));
        janela.RzMes->setCurrentIndex(mes - 1);
        for (int d = 0; d < QuantidadeDocumentosMensais; ++d)
            if (QListWidgetItem* item = janela.item(static_cast<DocumentoMensal>(d)))
                item->setCheckState(Qt::Unchecked);
        janela.item(DocumentoMensal::ContaContabil)->setCheckState(Qt::Checked);
        janela.item(DocumentoMensal::ContaCorrente)->setCheckState(Qt::Checked);
        mensagens.clear();
        QTest::mouseClick(janela.btngerar, Qt::LeftButton);
        const QStringList log = janela.Memo1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const std::string mm = (mes < 10 ? "0" : "") + std::to_string(mes);
        const int livros =
            conta("SELECT COUNT(*) FROM DESCRITOR WHERE ENTIDADE_KOVA = 1 AND EXERC = '2022' AND MES = '" + mm + "'");
        ASSERT_FALSE(mensagens.empty());
        // The town hall's diary is locked up to March: booking January to March leaves the lock where it
        // is, and no box says it was changed (one once did for March, whose end it already was).
        for (const std::string& m : mensagens) EXPECT_EQ(m.find("foi alterada"), std::string::npos) << m;
        EXPECT_EQ(data::textoDe(banco().scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1")), "31/03/2022");
        if (mes < 4) {
            EXPECT_TRUE(log.isEmpty()) << janela.Memo1->toPlainText().toStdString();
            EXPECT_EQ(mensagens.front(), "Arquivos gerados com sucesso!");
            EXPECT_EQ(livros, 2);
        } else {
            ASSERT_EQ(log.size(), 2);
            for (const QString& linha : log)
                EXPECT_TRUE(linha.contains(QStringLiteral("ERRO: VINCULO 110 0005 NÃO PODE POSSUIR DESDOBRO")))
                    << linha.toStdString();
            EXPECT_EQ(livros, 0);
        }
    }
}

// What one run of the walk asks: the stored-month dialog's months with their marks, and each
// question by its caption (its first sentence when the caption is the common "Atenção").
struct Perguntas {
    std::vector<std::string> meses;
    std::vector<std::string> perguntas;
    bool operator==(const Perguntas&) const = default;
};

void PrintTo(const Perguntas& p, std::ostream* saida)
{
    *saida << testing::PrintToString(p.meses) << " " << testing::PrintToString(p.perguntas);
}

std::string PrimeiraFrase(const std::string& texto) { return texto.substr(0, texto.find_first_of(".?") + 1); }

std::string SemQuebras(const std::string& texto) { return std::regex_replace(texto, std::regex(R"(\s+)"), " "); }

// Every month after January asks about the months before it, a month generated again asks whether to
// calculate its trial balance anew, and April's registrations ask about the unnamed supplier and the
// resend. The README's walk names each of them (and says what to answer: the walk answers "Não"
// and confirms the months as they are listed). April's registrations are written with the states
// the README gives their rows: the error icon for the kinds whose lines are errors, the warning icon
// for the agreements' gaps.
TEST_F(DemonstracaoMesAMesTest, ACaminhadaFazAsPerguntasEMostraOsEstadosQueOReadmeDiz)
{
    Tfrmmensais janela(TDM::DM());
    Perguntas vistas;
    std::string faixaDosMeses;
    janela.tela().mostraMensagem = [](const std::string&, const std::string&, TipoDialogo) {};
    janela.tela().fazPergunta = [&](const std::string& texto, const std::string& titulo, Botoes, Botao) {
        vistas.perguntas.push_back(titulo == "Atenção" ? PrimeiraFrase(texto) : titulo);
        return ResultadoModal::mrNo;
    };
    QTimer confirma;
    QObject::connect(&confirma, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<TFrmArmazenado*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        faixaDosMeses = SemQuebras(dialogo->findChild<QLabel*>()->text().toStdString());
        const QTableWidget& meses = *dialogo->DBGrid3;
        for (int l = 0; l < meses.rowCount(); ++l)
            vistas.meses.push_back(meses.item(l, 0)->text().trimmed().toStdString() +
                                   (meses.item(l, 1)->checkState() == Qt::Checked   ? ": Sim"
                                    : meses.item(l, 2)->checkState() == Qt::Checked ? ": Não"
                                                                                    : ": -"));
        dialogo->BtnOkClick();
    });
    confirma.start(10);
    janela.show();
    janela.COMBOTIPO->setCurrentIndex(0);
    janela.PnEntidade->edit()->setText(QStringLiteral("1"));
    janela.PnEntidade->confere();
    const auto gera = [&](int mes, std::vector<DocumentoMensal> documentos) {
        janela.RzMes->setCurrentIndex(mes - 1);
        for (int d = 0; d < QuantidadeDocumentosMensais; ++d)
            if (QListWidgetItem* item = janela.item(static_cast<DocumentoMensal>(d)))
                item->setCheckState(Qt::Unchecked);
        for (DocumentoMensal d : documentos) janela.item(d)->setCheckState(Qt::Checked);
        vistas = {};
        QTest::mouseClick(janela.btngerar, Qt::LeftButton);
        return vistas;
    };
    const std::vector<DocumentoMensal> balancete{DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente};
    const std::string janeiro = "01 - Janeiro: Não", fevereiro = "02 - Fevereiro: Não", marco = "03 - Março: Não";
    EXPECT_EQ(gera(1, balancete), Perguntas{});
    EXPECT_EQ(gera(2, balancete), (Perguntas{{janeiro}, {}}));
    EXPECT_EQ(gera(3, balancete), (Perguntas{{janeiro, fevereiro}, {}}));
    EXPECT_EQ(gera(4, balancete), (Perguntas{{janeiro, fevereiro, marco}, {}}));
    const Perguntas deNovo = gera(3, balancete);
    EXPECT_EQ(deNovo, (Perguntas{{janeiro, fevereiro}, {"Recalcular Balancete?"}}));
    const Perguntas cadastros = gera(4, {DocumentoMensal::Cadastros});
    EXPECT_EQ(cadastros,
              (Perguntas{{},
                         {"Foram encontrados no cadastro de fornecedores 1 fornecedores sem nome.",
                          "Deseja Gerar o Arquivo de Reenvio dos Cadastros Contábeis referente ao Mês de Abril?"}}));

    EXPECT_TRUE(
        std::filesystem::exists(demo() / "xml" / "2022" / "BALANCETE-ISOLADO_2022_04_Abril_Cadastros-Contabeis_A.XML"));
    std::vector<std::string> estados;
    for (int l = 0; l < janela.tela().quantidadeLinhas(); ++l) {
        const LinhaArquivo linha = janela.tela().linha(l);
        estados.push_back(linha.descricao + ": " + std::to_string(static_cast<int>(linha.status)));
    }
    const auto estado = [](const char* parte, StatusArquivo status) {
        return std::string(parte) + ": " + std::to_string(static_cast<int>(status));
    };
    using enum StatusArquivo;
    EXPECT_EQ(estados,
              (std::vector<std::string>{estado("Descritor", Concluido), estado("CodigoAplicacao", Erro),
                                        estado("DomicilioBancario", Erro), estado("CredorFornecedorDevedor", Erro),
                                        estado("HistoricoEmpenho", Erro), estado("ConvenioInicial", Aviso),
                                        estado("ContratoInicial", Erro), estado("TermosAditivosConvenio", Erro),
                                        estado("TermosAditivosContrato", Concluido)}));

    std::ifstream arquivo(std::filesystem::path(AUDESP_SOURCE_DIR) / "README.md");
    std::stringstream readme;
    readme << arquivo.rdbuf();
    const std::string texto = SemQuebras(readme.str());
    std::vector<std::string> nomeadas{faixaDosMeses};
    for (const Perguntas* p : {&deNovo, &cadastros})
        nomeadas.insert(nomeadas.end(), p->perguntas.begin(), p->perguntas.end());
    for (const std::string& pergunta : nomeadas)
        EXPECT_NE(texto.find(pergunta), std::string::npos) << "the README's walk does not name \"" << pergunta << "\"";
}

}  // namespace
}  // namespace audesp::teste
