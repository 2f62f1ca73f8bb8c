/*
 * Writes bank accounts into the registrations list, in one of two forms chosen by the client field
 * CONTATCE. inicia reads that choice and creates an empty counting table in the module's dataset
 * qrAux2; it must run before consulta and escreve, which both depend on the choice. In the suite's
 * own form escreve splits number and digit and counts each account, and conclui, after the last
 * record, reports those counted more than once. The counts live in qrAux2, so nothing else may use
 * it in between.
 */
#include "monthly/cadastros/DomiciliosBancarios.h"

#include "common/ContaBancaria.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/ContextoCadastros.h"
#include "monthly/cadastros/RegrasCadastros.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

// The left joins keep an account whose agency or bank is not registered. A condition must follow
// the closing WHERE.
const char* const JuncoesDaConta =
    " LEFT JOIN AGENCIA ON AGENCIA.AGENCIA = DESCON.AGENCIA LEFT JOIN BANCOS ON BANCOS.BANCO = DESCON.BANCO WHERE ";

// The accounts as the court knows them, once each.
const char* const ColunasDoTribunal =
    "SELECT DISTINCT DESCON.RECUR, DESCON.TIPOREENVIO, COALESCE(DESCON.AGENCIA_XML, DESCON.AGENCIA) AGENCIA_XML, "
    "DESCON.DVAGENCIA_XML, AGENCIA.NOMEAGENCIA, COALESCE(DESCON.CONTA_XML, DESCON.CONTA) CONTA_XML, "
    "DESCON.DV_CONTA_XML, DESCON.BANCO, BANCOS.NOME, SUBSTRING(DESCON.BALCO FROM 1 FOR 4) BALCO, DESCON.VINGRUPO, "
    "DESCON.VINCODIGO, DESCON.FONGRUPO";

const char* const ColunasProprias = "SELECT DESCON.*, AGENCIA.NOMEAGENCIA, AGENCIA.DVAGENCIA, BANCOS.NOME";

// Takes the setter as a pointer to member, so one test serves the digits of both agency and
// account: a blank value leaves the element unset instead of writing it empty.
void textoSePreenchido(const std::string& valor, void (cad::TXMLDomicilioBancario_t::*define)(std::string_view),
                       cad::IXMLDomicilioBancario_t item)
{
    if (!Trim(valor).empty()) ((*item).*define)(valor);
}

}  // namespace

void DomiciliosBancarios::inicia(ContextoCadastros& ctx)
{
    db::TClientDataSet& cliente = ctx.dm.DM().QrCliente;
    cliente.close();
    cliente.open();
    formaDoTribunal_ = cliente.field("CONTATCE").asText() == "S";

    // The dataset belongs to the module and may carry a filter or an index from other work, so
    // both are cleared before the new table is created. The widths 10 and 1 must agree with the
    // cuts in contaRepetida.
    db::Dataset& repetidas = ctx.dm.cds.qrAux2;
    repetidas.close();
    repetidas.setFiltered(false);
    repetidas.setIndexFieldNames("");
    repetidas.setFieldDefs({db::FieldDef::text("CONTA", 10), db::FieldDef::text("DIGITO", 1),
                            db::FieldDef::text("AGENCIA", 4), db::FieldDef::of("QUANTOS", db::FieldType::Int32)});
    repetidas.createDataSet();
}

