// Opening the invoice and the payment lists of the selection workspace on a large town: 20,000
// commitments of one sent contract, each liquidated in five parts (100,000 liquidations of 100 sent
// executions), a note per liquidation, the invoice of every other one sent and paid. The project's
// side opens the list (query, indexes, the count of selected rows and the first filter); the
// baseline fetches the same query through the Firebird client interface itself. Both times, their
// ratio and the rows per second of each side are printed. Run it alone on a quiet machine.
#include "BancoDoBench.h"
#include "Comparacao.h"

#include <cstdio>
#include <memory>
#include <string>

#include "common/Texto.h"
#include "data/TDM.h"
#include "procurement/selecao/TdmSelecaoLicit.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

using namespace audesp;

namespace {

// The seeding uses keys 1 to Empenhos for the commitments and Empenhos * PartesPorEmpenho =
// 100,000 loop steps for the liquidations, so changing either number rescales both.
constexpr int Empenhos = 20000;
constexpr int PartesPorEmpenho = 5;

// Shows nothing and answers yes to each question, so no box can hold up an unattended run.
class DialogosQueConfirmam : public Dialogos {
public:
    void MostraMensagem(const std::string&, TipoDialogo, Botoes) override {}
    ResultadoModal Pergunta(const std::string&, TipoDialogo, Botoes, Botao) override { return ResultadoModal::mrYes; }
};

// Rows refer to each other by literal keys (company 1, supplier 1, contract '1/22'), so a key
// changed in one statement must change in the others.
void criaCidade(db::Connection& c)
{
    // An UPDATE without WHERE: it relies on a row already being in CADCLI and would do nothing on
    // an empty table.
    c.execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP', EMPRESA = 1");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 1)");
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 1, 1, 'N', '020100')");
    c.execute(
        "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO) VALUES ('02', '01', '00', 'GABINETE', '020100')");
    c.execute("INSERT INTO DESFOR (CODIF, NOME, NOMEFOR) VALUES (1, 'Fornecedor', 'FORNECEDOR')");
    c.execute("INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, COMP, CODTCE, ENVIOTCE) VALUES (1, '000001/22', 1, '3', "
              "1, 'S')");
    c.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, PROCLIC, CODTCE, ENVIOU_TCE) VALUES "
              "(1, 1, 1, '000001/22', 1, 'S')");
    c.execute("INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU) VALUES "
              "(1, 2022000000001, 1, 1, 'C', 'S')");
    c.execute("INSERT INTO CONTRATOS (CODIGO, NUMLIC, AJUSTE_AUDESP, EMPRESA, CODIF, DTASSI) VALUES "
              "('1/22', 1, 1, 1, 1, '2022-01-10')");
    // The upper bound is exclusive: 1 to 101 gives executions 1 to 100, the same range that
    // MOD(:I, 100) + 1 picks from for the liquidations below.
    bench::RepeteNoServidor(
        c, 1, 101, "", "",
        "    INSERT INTO AJUSTE_AUDESP_EXECUCAO (ID, CODAJUSTE, SITUACAO, ENVIOU_TCE, LOTEENVIO_TCE) "
        "VALUES (:I, 1, '1', 'S', 1);\n");
    // The day offsets run from 0 to 299, which keeps the dates within 2022. The value 5000 equals
    // five liquidations of 1000, so it depends on PartesPorEmpenho.
    bench::RepeteNoServidor(
        c, 1, Empenhos + 1, "", "",
        "    INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, "
        "NUMLIC, PROCLIC, ENVIOU_TCE, ENVIO_TIPO_TCE) VALUES (:I, :I, 1, :I, "
        "DATEADD(MOD(:I, 300) DAY TO DATE '2022-01-15'), 5000, 0, 1, '1/22', 1, '000001/22', 'S', 'C');\n");
    const std::string partes = std::to_string(PartesPorEmpenho);
    bench::RepeteNoServidor(
        c, 0, Empenhos * PartesPorEmpenho, "  DECLARE P INTEGER;\n  DECLARE N INTEGER;\n", "",
        "    P = I / " + partes + " + 1;\n    N = MOD(I, " + partes +
            ") + 1;\n"
            "    INSERT INTO LIQUIDACAO (PKEMP, NUMSUB, AJUSTEEXEC, DATAE, VENCI, VADEM, ANULA, ENVIOU_TCE, "
            "ENVIOU_DOC_TCE) "
            "VALUES (:P, :N, MOD(:I, 100) + 1, DATEADD(MOD(:I, 320) DAY TO DATE '2022-01-20'), NULL, 1000, 0, 'S', "
            "IIF(MOD(:I, 2) = 0, 'S', NULL));\n"
            "    INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, DTLAN, VALOR) VALUES (:I + 1, :P, :N, 'NF' || :I, "
            "DATE '2022-06-01', 1000);\n"
            "    IF (MOD(:I, 2) = 0) THEN BEGIN\n"
            "      INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, NUMLIQ, VAPAG, DTPAG) VALUES (:I + 1, :P, 100 + :N, "
            ":N, "
            "1000, DATE '2022-07-01');\n"
            "      INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, CODIF) VALUES (:I + 1, :I + 1, 1);\n"
            "      INSERT INTO SUBORD (PK_SUBORD, ORDPG, PKEMP, NUMSUB) VALUES (:I + 1, :I + 1, :P, 100 + :N);\n"
            "    END\n");
    c.executeScript("INSERT INTO FERIADO (DIA, MES, ANO) VALUES ('21', '04', 'NACI');\n"
                    "INSERT INTO FERIADO (DIA, MES, ANO) VALUES ('07', '09', 'NACI');\n");
}

