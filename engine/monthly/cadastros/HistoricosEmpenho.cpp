/*
 * Builds the commitment history records of the registration XML from the month's commitments, the
 * resent ones or loaded rows. The query is a shared column list plus a condition for the run's
 * mode, and escreve hands each row to escreveEmpenho, turning an exception into a memo line. On
 * the way the number may gain a suffix, unit codes are taken from the row or looked up in datasets
 * held by TdmMensais, and contract data is checked against CONTRATOS. Unknown units, doubtful
 * contracts and short texts are reported and still written, while a missing date ends that record.
 */
#include "monthly/cadastros/HistoricosEmpenho.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/ContextoCadastros.h"
#include "monthly/cadastros/RegrasCadastros.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

// Ends inside the WHERE clause, so whatever condition is appended must start with AND. The inner
// join drops commitments whose FICHA has no DESDIS row, while the left join keeps those without a
// contract. A null REFORCO counts as N, and NEMPG in the result is NEMPG_XML whenever that is not
// null.
const char* const Colunas =
    "SELECT DESPES.PKEMP, COALESCE(DESPES.NEMPG_XML, DESPES.NEMPG) NEMPG, DESPES.TPEM, DESPES.DATAE DT_INSERIR, "
    "DESPES.CONTRATO, CONTRATOS.ANO, CONTRATOS.CONTRATO_XML, DESPES.PRODU, DESDIS.PODER, DESDIS.ORGAO, "
    "DESDIS.UNIDADE, DESDIS.CODLO, DESPES.RESTOS, DESPES.UE_AUDESP, DESPES.UO_AUDESP, DESPES.TIPOREENVIO "
    "FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA LEFT JOIN CONTRATOS ON CONTRATOS.CODIGO = "
    "DESPES.CONTRATO WHERE DESPES.TPEM <> 'RD' AND COALESCE(DESPES.REFORCO, 'N') <> 'S' AND (DESDIS.EXTRA = 'N' "
    "OR DESDIS.BALCO STARTING WITH '3211') AND DESPES.VADEM > 0";

// XML 1.0 does not allow these two control characters, so a history holding one would make the
// document invalid; other characters pass unchanged.
std::string semControles(const std::string& texto)
{
    std::string limpo;
    for (char c : texto)
        if (c != '\x1e' && c != '\x1f') limpo += c;
    return limpo;
}

std::string empenho(const db::Dataset& registro)
{
    return campo::texto(registro, "NEMPG") + " " + campo::texto(registro, "TPEM");
}

// The court code of a unit of the run's unit datasets; none when the unit is not there or has no
// code. A unit that is not there is shown in a message box when `avisa`.
std::optional<int> codigoDaUnidade(TdmMensais& dm, db::TClientDataSet& unidades, const char* coluna,
                                   const std::string& E, bool avisa, const char* rotulo)
{
    const std::string chave = Trim(E);
    if (!unidades.active()) unidades.open();
    if (!unidades.locate(coluna, db::Value{chave})) {
        if (avisa)
            dm.MsgDialog(std::string(rotulo) + chave + " NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!", "Atenção",
                         TipoDialogo::mtWarning);
        return std::nullopt;
    }
    const db::Field& codigo = unidades.field("CODAUDESP");
    // A unit that exists without a code brings no message box, even with avisa set; the caller
    // sees the same empty result as for a missing unit.
    if (codigo.isNull()) return std::nullopt;
    return codigo.asInteger();
}

void contrato(ContextoCadastros& ctx, db::Dataset& registro, cad::IXMLHistoricoEmpenho_t item)
{
    const std::string codigo = campo::texto(registro, "CONTRATO");
    const std::string xml = campo::texto(registro, "CONTRATO_XML");
    const std::string noEmpenho =
        " INFORMADO NO EMPENHO N.º '" + campo::texto(registro, "NEMPG") + "/" + campo::texto(registro, "TPEM") + "'";
    cad::IXMLNumeroContrato_t_gen numero = item->GetNumeroContrato();
    if (!Trim(xml).empty()) {
        numero->SetNumero(xml);
    } else {
        const NumeroDeContrato doCodigo = NumeroDoCodigoDeContrato(codigo);
        numero->SetNumero(doCodigo.numero);
        if (!doCodigo.naForma)
            ctx.erroNoMemo("ERRO: MÓDULO CONTAS- CONTRATO N.º " + codigo + noEmpenho + ForaDaFormaDoContrato + "!!!");
    }
    numero->SetAno(registro.field("ANO").isNull() ? 0 : campo::inteiro(registro, "ANO"));

    db::TClientDataSet& contratos = ctx.dm.cds.cdsAux;
    contratos.close();
    contratos.setFiltered(false);
    contratos.setIndexFieldNames("");
    contratos.setCommandText("SELECT * FROM CONTRATOS WHERE CODIGO = :CODIGO");
    contratos.params() = db::Params{{"CODIGO", codigo}};
    contratos.open();
    // The row's left join gives a null ANO both for a contract that does not exist and for one
    // without a year. This second lookup tells them apart, and the else keeps it to one of the two
    // messages.
    if (contratos.isEmpty())
        ctx.erroNoMemo("ERRO: MÓDULO CONTAS- CONTRATO N.º " + codigo + noEmpenho +
                       " NÃO ENCONTRADO NA TABELA DE CADASTRO DE CONTRATOS!!!");
    else if (campo::aparado(registro, "ANO").empty())
        ctx.erroNoMemo("ERRO: MÓDULO CONTAS- ANO DO CONTRATO N.º " + codigo + " NÃO PODE SER VAZIO!!!");
}

}  // namespace