std::string DomiciliosBancarios::consulta(ContextoCadastros& ctx, db::Params& params)
{
    const std::string colunas = formaDoTribunal_ ? ColunasDoTribunal : ColunasProprias;
    // Positions 6 and 3 are CONTA_XML and AGENCIA_XML in the court's column list, so a column
    // added before them would change the sort order.
    const std::string ordem = formaDoTribunal_ ? " ORDER BY 6, 3" : " ORDER BY DESCON.CONTA";
    if (ctx.reenvio) {
        ctx.parametroReenvio(params);
        return colunas + " FROM DESCON" + JuncoesDaConta + "TRIM(DESCON.REENVIO) = :REENVIO" + ordem;
    }
    // The period is compared with the first entry of the whole diary: an account first used on 20
    // February and again in March enters the February document only.
    ctx.parametrosDoPeriodo(params);
    // The first entry of each account in the diary, from one pass over it.
    return colunas +
           " FROM DESCON INNER JOIN (SELECT CONDIA_TCE.CONTA, MIN(CONDIA_TCE.DATAE) PRIMEIRO FROM CONDIA_TCE WHERE "
           "CONDIA_TCE.CONTA IS NOT NULL GROUP BY CONDIA_TCE.CONTA) USO ON USO.CONTA = DESCON.CONTA" +
           JuncoesDaConta + "DESCON.BALCO NOT STARTING WITH '3111' AND USO.PRIMEIRO BETWEEN :INICIO AND :FIM" +
           (formaDoTribunal_ ? " AND DESCON.EMPRESA = 1" : "") + ctx.filtroEntidade("DESCON.EMPRESA", params) + ordem;
}

void DomiciliosBancarios::escreve(ContextoCadastros& ctx, db::Dataset& registro)
{
    TdmMensais& dm = ctx.dm;
    cad::IXMLDomicilioBancario_t item = ctx.lista()->GetDomicilioBancario()->Add();
    const std::string conta = campo::texto(registro, formaDoTribunal_ ? "CONTA_XML" : "CONTA");
    const std::string banco = campo::texto(registro, "BANCO");

    // The bank is checked and written through the module's BANCO, while the memo shows the text of
    // the record. A rejected bank leaves the item without a bank code, and the remaining fields
    // are still written.
    dm.BANCO = banco;
    if (dm.VALIDA_BANCO(dm.BANCO))
        item->SetCodigoBanco(dm.BANCO);
    else
        ctx.erroNoMemo("ERRO: MÓDULO CONTAS - CONTA CORRENTE - " + conta + " " + campo::texto(registro, "RECUR") +
                       " BANCO INVÁLIDO->" + banco);

    // The court's form keeps the digit in a column of its own, so nothing is split and daSuite
    // stays empty. In the other form ContaDaSuite separates number and digit.
    const NumeroComDigito daSuite = formaDoTribunal_ ? NumeroComDigito{} : ContaDaSuite(conta);
    const std::string numeroConta = formaDoTribunal_ ? conta : daSuite.numero;
    if (formaDoTribunal_) {
        item->SetCodigoAgencia(PreencheZeros(5, PrimeirosCaracteres(campo::texto(registro, "AGENCIA_XML"), 5)));
        textoSePreenchido(campo::texto(registro, "DVAGENCIA_XML"), &cad::TXMLDomicilioBancario_t::SetDVCodigoAgencia,
                          item);
    } else {
        const NumeroComDigito agencia = AgenciaDaSuite(campo::texto(registro, "AGENCIA"));
        item->SetCodigoAgencia(agencia.numero);
        item->SetDVCodigoAgencia(agencia.digito);
    }
    item->SetNomeAgencia(SemAcentos(campo::texto(registro, "NOMEAGENCIA")));
    item->SetContaCorrente(numeroConta);
    const std::string digito = formaDoTribunal_ ? campo::texto(registro, "DV_CONTA_XML") : daSuite.digito;
    // A blank digit is left out in the court's form but written even when empty in the suite's own
    // form.
    if (formaDoTribunal_)
        textoSePreenchido(digito, &cad::TXMLDomicilioBancario_t::SetDVContaCorrente, item);
    else
        item->SetDVContaCorrente(digito);
    item->SetTipoContaCorrente(TipoContaCorrente(campo::texto(registro, "BALCO")));
    item->SetNomeContaCorrente(SemAcentos(campo::texto(registro, "RECUR")));
    item->SetOperacaoCadastro(ctx.operacao(registro));

    // Accounts in the court's form end here: they are neither tested for an empty number nor
    // counted as possible duplicates.
    if (formaDoTribunal_) return;
    if (numeroConta.empty()) {
        ctx.erroNoMemo("ERRO:CONTA BANCARIA FICARÁ VAZIA POR TER APENAS UM NÚMERO E NÃO POSSUIR DÍGITO OU POR TER "
                       "SOMENTE LETRAS-> CONTA:" +
                       conta);
        ctx.erroNoMemo("     Solução:ENTRE NO MÓDULO CONTAS \"CONTA CORRENTE\" E ALTERE A CONTA INFORMANDO MAIS DE 1 "
                       "DIGITO PARA O NÚMERO DA CONTA OU NÚMEROS AO INVÉS DE LETRAS!");
    }
    contaRepetida(ctx, numeroConta, digito);
}

