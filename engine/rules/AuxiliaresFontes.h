#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace audesp {

class TVerificacoesCadastro;

// A row of a funding-source list that the update did not write as listed.
struct LinhaDeFonte {
    std::string tabela;
    std::string codigo;  // the code as written ("410/131" for an application code)
    std::string motivo;  // the database's or the conversion's text; empty for a row left out
    friend bool operator==(const LinhaDeFonte&, const LinhaDeFonte&) = default;
};

// What one run of the funding-source update did besides writing: every error text in the order they
// came (the instance's VErros keeps only the last, as its callers read it), every row the database
// refused or a helper could not write, and every row left out because its code is already stored
// for the database number.
struct ResultadoAtualizaFontes {
    std::vector<std::string> erros;
    std::vector<LinhaDeFonte> recusadas;
    std::vector<LinhaDeFonte> mantidas;
    bool semFalhas() const { return erros.empty() && recusadas.empty(); }
};

// The one conversion of a resource-origin code: the plain decimal of the 64-bit integer the text
// holds ("0000" gives "0", "2899000002" stays). Throws ErroConversao "'<text>' is not a valid integer
// value" for any other text.
std::string CodigoFonro(std::string_view codigo);
// An application-code group or code as the tables keep it: the 32-bit integer the text holds,
// written with at least three digits ("1" gives "001", "1234" stays). Throws ErroConversao.
std::string CodigoTresDigitos(std::string_view codigo);

// The six upsert helpers of the funding-source update. Each writes one row through the instance's
// CDSAUX and applies it at once:
// - the first five locate the code among the rows CDSAUX holds (exact match); a row found gets its
//   descriptive columns, a code not found is appended with a temporary negative key, unless the table
//   already holds that code for the database number (the whole table without one): such a row is
//   left out and listed in `mantidas`, so an update never stores a code twice;
// - GravaVingrupo reads the group and its application code with queries of its own (limited to the
//   database number) and so is an upsert whatever CDSAUX held; CDSAUX stays open on its last query;
// - a name that is empty never replaces a stored one (lists whose names are not known carry the
//   code alone);
// - a row the database refuses is dropped from CDSAUX and listed in `recusadas` with the server's
//   text; an exception (a code that does not convert, a failed query) is caught: VErros becomes
//   "Erro :" and its message, the text is added to `erros`, the row to `recusadas`, and the helper
//   returns normally. GravaVingrupo guards its group row and its application-code row apart.
// Throws nothing.
class AuxiliaresFontes {
public:
    AuxiliaresFontes(TVerificacoesCadastro& verificacoes, ResultadoAtualizaFontes& resultado);

    void GravaFoninduso(const std::string& foninduso, const std::string& descricao);
    // An empty FONTIPO (after trimming blanks) is stored as NULL.
    void GravaFongrupo(const std::string& fongrupo, const std::string& fontipo, const std::string& fongrupodesc);
    void GravaFoncodigo(const std::string& foncodigo, const std::string& tipo, const std::string& foncodigodesc,
                        const std::string& vinculado);
    // FONRO through CodigoFonro.
    void GravaFonro(const std::string& fonro, const std::string& descricao);
    // Only VINCODIGONOME is set; a new row gets its group and code.
    void GravaVincodigo(const std::string& vingrupo, const std::string& vincodigo, const std::string& vincodigonome);
    // The group (three digits) with its name, then its application code (three digits, "000" when
    // empty) with VINCODIGONOME (the detailed name, else the group's name), DETALHAMENTO (the detail,
    // else that VINCODIGONOME) and PADRAO "S".
    void GravaVingrupo(const std::string& vingrupo, const std::string& vingruponome, const std::string& vincodigonome,
                       const std::string& vincodigo, const std::string& detalhamento);

    // Whether CDSAUX holds the row of this key (columns and values in step).
    bool Localiza(const std::vector<std::pair<std::string, std::string>>& chave);

private:
    struct Coluna {
        std::string nome;
        std::optional<std::string> valor;  // nullopt: NULL
        bool descritiva = false;           // an empty value keeps the stored one
    };
    enum class NovaLinha { Append, Insert };

    void grava(const std::string& tabela, const std::vector<std::pair<std::string, std::string>>& chave,
               const std::vector<Coluna>& colunas, NovaLinha nova);
    void gravaConsultada(const std::string& tabela, const std::string& codigo, const std::string& consulta,
                         const std::vector<Coluna>& colunas);
    bool codigoGuardado(const std::string& tabela, const std::vector<std::pair<std::string, std::string>>& chave);
    void poeColunas(const std::vector<Coluna>& colunas);
    bool aplica(const std::string& tabela, const std::string& codigo);
    void tomaChaveDefinitiva(const std::string& tabela, const std::vector<std::pair<std::string, std::string>>& chave);
    void falhou(const std::string& tabela, const std::string& codigo, const std::exception& e);

    TVerificacoesCadastro& v_;
    ResultadoAtualizaFontes& resultado_;
};

}  // namespace audesp
