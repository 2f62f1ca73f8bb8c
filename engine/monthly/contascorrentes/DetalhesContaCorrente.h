#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "xml/TXMLNode.h"

namespace audesp::contascorrentes {

class ConstrutorContaCorrente;
class LeituraSequencial;
struct RegistroContaCorrente;

// The details that several current-account types take from the diary in the same way: the budget
// entity of a posting, its budget classification, its application code, its revenue code and its
// creditor. SQL fragments are the program's own texts.

// A sheet written at run time, for the types whose queries and texts follow the client's switches:
// the texts its fields point at live with it, so it is neither copied nor moved.
class FolhaMontada {
public:
    FolhaMontada() = default;
    FolhaMontada(const FolhaMontada&) = delete;
    FolhaMontada& operator=(const FolhaMontada&) = delete;

    // Keeps the text for the sheet's lifetime.
    std::string_view guarda(std::string texto) { return textos_.emplace_back(std::move(texto)); }

    DescritorContaCorrente descritor;

private:
    std::deque<std::string> textos_;
};

// --- the budget entity ---

// The organ and unit tables reached through the posting's location code CODLO (characters 1-2 the
// power, 3-4 the organ, 5-6 the unit) and the posting's entity.
const std::string& JuncoesUnidades();
// The chart of accounts, then the joins above: the joins of the types keyed by budget entity.
const std::string& JuncoesEntidadeOrcamentaria();
// ORGAO, the AUDESP code of the posting's entity; UO and UE, the posting's own codes or, when it has
// none, the AUDESP codes of the unit tables.
const std::string& ColunasEntidadeOrcamentaria();
// FUNCAO, SUBFUNCAO, PROGRAMA and PROJATIV of the posting.
const std::string& ColunasProgramaticas();

// The account and the entity, the last columns of every check of missing details.
inline constexpr ColunaObrigatoria ObrigatoriaConta{"BALCO", "CONDIA_TCE.BALCO",
                                                    "**Campo Código do Plano de Contas (BALCO) não pode ser vazio"};
inline constexpr ColunaObrigatoria ObrigatoriaUG{"UG", "CONDIA_TCE.UG", "**Campo Unidade Gestora (UG) não pode ser vazio"};

// How the check of missing details of an expense type takes the application code's group and
// unfolding: not at all, by their lines alone, or by their lines and their NULL tests.
enum class VinculoVerificado { Nao, SoLinhas, ComTeste };
// The check of missing details of an expense type: the postings' columns (UG, the application code,
// the source, ORGAO, UO, UE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC), the type's own
// (`proprias`, each followed by ", ") and BALCO; and its lines in this order: the source, the
// application code, ORGAO to CATEC, the type's own lines, the account and the entity.
std::string SelecaoVerificacaoDaDespesa(std::string_view proprias);
std::vector<ColunaObrigatoria> ObrigatoriasDaDespesa(VinculoVerificado vinculo,
                                                     std::initializer_list<ColunaObrigatoria> proprias);
// The conversions of ORGAO, UO and UE (integers) and of FUNCAO, SUBFUNCAO, PROGRAMA and PROJATIV
// (texts, PROJATIV into ACAO), each empty value a line after `prefixo` and the builder's error; the
// function and subfunction are named in the lines as the type writes them.
void AcrescentaConversoesOrcamentarias(FolhaMontada& folha, const std::string& prefixo, std::string_view funcao,
                                       std::string_view subfuncao);
// The line of an empty diary column: `prefixo` + CAMPO "<campo>" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!
std::string LinhaCampoVazio(const std::string& prefixo, std::string_view campo);
// The elements EntidadeOrcamentaria (Orgao, UO, UE), Funcao, SubFuncao, Programa and Acao.
std::vector<ElementoItem> ElementosOrcamentarios();

// The application code's group and unfolding of a posting, a missing one counting as "000".
const std::string& ColunasVinculo();
// The positions "1,2,...,n" of a GROUP BY.
std::string Posicoes(int quantidade);

// --- codes ---

// The application code of a resource link, except for the pairs that mean "no code": the trimmed
// group followed by the trimmed unfolding "999999" or "000000" give none.
std::optional<std::string> CodigoAplicacaoDoVinculo(std::string_view vingrupo, std::string_view vincodigo);

// The economic category of an expense as the tables keep it: with the diary converted, the whole
// code without its dots; otherwise its first nine characters without dots, followed by "00".
std::string ClassificacaoDaDespesa(std::string_view catec, bool conversaoDiario);

// The accounts of a fixed list (texts of nine digits) as an SQL list "'a', 'b'", and whether an
// account is one of them (the whole code, not a part of one).
std::string ListaSql(std::span<const std::string_view> contas);
bool ContaListada(std::string_view conta, std::span<const std::string_view> contas);

// --- creditors ---

// The child of the Credor group for a creditor kind: "01" gen:CNPJ, "02" gen:CPF, "03" and "10"
// gen:IdentificacaoEspecial, any other kind (the empty one too) gen:InscricaoGenerica.
std::string_view FilhoDoCredor(std::string_view tipo);
// Writes that child in `credor`: its attribute Tipo, then its element Numero.
void EmiteCredor(IXMLNode credor, const std::string& tipo, const std::string& numero);

// --- checks of a movement row (they write their memo lines and mark the builder's error) ---

// The application code of a group and its unfolding: with both empty, the line "CAMPO "VINGRUPO"
// E/OU "VINCODIGO" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO" after `prefixo` and no code; otherwise the
// checks of the group and of its unfolding, and CODIGOAPLICACAO whatever they answer.
void DefineCodigoAplicacao(ConstrutorContaCorrente& b, const std::string& prefixo, const std::string& vingrupo,
                           const std::string& vincodigo, RegistroContaCorrente& registro);
// The same for the types where "999999" and "000000" mean no code: those pairs leave the column NULL
// without a check; any other pair is checked and stored.
void DefineVinculoAplicacao(ConstrutorContaCorrente& b, const std::string& prefixo, const std::string& vingrupo,
                            const std::string& vincodigo, RegistroContaCorrente& registro);
// CLASSIFICACAO from the row's CATEC as ClassificacaoDaDespesa writes it under the run's
// CONVERSAO_DIARIO; an empty CATEC is the line of LinhaCampoVazio and the builder's error.
void DefineClassificacaoDaDespesa(ConstrutorContaCorrente& b, const std::string& prefixo,
                                  const LeituraSequencial& movimento, RegistroContaCorrente& registro);
// The revenue code of the row against the court's table (through the context's CodigoVerificado);
// true when the court takes it.
bool ConfereCodigoReceita(ConstrutorContaCorrente& b, const std::string& codigo);

} // namespace audesp::contascorrentes