void DomiciliosBancarios::contaRepetida(ContextoCadastros& ctx, const std::string& conta, const std::string& digito)
{
    // The table keeps what its columns hold: 10 characters of the number and 1 of the digit.
    db::Dataset& repetidas = ctx.dm.cds.qrAux2;
    const std::string numero = PrimeirosCaracteres(conta, 10);
    const std::string dv = PrimeirosCaracteres(digito, 1);
    // The search uses the cut values because those are what the table holds. The first account
    // adds a row with 1 and later equal ones raise it, so three equal accounts end as one row with
    // 3.
    if (repetidas.locate("CONTA;DIGITO", {db::Value{numero}, db::Value{dv}})) {
        repetidas.edit();
        repetidas.field("QUANTOS").setInteger(repetidas.field("QUANTOS").asInteger() + 1);
    } else {
        repetidas.append();
        repetidas.field("CONTA").setText(numero);
        repetidas.field("DIGITO").setText(dv);
        repetidas.field("QUANTOS").setInteger(1);
    }
    repetidas.post();
}

void DomiciliosBancarios::conclui(ContextoCadastros& ctx)
{
    db::Dataset& repetidas = ctx.dm.cds.qrAux2;
    for (repetidas.first(); !repetidas.eof(); repetidas.next()) {
        // A row with 3 gives one pair of memo lines, not three. In the court's form no row was
        // added, so the loop has nothing to report.
        if (repetidas.field("QUANTOS").asInteger() <= 1) continue;
        const std::string conta = repetidas.field("CONTA").asText();
        ctx.erroNoMemo("ERRO:CONTA BANCARIA DUPLICADA - CONTA:" + conta + " DV:" + repetidas.field("DIGITO").asText());
        ctx.erroNoMemo("     Solução:ENTRE NO MÓDULO CONTAS \"CONTA CORRENTE\" E ALTERE A CONTA :" + conta);
    }
}

// Loaded rows are neither checked nor counted for duplicates. Blank digits are left out as in the
// court's form, and the account type must read as an integer, or campo::inteiro throws.
void DomiciliosBancarios::escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha)
{
    cad::IXMLDomicilioBancario_t item = ctx.lista()->GetDomicilioBancario()->Add();
    item->SetCodigoBanco(campo::texto(linha, "CODIGOBANCO"));
    item->SetCodigoAgencia(campo::texto(linha, "CODIGOAGENCIA"));
    textoSePreenchido(campo::texto(linha, "DVCODIGOAGENCIA"), &cad::TXMLDomicilioBancario_t::SetDVCodigoAgencia, item);
    item->SetNomeAgencia(campo::texto(linha, "NOMEAGENCIA"));
    item->SetContaCorrente(campo::texto(linha, "CONTACORRENTE"));
    textoSePreenchido(campo::texto(linha, "DVCONTACORRENTE"), &cad::TXMLDomicilioBancario_t::SetDVContaCorrente, item);
    item->SetTipoContaCorrente(campo::inteiro(linha, "TIPOCONTACORRENTE"));
    item->SetNomeContaCorrente(campo::texto(linha, "NOMECONTACORRENTE"));
    item->SetOperacaoCadastro(campo::texto(linha, "OPERACAO"));
}

}  // namespace audesp
