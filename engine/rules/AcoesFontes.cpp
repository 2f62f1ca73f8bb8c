#include "rules/AcoesFontes.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "rules/TVerificacoesCadastro.h"

namespace audesp {

namespace {

using Acao = std::function<void(TVerificacoesCadastro&)>;

const std::map<std::string, Acao>& acoes()
{
    static const std::map<std::string, Acao> lista = {};
    return lista;
}

} // namespace

void ExecutaAcaoDeFonte(const std::string& nome, TVerificacoesCadastro& verificacoes)
{
    const auto it = acoes().find(nome);
    if (it == acoes().end()) throw std::logic_error("fontes_etapas: ação desconhecida " + nome);
    it->second(verificacoes);
}

} // namespace audesp
