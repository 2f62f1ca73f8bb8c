/*
 * Runs the window that keeps the monthly movements of investment funds. The edits are tied to one
 * record, CdsMov, while the grid shows a separate list, CdsLista, and both belong to movimento_.
 * The button handlers ask movimento_ to start, save, cancel or delete a record, then switch the
 * window to editing with HabilitaCampos() or back to browsing with modoNavegacao(). Leaving the
 * fund code or the risk value, or picking a month, asks the module whether the entry is accepted,
 * and a refusal puts the focus back. Other windows open through function members that the
 * constructor fills.
 */
#include "desktop/pension/TFrmRIRPP.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "common/Formatacao.h"
#include "data/TDM.h"
#include "desktop/common/AppException.h"
#include "desktop/common/CaptionForm.h"
#include "desktop/common/DatasetModel.h"
#include "desktop/controls/TEvNumEdit.h"
#include "desktop/pension/TFrmCadFundoInv.h"
#include "desktop/pension/TFrmFundoInvestTipoNovo.h"
#include "desktop/pension/TFrmImpRIRPP.h"
#include "desktop/pension/TFrmLocFundoInvest.h"

namespace {

// A TEvNumEdit wraps a line edit, and it is the inner one that must receive the focus. The focus
// is set twice because this is often called while another widget is taking it: the zero timer
// repeats the request once that change is over. With `alvo` as context, the repeat is dropped if
// the widget is destroyed first.
void Foca(QWidget* w)
{
    QWidget* alvo = w;
    if (auto* n = qobject_cast<TEvNumEdit*>(w)) alvo = n->lineEdit();
    alvo->setFocus();
    QTimer::singleShot(0, alvo, [alvo] { alvo->setFocus(); });
}

}  // namespace

