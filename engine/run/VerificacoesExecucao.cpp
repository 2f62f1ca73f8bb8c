/*
 * Tests the conditions a run depends on and answers either the text that stops it or nothing when
 * the condition holds. The checks share no state and do not call one another, so the caller picks
 * their order. The register check queries the database, while the folder check may ask the user a
 * question and go on according to the answer.
 */
#include "run/VerificacoesExecucao.h"

#include "common/Texto.h"
#include "settings/ConfiguracaoAudesp.h"

namespace audesp {

namespace {

bool Existe(db::Connection& conexao, const std::string& sql) { return !conexao.query(sql).rows.empty(); }

// A code is missing when CODAUDESP is NULL, and one row settles the matter, hence FIRST 1. Use by
// DESDIS counts here whatever its EXTRA, whereas the two probes below accept only rows with EXTRA
// = 'N'.
const char* const EntidadesSemCodigo =
    "SELECT FIRST 1 1 FROM TABEMPRESA T WHERE T.CODAUDESP IS NULL AND (EXISTS (SELECT 1 FROM DESORC D WHERE "
    "D.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 "
    "FROM DESCON D WHERE D.EMPRESA = T.EMPRESA))";
const char* const OrgaosSemCodigo =
    "SELECT FIRST 1 1 FROM TABORGAO O WHERE O.CODAUDESP IS NULL AND (EXISTS (SELECT 1 FROM DESORC D WHERE "
    "D.PODER = O.PODER AND D.ORGAO = O.ORGAO) OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.PODER = O.PODER AND "
    "D.ORGAO = O.ORGAO AND D.EXTRA = 'N'))";
const char* const UnidadesSemCodigo =
    "SELECT FIRST 1 1 FROM TABUNIDADE U WHERE U.CODAUDESP IS NULL AND (EXISTS (SELECT 1 FROM DESORC D WHERE "
    "D.CODLO = U.CODLO) OR EXISTS (SELECT 1 FROM DESDIS D WHERE D.CODLO = U.CODLO AND D.EXTRA = 'N'))";

}  // namespace

// A value made of blanks counts as undefined, because it is trimmed before the test.
std::optional<std::string> EntidadeContabilIndefinida(const std::string& empresaDoCliente)
{
    if (!Trim(empresaDoCliente).empty()) return std::nullopt;
    return "A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu \"Parametros\" "
           "\"Informações da Entidade\" e especifique a Entidade Contábil referente a este controle contábil!";
}

TextosCodigosDoTribunal TextosCodigosMensais()
{
    return {"Existem empresas sem especificação do codigo audesp fornecido pelo TCE. Entre na opção "
            "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das entidades existentes!",
            "Existem Unidades Orçamentárias sem especificação do codigo audesp fornecido pelo TCE. Entre na opção "
            "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das Unidades Orçamentárias existentes!",
            "Existem Unidades Executoras sem especificação do codigo audesp fornecido pelo TCE. Entre na opção "
            "\"Configurações Iniciais\" e informe o codigo Audesp de cada uma das Unidades Executoras existentes!"};
}

std::optional<std::string> RegistroSemCodigoDoTribunal(db::Connection& conexao, const TextosCodigosDoTribunal& textos)
{
    // The order decides which text wins: if entities and units both lack codes, the entities' text
    // is returned and the units query never runs. The pairs point into `textos`, and an empty text
    // is tested before its query, so a disabled probe costs no database access.
    const std::pair<const std::string*, const char*> sondas[] = {{&textos.entidades, EntidadesSemCodigo},
                                                                 {&textos.orgaos, OrgaosSemCodigo},
                                                                 {&textos.unidades, UnidadesSemCodigo}};
    for (const auto& [texto, sql] : sondas)
        if (!texto->empty() && Existe(conexao, sql)) return *texto;
    return std::nullopt;
}

CodigoDoMunicipio MunicipioDasConfiguracoes(const std::string& siafiCodigo, const std::string& textoSemCodigo)
{
    CodigoDoMunicipio m;
    try {
        m.codigo = CodigoMunicipioDoSiafi(siafiCodigo);
    } catch (const ErroConfiguracao& e) {
        m.falha = e.what();
        m.invalido = true;
        // Leaving here keeps the settings' own text: `m.codigo` is still empty after the throw, so
        // the test below would replace it with `textoSemCodigo`.
        return m;
    }
    if (Trim(m.codigo).empty()) m.falha = textoSemCodigo;
    return m;
}

TextosPastaDeSaida TextosPastaMensal()
{
    // Only the first member is given; the other two keep their default of true, so this run offers
    // to create the folder and reports a failed creation.
    return {"O diretório  onde serão salvos os arquivos XML não foi especificado! Entre na opção \"Configurações "
            "Iniciais\" e  especifique!"};
}

std::optional<std::string> VerificaPastaDeSaida(const std::string& pasta, PonteTela& ponte,
                                                const TextosPastaDeSaida& textos)
{
    if (Trim(pasta).empty()) return textos.naoEspecificada;
    if (VerificaDiretorio(pasta, false)) return std::nullopt;
    const std::string inexistente = "O diretório " + pasta + " onde serão salvos os arquivos XML não existe!";
    if (!textos.ofereceCriar) return inexistente;
    const std::string recusa = "Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!";
    // Any answer other than Yes counts as a refusal, and the call that passes true comes only
    // after a Yes.
    if (ponte.pergunta(inexistente + " Deseja criar?", "Atenção") != ResultadoModal::mrYes) return recusa;
    if (VerificaDiretorio(pasta, true)) return std::nullopt;
    if (!textos.dizQueNaoCriou) return recusa;
    return "Não foi possível criar o diretório " + pasta + " onde serão salvos os arquivos XML!";
}

}  // namespace audesp
