#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/DataHora.h"
#include "dbclient/Connection.h"
#include "tools/reenvio/MarcasReenvio.h"

namespace audesp {

// --- suppliers ("Pesquisa Fornecedor") ---
// The search options "&1- Código", "&2- Razão Social", "&3- Nome Fantasia", "&4- CNPJ/CPF".
enum class OpcaoFornecedor { Codigo = 0, RazaoSocial = 1, NomeFantasia = 2, Documento = 3 };
// CODIF as CODIGO, NOME, NOM_FANT as NOME_FANTASIA, INSMF, CEPCI as CIDADE, by NOME. A blank text
// lists every supplier; the code is compared with LIKE as typed; the names upper-cased and the
// document as typed, followed by "%" and preceded by "%" when `contem`.
ConsultaPesquisa PesquisaFornecedores(OpcaoFornecedor opcao, bool contem, const std::string& texto);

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
// The commitment types the type list offers: those of DESPES among PE, DJ, CE, ID, DV, MO, AA, IC,
// IF and IN. Throws db::DbError.
std::vector<std::string> TiposDeEmpenho(db::Connection& conexao);

}  // namespace audesp
