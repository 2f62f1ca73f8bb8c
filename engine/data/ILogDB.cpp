/*
 * Implements the audit log as a class private to this unit, which callers get from the factory at
 * the end. The object gathers the table names to leave out and sends the whole list to the session
 * at each addition, while entries go straight to the log procedure.
 */
#include "data/ILogDB.h"

#include <stdexcept>

#include "data/Valores.h"

namespace audesp {

namespace {

class LogDB final : public ILogDB {
public:
    explicit LogDB(db::Connection& conexao) : conexao_(conexao) {}

    ILogDB& addTabelaIgnoraLog(std::string_view tabela) override
    {
        const std::string nome = Trim(tabela);
        if (!nome.empty()) {
            if (!lista_.empty()) lista_ += ";";
            // The name joins the list before the call, so it stays there when the procedure throws
            // and goes out with the next addition. "A" and then "B" sends "A" and then "A;B".
            lista_ += nome;
        }
        // The list goes to the procedure as a bound value, never inside the statement text.
        conexao_.execute("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_EXCEPT_TABLES', :LISTA)",
                         db::Params{{"LISTA", lista_}});
        return *this;
    }

    const std::string& TabelasIgnoradas() const override { return lista_; }

    void addLog(std::string_view usuario, std::string_view tabela, std::string_view acao, std::string_view chave,
                std::string_view texto) override
    {
        conexao_.execute("EXECUTE PROCEDURE ADDLOG(:USUARIO, :TABELA, :ACAO, :CHAVE, :TEXTO)",
                         db::Params{{"USUARIO", std::string(usuario)},
                                    {"TABELA", std::string(tabela)},
                                    {"ACAO", std::string(acao)},
                                    {"CHAVE", std::string(chave)},
                                    {"TEXTO", std::string(texto)}});
    }

private:
    db::Connection& conexao_;
    std::string lista_;
};

}  // namespace

std::shared_ptr<ILogDB> CriaLogDB(db::Connection* conexao)
{
    // Checked before the dereference, because the class keeps a reference and cannot hold a null.
    if (conexao == nullptr) throw std::invalid_argument("Obrigado informar a conexão!!!");
    return std::make_shared<LogDB>(*conexao);
}

}  // namespace audesp
