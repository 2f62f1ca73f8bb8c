/*
 * Answers the questions and does the output that printing a trial balance needs, through Qt
 * windows and the desktop report functions. Each method stands alone: it blocks in a modal window
 * until the user is done, or converts its arguments and forwards them. The only shared state is
 * the module and the parent window, neither of which is owned, so both have to outlive this
 * object.
 */
#include "desktop/trialbalance/ImpressaoBalanceteQt.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "desktop/reports/ImprimeRelatorio.h"
#include "desktop/reports/TFDefineAssina.h"
#include "desktop/reports/TdmRelatorios.h"
#include "desktop/trialbalance/TFrmBalanceteDetalha.h"

namespace {

// Passes the length along with the pointer because a string_view need not end in a zero byte.
QString q(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<int>(texto.size())); }

}  // namespace

ImpressaoBalanceteQt::ImpressaoBalanceteQt(audesp::TDM& dm, QWidget* janela) : dm_(dm), janela_(janela) {}

audesp::ImpressaoBalancete::Abertura ImpressaoBalanceteQt::EscolheAbertura()
{
    QDialog dialogo(janela_);
    dialogo.setObjectName(QStringLiteral("dlgAbertura"));
    dialogo.setWindowTitle(QStringLiteral("BALANCETE"));
    dialogo.setFixedSize(281, 90);
    auto* texto = new QLabel(
        QStringLiteral("Visualizar a <Abertura atual> ou <XML carregado contendo o encerramento> "), &dialogo);
    texto->setTextFormat(Qt::PlainText);
    texto->setGeometry(14, 10, 253, 36);
    texto->setWordWrap(true);
    // Starts as Cancelar so that Esc or the title bar's close, which run no button's handler, give
    // the same answer as the Cancelar button.
    Abertura escolha = Abertura::Cancelar;
    const struct {
        const char* nome;
        const char* legenda;
        int x;
        Abertura resposta;
    } botoes[] = {{"BtnAbertura", "&Abertura", 14, Abertura::Atual},
                  {"BtnXml", "&XML", 102, Abertura::XmlCarregado},
                  {"BtnCancelar", "&Cancelar", 187, Abertura::Cancelar}};
    for (const auto& b : botoes) {
        auto* botao = new QPushButton(QString::fromUtf8(b.legenda), &dialogo);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setGeometry(b.x, 54, 80, 26);
        botao->setCursor(Qt::PointingHandCursor);
        // `escolha` can be captured by reference because exec() below returns before it goes out
        // of scope, while the answer is copied for each button. All three buttons accept the
        // dialog, so exec()'s result says nothing and only `escolha` counts.
        QObject::connect(botao, &QPushButton::clicked, &dialogo, [&dialogo, &escolha, resposta = b.resposta] {
            escolha = resposta;
            dialogo.accept();
        });
    }
    dialogo.exec();
    return escolha;
}

audesp::ImpressaoBalancete::Detalhe ImpressaoBalanceteQt::PerguntaDetalhe()
{
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Imprimir?"),
                      QStringLiteral("Deseja detalhar \"Conta corrente\" no balancete?"), QMessageBox::NoButton,
                      janela_);
    caixa.setObjectName(QStringLiteral("dlgDetalhe"));
    QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    QPushButton* configurar = caixa.addButton(QStringLiteral("&Configurar"), QMessageBox::ActionRole);
    // Hidden, but it gives the box its escape button. Without it Qt would take the single NoRole
    // button for that, and closing the box would count as "Não". With it, Esc or close makes this
    // the clicked button, which matches none of the three tests below and ends in Fechada.
    caixa.addButton(QMessageBox::Cancel)->hide();
    caixa.exec();
    if (caixa.clickedButton() == sim) return Detalhe::Sim;
    if (caixa.clickedButton() == nao) return Detalhe::Nao;
    if (caixa.clickedButton() == configurar) return Detalhe::Configurar;
    return Detalhe::Fechada;
}

void ImpressaoBalanceteQt::DefineAssinaturas()
{
    TFDefineAssina janela(dm_, janela_);
    janela.exec();
}

void ImpressaoBalanceteQt::ConfiguraDetalhamento()
{
    TFrmBalanceteDetalha janela(dm_, janela_);
    janela.exec();
}

void ImpressaoBalanceteQt::CarregarLayoutPadrao(std::string_view dono, std::string_view nomeLayout,
                                                audesp::relatorio::Definicao& relatorio)
{
    TdmRelatorios::instancia()->CarregarLayoutPadrao(q(dono), q(nomeLayout), relatorio);
}

// The leading `::` below picks the free function; without it the name would resolve to this
// member, which takes other arguments. The same goes for the two methods that follow.
void ImpressaoBalanceteQt::ImprimeRelatorio(const audesp::relatorio::Definicao& relatorio,
                                            const audesp::relatorio::Dados& dados, std::string_view titulo)
{
    ::ImprimeRelatorio(relatorio, dados, QString(), q(titulo));
}

void ImpressaoBalanceteQt::ImprimeParaArquivo(const audesp::relatorio::Definicao& relatorio,
                                              const audesp::relatorio::Dados& dados,
                                              const std::filesystem::path& arquivo)
{
    ::ImprimeParaArquivo(relatorio, dados, QStringLiteral("PDF"), QString::fromStdString(arquivo.string()));
}

void ImpressaoBalanceteQt::SALVA_WEB(std::optional<int> entidade, std::string_view sigla, std::string_view subgrupo,
                                     std::string_view titulo, std::string_view periodo,
                                     const audesp::relatorio::Definicao& relatorio,
                                     const audesp::relatorio::Dados& dados)
{
    ::SALVA_WEB(dm_, entidade, sigla, subgrupo, titulo, periodo, relatorio, dados);
}
