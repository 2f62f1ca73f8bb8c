#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "data/Pesquisas.h"
#include "dbclient/Connection.h"
#include "tools/reenvio/MarcasReenvio.h"

namespace audesp {

class Sessao;

// The datasets of the six lookups. The supplier, contract and commitment lookups open with their
// columns and no row (they list on demand); the agreement and amendment lookups list their whole table.
extern const Pesquisa PesquisaDeFornecedores;
extern const Pesquisa PesquisaDeContratos;
extern const Pesquisa PesquisaDeEmpenhos;
extern const Pesquisa PesquisaDeConvenios;
extern const Pesquisa PesquisaDeAditamentosContrato;
extern const Pesquisa PesquisaDeAditamentosConvenio;

// --- suppliers ("Pesquisa Fornecedor") ---
// The search options "1- Código", "2- Razão Social", "3- Nome Fantasia", "4- CNPJ/CPF".
enum class OpcaoFornecedor { Codigo = 0, RazaoSocial = 1, NomeFantasia = 2, Documento = 3 };
// CODIF as CODIGO, NOME, NOM_FANT as NOME_FANTASIA, INSMF, CEPCI as CIDADE, by NOME. A blank text
// lists every supplier; the code is compared with LIKE as typed; the names upper-cased and the
// document as typed, followed by "%" and preceded by "%" when `contem`.
ConsultaPesquisa PesquisaFornecedores(OpcaoFornecedor opcao, bool contem, const std::string& texto);
// The option the supplier lookup used last: its index under [FrmPesqFornecedor] OPC of the suite's
// purchasing module settings file, whose name is AUDESP.INI [FERRAMENTAS] INI_COMPRAS ("COMPRAS.INI"
// when missing), in the folder LocalizaIni gives. None when the file or the key is missing or holds no
// option. The write throws what IniFile throws.
std::filesystem::path ArquivoIniCompras(Sessao& sessao);
std::optional<OpcaoFornecedor> UltimaOpcaoFornecedor(const std::filesystem::path& iniCompras);
void GravaOpcaoFornecedor(const std::filesystem::path& iniCompras, OpcaoFornecedor opcao);

// --- contracts ("Localizar Contratos") ---
struct FiltroContratos {
    std::string codigo;  // "9999/99" as typed; only the slash: no condition
    std::optional<Date> assinatura;
    std::optional<Date> publicacao;
    std::string objeto;  // LIKE as typed, after "%" when it begins with ";"
};
ConsultaPesquisa PesquisaContratos(const FiltroContratos& filtro);

// --- agreements and amendments: their whole tables ---
// The agreements with the supplier's name NOMEFOR and TIPO_R_C: "RECEBIDO" when TIPO, read as a
// number, is greater than 3, otherwise "CONCEDIDO".
extern const char* const ConsultaConvenios;
extern const char* const ConsultaAditamentosContrato;
extern const char* const ConsultaAditamentosConvenio;

// --- commitments ("Localizar...") ---
// The order number as the search completes it: kept with 8 characters or more (trimmed); otherwise
// the number of its first five characters with five digits, "/" and the exercise's last two digits
// (12 in 2022: "00012/22"); cleared when those hold no number.
std::string CompletaPedido(const std::string& pedido, const std::string& exercicio);

// The filter form of the commitment lookup, as typed (the masked edits with their blanks).
struct FiltroEmpenhos {
    std::string empenho, pedido, reserva, historico, planoConta, processo, codigoVinculo, grupoVinculo;
    std::optional<Date> data;
    std::string entidade, ficha, local, funcional, categoria, fornecedor, codigoFornecedor, tipo;
    std::vector<std::string> tipos;  // the ticked commitment types (TIPO)
    bool pagos = false, aPagar = false;
    bool orcamentaria = false, restos = false, extras = false;
};
// The rows (ordered by NEMPG) and the totals (QUANT, VADEM, VAPAG) of the filter, over one join;
// the ticked types filter the rows only.
struct ConsultaEmpenhos {
    std::string linhas;
    std::string totais;
    db::Params parametrosLinhas;
    db::Params parametrosTotais;
};
ConsultaEmpenhos PesquisaEmpenhos(const FiltroEmpenhos& filtro);
// The totals of a search: its count and the sums of the committed and paid amounts (zero without
// rows). Throws db::DbError.
struct TotaisEmpenhos {
    std::int64_t encontrados = 0;
    Decimal empenhado;
    Decimal pago;
};
TotaisEmpenhos SomaEmpenhos(db::Connection& conexao, const ConsultaEmpenhos& consulta);
// The commitment types the type list offers: those of DESPES among PE, DJ, CE, ID, DV, MO, AA, IC,
// IF and IN. Throws db::DbError.
std::vector<std::string> TiposDeEmpenho(db::Connection& conexao);

// The checks of the form's companion lookups, every typed value bound. A resource-link group is
// known when some VINGRUPO of table VINGRUPO begins with it; a code when some row of VINCODIGO begins
// with the group and the code; an entity when TABEMPRESA holds its number. Throw db::DbError.
bool GrupoDeVinculoExiste(db::Connection& conexao, const std::string& grupo);
bool CodigoDeVinculoExiste(db::Connection& conexao, const std::string& grupo, const std::string& codigo);
bool EntidadeExiste(db::Connection& conexao, const std::string& entidade);
// The code as the form rewrites it on leaving its edit: a number with three digits ("7" gives "007");
// any other text as typed.
std::string CodigoDeVinculoComTresDigitos(const std::string& codigo);

// The text colour of a commitment's row: black; an extra-budgetary line (EXTRA "S") navy when BALCO
// begins with 3211, red otherwise; green for an advance (TPEM "AD") whose accounts were rendered;
// purple for a reversal (TPEM "RD"); the later rule wins. Bold when the commitment was reinforced
// (REFORCO holds a value).
enum class CorDoEmpenho { Preto, Marinho, Vermelho, Verde, Roxo };
struct DestaqueDoEmpenho {
    CorDoEmpenho cor = CorDoEmpenho::Preto;
    bool negrito = false;
    bool operator==(const DestaqueDoEmpenho&) const = default;
};
struct LinhaDeEmpenho {
    std::string extra, balco, tpem;
    bool prestouConta = false;
    std::string reforco;
};
DestaqueDoEmpenho DestaqueDe(const LinhaDeEmpenho& linha);

}  // namespace audesp