// Owns the folder, both databases, the data module and the selection for the whole run.
class Cidade {
public:
    Cidade() : pasta_("selecao")
    {
        const db::ConnectionParams p = bench::ParametrosDoBanco(pasta_ / "CIDADE.FDB");
        conexao_ = bench::CriaBanco(pasta_ / "CIDADE.FDB", "db/schema");
        plano_ = bench::CriaBanco(pasta_ / "PCASP.FDB", "db/schema/pcasp");
        // The rows go in before the data module and the selection are built on this database.
        criaCidade(*conexao_);
        sessao().dialogos = std::make_shared<DialogosQueConfirmam>();
        BancosTDM bancos;
        // One database serves as current, previous and tce; only pcasp has its own.
        bancos.atual = bancos.anterior = bancos.tce = p;
        bancos.pcasp = bench::ParametrosDoBanco(pasta_ / "PCASP.FDB");
        bancos.pastaDados = pasta_;
        dm_ = std::make_unique<audesp::teste::TdmDeTeste>(bancos, sessao());
        selecao_ = std::make_unique<TdmSelecaoLicit>(*dm_);
        // Matches the EMPRESA = 1 written in the seeded rows.
        selecao_->_empresa = "1";
    }
    // Releases in reverse order of construction: the selection was built on the data module, and
    // the module on the databases.
    ~Cidade()
    {
        selecao_.reset();
        dm_.reset();
        plano_.reset();
        conexao_.reset();
    }
    TdmSelecaoLicit& selecao() { return *selecao_; }
    std::filesystem::path banco() const { return pasta_ / "CIDADE.FDB"; }

private:
    // Declared first, so it is destroyed last, after the connections to the files inside it are
    // gone.
    bench::PastaDoBench pasta_;
    std::unique_ptr<db::Connection> conexao_, plano_;
    std::unique_ptr<audesp::teste::TdmDeTeste> dm_;
    std::unique_ptr<TdmSelecaoLicit> selecao_;
};

}  // namespace

int main()
{
    // Declared before the raw client, so the client is destroyed before the city and its folder.
    Cidade cidade;
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade.banco()));
    // Runs once ahead of the loop, so its cost falls in neither side's times.
    bench::AssentaTabelas(cru, {"LIQUIDACAO", "NOTA", "VIEWLIQ_DOCFISCAL", "DESPES", "DESSUB", "SUBORD", "ORDPAG",
                                "AJUSTE_AUDESP_EXECUCAO", "AJUSTE_AUDESP", "CONTRATOS", "CADLICITACAO", "DESDIS",
                                "TABUNIDADE", "DESFOR", "FERIADO"});
    for (const auto& [nome, tipo] : {std::pair{"lista de documentos fiscais", TipoSelecao::DocFiscal},
                                     std::pair{"lista de pagamentos", TipoSelecao::Pag}}) {
        // The same text the list runs, with its exercise year written in.
        const std::string consulta = SubstituiTodos(Declaracao(tipo).consulta, ":EXERCICIO", "2022");
        // Overwritten by each baseline round; the last round's count is printed.
        std::int64_t linhasBase = 0;
        const bench::Tempos t = bench::Compara(
            nome, [&] { cidade.selecao().InicializaCds(tipo); }, [&] { linhasBase = cru.busca(consulta); });
        db::Dataset& lista = cidade.selecao().Lista(tipo);
        // Opening leaves the first filter on; lifting it makes the count comparable with the
        // baseline's, which fetches the query unfiltered. This happens after the timing.
        lista.setFiltered(false);
        const double linhas = static_cast<double>(lista.recordCount());
        // Rates use each side's fastest round: 100,000 rows with a best time of 0.5 s print as
        // 200,000 linhas/s. Both row counts are printed so that a difference can be seen.
        std::printf("  linhas %.0f (base %lld): projeto %.0f linhas/s, base %.0f linhas/s\n", linhas,
                    static_cast<long long>(linhasBase), linhas / *std::min_element(t.projeto.begin(), t.projeto.end()),
                    static_cast<double>(linhasBase) / *std::min_element(t.base.begin(), t.base.end()));
    }
    return 0;
}
