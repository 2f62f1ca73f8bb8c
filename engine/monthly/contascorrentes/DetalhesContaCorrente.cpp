#include "monthly/contascorrentes/DetalhesContaCorrente.h"

#include <algorithm>

#include "common/Texto.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::contascorrentes {

const std::string& JuncoesUnidades()
{
    static const std::string juncoes =
        "LEFT JOIN TABORGAO ON TABORGAO.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) AND TABORGAO.ORGAO = "
        "SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "
        "LEFT JOIN TABUNIDADE ON TABUNIDADE.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) "
        "AND TABUNIDADE.ORGAO = SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "
        "AND TABUNIDADE.UNIDADE = SUBSTRING(CONDIA_TCE.CODLO FROM 5 FOR 2) "
        "LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ";
    return juncoes;
}

const std::string& JuncoesEntidadeOrcamentaria()
{
    static const std::string juncoes = "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO " + JuncoesUnidades();
    return juncoes;
}

const std::string& ColunasEntidadeOrcamentaria()
{
    static const std::string colunas = "TABEMPRESA.CODAUDESP AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP) AS UO, "
                                       "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODAUDESP) AS UE";
    return colunas;
}

const std::string& ColunasProgramaticas()
{
    static const std::string colunas = "CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, "
                                       "CONDIA_TCE.CDPROGRAMA AS PROGRAMA, CONDIA_TCE.CDPROJATIV AS PROJATIV";
    return colunas;
}

const std::string& ColunasVinculo()
{
    static const std::string colunas =
        "COALESCE(CONDIA_TCE.VINGRUPO, '000') AS VINGRUPO, COALESCE(CONDIA_TCE.VINCODIGO_DET, '000') AS VINCODIGO";
    return colunas;
}

std::string Posicoes(int quantidade)
{
    std::string lista;
    for (int i = 1; i <= quantidade; ++i) lista += (i > 1 ? "," : "") + std::to_string(i);
    return lista;
}

std::string SelecaoVerificacaoDaDespesa(std::string_view proprias)
{
    return "CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, " +
           ColunasEntidadeOrcamentaria() + ", " + ColunasProgramaticas() + ", CONDIA_TCE.CDCATEC AS CATEC, " +
           std::string(proprias) + "CONDIA_TCE.BALCO";
}

std::vector<ColunaObrigatoria> ObrigatoriasDaDespesa(VinculoVerificado vinculo,
                                                     std::initializer_list<ColunaObrigatoria> proprias)
{
    std::vector<ColunaObrigatoria> colunas{
        {"FONGRUPO", "CONDIA_TCE.FONGRUPO", "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio"}};
    const bool testado = vinculo == VinculoVerificado::ComTeste;
    if (vinculo != VinculoVerificado::Nao)
        colunas.insert(colunas.end(),
                       {{"VINGRUPO", testado ? "CONDIA_TCE.VINGRUPO" : "",
                         "**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio"},
                        {"VINCODIGO", testado ? "CONDIA_TCE.VINCODIGO_DET" : "",
                         "**Campo Desdobro do Código de Aplicação (VINCODIGO) não pode ser vazio"}});
    colunas.insert(
        colunas.end(),
        {
            {"ORGAO", "TABEMPRESA.CODAUDESP", "**Campo Orgão (UG) não pode ser vazio"},
            {"UO", "COALESCE(CONDIA_TCE.UO, TABORGAO.CODAUDESP)", "**Campo Unidade Orçamentária (UO) não pode ser vazio"},
            {"UE", "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODAUDESP)", "**Campo Unidade Executora (UE) não pode ser vazio"},
            {"FUNCAO", "CONDIA_TCE.CDFUNCAO", "**Campo Função (CDFUNCAO) não pode ser vazio"},
            {"SUBFUNCAO", "CONDIA_TCE.CDSUBFUNCAO", "**Campo SubFunção (CDSUBFUNCAO) não pode ser vazio"},
            {"PROGRAMA", "CONDIA_TCE.CDPROGRAMA", "**Campo Programa (CDPROGRAMA) não pode ser vazio"},
            {"PROJATIV", "CONDIA_TCE.CDPROJATIV", "**Campo Programa (CDPROJATIV) não pode ser vazio"},
            {"CATEC", "CONDIA_TCE.CDCATEC", "**Campo Categoria Econômica (CDCATEC) não pode ser vazio"},
        });
    colunas.insert(colunas.end(), proprias);
    colunas.insert(colunas.end(), {ObrigatoriaConta, ObrigatoriaUG});
    return colunas;
}

std::string LinhaCampoVazio(const std::string& prefixo, std::string_view campo)
{
    return prefixo + "CAMPO \"" + std::string(campo) + "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!";
}

