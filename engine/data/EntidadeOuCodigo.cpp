/*
 * Builds SQL conditions by plain concatenation, so the arguments must already be valid SQL
 * expressions.
 */
#include "data/EntidadeOuCodigo.h"

namespace audesp {

std::string NaEntidade(std::string_view coluna, std::string_view entidade)
{
    return std::string(coluna) + " = " + std::string(entidade);
}

std::string NasEntidadesDoCodigo(std::string_view coluna, std::string_view codigo)
{
    // Inside the subquery an unqualified name resolves to TABEMPRESA first, so `coluna` needs its
    // table prefix when TABEMPRESA has a column of that name.
    return "EXISTS (SELECT 1 FROM TABEMPRESA ENTIDADE_DO_CODIGO WHERE ENTIDADE_DO_CODIGO.EMPRESA = " +
           std::string(coluna) + " AND ENTIDADE_DO_CODIGO.CODAUDESP = " + std::string(codigo) + ")";
}

std::string NaEntidadeOuNoCodigo(bool porCodigo, std::string_view coluna, std::string_view entidade,
                                 std::string_view codigo)
{
    return porCodigo ? NasEntidadesDoCodigo(coluna, codigo) : NaEntidade(coluna, entidade);
}

}  // namespace audesp