// movimento_ is created before the body runs, since the body ties the edits to its dataset. The
// class declares campos_ after it, so campos_ is destroyed first, while those datasets still
// exist.
TFrmRIRPP::TFrmRIRPP(QWidget* parent)
    : TFormBase(parent), movimento_(std::make_unique<audesp::MovimentoFundos>(audesp::TDM::DM()))
{
    setObjectName(QStringLiteral("FrmRIRPP"));
    defineTitulo(QStringLiteral("   MOVIMENTAÇÕES DO FUNDO DE INVESTIMENTO"));
    pnlBtnSair->show();
    BtnFundo = adicionaBotao(QStringLiteral("BtnFundo"), QStringLiteral("Cadastro de &Fundos"));

    EdCodFI = CriaLinha(this, QStringLiteral("EdCodFI"), 9);
    // The upper limit has nine digits, like the edit, and fits an int, so the toInt() in
    // EdCodFIExit cannot overflow.
    EdCodFI->setValidator(new QIntValidator(0, 999999999, EdCodFI));
    btncadfundo = new QToolButton(this);
    btncadfundo->setObjectName(QStringLiteral("btncadfundo"));
    btncadfundo->setText(QStringLiteral("..."));
    btncadfundo->setToolTip(QStringLiteral("Consulta Tabela de Fundos de Investimento"));
    lbFundo = new QLabel(this);
    lbFundo->setObjectName(QStringLiteral("lbFundo"));
    EdPercInvestido = CriaNumero(this, QStringLiteral("EdPercInvestido"), 2);
    EdResgate = CriaNumero(this, QStringLiteral("EdResgate"), 2);
    EdReinvestimento = CriaNumero(this, QStringLiteral("EdReinvestimento"), 2);
    EdRendimento = CriaNumero(this, QStringLiteral("EdRendimento"), 2);
    EdSaldo = CriaNumero(this, QStringLiteral("EdSaldo"), 2);
    EdNumeroAPR = CriaLinha(this, QStringLiteral("EdNumeroAPR"), 200);
    EdVlrRisco = CriaNumero(this, QStringLiteral("EdVlrRisco"), 2);
    EdVolatilidade = CriaNumero(this, QStringLiteral("EdVolatilidade"), 2);
    EdProvisionamento = CriaNumero(this, QStringLiteral("EdProvisionamento"), 2);
    EdQtdCotas = CriaNumero(this, QStringLiteral("EdQtdCotas"), 6);
    EdVlrCota = CriaNumero(this, QStringLiteral("EdVlrCota"), 6);
    EdMes = new QComboBox(this);
    EdMes->setObjectName(QStringLiteral("EdMes"));
    PreencheMeses(EdMes);
    EdFatoRelevante = CriaLinha(this, QStringLiteral("EdFatoRelevante"), 255);
    EdObservacao = CriaLinha(this, QStringLiteral("EdObservacao"), 200);
    EdQtdCotistas = CriaNumero(this, QStringLiteral("EdQtdCotistas"), 0);
    EdPatrimonio = CriaNumero(this, QStringLiteral("EdPatrimonio"), 2);

    auto* grade = new QGridLayout;
    auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    auto* fundo = new QHBoxLayout;
    fundo->addWidget(EdCodFI);
    fundo->addWidget(btncadfundo);
    fundo->addWidget(lbFundo, 1);
    int l = 0;
    grade->addWidget(rotulo("ID Fundo de Investimento"), l, 0);
    // The fund row spans columns 1 to 3, so it is as wide as the two label and edit pairs of the
    // rows below.
    grade->addLayout(fundo, l, 1, 1, 3);
    const std::pair<const char*, QWidget*> campos[] = {
        {"Perc. Investindo", EdPercInvestido},
        {"Resgate", EdResgate},
        {"Reinvestimento", EdReinvestimento},
        {"Rendimento no Periodo", EdRendimento},
        {"Saldo", EdSaldo},
        {"Número APR", EdNumeroAPR},
        {"Valor de Risco (VAR)", EdVlrRisco},
        {"Volatilidade", EdVolatilidade},
        {"Provisionamento", EdProvisionamento},
        {"Qtd.Cotas", EdQtdCotas},
        {"Vlr. Unitário da Cota", EdVlrCota},
        {"Mês de Envio", EdMes},
        {"Fato Relevante", EdFatoRelevante},
        {"Observação", EdObservacao},
        {"Qtd.Cotistas", EdQtdCotistas},
        {"Vlr. Patrimônio Liquido", EdPatrimonio},
    };
    // Two fields go on each row, below the fund row 0. The month is entry 11: row 1 + 11 / 2 = 6,
    // label in column 2, edit in column 3.
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        const int linha = 1 + static_cast<int>(i / 2);
        const int coluna = static_cast<int>(i % 2) * 2;
        grade->addWidget(rotulo(campos[i].first), linha, coluna);
        grade->addWidget(campos[i].second, linha, coluna + 1);
    }
    corpo()->addLayout(grade);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    corpo()->addWidget(DBGrid1, 1);
    resize(900, 640);

    // The column names given here also serve the way back: BtnOkClick looks up by name the edit of
    // a field that the module refused.
    audesp::db::Dataset& m = movimento_->CdsMov;
    campos_.texto(EdCodFI, m, "CODFI");
    campos_.numero(EdPercInvestido, m, "PERCINVESTIDO");
    campos_.numero(EdResgate, m, "RESGATE");
    campos_.numero(EdReinvestimento, m, "REINVESTIMENTO");
    campos_.numero(EdRendimento, m, "RENDIMENTOPERIODO");
    campos_.numero(EdSaldo, m, "SALDO");
    campos_.texto(EdNumeroAPR, m, "NUMERODOCUMENTOAPR");
    campos_.numero(EdVlrRisco, m, "VALUEATRISK");
    campos_.numero(EdVolatilidade, m, "VOLATILIDADE");
    campos_.numero(EdProvisionamento, m, "PROVISIONAMENTO");
    campos_.numero(EdQtdCotas, m, "QTDCOTAS");
    campos_.numero(EdVlrCota, m, "VALORUNITCOTA");
    campos_.lista(EdMes, m, "MES");
    campos_.texto(EdFatoRelevante, m, "FATORELEVANTE");
    campos_.texto(EdObservacao, m, "OBSERVACAO");
    campos_.numero(EdQtdCotistas, m, "QTDCOTISTAS");
    campos_.numero(EdPatrimonio, m, "PATRIMONIOLIQUIDO");

    // The callbacks are matched to the buttons by position, so their order must be kept.
    ligaBotoes({[this] { BtnIncluirClick(); }, [this] { BtnAlterarClick(); }, [this] { BtnExcluirClick(); },
                [this] { BtnOkClick(); }, [this] { BtnCancelClick(); }, [this] { BtnLocalizarClick(); },
                [this] { BtnImprimirClick(); }});
    connect(BtnFundo, &QPushButton::clicked, this, guardSlot([this] { BtnFundoClick(); }));
    connect(btncadfundo, &QToolButton::clicked, this, guardSlot([this] { btncadfundoClick(); }));
    confereAoSair(EdCodFI, [this] { EdCodFIExit(); });
    connect(EdMes, &QComboBox::activated, this, guardSlot([this] { EdMesExit(); }));
    confereAoSair(EdVlrRisco->lineEdit(), [this] { EdVlrRiscoExit(); });

    // Confirming an empty list gives 0, which btncadfundoClick turns into a blank code; cancelling
    // gives no value and leaves the typed code alone.
    escolheFundo = [this]() -> std::optional<int> {
        TFrmLocFundoInvest pesquisa(this);
        if (pesquisa.exec() != QDialog::Accepted) return std::nullopt;
        return pesquisa.CdsLista.isEmpty() ? 0 : pesquisa.CdsLista.field("CODFI").asInteger();
    };
    // Here an empty list counts as a cancel, because there is no movement to go to.
    escolheMovimento = [this]() -> std::optional<int> {
        TFrmLocFundoInvestMov pesquisa(this);
        if (pesquisa.exec() != QDialog::Accepted || pesquisa.CdsLista.isEmpty()) return std::nullopt;
        return pesquisa.CdsLista.field("CODMOV").asInteger();
    };
    abreCadastro = [this] {
        TFrmCadFundoInv cadastro(this);
        cadastro.exec();
    };
    abreImpressao = [this] {
        TFrmImpRIRPP impressao(this);
        impressao.exec();
    };
    abreReenquadramento = [this] {
        TFrmFundoInvestTipoNovo reenquadramento(this);
        reenquadramento.exec();
    };
}

