#include "data/VersaoBanco.h"

#include <exception>

#include "data/Valores.h"

namespace audesp {

int VersaoScriptBanco(db::Connection& conexao)
{
    return static_cast<int>(data::inteiroDe(conexao.scalar("SELECT MAX(VERSAO) FROM VERSAO")));
}

int GetNroVersaoEvento(db::Connection& conexaoPcasp)
{
    return static_cast<int>(
        data::inteiroDe(conexaoPcasp.scalar("SELECT FIRST 1 COALESCE(NROVERSAOEVENTO,0) VERSAO FROM VERSAO")));
}

std::optional<ErroDescrito> VerificaVersaoBanco(db::Connection& conexao, db::Connection& conexaoPcasp)
{
    int versao = 0;
    try {
        versao = VersaoScriptBanco(conexao);
    } catch (const std::exception& e) {
        return DescreveErro(e, "Não foi possível ler a versão do banco de dados (tabela VERSAO).");
    }
    if (versao < VersaoMinimaBanco)
        return ErroDescrito{"A versão do banco de dados (" + std::to_string(versao) +
                                ") é anterior à exigida por este módulo (" + std::to_string(VersaoMinimaBanco) +
                                "). Atualize o banco de dados do sistema antes de continuar.",
                            {}};

    int versaoPlano = 0;
    try {
        versaoPlano = GetNroVersaoEvento(conexaoPcasp);
    } catch (const std::exception& e) {
        return DescreveErro(e, "Não foi possível ler a versão do banco do plano de contas (TCE_PCASP).");
    }
    if (versaoPlano < VersaoMinimaPlano)
        return ErroDescrito{"A versão do banco do plano de contas TCE_PCASP (" + std::to_string(versaoPlano) +
                                ") é anterior à exigida por este módulo (" + std::to_string(VersaoMinimaPlano) +
                                "). Atualize o banco do plano de contas antes de continuar.",
                            {}};
    return std::nullopt;
}

}  // namespace audesp
