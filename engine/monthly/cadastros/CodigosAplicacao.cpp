/*
 * Writes the application codes of the resource links, from the entity's own records and from rows
 * loaded for the consolidated package. The query picks the links and already replaces their code
 * with the court's detail code. Each record is then validated, written under one of two element
 * pairs according to its group, and, in the consolidated package, struck from the loaded rows.
 * That removal must come before the loaded rows are written, or the same code could appear twice.
 */
#include "monthly/cadastros/CodigosAplicacao.h"

#include <optional>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/ContextoCadastros.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;

// The court's detail code of the link: its own, else the suite's for the pair.
const char* const Detalhe =
    "COALESCE(A.DETALHA_AUDESP, (SELECT FIRST 1 P.DETALHA_AUDESP FROM AUDESP_VINCULO_DETALHE(A.VINGRUPO, "
    "A.VINCODIGO) P))";

// Throws ErroConversao when the group is not a number.
bool grupoFundeb(const std::string& grupo)
{
    const int n = StrToInt(Trim(grupo));
    // Both ends count: 264 and 269 take the FUNDEB elements, 263 and 270 the ordinary ones.
    return n >= 264 && n <= 269;
}

// Unlike grupoFundeb, text that is not a number does not throw. It gives an empty optional, which
// equals no number, so such a loaded row never matches and stays.
std::optional<std::int64_t> numero(const std::string& texto)
{
    std::int64_t n = 0;
    if (!TryStrToInt64(Trim(texto), n)) return std::nullopt;
    return n;
}

// Drops the first loaded code equal, as numbers, to the pair the entity wrote.
void descartaCarregado(db::Dataset& carregados, std::int64_t fixo, std::int64_t variavel)
{
    for (carregados.first(); !carregados.eof(); carregados.next()) {
        // Compared as numbers so that padding does not matter: "0000" matches 0 and "01" matches
        // "1".
        if (numero(carregados.field("FIXO").asText()) == fixo &&
            numero(carregados.field("VARIAVEL").asText()) == variavel) {
            carregados.remove();
            // Leaves at once, so one call removes a single row and the loop does not go on over a
            // changed dataset.
            return;
        }
    }
}

}  // namespace

std::string CodigosAplicacao::consulta(ContextoCadastros& ctx, db::Params& params)
{
    // The result column VINCODIGO carries the detail code, not the link's own code: a link 100/005
    // with detail 12 is read as 12. The sort and the exclusions below use A.VINCODIGO, the link's
    // own code.
    const std::string colunas =
        std::string("SELECT A.VINGRUPO, ") + Detalhe + " VINCODIGO, A.VINCODIGONOME, A.TIPOREENVIO FROM VINCODIGO A";
    const std::string ordem = " ORDER BY A.VINGRUPO, A.VINCODIGO";
    // The resend goes by the mark alone; the first-use test, the zero-detail test and the excluded
    // pairs belong to the normal document.
    if (ctx.reenvio) {
        ctx.parametroReenvio(params);
        return colunas + " WHERE TRIM(A.REENVIO) = :REENVIO" + ordem;
    }
    // A link first used on 10 February and again in March enters in February, since its earliest
    // date lies outside March. A link whose detail code is zero or null drops out, because a null
    // comparison is not true in SQL.
    ctx.parametrosDoPeriodo(params);
    // The first use of each link by the entity, from one pass over the diary.
    return colunas +
           " INNER JOIN (SELECT CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, MIN(CONDIA_TCE.DATAE) PRIMEIRO FROM "
           "CONDIA_TCE WHERE CONDIA_TCE.VINGRUPO IS NOT NULL" +
           ctx.filtroEntidade("CONDIA_TCE.UG", params) +
           " GROUP BY CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO) USO ON USO.VINGRUPO = A.VINGRUPO AND USO.VINCODIGO = "
           "A.VINCODIGO WHERE USO.PRIMEIRO BETWEEN :INICIO AND :FIM AND CAST(" +
           Detalhe +
           " AS INTEGER) <> 0 AND NOT ((A.VINGRUPO = '001' AND A.VINCODIGO = '001') OR (A.VINGRUPO = '260' AND "
           "A.VINCODIGO IN ('701', '702')) OR (A.VINGRUPO IN ('261', '262', '263', '271', '272', '273', '274') AND "
           "A.VINCODIGO IN ('001', '002')))" +
           ordem;
}

