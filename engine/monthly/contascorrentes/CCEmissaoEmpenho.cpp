// Type 9, EmissaoEmpenho: the commitments issued, each by its budget classification, number, kinds,
// creditor, expense regime, bidding and issue date; after storing them, the commitments of the period
// must agree with the diary.

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// Initialized at run time and read by the constructor of EmissaoEmpenho, so the first call of
// DescritorEmissaoEmpenho must not come from the static initialization of another source file.
const std::string PrefixoErro = "(9)EMISSÃOEMPENHO - ERRO: ";

// The bidding codes of an expense without bidding.
bool semLicitacao(const std::string& licit) { return licit.empty() || licit == "5" || licit == "6" || licit == "9"; }

// Reading the text as a number drops its leading zeros: "007" gives "7" and "00" gives "0". Text
// that is no number, the empty one included, comes back unchanged.
std::string numeroSemZeros(const std::string& texto)
{
    std::int64_t numero = 0;
    return TryStrToInt64(Trim(texto), numero) ? std::to_string(numero) : texto;
}

// Holds the descriptor of the type and is also the hook object that the descriptor points to. The
// constructor assembles the descriptor in monta; afterwards the hooks work from its lists, where
// the conversions and elements marked Gancho lead to converteCampo and emiteElemento. The object
// must not be copied or moved, since the descriptor would still point to the first one.
class EmissaoEmpenho : public GanchosCredor {
public:
    EmissaoEmpenho() { monta(); }

    const DescritorContaCorrente& folha() const { return folha_.descritor; }

    // Chooses by the target column. The conversions monta marks as Gancho aim at CLASSIFICACAO,
    // CODIGOAPLICACAO and DESPESACOMLICITACAO, and the last falls into the final else. A new
    // Gancho conversion needs its own branch, or it would be treated as bidding.
    void converteCampo(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        if (c.destino == "CLASSIFICACAO")
            DefineCategoriaConferida(b, PrefixoErro, movimento, registro, true,
                                     "-EMPENHO->(" + movimento.texto("NDOC"));
        else if (c.destino == "CODIGOAPLICACAO")
            DefineCodigoAplicacao(b, movimento, registro, VinculoExigido(PrefixoErro));
        else
            defineLicitacao(b, movimento, registro);
    }

    // The check gets the context and no row; a false result marks the error here, without a memo
    // from this method.
    void aposGravacao(ConstrutorContaCorrente& b) const override
    {
        if (!ConfereDespesaEmpenhada(b.contexto())) b.marcaErro();
    }

    // Relies on defineLicitacao, which fills just one of the two bidding columns. With code "5"
    // DESPESASEMLICITACAO is "5" and DESPESACOMLICITACAO stays null, so DespesaComLicitacao is
    // left out. The paths compared are the outer elements, not the aux: children listed in monta,
    // and the test is for null, not for empty text.
    bool omiteElemento(ConstrutorContaCorrente&, std::string_view caminho,
                       const LeituraSequencial& linha) const override
    {
        if (caminho == "DespesaComLicitacao") return linha.nulo("DESPESACOMLICITACAO");
        if (caminho == "DespesaSemLicitacao") return linha.nulo("DESPESASEMLICITACAO");
        return false;
    }

