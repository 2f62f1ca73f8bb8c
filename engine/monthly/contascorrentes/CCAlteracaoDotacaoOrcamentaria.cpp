// Type 8, AlteracaoDotacaoOrcamentaria: the changes of budget appropriations, each by its budget
// classification and the municipal act that authorised it (number, kind and publication date).

#include <array>

#include "common/Texto.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DotacaoContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

namespace {

const std::string PrefixoErro = "(8)ALTERAÇÃODOTAÇÃOORÇAMENTÁRIA - ERRO: ";

// Without the application-code switch the balance query gives these accounts "000000" in place of
// their joined code. The array size has to match the list: a larger size would leave empty entries
// that end up in the SQL list.
constexpr std::array<std::string_view, 21> ContasSemVinculo = {
    "522120100", "522120201", "522120202", "522120203", "522120301", "522120302", "522120303",
    "522130100", "522130200", "522130300", "522130400", "522130500", "522130600", "522130700",
    "522130900", "522190101", "522190109", "522190201", "522190209", "522190400", "522139900"};

// The budget-change type expressed as hooks on the common appropriation type: monta describes the
// queries, conversions and elements of a sheet, mensagens its consistency lines, and
// converteDaDotacao and emiteElemento handle the fields that a plain rule cannot.
class AlteracaoDotacaoOrcamentaria : public TipoDotacao {
public:
    // montaFolhas is called in this constructor and not in the base one, because virtual calls
    // made while the base is being constructed do not reach the overrides below.
    AlteracaoDotacaoOrcamentaria() : TipoDotacao(ContasSemVinculo, PrefixoErro) { montaFolhas(); }

    // The act: its number in aux:Numero, then its kind in the attribute Tipo.
    void emiteElemento(ConstrutorContaCorrente&, std::string_view, IXMLNode ato,
                       const LeituraSequencial& linha) const override
    {
        // Both parts of the act are written on the one node, although the element list names only
        // NUMEROATO for it. A missing number or kind was already replaced by zeros in defineAto.
        ato->ChildNode("aux:Numero")->SetText(linha.texto("NUMEROATO"));
        ato->SetAttribute("Tipo", linha.texto("TIPOATO"));
    }

private:
    void converteDaDotacao(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                           RegistroContaCorrente& registro) const override
    {
        // Any destination other than CODIGOAPLICACAO is treated as a field of the act, so a new
        // hook conversion handled here needs its own branch before the else.
        if (c.destino == "CODIGOAPLICACAO")
            defineCodigoAplicacao(b, movimento.texto("CODIGOAPLICACAO"), registro);
        else
            defineAto(b, c, movimento, registro);
    }

    // The code the movement query joined from the group and its unfolding: "999999" and "000000" mean
    // no code; any other is checked by its first three characters and the three after them.
    static void defineCodigoAplicacao(ConstrutorContaCorrente& b, const std::string& codigo,
                                      RegistroContaCorrente& registro)
    {
        const std::string aparado = Trim(codigo);
        // Returning here leaves CODIGOAPLICACAO undefined in the record. "000000" is also what the
        // balance query yields when both group and unfolding are null, so such postings end here
        // without an error.
        if (aparado == "999999" || aparado == "000000") return;
        // The parts are cut from the untrimmed text, so their positions are those of the query's
        // joined value: "110005" gives group "110" and unfolding "005".
        const std::string grupo = codigo.substr(0, 3);
        // The size test is needed because substr throws when its start lies beyond the end, as it
        // would for a code shorter than three characters.
        const std::string desdobro = codigo.size() > 3 ? codigo.substr(3, 3) : std::string();
        // The two checks are independent and neither ends the method: a rejected code marks the
        // error and is still stored below.
        if (!b.confereGrupoVinculo(grupo, PrefixoErro)) b.marcaErro();
        if (!b.confereDesdobro(grupo, desdobro, PrefixoErro)) b.marcaErro();
        // Group "001" is replaced only after the checks, which therefore see the code as posted:
        // "001000" is checked as "001" and "000", then stored as "1100000".
        registro.define("CODIGOAPLICACAO", grupo == "001" ? std::string("1100000") : codigo);
    }

