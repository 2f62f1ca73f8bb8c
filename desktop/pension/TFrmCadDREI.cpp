/*
 * Sets up the investment performance window for one quarter on top of TFrmDeclaracaoPrevidencia.
 * The constructor creates the edits, places them in the form, binds them to the DREI dataset and
 * declares the grid and the check, in that order, since each step uses what the earlier ones
 * created. No other method is defined here: showing, editing and saving go through the base class
 * and these declarations.
 */
#include "desktop/pension/TFrmCadDREI.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <string_view>

#include "desktop/controls/TEvDateEdit.h"
#include "desktop/controls/TEvNumEdit.h"

TFrmCadDREI::TFrmCadDREI(QWidget* parent) : TFrmDeclaracaoPrevidencia(parent)
{
    setObjectName(QStringLiteral("FrmCadDREI"));
    defineTitulo(QStringLiteral(
        "   DREI – Demonstrativo da Rentabilidade e Evolução da Carteira de Investimentos – RPPS (municipais)"));
    audesp::FamiliaDREI& drei = modulo().DREI;
    // A quarter is stored as its last month in two digits: the third quarter is 3 x 3 = 9, so
    // "09". The stored text must match an item's data exactly, so the leading zero matters.
    criaPeriodo({{QStringLiteral("1º TRIMESTRE"), QStringLiteral("03")},
                 {QStringLiteral("2º TRIMESTRE"), QStringLiteral("06")},
                 {QStringLiteral("3º TRIMESTRE"), QStringLiteral("09")},
                 {QStringLiteral("4º TRIMESTRE"), QStringLiteral("12")}});
    EDRent_Acum = CriaNumero(this, QStringLiteral("EDRent_Acum"), 2);
    EdDataAvalia = new TEvDateEdit(this);
    EdDataAvalia->setObjectName(QStringLiteral("EdDataAvalia"));
    EdMeta = CriaNumero(this, QStringLiteral("EdMeta"), 2);
    EdInfla = CriaNumero(this, QStringLiteral("EdInfla"), 2);
    criaObservacao();

    // The observation's help is the instalment movement's page, as in the revenue statement window.
    QGridLayout* grade = montaFormulario(
        {
            {"Período de Referência", EdMesRef, "btnhelpreferencia", "DREI_REF"},
            {"Rentabilidade Acumulada", EDRent_Acum, "btnhelprentabilidade", "DREI_RENT"},
            {"Dt.Aval. Atuarial", EdDataAvalia, "btnhelpdata", "DREI_DATA"},
            {"Meta de Rentabilidade", EdMeta, "btnhelpmeta", "DREI_RENTMETA"},
            {"Inflação Acumulada", EdInfla, "btnhelpinfla", "DREI_INFLA"},
            {"Observações para o Audesp (500 Caracteres)", EdObs, "btnhelpobs", "MOVDPARC_OBS"},
        },
        [this](const char* chave) {
            // The string_view makes this a comparison of characters; comparing the two const char*
            // directly would compare addresses. Only the observation's key goes to MOVDPARC_HELP,
            // and the other five go to DREI_HELP.
            return std::string_view(chave) == "MOVDPARC_OBS" ? modulo().MOVDPARC_HELP(chave)
                                                             : modulo().DREI_HELP(chave);
        });
    corpo()->addLayout(grade);
    corpo()->addWidget(DBGrid1, 1);
    resize(900, 600);

    // The bindings hold the address of drei.Cds, so the module's dataset must live at least as
    // long as the window.
    campos().lista(EdMesRef, drei.Cds, "MESREF");
    campos().numero(EDRent_Acum, drei.Cds, "RENTACUM");
    campos().data(EdDataAvalia, drei.Cds, "DTAVALIACAO");
    campos().numero(EdMeta, drei.Cds, "RENTMETA");
    campos().numero(EdInfla, drei.Cds, "INFLACUM");
    campos().memo(EdObs, drei.Cds, "OBS");

    // The period's column is REFERENCIA, while the combo reads and writes MESREF. The check calls
    // the module when it is run, not here.
    declara({drei,
             {{"REFERENCIA", QStringLiteral("Período")},
              {"RENTACUM", QStringLiteral("Rentabilidade Acumulada")},
              {"DTAVALIACAO", QStringLiteral("Dt.Avaliação Atuarial")},
              {"RENTMETA", QStringLiteral("Meta Rentabilidade")},
              {"INFLACUM", QStringLiteral("Inflação Acumulada")}},
             [this] { return modulo().DREI.VerificaJanela(); }},
            EdMesRef, EDRent_Acum);
}