    // The contract kind without leading zeros ("01" is 1, "99" stays 99); the agreement kind likewise,
    // but "00" for none.
    void emiteElemento(ConstrutorContaCorrente& b, std::string_view caminho, IXMLNode elemento,
                       const LeituraSequencial& linha) const override
    {
        // The creditor has to go to the base class by name; otherwise it would reach the last
        // branch and get the agreement kind as its text.
        if (caminho == "Credor") {
            GanchosCredor::emiteElemento(b, caminho, elemento, linha);
        } else if (caminho == "TipoContratacao") {
            elemento->SetText(numeroSemZeros(linha.texto("TIPOCONTRATO")));
        } else {
            const std::string convenio = numeroSemZeros(linha.texto("TIPOCONVENIO"));
            // "02" has become "2", while "00" has become "0" and gets its two digits back.
            elemento->SetText(convenio == "0" ? "00" : convenio);
        }
    }

private:
    // With bidding the bidding code and its number ("0/0000" when the posting has none); without it
    // (no code, or the codes 5, 6 and 9) the code alone, the empty text for none.
    static void defineLicitacao(ConstrutorContaCorrente& b, const LeituraSequencial& movimento,
                                RegistroContaCorrente& registro)
    {
        const std::string licit = movimento.texto("LICIT");
        // The trim serves the test alone; the record gets the code as the row holds it.
        if (semLicitacao(Trim(licit))) {
            registro.define("DESPESASEMLICITACAO", licit);
            return;
        }
        registro.define("DESPESACOMLICITACAO", licit);
        const std::string numero = movimento.texto("NUMLIC");
        if (!numero.empty()) {
            registro.define("NUMEROLICITACAO", numero);
            return;
        }
        // The placeholder keeps the record's number filled although the posting is in error, and
        // the memo and the error mark below make the gap known.
        registro.define("NUMEROLICITACAO", std::string("0/0000"));
        b.memo(LinhaCampoVazio(PrefixoErro, "NUMLIC"));
        b.marcaErro();
    }

    void monta();

    // Owns the descriptor. Texts put together at run time pass through its guarda before the
    // descriptor takes them; literals are assigned directly.
    FolhaMontada folha_;
};

