#include "monthly/contacontabil/FiltroContasEncerramento.h"

#include "common/Texto.h"
#include "data/Valores.h"
#include "monthly/ExecucaoMensal.h"
#include "monthly/TdmMensais.h"

namespace audesp {

namespace {

// Firebird takes at most 1,500 values in one IN list.
constexpr std::size_t CodigosPorLista = 500;

class FiltroDoEncerramento {
public:
    FiltroDoEncerramento(TdmMensais& dm, const PacoteContasContabeis& pacote) : dm_(dm), pacote_(pacote) {}

    std::vector<std::string> codigos()
    {
        esvazia();
        for (const std::string& tabela : TabelasContaCorrenteDoEncerramento())
            if (dm_.Conexao().relationExists(tabela)) niveisDasContasCorrentes(tabela);
        sinteticasComSaldoNoDiario();
        return lista_;
    }

private:
    void esvazia()
    {
        db::TClientDataSet& filtro = dm_.CdsFiltro;
        if (filtro.active())
            filtro.emptyDataSet();
        else
            filtro.createDataSet();
        filtro.setIndexFieldNames("BALCO");
        lista_.clear();
    }

    void adiciona(const std::string& codigo)
    {
        const std::string balco = Trim(codigo);
        db::TClientDataSet& filtro = dm_.CdsFiltro;
        if (balco.empty() || filtro.findKey({db::Value{balco}})) return;
        filtro.append();
        filtro.field("BALCO").setText(balco);
        filtro.post();
        lista_.push_back(balco);
    }

    void niveisDasContasCorrentes(const std::string& tabela)
    {
        CondicaoSql entidades = pacote_.nasEntidades("Z.ENTIDADE_KOVA");
        entidades.parametros.set("EXERC", std::to_string(pacote_.exercicio));
        std::string sql;
        for (int nivel = 1; nivel <= 7; ++nivel) {
            if (nivel > 1) sql += " UNION ";
            sql += "SELECT DISTINCT Y.N" + std::to_string(nivel) + " AS BALCO FROM " + tabela +
                   " Z LEFT JOIN CONPLA_TCE Y ON Y.BALCO = Z.CONTACONTABIL WHERE Z.MES = '14' AND Z.EXERC = :EXERC" +
                   entidades.texto;
        }
        for (const auto& linha : dm_.Conexao().query(sql, entidades.parametros).rows) adiciona(data::textoDe(linha[0]));
    }

    void sinteticasComSaldoNoDiario()
    {
        const CondicaoSql entidades = pacote_.nasEntidades("A.UG");
        const auto sinteticas = dm_.Conexao().query(
            "SELECT A.BALCO, A.UG FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO WHERE A.MES = 14 "
            "AND B.TIPO = 'S' AND A.SALDO_INICIAL = 0 AND A.CREDI = 0 AND A.DEBIT = 0 AND A.SALDO_FINAL = 0" +
                entidades.texto + " ORDER BY A.BALCO ASCENDING",
            entidades.parametros);
        if (sinteticas.rows.empty()) return;
        std::string diario =
            "SELECT A.BALCO, CAST(SUM(A.DEBIT) - SUM(A.CREDI) AS NUMERIC(14,2)) AS VALOR FROM CONDIA_TCE "
            "A WHERE A.BALCO STARTING WITH :PREFIXO";
        db::Params fixos;
        if (pacote_.geraCodigoAudesp) {
            diario += " AND EXISTS (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.EMPRESA = A.UG AND Z.CODAUDESP = "
                      ":CODAUDESP)";
            fixos.set("CODAUDESP", pacote_.codigo());
        } else {
            diario += " AND A.UG = :UG";
        }
        diario += " GROUP BY 1 HAVING CAST(SUM(A.DEBIT) - SUM(A.CREDI) AS NUMERIC(14,2)) <> 0";
        db::Statement comSaldo = dm_.Conexao().prepare(diario);
        for (const auto& linha : sinteticas.rows) {
            const std::string balco = Trim(data::textoDe(linha[0]));
            const std::string prefixo = balco.substr(0, balco.find_last_not_of('0') + 1);
            if (prefixo.empty()) continue;
            db::Params p = fixos;
            p.set("PREFIXO", prefixo);
            if (!pacote_.geraCodigoAudesp) p.set("UG", linha[1]);
            if (!comSaldo.query(p).rows.empty()) adiciona(balco);
        }
    }

    TdmMensais& dm_;
    const PacoteContasContabeis& pacote_;
    std::vector<std::string> lista_;
};

}  // namespace

CondicaoSql CondicaoDoFiltro(const std::vector<std::string>& codigos)
{
    CondicaoSql condicao{" AND ((CAST(A.SALDO_INICIAL AS NUMERIC(18,2)) <> 0 OR CAST(A.CREDI AS NUMERIC(18,2)) <> 0 OR "
                         "CAST(A.DEBIT AS NUMERIC(18,2)) <> 0 OR CAST(A.SALDO_FINAL AS NUMERIC(18,2)) <> 0)",
                         {}};
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        condicao.texto += i % CodigosPorLista == 0 ? (i == 0 ? " OR A.BALCO IN (" : ") OR A.BALCO IN (") : ", ";
        const std::string nome = "FILTRO_" + std::to_string(i + 1);
        condicao.texto += ":" + nome;
        condicao.parametros.set(nome, codigos[i]);
    }
    condicao.texto += codigos.empty() ? ")" : "))";
    return condicao;
}

CondicaoSql FiltroContasEncerramento(TdmMensais& dm, const PacoteContasContabeis& pacote)
{
    return CondicaoDoFiltro(FiltroDoEncerramento(dm, pacote).codigos());
}

}  // namespace audesp