void AcrescentaConversoesOrcamentarias(FolhaMontada& folha, const std::string& prefixo, std::string_view funcao,
                                       std::string_view subfuncao)
{
    const auto codigoAudesp = [&](const char* de) {
        return folha.guarda(prefixo + "CAMPO \"COD. AUDESP\" DA " + de + " NÃO INFORMADO NAS CLASSIFICAÇÕES INICIAIS!!!");
    };
    const auto vazio = [&](std::string_view campo) { return folha.guarda(LinhaCampoVazio(prefixo, campo)); };
    folha.descritor.conversoes.insert(folha.descritor.conversoes.end(),
                                      {
                                          {"ORGAO", "ORGAO", Regra::Inteiro, codigoAudesp("ENTIDADE {UG}"), true},
                                          {"UO", "UO", Regra::Inteiro, codigoAudesp("UNIDADE ORÇAMENTÁRIA"), true},
                                          {"UE", "UE", Regra::Inteiro, codigoAudesp("UNIDADE EXECUTORA"), true},
                                          {"FUNCAO", "FUNCAO", Regra::Texto, vazio(funcao), true},
                                          {"SUBFUNCAO", "SUBFUNCAO", Regra::Texto, vazio(subfuncao), true},
                                          {"PROGRAMA", "PROGRAMA", Regra::Texto, vazio("PROGRAMA"), true},
                                          {"PROJATIV", "ACAO", Regra::Texto, vazio("PROJATIV"), true},
                                      });
}

std::vector<ElementoItem> ElementosOrcamentarios()
{
    return {
        {"EntidadeOrcamentaria/gen:Orgao", "ORGAO", FormaElemento::Inteiro},
        {"EntidadeOrcamentaria/gen:UO", "UO", FormaElemento::Inteiro},
        {"EntidadeOrcamentaria/gen:UE", "UE", FormaElemento::Inteiro},
        {"Funcao", "FUNCAO", FormaElemento::Texto},
        {"SubFuncao", "SUBFUNCAO", FormaElemento::Texto},
        {"Programa", "PROGRAMA", FormaElemento::Texto},
        {"Acao", "ACAO", FormaElemento::Texto},
    };
}

std::optional<std::string> CodigoAplicacaoDoVinculo(std::string_view vingrupo, std::string_view vincodigo)
{
    const std::string par = Trim(vingrupo) + Trim(vincodigo);
    if (par == "999999" || par == "000000") return std::nullopt;
    return CodigoAplicacao(vingrupo, vincodigo);
}

std::string ClassificacaoDaDespesa(std::string_view catec, bool conversaoDiario)
{
    if (conversaoDiario) return SubstituiTodos(catec, ".", "");
    return SubstituiTodos(PrimeirosCaracteres(catec, 9), ".", "") + "00";
}

std::string ListaSql(std::span<const std::string_view> contas)
{
    std::string lista;
    for (std::string_view conta : contas) lista += (lista.empty() ? "'" : ", '") + std::string(conta) + "'";
    return lista;
}

bool ContaListada(std::string_view conta, std::span<const std::string_view> contas)
{
    return std::find(contas.begin(), contas.end(), conta) != contas.end();
}

std::string_view FilhoDoCredor(std::string_view tipo)
{
    if (tipo == "01") return "gen:CNPJ";
    if (tipo == "02") return "gen:CPF";
    if (tipo == "03" || tipo == "10") return "gen:IdentificacaoEspecial";
    return "gen:InscricaoGenerica";
}

void EmiteCredor(IXMLNode credor, const std::string& tipo, const std::string& numero)
{
    IXMLNode filho = credor->ChildNode(FilhoDoCredor(tipo));
    filho->SetAttribute("Tipo", tipo);
    filho->ChildNode("Numero")->SetText(numero);
}

void DefineCodigoAplicacao(ConstrutorContaCorrente& b, const std::string& prefixo, const std::string& vingrupo,
                           const std::string& vincodigo, RegistroContaCorrente& registro)
{
    if (Trim(vingrupo).empty() && Trim(vincodigo).empty()) {
        b.memo(prefixo + "CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO");
        b.marcaErro();
        return;
    }
    if (!b.confereGrupoVinculo(vingrupo, prefixo)) b.marcaErro();
    if (!b.confereDesdobro(vingrupo, vincodigo, prefixo)) b.marcaErro();
    registro.define("CODIGOAPLICACAO", CodigoAplicacao(vingrupo, vincodigo));
}

void DefineVinculoAplicacao(ConstrutorContaCorrente& b, const std::string& prefixo, const std::string& vingrupo,
                            const std::string& vincodigo, RegistroContaCorrente& registro)
{
    const std::optional<std::string> codigo = CodigoAplicacaoDoVinculo(vingrupo, vincodigo);
    if (!codigo) return;
    if (!b.confereGrupoVinculo(vingrupo, prefixo)) b.marcaErro();
    if (!b.confereDesdobro(vingrupo, vincodigo, prefixo)) b.marcaErro();
    registro.define("CODIGOAPLICACAO", *codigo);
}

void DefineClassificacaoDaDespesa(ConstrutorContaCorrente& b, const std::string& prefixo,
                                  const LeituraSequencial& movimento, RegistroContaCorrente& registro)
{
    const std::string catec = movimento.texto("CATEC");
    if (Trim(catec).empty()) {
        b.memo(LinhaCampoVazio(prefixo, "CATEC"));
        b.marcaErro();
        return;
    }
    registro.define("CLASSIFICACAO", ClassificacaoDaDespesa(catec, b.mensais().CONVERSAO_DIARIO));
}

bool ConfereCodigoReceita(ConstrutorContaCorrente& b, const std::string& codigo)
{
    b.contexto().CodigoVerificado = codigo;
    return b.mensais().DEVOLVE_CODRE(b.contexto().CodigoVerificado);
}

} // namespace audesp::contascorrentes