void EmissaoEmpenho::monta()
{
    FolhaMontada& folha = folha_;
    DescritorContaCorrente& d = folha.descritor;
    d.tipo = 9;
    // The list ends in a comma because the helper continues it. NUMLIC_LICITADA is 'X' for
    // postings without bidding, so that their missing number is not taken for an error: code '5'
    // gives 'X', another code with a null NUMLIC gives null. A null LICIT also gives 'X', since
    // NOT IN is then unknown and ELSE applies.
    d.selecaoVerificacao = folha.guarda(SelecaoVerificacaoDaDespesa(
        "CONDIA_TCE.DATA_XML, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.LICIT, CONDIA_TCE.NUMLIC, CASE WHEN "
        "TRIM(CONDIA_TCE.LICIT) NOT IN ('', '5', '6', '9') THEN CONDIA_TCE.NUMLIC ELSE 'X' END AS NUMLIC_LICITADA, "
        "CONDIA_TCE.REGIMEDESPESA, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.TPEM_NDOC, "));
    d.obrigatorias = ObrigatoriasDaDespesa(
        VinculoVerificado::ComTeste,
        {{"DATA_XML", "CONDIA_TCE.DATA_XML", "**Campo Data de Emissão (DATA_XML) não pode ser vazio"},
         {"NDOC", "CONDIA_TCE.NDOC", "**Campo Número do Empenho (NDOC) não pode ser vazio"},
         {"ANO_DOC", "CONDIA_TCE.ANO_DOC", "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio"},
         {"LICIT", "CONDIA_TCE.LICIT", "**Campo Código da Licitação (LICIT) não pode ser vazio"},
         // A bidding posting without the bid's number (NUMLIC_LICITADA is then empty).
         {"NUMLIC_LICITADA",
          "(CONDIA_TCE.LICIT IS NOT NULL AND (CONDIA_TCE.LICIT <> '5' AND CONDIA_TCE.LICIT <> '6' AND CONDIA_TCE.LICIT "
          "<> '9' AND CONDIA_TCE.NUMLIC IS NULL ))",
          "**Campo Número da Licitação (NUMLIC) não pode ser vazio"},
         {"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
         {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT", "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"},
         {"REGIMEDESPESA", "CONDIA_TCE.REGIMEDESPESA", "**Campo Regime da Despesa (REGIMEDESPESA) não pode ser vazio"},
         {"TPEM_NDOC", "CONDIA_TCE.TPEM_NDOC", "**Campo Código do Tipo do Empenho (TPEM_NDOC) não pode ser vazio"}});
    d.ordemVerificacao = "1";
    d.tagVerificacao = "ERRO TAG: (9)EMISSAOEMPENHO";
    d.juncoesVerificacao = JuncoesUnidades;
    d.juncoes = JuncoesEntidadeOrcamentaria;

    // Gives 22 columns and a trailing comma, for the caller to go on with the list. The parameter
    // is the expression for column 6, the bid's number, and must yield the name NUMLIC. CFPRO
    // joins the classification, source and link codes into one text for the key; in SQL a null
    // part makes the whole of it null.
    const auto empenhoCom = [](const std::string& numlic) {
        return "{UG} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.TPEM_NDOC, CONDIA_TCE.LICIT, " + numlic +
               ", CONDIA_TCE.REGIMEDESPESA, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, "
               "CONDIA_TCE.CDFUNCAO||'.'||CONDIA_TCE.CDSUBFUNCAO||'.'||CONDIA_TCE.CDPROGRAMA||'.'||"
               "CONDIA_TCE.CDPROJATIV||'.'||CONDIA_TCE.CDCATEC||'.'||CONDIA_TCE.FONGRUPO||'.'||"
               "CONDIA_TCE.VINGRUPO||'.'||CONDIA_TCE.VINCODIGO_DET AS CFPRO, " AUDESP_ENTIDADE_ORCAMENTARIA
               ", " AUDESP_CLASSIFICACAO_FUNCIONAL ", CONDIA_TCE.CDCATEC AS CATEC, CONDIA_TCE.FONGRUPO, "
               "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.DATA_XML, ";
    };
    const std::string empenho = empenhoCom("CONDIA_TCE.NUMLIC");
    // The defaults put a null kind and its code for none into the same group.
    const char* const tipos =
        "COALESCE(CONDIA_TCE.CONVENIO_TIPO, '00') AS CONVENIO_TIPO, COALESCE(CONDIA_TCE.CONTRATO_TIPO, '99') AS "
        "CONTRATO_TIPO, CONDIA_TCE.BALCO";
    d.selecaoDetalhamento = folha.guarda(empenho + tipos);
    // The 22 columns of empenhoCom and the three of tipos. Position 2 in the order below is NDOC.
    d.agrupamentoDetalhamento = folha.guarda(Posicoes(25));
    d.ordemDetalhamento = "2";
    d.tagDetalhamento = "ERRO TAG: (9)EMISSAOEMPENHO ";
    d.linhaDetalhamento =
        "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; EMPENHO: {NDOC}; ANO: {ANO_DOC}; TIPO EMP.: {TPEM_NDOC}; "
        "LICIT: {LICIT}; NUMLIC: {NUMLIC}; REGIME: {REGIMEDESPESA}; TIPO FORNEC: {FORN_TIPO}; FORNECEDOR: "
        "{FORN_IDENT}; "
        "ORGÃO: {ORGAO}; UO: {UO}; UE: {UE}; FUNÇÃO: {FUNCAO}; SUBFUNÇÃO: {SUBFUNCAO}; PROGRAMA: {PROGRAMA}; PROJATIV: "
        "{PROJATIV}; CATEC: {CATEC}; TIPO CONVÊNIO: {CONVENIO_TIPO}; TIPO CONTRATO: {CONTRATO_TIPO}; FONTE: "
        "{FONGRUPO}; "
        "VINCULO: {VINGRUPO}.{VINCODIGO}; DATA: {DATA_XML} == SALDO: {SALDO}";

    // NUMLIC_CHAVE: the bid's number as a part of the key, for bidding postings only.
    // The balances are grouped by what a row stores: the bid's number only for bidding postings, so that
    // commitments without bidding that differ in NUMLIC alone are one row.
    d.selecaoSaldos = folha.guarda(
        empenhoCom("CASE WHEN TRIM(CONDIA_TCE.LICIT) NOT IN ('', '5', '6', '9') THEN CONDIA_TCE.NUMLIC END AS NUMLIC") +
        "COALESCE(CONDIA_TCE.CONVENIO_TIPO, '00')||'.'||COALESCE(CONDIA_TCE.CONTRATO_TIPO, '99') AS "
        "CONTRATO_CONVENIO_TIPO, " +
        tipos +
        ", CASE WHEN TRIM(CONDIA_TCE.LICIT) NOT IN ('', '5', '6', '9') THEN CONDIA_TCE.NUMLIC END AS NUMLIC_CHAVE");
    // Two columns more than the details: CONTRATO_CONVENIO_TIPO at 23, which moves tipos to 24 to
    // 26, and NUMLIC_CHAVE at 27. A change to the select must be carried into this count and into
    // ordemMovimento, which lists the positions one by one and starts with 5, LICIT.
    d.agrupamentoSaldos = folha.guarda(Posicoes(27));
    d.ordemSaldoAnterior = "2";
    // In the order of the bidding code; the other columns only make the order the same from run to run.
    d.ordemMovimento = "5,1,2,3,4,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27";
    // Names columns of the balance query. CFPRO stands for the classification, source and link
    // codes, and CONTRATO_CONVENIO_TIPO for both kinds, as '00.99' when neither is given.
    d.chaveSaldoAnterior = "UG;ORGAO;UO;UE;CFPRO;FORN_TIPO;FORN_IDENT;NDOC;ANO_DOC;TPEM_NDOC;CONTRATO_CONVENIO_TIPO;"
                           "REGIMEDESPESA;LICIT;NUMLIC_CHAVE;DATA_XML;BALCO";
    // Names columns of the record instead. Both bidding columns belong to the key, because a row
    // fills one or the other.
    d.chaveMesAnterior =
        "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;FUNCAO;SUBFUNCAO;PROGRAMA;ACAO;CLASSIFICACAO;"
        "FONTERECURSOS;CODIGOAPLICACAO;NUMEROEMPENHO;ANOEMPENHO;TIPOEMPENHO;TIPOCONVENIO;TIPOCONTRATO;"
        "TIPOCREDOR;NUMEROCREDOR;REGIMEDESPESA;DESPESACOMLICITACAO;NUMEROLICITACAO;DESPESASEMLICITACAO;"
        "DATAEMISSAO";
    d.chavePorLinha = true;
    d.pergunta = PerguntaCancelar::NaEntrada;
    d.prefixoErro = PrefixoErro;
    // Has to come before the insert below, which appends to the end, if the budget columns are to
    // stay first.
    AcrescentaConversoesOrcamentarias(folha, PrefixoErro, "FUNÇÃO", "SUBFUNCAO");
    const auto vazio = [&](std::string_view campo) { return folha.guarda(LinhaCampoVazio(PrefixoErro, campo)); };
    // The Gancho entries carry no message of their own, as the hooks do the reporting. LICIT names
    // only DESPESACOMLICITACAO, though its hook may fill DESPESASEMLICITACAO instead; the same
    // hook reads NUMLIC from the row, which is why NUMLIC has no entry.
    d.conversoes.insert(d.conversoes.end(),
                        {
                            {"CATEC", "CLASSIFICACAO", Regra::Gancho, "", false},
                            {"FONGRUPO", "FONTERECURSOS", Regra::ZerosAEsquerda, vazio("FONGRUPO"), true},
                            {"VINGRUPO", "CODIGOAPLICACAO", Regra::Gancho, "", false},
                            {"NDOC", "NUMEROEMPENHO", Regra::Texto, vazio("NDOC"), true},
                            {"ANO_DOC", "ANOEMPENHO", Regra::Texto, vazio("ANO_DOC"), true},
                            {"TPEM_NDOC", "TIPOEMPENHO", Regra::InteiroDoisDigitos, vazio("TPEM_NDOC"), true},
                            {"CONVENIO_TIPO", "TIPOCONVENIO", Regra::InteiroDoisDigitos, vazio("TIPO CONVÊNIO"), true},
                            {"CONTRATO_TIPO", "TIPOCONTRATO", Regra::InteiroDoisDigitos, vazio("TIPO CONTRATO"), true},
                            {"FORN_TIPO", "TIPOCREDOR", Regra::InteiroDoisDigitos, vazio("FORN_TIPO"), true},
                            {"FORN_IDENT", "NUMEROCREDOR", Regra::Texto, vazio("FORN_IDENT"), true},
                            {"REGIMEDESPESA", "REGIMEDESPESA", Regra::Texto, vazio("REGIMEDESPESA"), true},
                            {"LICIT", "DESPESACOMLICITACAO", Regra::Gancho, "", false},
                            {"DATA_XML", "DATAEMISSAO", Regra::Data, vazio("DATA_XML"), true},
                        });

    // Starts with the bare {ORGAO} because the messages below put "ORGÃO: " before it. The
    // placeholders are record columns.
    const std::string descricao =
        "{ORGAO}, UO: {UO}, UE: {UE}, FUNÇÃO: {FUNCAO}, SUBFUNÇÃO: {SUBFUNCAO}, PROGRAMA: {PROGRAMA}, AÇÃO: {ACAO}, "
        "CLASSIFICAÇÃO: {CLASSIFICACAO}, FONTE DE RECURSO: {FONTERECURSOS}, CODIGO APLICACAÇÃO: {CODIGOAPLICACAO}, "
        "EMPENHO: {NUMEROEMPENHO}, ANO EMPENHO: {ANOEMPENHO}, TIPO CREDOR: {TIPOCREDOR}, NUMERO CREDOR: "
        "{NUMEROCREDOR}, "
        "TIPO EMPENHO: {TIPOEMPENHO}, TIPO CONVÊNIO: {TIPOCONVENIO}, TIPO CONTRATO: {TIPOCONTRATO}, DATA EMPENHO: "
        "{DATAEMISSAO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}";
    d.mensagemNaturezaInvertida = folha.guarda("EMISSAOEMPENHO(9): EMPENHO >= ORGÃO: " + descricao +
                                               " COM SALDO FINAL DE {SALDOFINAL} INVERTIDO EM RELAÇÃO A SUA NATUREZA!");
    d.mensagemDiferenca = folha.guarda("EMISSAOEMPENHO(9): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO "
                                       "SALDO DO DIÁRIO ({SALDOINICIAL}) PARA O EMPENHO >= ORGÃO: " +
                                       descricao + "!");
    d.mensagemNaoEncontrado = folha.guarda("EMISSAOEMPENHO(9): EMPENHO >= ORGÃO: " + descricao +
                                           " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!");
    d.mensagemGravacao = "EMISSAOEMPENHO(9): ERRO AO GRAVAR A TABELA DE EMISSÃO DE EMPENHO (ADP_CCR_EMISSAOEMPENHO)!";

    d.elementos = ElementosOrcamentarios();
    // The paths with a slash share an outer element: NumeroEmpenho holds number and year,
    // DespesaComLicitacao code and number. Gancho entries reach emiteElemento with their path, so
    // a renamed path must be changed there and in omiteElemento too.
    d.elementos.insert(d.elementos.end(),
                       {
                           {"ClassificacaoDespesa", "CLASSIFICACAO", FormaElemento::Texto},
                           {"FonteRecursos", "FONTERECURSOS", FormaElemento::Texto},
                           {"CodigoAplicacao", "CODIGOAPLICACAO", FormaElemento::TextoSeNaoVazio},
                           {"NumeroEmpenho/gen:Numero", "NUMEROEMPENHO", FormaElemento::Texto},
                           {"NumeroEmpenho/gen:Ano", "ANOEMPENHO", FormaElemento::Texto},
                           {"TipoEmpenho", "TIPOEMPENHO", FormaElemento::Texto},
                           {"TipoContratacao", "TIPOCONTRATO", FormaElemento::Gancho},
                           {"TipoConvenio", "TIPOCONVENIO", FormaElemento::Gancho},
                           {"Credor", "TIPOCREDOR", FormaElemento::Gancho},
                           {"RegimeDespesa", "REGIMEDESPESA", FormaElemento::Texto},
                           {"DespesaComLicitacao/aux:CodigoComLicitacao", "DESPESACOMLICITACAO", FormaElemento::Texto},
                           {"DespesaComLicitacao/aux:NumeroLicitacao", "NUMEROLICITACAO", FormaElemento::Texto},
                           {"DespesaSemLicitacao", "DESPESASEMLICITACAO", FormaElemento::Texto},
                           {"DataEmissao", "DATAEMISSAO", FormaElemento::Texto},
                       });
    // Stored while the constructor is still running, which is harmless as long as no hook is
    // called before it ends.
    d.ganchos = this;
}

}  // namespace

const DescritorContaCorrente& DescritorEmissaoEmpenho()
{
    // Static, so that the returned descriptor and the hook pointer inside it stay valid after the
    // call.
    static const EmissaoEmpenho tipo;
    return tipo.folha();
}

}  // namespace audesp::contascorrentes
