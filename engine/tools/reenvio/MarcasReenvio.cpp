#include "tools/reenvio/MarcasReenvio.h"

#include <stdexcept>

namespace audesp {

namespace {

const std::vector<TipoReenvio>& Tipos()
{
    static const std::vector<TipoReenvio> tipos{
        {"CADASTRO DE FORNECEDORES",
         "DESFOR",
         {"CODIF"},
         "SELECT A.CODIF AS CODIGO, A.INSMF AS CPF_CNPJ, A.NOME, A.REENVIO AS REF, A.TIPOREENVIO AS STATUS FROM DESFOR "
         "A",
         "A.CODIF",
         {"CODIGO"},
         "Deseja adicionar todo o cadastro de Fornecedor com o status ",
         "",
         PesquisaReenvio::Fornecedor},
        {"CADASTRO DE CONTRATOS",
         "CONTRATOS",
         {"CODIGO"},
         "SELECT A.CODIGO, A.OBJETO, A.VALCON, A.REENVIO, A.TIPOREENVIO AS STATUS FROM CONTRATOS A",
         "A.CODIGO",
         {"CODIGO"},
         "Deseja adicionar todo o cadastro de Contratos com o status ",
         "",
         PesquisaReenvio::Contrato},
        {"CADASTRO DE CONVÊNIOS",
         "CADCONV",
         {"CONVENIO"},
         "SELECT A.CONVENIO, SUBSTRING(A.ESPECIF FROM 1 FOR 60) AS ESPECIFICACAO, A.VALOR, A.REENVIO, A.TIPOREENVIO "
         "AS STATUS FROM CADCONV A",
         "A.CONVENIO",
         {"CONVENIO"},
         "Deseja adicionar todo o cadastro de Convênios com o status ",
         "",
         PesquisaReenvio::Convenio},
        {"CÓDIGOS DE APLICAÇÃO",
         "VINCODIGO",
         {"VINGRUPO", "VINCODIGO"},
         "SELECT A.VINGRUPO AS GRUPO, G.VINGRUPONOME AS NOME_GRUPO, A.VINCODIGO AS CODIGO, A.VINCODIGONOME AS "
         "NOME_CODIGO, A.TIPOREENVIO AS STATUS FROM VINCODIGO A LEFT JOIN VINGRUPO G ON G.VINGRUPO = A.VINGRUPO",
         "A.VINGRUPO, A.VINCODIGO",
         {"GRUPO", "CODIGO"},
         "Deseja adicionar todo o cadastro de Código de Aplicação com o status ",
         "",
         PesquisaReenvio::Vinculo},
        {"DOMÍCILIO BANCÁRIO",
         "DESCON",
         {"CONTA"},
         "SELECT A.CONTA, A.RECUR, A.BALCO_TCE, C.TITCO, A.TIPOREENVIO AS STATUS FROM DESCON A LEFT JOIN CONPLA_TCE C "
         "ON C.BALCO = A.BALCO_TCE",
         "A.CONTA",
         {"CONTA"},
         "Deseja adicionar todo o cadastro das Contas Bancárias com o status ",
         "",
         PesquisaReenvio::Conta},
        {"HISTÓRICO DE EMPENHOS",
         "DESPES",
         {"PKEMP"},
         "SELECT A.NEMPG AS EMPENHO, A.PKEMP, A.TPEM, CAST(SUBSTRING(A.PRODU FROM 1 FOR 60) AS VARCHAR(60)) AS "
         "HISTORICO, A.DATAE AS DATA, A.VADEM AS VALOR, A.TIPOREENVIO AS STATUS FROM DESPES A",
         "A.NEMPG",
         {"PKEMP"},
         "Deseja adicionar todo o cadastro de Histórico de Empenho com o status ",
         "A.VADEM > 0 AND EXISTS (SELECT Z.FICHA FROM DESDIS Z WHERE Z.FICHA = A.FICHA AND (Z.EXTRA = 'N' OR "
         "Z.BALCO LIKE '3211%')) AND A.TPEM <> 'RD'",
         PesquisaReenvio::Empenho},
        {"ADITAMENTOS DE CONTRATO",
         "CONTRATOSADITAMENTO",
         {"CONTRATO", "DTLAN"},
         "SELECT A.CONTRATO, A.DTLAN, SUBSTRING(A.DESCRICAO FROM 1 FOR 60) AS DESCRICAO, A.VALOR, A.REENVIO, "
         "A.TIPOREENVIO AS STATUS FROM CONTRATOSADITAMENTO A",
         "A.CONTRATO",
         {"CONTRATO", "DTLAN"},
         "Deseja adicionar todo o cadastro de Aditamento de Contratos com o status ",
         "",
         PesquisaReenvio::AditamentoContrato},
        {"ADITAMENTOS DE CONVÊNIO",
         "CADCONVADITAMENTO",
         {"CONVENIO", "DTLAN"},
         "SELECT A.CONVENIO, A.DTLAN, SUBSTRING(A.DESCRICAO FROM 1 FOR 60) AS DESCRICAO, A.VALOR, A.REENVIO, "
         "A.TIPOREENVIO AS STATUS FROM CADCONVADITAMENTO A",
         "A.CONVENIO",
         {"CONVENIO", "DTLAN"},
         "Deseja adicionar todo o cadastro de Aditamento de Convênios com o status ",
         "",
         PesquisaReenvio::AditamentoConvenio},
    };
    return tipos;
}

// "K1 = :K0 AND K2 = :K1" with the key's values bound under those names.
std::string CondicaoDaChave(const TipoReenvio& tipo, const std::vector<db::Value>& chave, db::Params& p)
{
    if (chave.size() != tipo.chaves.size())
        throw std::invalid_argument(std::string("Chave incompleta para a tabela ") + tipo.tabela);
    std::string condicao;
    for (std::size_t i = 0; i < chave.size(); ++i) {
        const std::string nome = "K" + std::to_string(i);
        if (!condicao.empty()) condicao += " AND ";
        condicao += std::string(tipo.chaves[i]) + " = :" + nome;
        p.set(nome, chave[i]);
    }
    return condicao;
}

db::Params Marca(int mes, const std::string& status)
{
    return db::Params{{"MES", std::to_string(mes)}, {"STATUS", status}};
}

}  // namespace

std::span<const TipoReenvio> TiposReenvio() { return Tipos(); }

std::string TextoDosMarcadosParaReenvio(std::size_t quantidade)
{
    if (quantidade == 0) return "Nenhum Registro Selecionado pra Reenvio";
    if (quantidade == 1) return "1 Registro Selecionado para Reenvio";
    return std::to_string(quantidade) + " Registros Selecionados para Reenvio";
}

std::string PerguntaAdicionarTodos(const TipoReenvio& tipo, const std::string& status)
{
    return tipo.perguntaTodos + status + "?";
}

ConsultaPesquisa ConsultaMarcadosParaReenvio(const TipoReenvio& tipo, int mes)
{
    return {std::string(tipo.listagem) + " WHERE TRIM(A.REENVIO) = :MES ORDER BY " + tipo.ordem,
            db::Params{{"MES", std::to_string(mes)}}};
}

db::QueryResult ListaMarcadosParaReenvio(db::Connection& conexao, const TipoReenvio& tipo, int mes)
{
    const ConsultaPesquisa c = ConsultaMarcadosParaReenvio(tipo, mes);
    return conexao.query(c.sql, c.parametros);
}

void MarcaParaReenvio(db::Connection& conexao, const TipoReenvio& tipo, const std::vector<db::Value>& chave, int mes,
                      const std::string& status)
{
    db::Params p = Marca(mes, status);
    const std::string condicao = CondicaoDaChave(tipo, chave, p);
    conexao.execute(
        std::string("UPDATE ") + tipo.tabela + " SET REENVIO = :MES, TIPOREENVIO = :STATUS WHERE " + condicao, p);
}

void MarcaTodosParaReenvio(db::Connection& conexao, const TipoReenvio& tipo, int mes, const std::string& status)
{
    const std::string filtro = *tipo.filtroTodos ? std::string(" WHERE ") + tipo.filtroTodos : std::string();
    conexao.execute(std::string("UPDATE ") + tipo.tabela + " A SET A.REENVIO = :MES, A.TIPOREENVIO = :STATUS" + filtro,
                    Marca(mes, status));
}

void DesmarcaReenvio(db::Connection& conexao, const TipoReenvio& tipo, const std::vector<db::Value>& chave)
{
    db::Params p;
    const std::string condicao = CondicaoDaChave(tipo, chave, p);
    conexao.execute(std::string("UPDATE ") + tipo.tabela + " SET REENVIO = NULL, TIPOREENVIO = NULL WHERE " + condicao,
                    p);
}

void DesmarcaTodosReenvio(db::Connection& conexao, const TipoReenvio& tipo)
{
    conexao.execute(std::string("UPDATE ") + tipo.tabela +
                    " SET REENVIO = NULL, TIPOREENVIO = NULL WHERE REENVIO IS NOT NULL");
}

}  // namespace audesp