    // The act's number and kind, trimmed; a missing one is reported and stored as "0000000000" and "0".
    static void defineAto(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                          RegistroContaCorrente& registro)
    {
        // Trimming first makes a value of blanks alone count as missing.
        const std::string valor = Trim(movimento.texto(c.origem));
        if (!valor.empty()) {
            registro.define(c.destino, valor);
            return;
        }
        b.memo(LinhaCampoVazio(PrefixoErro, c.origem));
        b.marcaErro();
        // The placeholder keeps the record complete after the error is marked. The choice goes by
        // destination, so anything but NUMEROATO receives "0".
        registro.define(c.destino, std::string(c.destino == "NUMEROATO" ? "0000000000" : "0"));
    }

    // Fills the descriptor of one variant. `vinculo` brings the application code into the checks,
    // the detail grouping and the balance query for every account; `conversao` changes only how
    // the balance query takes the category. Texts composed here go through folha.guarda, while
    // literals are assigned directly.
    void monta(FolhaMontada& folha, bool vinculo, bool conversao) override
    {
        DescritorContaCorrente& d = folha.descritor;
        d.tipo = 8;
        d.selecaoVerificacao = folha.guarda(
            SelecaoVerificacaoDaDespesa("CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMEROATO, CONDIA_TCE.TIPOATO, "));
        d.obrigatorias = ObrigatoriasDaDespesa(
            vinculo ? VinculoVerificado::SoLinhas : VinculoVerificado::Nao,
            {{"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data da Alteração (DATA_XML) não pode ser vazio"},
             {"NUMEROATO", "CONDIA_TCE.NUMEROATO", "**Campo Numero do Ato (NUMEROATO) não pode ser vazio"},
             {"TIPOATO", "CONDIA_TCE.TIPOATO", "**Campo Tipo do Ato (TIPOATO) não pode ser vazio"}});
        d.ordemVerificacao = "1";
        d.tagVerificacao = "ERRO TAG: (8)ALTERACAODOTACAOORCAMENTARIA";
        d.juncoesVerificacao = JuncoesUnidades;
        d.juncoes = JuncoesEntidadeOrcamentaria;

        // The check of zero balances takes the category by its first nine characters in every variant.
        d.selecaoDetalhamento = folha.guarda(
            "{UG} AS UG, CONDIA_TCE.BALCO, " AUDESP_ENTIDADE_ORCAMENTARIA ", " AUDESP_CLASSIFICACAO_FUNCIONAL
            ", SUBSTRING(CONDIA_TCE.CDCATEC FROM 1 FOR 9) AS CATEC, CONDIA_TCE.FONGRUPO, " +
            std::string(vinculo ? AUDESP_VINCULO_OU_ZEROS ", " : "") +
            "CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMEROATO, CONDIA_TCE.TIPOATO");
        // The number must equal the count of columns selected above, since the grouping is by
        // position. There are 14 without the application code, and its group and code make 16; a
        // column added to the selection needs this number raised.
        d.agrupamentoDetalhamento = folha.guarda(Posicoes(vinculo ? 16 : 14));
        d.tagDetalhamento = "ERRO TAG: (8)ALTERACAODOTACAOORCAMENTARIA ";
        // The act's kind is grouped on but not printed, so two lines that differ only in TIPOATO
        // show the same details apart from the balance.
        d.linhaDetalhamento = folha.guarda(
            std::string(
                "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; ORGAO: {ORGAO}; UO: {UO}; UE: {UE}; FUNÇÃO: "
                "{FUNCAO}; SUBFUNÇÃO: {SUBFUNCAO}; PROGRAMA: {PROGRAMA}; PROJATIV: {PROJATIV}; CATEC: {CATEC}; "
                "FONTE: {FONGRUPO}") +
            (vinculo ? "; VINCULO: {VINGRUPO}.{VINCODIGO}" : "") +
            "; NUMERO ATO: {NUMEROATO}; DATA: {DATA_XML} == SALDO: {SALDO}");

        // The application code joined in the query; without the switch the listed accounts get "000000".
        const std::string juntado = "COALESCE(CONDIA_TCE.VINGRUPO, '000')||COALESCE(CONDIA_TCE.VINCODIGO_DET, '000')";
        // A null half becomes "000", so group "110" without an unfolding gives "110000". In the
        // CASE both branches are cast to the same type, which keeps the column's length the same
        // for listed and other accounts.
        const std::string codigo = vinculo ? juntado + " AS CODIGOAPLICACAO"
                                           : "CASE WHEN CONDIA_TCE.BALCO IN (" + ListaSql(contasSemVinculo_) +
                                                 ") THEN CAST('000000' AS VARCHAR(13)) ELSE CAST(" + juntado +
                                                 " AS VARCHAR(13)) END AS CODIGOAPLICACAO";
        // With `conversao` the whole category is selected and grouped, so two categories that
        // share their first nine characters stay separate rows; otherwise they are summed into
        // one.
        d.selecaoSaldos = folha.guarda(
            std::string("{UG} AS UG, " AUDESP_ENTIDADE_ORCAMENTARIA ", " AUDESP_CLASSIFICACAO_FUNCIONAL ", ") +
            (conversao ? "CONDIA_TCE.CDCATEC AS CATEC, " : "SUBSTRING(CONDIA_TCE.CDCATEC FROM 1 FOR 9) AS CATEC, ") +
            "CONDIA_TCE.FONGRUPO, " + codigo +
            ", CONDIA_TCE.DATA_XML, CONDIA_TCE.NUMEROATO, CONDIA_TCE.TIPOATO, "
            "CONDIA_TCE.BALCO");
        // All fifteen selected columns are grouped, BALCO being the last. The application code is
        // always among them here, so the count does not depend on `vinculo`.
        d.agrupamentoSaldos = folha.guarda(Posicoes(15));
        // The key repeats the fifteen columns of the balance selection by their aliases and in the
        // same order; a column added there belongs here as well.
        d.chaveSaldoAnterior = "UG;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;PROJATIV;CATEC;FONGRUPO;CODIGOAPLICACAO;DATA_"
                               "XML;NUMEROATO;TIPOATO;"
                               "BALCO";
        d.chavePorLinha = true;
        d.prefixoErro = PrefixoErro;
        AcrescentaConversoesOrcamentarias(folha, PrefixoErro, "FUNCAO", "SUBFUNCAO");
        // Each entry leads from a query column to a record field, often under another name, as
        // CATEC to CLASSIFICACAO. NUMEROATO and TIPOATO carry no message because defineAto writes
        // theirs.
        d.conversoes.insert(d.conversoes.end(), {{"CATEC", "CLASSIFICACAO", Regra::Gancho, "", false},
                                                 {"FONGRUPO", "FONTERECURSOS", Regra::ZerosAEsquerda,
                                                  folha.guarda(LinhaCampoVazio(PrefixoErro, "FONGRUPO")), true},
                                                 {"CODIGOAPLICACAO", "CODIGOAPLICACAO", Regra::Gancho, "", false},
                                                 {"DATA_XML", "DATAPUBLICACAOATO", Regra::Data,
                                                  folha.guarda(LinhaCampoVazio(PrefixoErro, "DATA_XML")), true},
                                                 {"NUMEROATO", "NUMEROATO", Regra::Gancho, "", false},
                                                 {"TIPOATO", "TIPOATO", Regra::Gancho, "", false}});
        d.mensagemGravacao = "ALTERACAODOTACAOORCAMENTARIA(8): ERRO AO GRAVAR A TABELA DE ALTERAÇÃO DE DOTAÇÃO "
                             "(ADP_CCR_ALTERACAODOTACAO)!";
        // This assignment replaces the whole list, so it has to come before the insertion of the
        // type's own elements.
        d.elementos = ElementosOrcamentarios();
        d.elementos.insert(d.elementos.end(), {{"ClassificacaoEconomicaDespesa", "CLASSIFICACAO", FormaElemento::Texto},
                                               {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                                               {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                                               {"Ato", "NUMEROATO", FormaElemento::Gancho},
                                               {"DataPublicacaoAto", "DATAPUBLICACAOATO", FormaElemento::Texto}});
    }

    // The change as the consistency lines name it: a listed account without VINC_AUDESP leaves out
    // its application code (and its inversion line the amount); the line of the month stored before
    // names the act otherwise. The match with the month stored before takes the entity, so a row of
    // another entity with the same details is never taken for this one's.
    void mensagens(FolhaMontada& folha, bool listada) override
    {
        // These placeholders are record fields after conversion (CLASSIFICACAO, FONTERECURSOS),
        // unlike the detail line in monta, which uses the query's columns (CATEC, FONGRUPO).
        const std::string inicio = "{ORGAO}, UO: {UO}, UE: {UE}, FUNÇÃO: {FUNCAO}, SUBFUNÇÃO: {SUBFUNCAO}, PROGRAMA: "
                                   "{PROGRAMA}, AÇÃO: {ACAO}, CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE DE RECURSO: "
                                   "{FONTERECURSOS}, ";
        const std::string fim = "CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}";
        const std::string alteracao = inicio +
                                      "DATA PUBL.: {DATAPUBLICACAOATO}, NUMERO DO ATO: {NUMEROATO}, TIPO DO ATO: "
                                      "{TIPOATO}, " +
                                      (listada ? "" : "CODIGO APLICAÇÃO: {CODIGOAPLICACAO}, ") + fim;
        // For an account that is not listed this text omits the act's number and kind, though the
        // key below compares them, so differences of two acts published on the same date can read
        // alike but for their amounts.
        const std::string anterior =
            listada
                ? inicio + "DATA PUBL.: {DATAPUBLICACAOATO}, NUMERO DO ATO.: {NUMEROATO}, TIPO DO ATO.: {TIPOATO}, " +
                      fim
                : inicio + "CODIGO APLICAÇÃO: {CODIGOAPLICACAO}, DATA PUBL.: {DATAPUBLICACAOATO}, " + fim;
        DescritorContaCorrente& d = folha.descritor;
        d.mensagemNaturezaInvertida =
            folha.guarda("ALTERACAODOTACAOORCAMENTARIA(8): DOTAÇÃO >= ORGÃO: " + alteracao +
                         (listada ? " COM SALDO FINAL INVERTIDO EM RELAÇÃO A SUA NATUREZA!"
                                  : " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!"));
        d.mensagemDiferenca =
            folha.guarda("ALTERACAODOTACAOORCAMENTARIA(8): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO "
                         "SALDO DO DIÁRIO ({SALDOINICIAL}) PARA A DOTAÇÃO >= ORGÃO: " +
                         anterior + "!");
        d.mensagemNaoEncontrado = folha.guarda("ALTERACAODOTACAOORCAMENTARIA(8): DOTAÇÃO >= ORGÃO: " + alteracao +
                                               " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!");
        // For a listed account the application code stays out of the key, so its row is matched
        // with the month before whatever code either one holds. For other accounts a changed code
        // means no match.
        d.chaveMesAnterior =
            folha.guarda(std::string("EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;"
                                     "PROGRAMA;ACAO;CLASSIFICACAO;FONTERECURSOS;") +
                         (listada ? "" : "CODIGOAPLICACAO;") + "DATAPUBLICACAOATO;NUMEROATO;TIPOATO");
    }
};

}  // namespace

const DescritorContaCorrente& DescritorAlteracaoDotacaoOrcamentaria()
{
    // Built on the first call and kept until the program ends, so the sheets are composed once and
    // the returned reference stays valid for callers that hold it.
    static const AlteracaoDotacaoOrcamentaria tipo;
    return tipo.folha(false, false);
}

}  // namespace audesp::contascorrentes
