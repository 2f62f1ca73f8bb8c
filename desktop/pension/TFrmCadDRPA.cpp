/*
 * Sets up the window of expected and collected revenues for one month, on top of
 * TFrmDeclaracaoPrevidencia. The Receitas table drives the construction: each entry becomes a
 * panel with two numeric edits, bound to their columns in the same loop and kept in EdValores. The
 * edits are named "Ed" plus the column, and edit() relies on that name to find them again.
 * Importing a month writes the edits to the record, lets the module import, and shows the record
 * again.
 */
#include "desktop/pension/TFrmCadDRPA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "common/Texto.h"
#include "desktop/common/AppException.h"
#include "desktop/controls/TEvNumEdit.h"

namespace {

// The six revenue kinds as the window shows them: the panel's caption, its two columns and help key.
struct Receita {
    const char* titulo;
    const char* prevista;
    const char* arrecadada;
    const char* ajuda;
    // Object name of the help button, while `ajuda` is the key of the page it opens.
    const char* botao;
};

// The order decides both the panel's place and the slots in EdValores. A new entry needs two more
// slots there, and its two columns in the grid list as well.
constexpr Receita Receitas[] = {
    {"Contribuição Patronal (incluir contrib. suplementar, se houver)", "CPA_PREVISTO", "CPA_RECEBIDO", "DRPA_CPA",
     "Btnhelpcpa"},
    {"Contribuições de Servidores (Ativos, Inativos e Pensionistas)", "CSE_PREVISTO", "CSE_RECEBIDO", "DRPA_CSE",
     "btnhelpcse"},
    {"  Parcelamentos", "PAR_PREVISTO", "PAR_RECEBIDO", "DRPA_PAR", "btnhelppar"},
    {"Aporte para Equacionamento do Déficit Atuarial", "AEQ_PREVISTO", "AEQ_RECEBIDO", "DRPA_AEQ", "btnhelpaeq"},
    {"Aporte para Cobertura de Insuficiência Financeira", "ACO_PREVISTO", "ACO_RECEBIDO", "DRPA_ACO", "btnhelpaco"},
    {"  Compensação Previdenciária", "CPR_PREVISTO", "CPR_RECEBIDO", "DRPA_CPR", "btnhelpcpr"},
};

// The table's captions hold accented letters, so they are decoded as UTF-8.
QString Q(const char* texto) { return QString::fromUtf8(texto); }

std::vector<std::pair<QString, QString>> Meses()
{
    std::vector<std::pair<QString, QString>> meses;
    for (int m = 1; m <= 12; ++m) {
        // Pads to two digits in base 10, so 3 gives "03" and 12 gives "12". The same text is
        // passed to NomeDoMes and stored as the item's data.
        const QString valor = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        meses.emplace_back(QString::fromStdString(audesp::NomeDoMes(valor.toStdString())), valor);
    }
    return meses;
}

}  // namespace