// The model is null until the first show, and deleting null does nothing. The body runs before the
// members are destroyed, so the model goes while CdsLista still exists.
TFrmRIRPP::~TFrmRIRPP() { delete modelo_; }

void TFrmRIRPP::showEvent(QShowEvent* evento)
{
    TFormBase::showEvent(evento);
    // modelo_ doubles as the mark that the first show has been done, so the grid and the list are
    // set up once.
    if (evento->spontaneous() || modelo_) return;
    CaptionForm(this);
    NavegaComEnter(this);
    pnlBtnImprimir->show();
    // Errors are reported here so that none leaves a Qt event handler. The reclassification comes
    // before the list is opened, so the list is read with its results. After an error the window
    // still opens, and modoNavegacao() copes with a closed list.
    try {
        if (movimento_->PrecisaReenquadrar()) abreReenquadramento();
        movimento_->AbreLista();
    } catch (...) {
        AppException(std::current_exception());
    }
    modelo_ = MontaGrade(
        DBGrid1, movimento_->CdsLista,
        {{"MES", QStringLiteral("Mês Ref.")},
         {"EMPRESA", QStringLiteral("Entidade")},
         {"NOMEFUNDO", QStringLiteral("Nome do Fundo")},
         {"CNPJ", QStringLiteral("CNPJ/SELIC/IMÓVEL")}},
        [this] { mostra(); }, [this] { return emEdicao(); });
    modoNavegacao();
}

void TFrmRIRPP::mostra()
{
    campos_.mostra();
    // The fund's label is tied to no column, so it is set by hand along with the edits.
    lbFundo->setText(QString::fromStdString(movimento_->RotuloDaLista()));
}

void TFrmRIRPP::modoNavegacao()
{
    DesabilitaCampos();
    mostra();
    // recNo() counts from 1 and grid rows from 0: record 1 is row 0. A closed or empty list has no
    // row to select.
    if (movimento_->CdsLista.active() && !movimento_->CdsLista.isEmpty())
        DBGrid1->selectRow(movimento_->CdsLista.recNo() - 1);
}

void TFrmRIRPP::BtnIncluirClick()
{
    // When the module does not start a new record, the fund registration opens instead and the
    // window stays in browsing mode.
    if (!movimento_->Inclui()) {
        BtnFundoClick();
        return;
    }
    HabilitaCampos();
    // Only the tied edits are shown, not mostra(), which would label the new record with the fund
    // of the list's current row.
    campos_.mostra();
    lbFundo->clear();
    Foca(EdCodFI);
}

