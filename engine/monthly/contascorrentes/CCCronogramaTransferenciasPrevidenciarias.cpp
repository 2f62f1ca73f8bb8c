// Type 34, CronogramaTransferenciasPrevidenciarias: the schedule of pension transfers, by granting and
// receiving body, funding source, contribution code, month and exercise of competence, and by resource
// link when the client details by it (UsaVinculoAudesp: ContextoContaCorrente::VincAudesp).

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

// Describes type 34 as data: two DescritorContaCorrente sheets hold the selections, keys,
// conversions, messages and output elements, and one hook class does what the tables cannot
// express. comVinculo builds the full sheet; semVinculo copies it and replaces the parts that
// depend on the resource link. The public function hands out the full sheet, whose hook variante
// answers with the other one when the context's VincAudesp is off. Column names tie the parts
// together: the aliases of the selection feed the conversions, and the columns these fill reappear
// in the month key, the messages and the elements.
constexpr std::string_view Prefixo = "(34)CRONOGRAMATRANSFPREV  - ERRO: ";

// A macro because adjacent literals are joined at compile time, which a string_view such as
// Prefixo does not allow; the argument must therefore be a string literal. The prefix is written
// out in both places, so a change to one has to be made in the other.
#define CAMPO_VAZIO(campo) "(34)CRONOGRAMATRANSFPREV  - ERRO: CAMPO \"" campo "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!"

const DescritorContaCorrente& folhaSemVinculo();

class GanchosCronogramaPrevidenciario : public GanchosContaCorrente {
public:
    explicit GanchosCronogramaPrevidenciario(bool vinculo) : vinculo_(vinculo) {}

    // The registered sheet details by resource link; a client who does not gets the other one.
    const DescritorContaCorrente* variante(const ContextoContaCorrente& ctx, const TdmMensais&) const override
    {
        // The sheet returned here carries the instance with vinculo_ false, for which this
        // expression is always nullptr, so the redirection ends after one step.
        return vinculo_ && !ctx.VincAudesp ? &folhaSemVinculo() : nullptr;
    }

    bool converteLinha(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        // The sheet without link does not select the link columns in its balances, so deriving the
        // application code there would read columns its rows do not have.
        if (vinculo_) DefineCodigoAplicacao(b, movimento, registro, VinculoOpcional(Prefixo));
        // The contribution code is kept as the diary writes it; the item carries it as a number.
        ConverteColuna(b, movimento, registro, {"CODCONTRIBUICAO", "CODIGOCONTRIBUICAO", Regra::Texto}, Prefixo);
        // Only the success of the parse matters; the number is not used again. "04" passes and the
        // record keeps its text, "4A" fails, and a code that is empty after trimming is not tested
        // here.
        std::int64_t contribuicao = 0;
        const std::string codigo = Trim(movimento.texto("CODCONTRIBUICAO"));
        if (!codigo.empty() && !TryStrToInt64(codigo, contribuicao)) {
            // Has to come after the conversion above, whose value it replaces with a null. The
            // remaining columns are still filled and the method still returns true.
            registro.define("CODIGOCONTRIBUICAO", db::Value{});
            b.descarta(std::string(Prefixo) + "CAMPO \"CODCONTRIBUICAO\" DO DIÁRIO COM VALOR INVÁLIDO (" + codigo +
                       ")");
        }
        registro.define("EXERCICIOCOMPETENCIA", movimento.texto("EXERC_COMPET"));
        // The month of competence gets a column name of its own because the month key also holds a
        // MES, and the two stand side by side in it.
        ConverteColuna(b, movimento, registro, {"MES", "MESCROTRANPREV", Regra::Inteiro}, Prefixo);
        return true;
    }

private:
    bool vinculo_;
};

// The sheets store the addresses of these two objects, so they need static lifetime. They differ
// only in the flag and hold no state of a run.
const GanchosCronogramaPrevidenciario ComVinculo(true);
const GanchosCronogramaPrevidenciario SemVinculo(false);