std::string DEVOLVE_NUMERO_EMPENHO(TdmMensais& dm, const ContextoExecucao& contexto, const std::string& TPEM,
                                   const std::string& NEMPG, const std::optional<Date>& Data)
{
    const bool repetido = TPEM == "DA" || (TPEM == "AN" && contexto.mensal.anulacaoRepeteNumero);
    if (!repetido) return NEMPG;
    // The date is needed only for numbers that repeat, since it limits the count; other types have
    // returned before this.
    if (!Data) throw std::invalid_argument("Empenho " + NEMPG + "/" + TPEM + " sem data.");
    // A number of digits is compared as a number (0012 is 12), as the suite compares it.
    db::Params p{{"TPEM", TPEM}, {"DATA", *Data}};
    std::string mesmoNumero;
    std::int64_t numero = 0;
    // Only text made wholly of digits that fits 64 bits is compared as a number; 12/A or an
    // oversized number falls back to trimmed text.
    if (!Trim(NEMPG).empty() && SoNumeros(NEMPG) == Trim(NEMPG) && TryStrToInt64(Trim(NEMPG), numero)) {
        // IIF turns stored numbers that are not all digits into NULL before the cast, which would
        // otherwise fail the whole query; a NULL never matches.
        mesmoNumero = "CAST(IIF(TRIM(NEMPG) SIMILAR TO '[0-9]+', TRIM(NEMPG), NULL) AS BIGINT) = :NEMPG";
        p.set("NEMPG", numero);
    } else {
        mesmoNumero = "TRIM(NEMPG) = :NEMPG";
        p.set("NEMPG", Trim(NEMPG));
    }
    TSQLQuery& q = dm.query.qrAtualiza;
    q.close();
    // The strict comparison keeps the commitment itself out of the count. With two earlier ones of
    // type DA, number 120 becomes 120DV3; with none it becomes 120DV1.
    q.setCommandText("SELECT COUNT(PKEMP) QUANTOS FROM DESPES WHERE " + mesmoNumero +
                     " AND TPEM = :TPEM AND DATAE < :DATA");
    q.params() = p;
    q.open();
    const std::int64_t quantos = q.field("QUANTOS").asInt64();
    return NEMPG + (TPEM == "DA" ? "DV" : "AN") + std::to_string(quantos <= 0 ? 1 : quantos + 1);
}

std::optional<int> RETORNA_UO(TdmMensais& dm, const std::string& E, bool avisa)
{
    return codigoDaUnidade(dm, dm.CDS_UO, "UO", E, avisa, "UNIDADE ORÇAMENTÁRIA ");
}

std::optional<int> RETORNA_UE(TdmMensais& dm, const std::string& E, bool avisa)
{
    return codigoDaUnidade(dm, dm.CDS_UE, "CODLO", E, avisa, "UNIDADE EXECUTORA ");
}

std::string HistoricosEmpenho::consulta(ContextoCadastros& ctx, db::Params& params)
{
    // The filter text is placed straight after a condition in both queries, so it has to bring its
    // own AND or be empty; its parameters join the same set as those of the mode.
    const std::string entidade = ctx.filtroEntidade("DESDIS.EMPRESA", params);
    if (ctx.reenvio) {
        ctx.parametroReenvio(params);
        return std::string(Colunas) + " AND TRIM(DESPES.REENVIO) = :REENVIO" + entidade + " ORDER BY DESPES.NEMPG";
    }
    ctx.parametrosDoPeriodo(params);
    // Leaves out commitments whose PKEMPA points to a row of type RD; one with a null PKEMPA
    // stays. Resending does not apply this exclusion. PKEMP settles the order within a day.
    return std::string(Colunas) +
           " AND (DESPES.PKEMPA IS NULL OR NOT EXISTS (SELECT 1 FROM DESPES ANTERIOR WHERE ANTERIOR.PKEMP = "
           "DESPES.PKEMPA AND ANTERIOR.TPEM = 'RD')) AND DESPES.DATAE BETWEEN :INICIO AND :FIM" +
           entidade + " ORDER BY DESPES.DATAE, DESPES.PKEMP";
}

void HistoricosEmpenho::escreve(ContextoCadastros& ctx, db::Dataset& registro)
{
    try {
        escreveEmpenho(ctx, registro);
    } catch (const std::exception&) {
        ctx.erroNoMemo("ERRO: MÓDULO CONTAS- EMPENHO - " + campo::texto(registro, "NEMPG") + "/" +
                       campo::texto(registro, "TPEM") + "->ERRO: HISTÓRICO INVÁLIDO -> " +
                       PrimeirosCaracteres(campo::texto(registro, "PRODU"), 100));
    }
}

