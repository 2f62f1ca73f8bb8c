#include "tools/reenvio/MarcasCarregadas.h"

#include <algorithm>

#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp {

namespace {

constexpr TipoCarregado Tipos[] = {
    {"CÓDIGOS DE APLICAÇÃO", "ADP_CAD_APLICACAO", "CodigoAplicacao"},
    {"DOMÍCILIO BANCÁRIO", "ADP_CAD_BANCARIO", "DomicilioBancario"},
    {"CADASTRO DE FORNECEDORES", "ADP_CAD_FORNECEDOR", "CredorFornecedorDevedor"},
    {"CADASTRO DE INSCRIÇÃO GENÉRICA", "ADP_CAD_GENERICA", "InscricaoGenerica"},
    {"HISTÓRICO DE EMPENHOS", "ADP_CAD_HISTORICO", "HistoricoEmpenho"},
    {"CADASTRO DE CONVÊNIOS", "ADP_CAD_CONVENIOINICIAL", "ConvenioInicial"},
    {"CADASTRO DE CONTRATOS", "ADP_CAD_CONTRATOINICIAL", "ContratoInicial"},
    {"ADITAMENTOS DE CONVÊNIO", "ADP_CAD_ADCONVENIO", "TermosAditivosConvenio"},
    {"ADITAMENTOS DE CONTRATO", "ADP_CAD_ADCONTRATO", "TermosAditivosContrato"},
};

// The positions in `Tipos` of the marks window's entries.
constexpr int OrdemDaLista[] = {2, 3, 6, 5, 0, 1, 4, 8, 7};

}  // namespace

std::span<const TipoCarregado> TiposCarregados() { return Tipos; }

std::vector<const TipoCarregado*> TiposCarregadosDaLista()
{
    std::vector<const TipoCarregado*> lista;
    for (int i : OrdemDaLista) lista.push_back(&Tipos[i]);
    return lista;
}

std::string MesDaMarca(int posicao) { return PreencheZeros(2, std::to_string(posicao + 1)); }

ConsultaPesquisa ConsultaCarregadosMarcados(const TipoCarregado& tipo, const std::string& mes)
{
    return {std::string("SELECT * FROM ") + tipo.tabela + " WHERE REENVIO = :MES ORDER BY EXERC, MES",
            db::Params{{"MES", mes}}};
}

db::QueryResult ListaCarregadosMarcados(db::Connection& conexao, const TipoCarregado& tipo, const std::string& mes)
{
    const ConsultaPesquisa c = ConsultaCarregadosMarcados(tipo, mes);
    return conexao.query(c.sql, c.parametros);
}

void MarcaCarregado(db::Connection& conexao, const TipoCarregado& tipo, std::int64_t codigo, const std::string& mes)
{
    conexao.execute(std::string("UPDATE ") + tipo.tabela + " SET REENVIO = :MES WHERE CODIGO = :CODIGO",
                    db::Params{{"MES", mes}, {"CODIGO", codigo}});
}

void DesmarcaCarregado(db::Connection& conexao, const TipoCarregado& tipo, std::int64_t codigo)
{
    conexao.execute(std::string("UPDATE ") + tipo.tabela + " SET REENVIO = NULL WHERE CODIGO = :CODIGO",
                    db::Params{{"CODIGO", codigo}});
}

std::vector<std::string> ColunasDoFiltro(db::Connection& conexao, const TipoCarregado& tipo)
{
    const db::QueryResult r = conexao.query(
        "SELECT RDB$FIELD_NAME AS NOMECAMPO FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA AND "
        "RDB$FIELD_NAME NOT IN ('REENVIO', 'MES', 'EXERC', 'ENTIDADE_AUDESP', 'OPERACAO') ORDER BY 1",
        db::Params{{"TABELA", std::string(tipo.tabela)}});
    std::vector<std::string> colunas;
    for (const auto& linha : r.rows) colunas.push_back(Trim(data::textoDe(linha[0])));
    return colunas;
}

ConsultaPesquisa ConsultaPesquisaCarregados(db::Connection& conexao, const TipoCarregado& tipo,
                                            const std::string& coluna, const std::string& texto)
{
    const std::string todas = std::string("SELECT * FROM ") + tipo.tabela;
    const std::string ordem = " ORDER BY EXERC, MES";
    const std::vector<std::string> colunas = ColunasDoFiltro(conexao, tipo);
    const bool filtra = !Trim(texto).empty() && std::find(colunas.begin(), colunas.end(), coluna) != colunas.end();
    if (!filtra) return {todas + ordem, {}};
    return {todas + " WHERE CAST(" + coluna + " AS VARCHAR(1000)) LIKE :TEXTO" + ordem,
            db::Params{{"TEXTO", "%" + texto + "%"}}};
}

db::QueryResult PesquisaCarregados(db::Connection& conexao, const TipoCarregado& tipo, const std::string& coluna,
                                   const std::string& texto)
{
    const ConsultaPesquisa c = ConsultaPesquisaCarregados(conexao, tipo, coluna, texto);
    return conexao.query(c.sql, c.parametros);
}

}  // namespace audesp