TFrmCadDRPA::TFrmCadDRPA(QWidget* parent) : TFrmDeclaracaoPrevidencia(parent)
{
    setObjectName(QStringLiteral("FrmCadDRPA"));
    defineTitulo(QStringLiteral("    DRPA – Demonstrativo de Receitas Previstas e Arrecadas – RPPS (municipais)"));
    audesp::FamiliaDRPA& drpa = modulo().DRPA;
    // The inner lambda runs on a later click, so it copies the key pointer. That is valid because
    // every key passed is a string literal, which lives as long as the program.
    auto ajuda = [this](const QString& nome, const char* chave) {
        return botaoDeAjuda(nome, [this, chave] { return modulo().DRPA_HELP(chave); });
    };

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this));
    topo->addWidget(criaPeriodo(Meses()));
    RzBitBtn1 = new QPushButton(QStringLiteral("Importar Dados do Mês"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setAutoDefault(false);
    RzBitBtn1->setProperty("Tag", 2);
    topo->addWidget(RzBitBtn1);
    topo->addWidget(ajuda(QStringLiteral("btnhelpimporta"), "IMPORTA"));
    topo->addStretch();
    corpo()->addLayout(topo);

    auto* paineis = new QGridLayout;
    // Entry i takes slots 2i and 2i + 1 of EdValores and goes to row i / 2, column i % 2. For i =
    // 2, the instalments, the edits land in slots 4 and 5 and the panel in row 1, column 0.
    for (std::size_t i = 0; i < std::size(Receitas); ++i) {
        const Receita& r = Receitas[i];
        auto* painel = new QGroupBox(Q(r.titulo), this);
        auto* grade = new QGridLayout(painel);
        // Side 0 is the expected amount and side 1 the collected one, which also gives the row
        // inside the panel.
        for (int lado = 0; lado < 2; ++lado) {
            const char* coluna = lado == 0 ? r.prevista : r.arrecadada;
            TEvNumEdit* e = CriaNumero(this, QStringLiteral("Ed") + Q(coluna), 2);
            EdValores[2 * i + static_cast<std::size_t>(lado)] = e;
            grade->addWidget(
                new QLabel(lado == 0 ? QStringLiteral("Receita Prevista") : QStringLiteral("Receita Arrecadada"),
                           painel),
                lado, 0);
            grade->addWidget(e, lado, 1);
            campos().numero(e, drpa.Cds, coluna);
        }
        grade->addWidget(ajuda(Q(r.botao), r.ajuda), 0, 2);
        paineis->addWidget(painel, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    corpo()->addLayout(paineis);

    auto* obs = new QHBoxLayout;
    auto* rotuloObs = new QLabel(QStringLiteral("Observações para o Audesp (500 Caracteres)"), this);
    corpo()->addWidget(rotuloObs);
    // Must run before EdObs is bound and passed to declara below.
    obs->addWidget(criaObservacao(), 1);
    obs->addWidget(
        botaoDeAjuda(QStringLiteral("bthhelpobs"), [this] { return modulo().MOVDPARC_HELP("MOVDPARC_OBS"); }));
    corpo()->addLayout(obs);
    corpo()->addWidget(DBGrid1, 1);
    resize(1000, 700);

    // Only these two are left to bind; the twelve amounts were bound in the loop.
    campos().lista(EdMesRef, drpa.Cds, "MESREF");
    campos().memo(EdObs, drpa.Cds, "OBS");
    connect(RzBitBtn1, &QPushButton::clicked, this, guardSlot([this] { RzBitBtn1Click(); }));

    declara({drpa,
             {{"MESREF", QStringLiteral("Mês")},
              {"CPA_PREVISTO", QStringLiteral("Cont.Patronal Previsto")},
              {"CPA_RECEBIDO", QStringLiteral("Cont.Patronal Arrecad.")},
              {"CSE_PREVISTO", QStringLiteral("Cont.Servid.Previsto")},
              {"CSE_RECEBIDO", QStringLiteral("Cont.Servid.Arrecad.")},
              {"PAR_PREVISTO", QStringLiteral("Parcelam.Previsto")},
              {"PAR_RECEBIDO", QStringLiteral("Parcelam.Arrecad.")},
              {"AEQ_PREVISTO", QStringLiteral("Aporte Eq.  Déficit Atuarial Previsto")},
              {"AEQ_RECEBIDO", QStringLiteral("Aporte Eq.  Déficit Atuarial Arrecad.")},
              {"ACO_PREVISTO", QStringLiteral("Aporte Insuficiência Financeira Previsto")},
              {"ACO_RECEBIDO", QStringLiteral("Aporte Insuficiência Financeira Arrecad.")},
              {"CPR_PREVISTO", QStringLiteral("Comp.Previdenciária Previsto")},
              {"CPR_RECEBIDO", QStringLiteral("Comp.Previdenciária Arrecad.")}},
             [this] { return modulo().DRPA.VerificaJanela(); }},
            EdMesRef, EdObs);
}

// Finds the edit by its object name: "CPA_RECEBIDO" matches "EdCPA_RECEBIDO", in slot 1. The
// comparison is case-sensitive, and an unknown column gives null, which the caller has to handle.
TEvNumEdit* TFrmCadDRPA::edit(const char* coluna) const
{
    for (TEvNumEdit* e : EdValores)
        if (e->objectName() == QStringLiteral("Ed") + Q(coluna)) return e;
    return nullptr;
}

void TFrmCadDRPA::RzBitBtn1Click()
{
    // Takes the stored month ("03"), not the name shown. With no item selected the data is an
    // invalid QVariant, which turns into an empty string and stops at the warning below.
    const QString mes = EdMesRef->currentData().toString();
    audesp::Dialogos& dialogos = modulo().dialogos();
    if (mes.isEmpty()) {
        dialogos.MostraMensagem("Informe o Mês de Referência!!!", audesp::TipoDialogo::mtWarning, audesp::Botoes::OK());
        foca(EdMesRef);
        return;
    }
    // Anything but an explicit yes leaves before the record or the edits are touched.
    if (dialogos.Pergunta("Os dados digitados manualmente serão modificados!!!" + audesp::QuebraLinha() +
                              "Deseja Continuar?",
                          audesp::TipoDialogo::mtConfirmation, audesp::Botoes::SimNao(),
                          audesp::Botao::mbYes) != audesp::ResultadoModal::mrYes)
        return;
    // Writes the edits into the record before the import. Without this, mostra() at the end would
    // put the record's older values over what was just typed, such as the observation.
    campos().grava();
    const auto r = modulo().DRPA_Importar(mes.toStdString());
    // Only a failure is reported; a successful import shows itself in the refreshed edits.
    if (!r.ok) mostraMensagem(r);
    // Runs after a failure too, so the edits match the record in whatever state the import left
    // it.
    campos().mostra();
}