// The competence is "01" for an entry of another exercise's document, "00" otherwise (no year
// included). The rows are grouped by the competence, not by the document's year: two years of one
// competence are one row. The client record of the row's database is joined for the exercise (CADCLI
// holds one row per database).
#define COLUNAS_DO_CRONOGRAMA                                                                                          \
    "CONDIA_TCE.FONGRUPO, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.MES, "                      \
    "COALESCE(CONDIA_TCE.CODCONTRIBUICAO, '04') AS CODCONTRIBUICAO, CASE WHEN CONDIA_TCE.ANO_DOC <> "                  \
    "CADCLI.MEXER THEN '01' ELSE '00' END AS EXERC_COMPET, CONDIA_TCE.BALCO"
// FONTE is a literal placed directly before {FONTERECURSOS}, so it must end with the label of the
// funding source. The full sheet puts the application code in front of that label; the other sheet
// passes the label alone.
#define DESCRICAO_DO_CRONOGRAMA(FONTE)                                                                                 \
    "CRONOGRAMA TRANSF. PREV. >= ORGÃO CONCESSOR: {ORGAOCONCESSOR}, ORGÃO RECEBEDOR: {ORGAORECEBEDOR}, " FONTE         \
    "{FONTERECURSOS}, MÊS REF.: {MESCROTRANPREV}, EXERCICIO COMPETENCIA : {EXERCICIOCOMPETENCIA}, CONTA "             \
    "CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}"
// Expands to four designated initializers without a final comma, so it fits only inside a braced
// DescritorContaCorrente, at the place where these members are declared. Just three of the texts
// vary with FONTE; mensagemGravacao is the same for both sheets.
#define MENSAGENS_DO_CRONOGRAMA(FONTE)                                                                                 \
    .mensagemNaturezaInvertida = "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): " DESCRICAO_DO_CRONOGRAMA(              \
        FONTE) " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!",                                \
    .mensagemDiferenca = "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) "  \
                         "DIFERENTE DO SALDO DO DIÁRIO ({SALDOINICIAL}) PARA O " DESCRICAO_DO_CRONOGRAMA(FONTE) "!",   \
    .mensagemNaoEncontrado = "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): " DESCRICAO_DO_CRONOGRAMA(                  \
        FONTE) " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",                                      \
    .mensagemGravacao = "CRONOGRAMATRANSFERENCIASPREVIDENCIARIAS(34): ERRO AO GRAVAR A TABELA DE CRONOGRAMA DE "       \
                        "TRANSF. PREVID.(ADP_CCR_CROTRANPREV)!"

