#include "monthly/contascorrentes/FamiliaEmpenho.h"

#include <stdexcept>

#include "common/Texto.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

// The check of missing details reads the same columns in every type of the family, the creditor and
// the period where the type has them.
constexpr std::string_view VerificacaoEmpenho =
    "CONDIA_TCE.UG,TABEMPRESA.CODAUDESP AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, "
    "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODAUDESP) AS UE, CONDIA_TCE.DATA_XML, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
    "CONDIA_TCE.BALCO";
constexpr std::string_view VerificacaoAdiantamentoPeriodo =
    "CONDIA_TCE.UG,TABEMPRESA.CODAUDESP AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, "
    "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODAUDESP) AS UE, CONDIA_TCE.DATA_XML, CONDIA_TCE.FORN_IDENT, "
    "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.AD_PERIODO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO";
constexpr std::string_view VerificacaoAdiantamento =
    "CONDIA_TCE.UG,TABEMPRESA.CODAUDESP AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, "
    "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODAUDESP) AS UE, CONDIA_TCE.DATA_XML, CONDIA_TCE.FORN_IDENT, "
    "CONDIA_TCE.FORN_TIPO,  CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO";

// The grouping columns of the detail and balance queries, in each arrangement's order.
constexpr std::string_view SelecaoPorNumero =
    "{UG} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, TABEMPRESA.CODAUDESP AS ORGAO, "
    "COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODAUDESP) AS UE, "
    "CONDIA_TCE.BALCO";
constexpr std::string_view SelecaoPorAno =
    "{UG} AS UG, TABEMPRESA.CODAUDESP AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, "
    "COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODAUDESP) AS UE, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, "
    "CONDIA_TCE.BALCO";
constexpr std::string_view SelecaoAdiantamentoPeriodo =
    "{UG} AS UG,CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, TABEMPRESA.CODAUDESP AS ORGAO, "
    "COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODAUDESP) AS UE, "
    "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.DATA_XML, CONDIA_TCE.AD_PERIODO, CONDIA_TCE.BALCO";
constexpr std::string_view SelecaoAdiantamento =
    "{UG} AS UG,CONDIA_TCE.NDOC,CONDIA_TCE.ANO_DOC, TABEMPRESA.CODAUDESP AS ORGAO, "
    "COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODAUDESP) AS UE, "
    "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO";

bool ehAdiantamento(ArranjoEmpenho a)
{
    return a == ArranjoEmpenho::AdiantamentoPeriodo || a == ArranjoEmpenho::Adiantamento;
}

// The creditor of an item: one child of Credor chosen by the stored kind, with the kind in its
// attribute Tipo and the number in its element Numero.
class GanchosCredor : public GanchosContaCorrente {
public:
    void emiteElemento(ConstrutorContaCorrente&, std::string_view caminho, IXMLNode credor,
                       const LeituraSequencial& linha) const override
    {
        if (caminho != "Credor") throw std::logic_error("Elemento sem gancho: " + std::string(caminho));
        const std::string tipo = linha.texto("TIPOCREDOR");
        const char* const filho = tipo == "01"                  ? "gen:CNPJ"
                                  : tipo == "02"                ? "gen:CPF"
                                  : tipo == "03" || tipo == "10" ? "gen:IdentificacaoEspecial"
                                                                : "gen:InscricaoGenerica";
        IXMLNode identificacao = credor->ChildNode(filho);
        identificacao->SetAttribute("Tipo", tipo);
        identificacao->ChildNode("Numero")->SetText(linha.texto("NUMEROCREDOR"));
    }
};

const GanchosCredor Credor;

} // namespace

std::string_view DescritorEmpenho::guarda(std::string texto)
{
    textos_.push_back(std::move(texto));
    return textos_.back();
}