void CodigosAplicacao::escreve(ContextoCadastros& ctx, db::Dataset& registro)
{
    TdmMensais& dm = ctx.dm;
    const std::string grupo = campo::texto(registro, "VINGRUPO");
    const std::string codigo = campo::texto(registro, "VINCODIGO");
    // Both checks run before the result is tested, so a link that fails the first still goes
    // through the second. A refused link adds no item and puts the kind in error, but the
    // following records go on.
    const bool grupoValido = dm.VERIFICA_CODIGO_APLICACAO(
        grupo, "ERRO: MÓDULO CONTAS - CÓDIGO DE APLICAÇÃO INVÁLIDO UTILIZADO EM UMA DAS OPÇÕES "
               "RECEITA/DESPESA/CONTA CORRENTE");
    const bool desdobroValido = dm.VERIFICA_DESDOBRO_CODIGO_APLICACAO(
        grupo, codigo,
        "ERRO: MÓDULO CONTAS - O CÓDIGO DE APLICAÇÃO " + grupo + " NÃO PODE SER DESDOBRADO EM " + codigo +
            " POIS NÃO É PERMITIDO PELAS REGRAS AUDESP!");
    if (!grupoValido || !desdobroValido) {
        ctx.erro = true;
        return;
    }

    cad::IXMLCodigoAplicacao_t item = ctx.lista()->GetCodigoAplicacao()->Add();
    // Group 001 is written as the fixed pair 110/0000 whatever its detail code. Testing it first
    // also keeps it away from the numeric conversion in grupoFundeb.
    const bool geral = grupo == "001";
    if (geral) {
        item->SetCodigoAplicacaoFixo("110");
        item->SetCodigoAplicacaoVariavel("0000");
    } else if (grupoFundeb(grupo)) {
        item->SetCodigoAplicacaoFixoFUNDEB(grupo);
        item->SetCodigoAplicacaoVariavelFUNDEB(codigo);
    } else {
        item->SetCodigoAplicacaoFixo(grupo);
        item->SetCodigoAplicacaoVariavel(codigo);
    }
    // The pair must be the one just written, hence 110 and 0 for group 001. Here a code that is
    // not a number throws, which ends the document.
    if (ctx.execucao.conjunto)
        descartaCarregado(dm.CdsConjunto, geral ? 110 : StrToInt64(Trim(grupo)), geral ? 0 : StrToInt64(Trim(codigo)));

    const std::string nomeVinculo = SemAcentos(campo::texto(registro, "VINCODIGONOME"), 100);
    item->SetNomeCodigoAplicacao(nomeVinculo);
    // Four characters are reported, five pass. The item already holds the name and stays in the
    // document either way.
    if (ContaCaracteres(nomeVinculo) < 5) {
        const std::string vinculo = grupo + "-" + codigo + ":" + nomeVinculo;
        ctx.erroNoMemo("NOME DO VINCULO MUITO PEQUENO TEM QUE TER NO MÍNIMO 5 CARACTERES(" + vinculo + ")");
        ctx.erroNoMemo(
            " SOLUÇÃO: ENTRE NO \"CADASTROS AUXILIARES\" \"CODIGO DE APLICAÇÃO\" E ALTERE O NOME DO VINCULO (" +
            vinculo + ") INFORMANDO UM NOME MAIOR, CONTENDO MAIS DE 5 LETRAS!");
    }
    item->SetOperacaoCadastro(ctx.operacao(registro));
}

void CodigosAplicacao::escreveCarregado(ContextoCadastros& ctx, db::Dataset& linha)
{
    cad::IXMLCodigoAplicacao_t item = ctx.lista()->GetCodigoAplicacao()->Add();
    // VINGRUPO chooses the elements, while the values come from FIXO and VARIAVEL as stored. These
    // rows are not validated again, and their operation is read from the row instead of being
    // worked out by the context.
    if (grupoFundeb(campo::texto(linha, "VINGRUPO"))) {
        item->SetCodigoAplicacaoFixoFUNDEB(campo::texto(linha, "FIXO"));
        item->SetCodigoAplicacaoVariavelFUNDEB(campo::texto(linha, "VARIAVEL"));
    } else {
        item->SetCodigoAplicacaoFixo(campo::texto(linha, "FIXO"));
        item->SetCodigoAplicacaoVariavel(campo::texto(linha, "VARIAVEL"));
    }
    item->SetNomeCodigoAplicacao(campo::texto(linha, "NOME"));
    item->SetOperacaoCadastro(campo::texto(linha, "OPERACAO"));
}

}  // namespace audesp