// The sheet without resource link differs from this one in its columns, keys, lines and hooks.
DescritorContaCorrente comVinculo()
{
    // The balances are grouped by position: UG, VINGRUPO and VINCODIGO plus the seven shared
    // columns make 1 to 10, and chaveSaldoAnterior names the same ten. A column added to the
    // selection must enter all three. A null CODCONTRIBUICAO counts as '04', and a null ANO_DOC
    // makes the comparison with MEXER unknown, which gives '00'. The join to CADCLI uses IS NOT
    // DISTINCT FROM so that a row with a null DB still matches a client record with a null DB.
    return {
        .tipo = 34,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, "
                              "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "
                              "CONDIA_TCE.MES, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                AUDESP_OBRIGATORIAS_ORGAOS_E_VINCULO_NAO_EXIGIDO,
                {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"},
                {"MES", "CONDIA_TCE.MES", "**Campo Mês de Referência (MES) não pode ser vazio"},
                {"ANO_DOC", "CONDIA_TCE.ANO_DOC", "**Campo Ano de Referência (ANO_DOC) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (34)CRONOGRAMATRANSFERENCIAPREVIDENCIARIA",
        .juncoes = "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                   "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG "
                   "INNER JOIN CADCLI ON CADCLI.DB IS NOT DISTINCT FROM CONDIA_TCE.DB ",
        // No check of details on accounts with zero balance.
        .selecaoSaldos = "{UG} AS UG, COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, "
                         "COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS VINCODIGO, " COLUNAS_DO_CRONOGRAMA,
        .agrupamentoSaldos = "1,2,3,4,5,6,7,8,9,10",
        .chaveSaldoAnterior =
            "UG;VINGRUPO;VINCODIGO;FONGRUPO;ORGAOCONCESSOR;ORGAORECEBEDOR;MES;CODCONTRIBUICAO;EXERC_COMPET;BALCO",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAOCONCESSOR;ORGAORECEBEDOR;FONTERECURSOS;"
                            "CODIGOAPLICACAO;MESCROTRANPREV;CODIGOCONTRIBUICAO;EXERCICIOCOMPETENCIA",
        .chavePorLinha = true,
        .pergunta = PerguntaCancelar::EntreAsConsultas,
        .cancelamento = CancelamentoNoLaco::PerguntaPorLinha,
        .prefixoErro = Prefixo,
        .conversoes =
            {
                {"ORGAOCONCESSOR", "ORGAOCONCESSOR", Regra::Inteiro, CAMPO_VAZIO("ORGAOCONCESSOR"), true},
                {"ORGAORECEBEDOR", "ORGAORECEBEDOR", Regra::Inteiro, CAMPO_VAZIO("ORGAORECEBEDOR"), true},
                {"FONGRUPO", "FONTERECURSOS", Regra::InteiroDoisDigitos, CAMPO_VAZIO("FONGRUPO"), true},
            },
        MENSAGENS_DO_CRONOGRAMA("CÓDIGO DE APLICAÇÃO: {CODIGOAPLICACAO}, FONTE DE RECURSO: "),
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"OrgaoConcessor", "ORGAOCONCESSOR", FormaElemento::Inteiro},
                {"OrgaoRecebedor", "ORGAORECEBEDOR", FormaElemento::Inteiro},
                {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                {"CodigoContribuicao", "CODIGOCONTRIBUICAO", FormaElemento::Inteiro},
                {"ExercicioCompetencia", "EXERCICIOCOMPETENCIA", FormaElemento::Texto},
                {"Mes", "MESCROTRANPREV", FormaElemento::Inteiro},
            },
        .ganchos = &ComVinculo,
    };
}

DescritorContaCorrente semVinculo()
{
    DescritorContaCorrente d = comVinculo();
    // Drops the entries at positions 2 and 3, as the end of the range is exclusive. The positions
    // count from the front of the list in comVinculo, which a macro opens, so adding or moving an
    // entry among the first four changes what is removed.
    d.obrigatorias.erase(d.obrigatorias.begin() + 2, d.obrigatorias.begin() + 4);
    d.selecaoSaldos = "{UG} AS UG, " COLUNAS_DO_CRONOGRAMA;
    // Without the two link columns the selection is UG plus the seven shared ones, hence eight
    // positions and eight names in the key below.
    d.agrupamentoSaldos = "1,2,3,4,5,6,7,8";
    d.chaveSaldoAnterior = "UG;FONGRUPO;ORGAOCONCESSOR;ORGAORECEBEDOR;MES;CODCONTRIBUICAO;EXERC_COMPET;BALCO";
    d.chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAOCONCESSOR;ORGAORECEBEDOR;FONTERECURSOS;"
                         "MESCROTRANPREV;CODIGOCONTRIBUICAO;EXERCICIOCOMPETENCIA";
    // A scratch descriptor that exists only to expand the message macro with the shorter label;
    // the three texts that differ are copied from it and the rest is discarded.
    const DescritorContaCorrente mensagens{MENSAGENS_DO_CRONOGRAMA("FONTE DE RECURSO: ")};
    d.mensagemNaturezaInvertida = mensagens.mensagemNaturezaInvertida;
    d.mensagemDiferenca = mensagens.mensagemDiferenca;
    d.mensagemNaoEncontrado = mensagens.mensagemNaoEncontrado;
    // The copy still points to ComVinculo; left so, its rows would go through the application code
    // conversion.
    d.ganchos = &SemVinculo;
    return d;
}

const DescritorContaCorrente& folhaSemVinculo()
{
    // Built at the first call and kept for the rest of the program, so the reference given to
    // variante's caller stays valid.
    static const DescritorContaCorrente sem = semVinculo();
    return sem;
}

}  // namespace

const DescritorContaCorrente& DescritorCronogramaTransferenciasPrevidenciarias()
{
    static const DescritorContaCorrente descritor = comVinculo();
    return descritor;
}

#undef CAMPO_VAZIO
#undef COLUNAS_DO_CRONOGRAMA
#undef DESCRICAO_DO_CRONOGRAMA
#undef MENSAGENS_DO_CRONOGRAMA

}  // namespace audesp::contascorrentes
