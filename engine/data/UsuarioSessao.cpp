#include "data/UsuarioSessao.h"

#include "common/Texto.h"
#include "data/Valores.h"
#include "settings/Sessao.h"

namespace audesp {

std::vector<std::string> LoginsAtivos(db::Connection& conexao)
{
    std::vector<std::string> logins;
    for (const auto& linha :
         conexao.query("SELECT LOGIN FROM SENHA WHERE COALESCE(ATIVO, 'S') = 'S' ORDER BY LOGIN").rows)
        logins.push_back(data::apara(data::textoDe(linha[0])));
    return logins;
}

bool DefineUsuarioDaSessao(Sessao& s, db::Connection& conexao, const std::string& login)
{
    const auto usuario = conexao.query("SELECT LOGIN, NOME, CPF FROM SENHA WHERE UPPER(LOGIN) = :LOGIN",
                                       db::Params{{"LOGIN", Maiusculas(Trim(login))}});
    if (usuario.rows.empty()) {
        if (Maiusculas(Trim(login)) != "MASTER") return false;
        s.KOVA_Login = "MASTER";
        s.KOVA_Usuario = "MASTER";
        s.KOVA_CPF.clear();
        return true;
    }
    const auto& linha = usuario.rows.front();
    s.KOVA_Login = data::apara(data::textoDe(linha[0]));
    s.KOVA_Usuario = data::apara(data::textoDe(linha[1]));
    s.KOVA_CPF = data::apara(data::textoDe(linha[2]));
    if (s.KOVA_Usuario.empty()) s.KOVA_Usuario = s.KOVA_Login;
    return true;
}

}  // namespace audesp