void HistoricosEmpenho::escreveEmpenho(ContextoCadastros& ctx, db::Dataset& registro)
{
    const std::string tpem = campo::texto(registro, "TPEM");
    const std::string nempg = campo::texto(registro, "NEMPG");
    const auto data = campo::data(registro, "DT_INSERIR");
    cad::IXMLHistoricoEmpenho_t item = ctx.lista()->GetHistoricoEmpenho()->Add();

    cad::IXMLNumeroEmpenho_t_gen numero = item->GetNumeroEmpenho();
    numero->SetNumero(DEVOLVE_NUMERO_EMPENHO(ctx.dm, ctx.execucao, tpem, nempg, data));
    // DEVOLVE_NUMERO_EMPENHO throws by itself only for repeated numbers, so the other types are
    // stopped here before data is dereferenced.
    if (!data) throw std::invalid_argument("Empenho " + nempg + "/" + tpem + " sem data.");
    numero->SetAno(data->year());
    item->SetUnidadeOrcamentaria(unidade(ctx, registro, true));
    item->SetUnidadeExecutora(unidade(ctx, registro, false));
    if (!campo::aparado(registro, "CONTRATO").empty()) contrato(ctx, registro, item);

    const std::string produ = PrimeirosCaracteres(campo::texto(registro, "PRODU"), 1000);
    item->SetHistorico(SemAcentos(semControles(produ)));
    if (ContaCaracteres(SemAcentos(produ)) < 10)
        ctx.erroNoMemo("ERRO: MÓDULO CONTAS- EMPENHO - " + empenho(registro) +
                       "->ERRO: HISTÓRICO DO EMPENHO DEVE POSSUIR MAIS DE 10 CARACTERES -> " +
                       SemAcentos(campo::texto(registro, "PRODU"), 100));
    item->SetOperacaoCadastro(ctx.operacao(registro));
}

int HistoricosEmpenho::unidade(ContextoCadastros& ctx, db::Dataset& registro, bool orcamentaria)
{
    // A code stored on the commitment wins; none, blank or 0 is looked up through the unit.
    const std::string guardado = campo::aparado(registro, orcamentaria ? "UO_AUDESP" : "UE_AUDESP");
    if (!guardado.empty() && StrToInt(guardado) != 0) return StrToInt(guardado);

    const std::string chave = orcamentaria ? Trim(campo::texto(registro, "PODER") + campo::texto(registro, "ORGAO"))
                                           : campo::aparado(registro, "CODLO");
    // insert yields true only the first time a key is seen, which gives at most one message box
    // per unit; the UO or UE prefix keeps equal keys of the two kinds apart. The memo line below
    // is still written for each commitment.
    const bool avisa = avisadas_.insert((orcamentaria ? "UO " : "UE ") + chave).second;
    const auto codigo = orcamentaria ? RETORNA_UO(ctx.dm, chave, avisa) : RETORNA_UE(ctx.dm, chave, avisa);
    if (codigo) return *codigo;
    ctx.erroNoMemo("ERRO: MÓDULO CONTAS- EMPENHO - " + empenho(registro) +
                   "->ERRO: " + (orcamentaria ? "UNIDADE ORÇAMENTÁRIA " : "UNIDADE EXECUTORA ") + chave +
                   " SEM CÓDIGO AUDESP NA CONFIGURAÇÃO INICIAL!");
    // The caller writes this 0 as the unit's code, so the remaining fields of the record are still
    // filled in.
    return 0;
}

void HistoricosEmpenho::escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha)
{
    try {
        cad::IXMLHistoricoEmpenho_t item = ctx.lista()->GetHistoricoEmpenho()->Add();
        cad::IXMLNumeroEmpenho_t_gen numero = item->GetNumeroEmpenho();
        numero->SetNumero(campo::texto(linha, "NUMERO"));
        numero->SetAno(campo::inteiro(linha, "ANO"));
        item->SetUnidadeOrcamentaria(campo::inteiro(linha, "UO"));
        item->SetUnidadeExecutora(campo::inteiro(linha, "UE"));
        // GetNumeroContrato is called only when there is a value to set, so a row without contract
        // data leaves that part untouched; number and year are handled independently.
        if (!campo::aparado(linha, "NUMEROCONTRATO").empty())
            item->GetNumeroContrato()->SetNumero(campo::texto(linha, "NUMEROCONTRATO"));
        if (!campo::aparado(linha, "ANOCONTRATO").empty())
            item->GetNumeroContrato()->SetAno(campo::inteiro(linha, "ANOCONTRATO"));
        item->SetHistorico(campo::texto(linha, "HISTORICO"));
        item->SetOperacaoCadastro(campo::texto(linha, "OPERACAO"));
    } catch (const std::exception&) {
        ctx.erroNoMemo("ERRO: MÓDULO CONTAS- EMPENHO - " + campo::texto(linha, "NUMERO") + "/" +
                       campo::texto(linha, "ANO") + "->ERRO: HISTÓRICO INVÁLIDO -> " +
                       PrimeirosCaracteres(campo::texto(linha, "HISTORICO"), 100));
    }
}

}  // namespace audesp