DescritorEmpenho::DescritorEmpenho(const FichaEmpenho& f)
{
    const TipoContaCorrente* tipo = TipoContaCorrentePorNumero(f.tipo);
    if (!tipo) throw std::logic_error("Tipo de conta corrente inexistente: " + std::to_string(f.tipo));
    const bool adiantamento = ehAdiantamento(f.arranjo);
    const bool periodo = f.arranjo == ArranjoEmpenho::AdiantamentoPeriodo;
    const std::string prefixo(f.prefixo);
    const std::string prefixoUnidades(f.prefixoUnidades.empty() ? f.prefixo : f.prefixoUnidades);
    const std::string prefixoAnoEData(f.prefixoAnoEData.empty() ? f.prefixo : f.prefixoAnoEData);
    const auto codAudesp = [&](const std::string& p, const char* de) {
        return guarda(p + "CAMPO \"COD. AUDESP\" " + de + " NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!");
    };
    const auto vazio = [&](const std::string& p, const char* campo) {
        return guarda(p + "CAMPO \"" + campo + "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    };
    const auto mensagem = [&](std::string_view modelo) {
        return guarda(SubstituiTodos(modelo, "{D}", f.identificacao));
    };
    DescritorContaCorrente& d = descritor_;
    d.tipo = f.tipo;

    d.selecaoVerificacao = periodo ? VerificacaoAdiantamentoPeriodo
                           : adiantamento ? VerificacaoAdiantamento
                                          : VerificacaoEmpenho;
    d.obrigatorias = {
        {"ORGAO", "TABEMPRESA.CODAUDESP", "**Campo Orgão (UG) não pode ser vazio"},
        {"UO", "COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP)", "**Campo Unidade Orçamentária (UO) não pode ser vazio"},
        {"UE", "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODAUDESP)", "**Campo Unidade Executora (UE) não pode ser vazio"},
        {"DATA_XML", "CONDIA_TCE.DATA_XML", guarda("**Campo " + std::string(f.rotuloData) + " (DATA_XML) não pode ser vazio")},
        {"NDOC", "CONDIA_TCE.NDOC", "**Campo Número do Empenho (NDOC) não pode ser vazio"},
        {"ANO_DOC", "CONDIA_TCE.ANO_DOC", "**Campo Ano do Empenho (ANO_DOC) não pode ser vazio"},
    };
    if (adiantamento)
        d.obrigatorias.insert(d.obrigatorias.end(),
                              {{"FORN_TIPO", "CONDIA_TCE.FORN_TIPO", "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio"},
                               {"FORN_IDENT", "CONDIA_TCE.FORN_IDENT",
                                "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"}});
    if (periodo)
        d.obrigatorias.push_back(
            {"AD_PERIODO", "CONDIA_TCE.AD_PERIODO", "**Campo Período do Adiantamento (AD_PERIODO) não pode ser vazio"});
    d.obrigatorias.insert(d.obrigatorias.end(),
                          {{"BALCO", "CONDIA_TCE.BALCO", "**Campo Código do Plano de Contas (BALCO) não pode ser vazio"},
                           {"UG", "CONDIA_TCE.UG", "**Campo Unidade Gestora (UG) não pode ser vazio"}});
    d.ordemVerificacao = "1";
    d.tagVerificacao = guarda("ERRO TAG: " + std::string(tipo->marcaErro));
    d.juncoesVerificacao = JuncoesEntidadeOrcamentaria;
    d.juncoes = JuncoesEntidadeOrcamentaria;

    const std::string_view selecao = f.arranjo == ArranjoEmpenho::PorNumero ? SelecaoPorNumero
                                     : f.arranjo == ArranjoEmpenho::PorAno  ? SelecaoPorAno
                                     : periodo                               ? SelecaoAdiantamentoPeriodo
                                                                             : SelecaoAdiantamento;
    const std::string_view agrupamento = periodo        ? "1,2,3,4,5,6,7,8,9,10,11"
                                         : adiantamento ? "1,2,3,4,5,6,7,8,9,10"
                                                        : "1,2,3,4,5,6,7,8";
    const std::string_view ordem = f.arranjo == ArranjoEmpenho::PorNumero ? "2"
                                   : f.arranjo == ArranjoEmpenho::PorAno  ? "6,5"
                                                                          : "";
    d.selecaoDetalhamento = d.selecaoSaldos = selecao;
    d.agrupamentoDetalhamento = d.agrupamentoSaldos = agrupamento;
    d.ordemDetalhamento = d.ordemSaldoAnterior = d.ordemMovimento = ordem;
    d.tagDetalhamento = guarda("ERRO TAG: " + std::string(tipo->marcaErro) + " ");
    d.linhaDetalhamento = guarda(
        std::string("CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; EMPENHO: {NDOC}; ANO: {ANO_DOC}; ORGÃO.: "
                    "{ORGAO}; UO: {UO}; UE: {UE}") +
        (periodo ? "; PERIODO: {AD_PERIODO}" : "") +
        (f.credorNoDetalhamento ? "; TIPO FORNEC: {FORN_TIPO}; FORNEC.: {FORN_IDENT}" : "") +
        "; DATA: {DATA_XML} == SALDO: {SALDO}");

    d.chaveSaldoAnterior = periodo        ? "UG;ORGAO;UO;UE;NDOC;ANO_DOC;FORN_TIPO;FORN_IDENT;AD_PERIODO;DATA_XML;BALCO"
                           : adiantamento ? "UG;NDOC;ANO_DOC;ORGAO;UO;UE;FORN_TIPO;FORN_IDENT;DATA_XML;BALCO"
                                          : "UG;ORGAO;UO;UE;NDOC;ANO_DOC;DATA_XML;BALCO";
    d.chaveMesAnterior = guarda("EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;ORGAO;UO;UE;NUMEROEMPENHO;ANOEMPENHO;" +
                                std::string(periodo ? "PERIODOAPLICACAO;" : "") + std::string(f.colunaData) +
                                (adiantamento ? ";TIPOCREDOR;NUMEROCREDOR" : ""));
    d.chavePorLinha = true;
    d.pergunta = f.pergunta;
    d.erroSoDaGravacao = f.erroSoDaGravacao;
    d.prefixoErro = f.prefixo;

    d.conversoes = {
        {"ORGAO", "ORGAO", Regra::Inteiro, codAudesp(prefixo, "DA ENTIDADE {UG}"), true},
        {"UO", "UO", Regra::Inteiro, codAudesp(prefixoUnidades, "DA UNIDADE ORÇAMENTÁRIA"), true},
        {"UE", "UE", Regra::Inteiro, codAudesp(prefixoUnidades, "DA UNIDADE EXECUTORA"), true},
        {"NDOC", "NUMEROEMPENHO", Regra::Texto, vazio(prefixo, "NDOC"), true},
        {"ANO_DOC", "ANOEMPENHO", Regra::Texto, vazio(prefixoAnoEData, "ANO_DOC"), true},
    };
    if (periodo)
        d.conversoes.push_back({"AD_PERIODO", "PERIODOAPLICACAO", Regra::Inteiro, vazio(prefixo, "ADP_PERIODO"), true});
    d.conversoes.push_back({"DATA_XML", f.colunaData, Regra::Data, vazio(prefixoAnoEData, "DATA_XML"), true});
    const Conversao numeroCredor{"FORN_IDENT", "NUMEROCREDOR", Regra::Texto, vazio(prefixo, "FORN_IDENT"), true};
    const Conversao tipoCredor{"FORN_TIPO", "TIPOCREDOR", Regra::InteiroDoisDigitos, vazio(prefixo, "FORN_TIPO"), true};
    if (periodo)
        d.conversoes.insert(d.conversoes.end(), {numeroCredor, tipoCredor});
    else if (adiantamento)
        d.conversoes.insert(d.conversoes.end(), {tipoCredor, numeroCredor});

    d.mensagemNaturezaInvertida = mensagem(f.naturezaInvertida);
    d.mensagemDiferenca = mensagem(f.diferenca);
    d.mensagemNaoEncontrado = mensagem(f.naoEncontrado);
    d.comparaSoSaldoInicialNaoZero = f.comparaSoSaldoInicialNaoZero;
    d.mensagemGravacao = f.gravacao;

    d.elementos = {
        {"EntidadeOrcamentaria/gen:Orgao", "ORGAO", FormaElemento::Inteiro},
        {"EntidadeOrcamentaria/gen:UO", "UO", FormaElemento::Inteiro},
        {"EntidadeOrcamentaria/gen:UE", "UE", FormaElemento::Inteiro},
        {"NumeroEmpenho/gen:Numero", "NUMEROEMPENHO", FormaElemento::Texto},
        {"NumeroEmpenho/gen:Ano", "ANOEMPENHO", FormaElemento::Texto},
    };
    if (periodo) d.elementos.push_back({"PeriodoAplicacao", "PERIODOAPLICACAO", FormaElemento::Inteiro});
    d.elementos.push_back({f.elementoData, f.colunaData, FormaElemento::Texto});
    if (adiantamento) d.elementos.push_back({"Credor", "TIPOCREDOR", FormaElemento::Gancho});

    d.solucaoNaturezaInvertida = d.solucaoNaturezaInvertidaEncerramento = f.solucaoNaturezaInvertida;
    d.ganchos = f.ganchos ? f.ganchos : adiantamento ? &Credor : nullptr;
}

} // namespace audesp::contascorrentes