void TFrmRIRPP::BtnAlterarClick()
{
    if (!movimento_->Altera()) return;
    HabilitaCampos();
    Foca(EdCodFI);
}

// Checks the fund code on leaving the edit and adapts the risk edits to the fund. A blank code is
// let through here, so the user can move on to other edits.
void TFrmRIRPP::EdCodFIExit()
{
    const QString texto = EdCodFI->text().trimmed();
    if (!emEdicao() || texto.isEmpty()) return;
    campos_.grava();
    const auto saida = movimento_->SaiDoFundo(texto.toInt());
    switch (saida.regra) {
    case audesp::MovimentoFundos::Regra::Inexistente:
        // An unknown code opens the lookup. It puts the focus back on the code, so leaving the
        // edit again checks the new choice.
        btncadfundoClick();
        return;
    case audesp::MovimentoFundos::Regra::Recusado:
        lbFundo->setText(QString::fromStdString(saida.rotulo));
        Foca(EdCodFI);
        return;
    case audesp::MovimentoFundos::Regra::SemRisco:
    case audesp::MovimentoFundos::Regra::ComRisco:
        break;
    }
    lbFundo->setText(QString::fromStdString(saida.rotulo));
    const bool comRisco = saida.regra == audesp::MovimentoFundos::Regra::ComRisco;
    // A fund without risk gets zeros in both risk edits and has them locked. Only the screen
    // changes here; the record is written by grava(), which BtnOkClick calls before saving.
    if (!comRisco) {
        EdVlrRisco->setText(QStringLiteral("0,00"));
        EdVolatilidade->setText(QStringLiteral("0,00"));
    }
    // Set in both cases, so changing from a fund without risk to one with risk unlocks the edits
    // again.
    EdVlrRisco->setEnabled(comRisco);
    EdVolatilidade->setEnabled(comRisco);
}

void TFrmRIRPP::btncadfundoClick()
{
    const auto codfi = escolheFundo();
    if (codfi) EdCodFI->setText(*codfi > 0 ? QString::number(*codfi) : QString());
    Foca(EdCodFI);
}

void TFrmRIRPP::EdMesExit()
{
    if (!emEdicao()) return;
    // The module receives the item's value, "01" to "12", not the month name on screen.
    if (!movimento_->MesAceito(EdMes->currentData().toString().toStdString())) Foca(EdMes);
}

void TFrmRIRPP::EdVlrRiscoExit()
{
    const QString texto = EdVlrRisco->text().trimmed();
    if (!emEdicao() || texto.isEmpty()) return;
    audesp::Decimal valor;
    // Text that does not parse is refused at once; the module is asked only about a valid number.
    // Either refusal returns the focus to the edit.
    if (!audesp::TryTextoParaValor(texto.toStdString(), valor) || !movimento_->ValorDeRiscoAceito(valor))
        Foca(EdVlrRisco);
}

void TFrmRIRPP::BtnOkClick()
{
    campos_.grava();
    // There are three outcomes: a failure names the field to focus, a saved record returns to
    // browsing, and neither of them leaves the window in editing with the typed values.
    const auto r = movimento_->Salva();
    if (r.falha) {
        // The lookup gives null for a field without a tied edit, and then the focus stays where it
        // is.
        if (QWidget* w = campos_.edit(movimento_->CdsMov, r.falha->campo)) Foca(w);
        return;
    }
    if (r.gravado) modoNavegacao();
}

void TFrmRIRPP::BtnCancelClick()
{
    movimento_->Cancela();
    // Shows the record again, which replaces whatever was typed and not saved.
    modoNavegacao();
}

void TFrmRIRPP::BtnExcluirClick()
{
    if (movimento_->Exclui()) lbFundo->clear();
    modoNavegacao();
}

void TFrmRIRPP::BtnLocalizarClick()
{
    const auto codmov = escolheMovimento();
    // A cancelled lookup, or a movement the module cannot find, leaves the window as it was.
    if (codmov && movimento_->PosicionaMovimento(*codmov)) modoNavegacao();
}

void TFrmRIRPP::BtnImprimirClick() { abreImpressao(); }

void TFrmRIRPP::BtnFundoClick() { abreCadastro(); }
