// The whole monthly package of June and of December (the trial balance and the current accounts of
// every kind, all seven parts) on the demo town whose year is grown to about a million diary rows a
// month ($AUDESP_BENCH_LINHAS to choose, 50000 for a quick run), next to two bare reads through the
// Firebird client interface: every column of the month's diary rows (`SELECT *`), and the narrow
// read the package cannot do without (the columns its builders read of the month's rows, and the
// sums of the earlier months per balance key). The tables are settled first and the two sides take
// turns. The grown rows repeat the demo's April postings in every month with their keys (so every
// kind finds its registrations) and amounts of their own.
//
// The schema scripts are read from db/schema beside this file, or from $AUDESP_SOURCE_DIR/db/schema.

#include "BancoDoBench.h"
#include "Comparacao.h"
#include "TelaMensalMuda.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "CidadeDemonstracao.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/EtapasMensais.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

namespace {

namespace fs = std::filesystem;
using namespace audesp;

// About a million rows in each month, or $AUDESP_BENCH_LINHAS (a quick run: 50000).
std::int64_t linhasPorMes() { return bench::LinhasPorMes(); }
constexpr const char* Cnpj = "46.351.026/0001-85";

void escreve(const fs::path& arquivo, const std::string& texto) { std::ofstream(arquivo, std::ios::binary) << texto; }

// Every column of the diary but its key, in table order.
std::string colunasDoDiario(db::Connection& c)
{
    const db::QueryResult r =
        c.query("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CONDIA_TCE' AND "
                "RDB$FIELD_NAME <> 'SEQUENCIA' ORDER BY RDB$FIELD_POSITION");
    std::string colunas;
    for (const auto& linha : r.rows) colunas += (colunas.empty() ? "" : ", ") + data::textoDe(linha[0]);
    return colunas;
}

// The demo's April postings (its busy month) repeated into every month of the year until each month
// holds about linhasPorMes() rows: copy N of month M dated M - 4 months from the original, with its
// amounts times (N MOD 97 + 1), debits and credits alike so that each copy balances as the original
// does. Each copy reads the demo's own rows through the key (the date index would walk every copy
// made before it, which made the setup grow with the square of the rows).
void cresceOAno(db::Connection& c)
{
    const std::int64_t abril =
        data::inteiroDe(c.scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE BETWEEN '2022-04-01' AND '2022-04-30'"));
    const std::int64_t copias = abril == 0 ? 0 : linhasPorMes() / abril;
    std::string selecao = colunasDoDiario(c);
    const std::string colunas = selecao;
    const auto troca = [&](const std::string& coluna, const std::string& expressao) {
        const auto p = (", " + selecao + ",").find(", " + coluna + ",");
        if (p != std::string::npos) selecao.replace(p, coluna.size(), expressao);
    };
    troca("DEBIT", "D.DEBIT * (MOD(N.I, 97) + 1)");
    troca("CREDI", "D.CREDI * (MOD(N.I, 97) + 1)");
    troca("DATAE", "DATEADD(N.M - 4 MONTH TO D.DATAE)");
    troca("MES", "LPAD(N.M, 2, '0')");
    bench::RepeteNoServidor(
        c, 0, copias * 12, "  DECLARE S BIGINT;\n", "  SELECT MAX(SEQUENCIA) FROM CONDIA_TCE INTO :S;\n",
        "    INSERT INTO CONDIA_TCE (SEQUENCIA, " + colunas +
            ")\n"
            "    SELECT :S + CAST(:I + 1 AS BIGINT) * 100000 + D.SEQUENCIA, " +
            selecao +
            "\n"
            "      FROM CONDIA_TCE D CROSS JOIN (SELECT CAST(:I AS INTEGER) AS I,\n"
            "                                           CAST(MOD(:I, 12) + 1 AS INTEGER) AS M FROM RDB$DATABASE) N\n"
            "     WHERE D.SEQUENCIA <= :S AND D.DATAE + 0 BETWEEN '2022-04-01' AND '2022-04-30';\n");
}

class Cidade {
public:
    Cidade() : pasta_("pacote")
    {
        fs::create_directories(pasta_ / "xml");
        conexao_ = bench::CriaBanco(banco(), "db/schema");
        plano_ = bench::CriaBanco(pasta_ / "PCASP.FDB", "db/schema/pcasp");
        auto& c = *conexao_;
        c.execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL', CGC = '" + std::string(Cnpj) +
                  "', ENDERE = 'RUA UM, 1', MEXER = '2022', EST = 'SP', EMPRESA = 1, ADP_TIPOBALANC = 'N', "
                  "CONSIDERA_ANOANT = 'S'");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, TRAVADIARIO, TRAVA) "
                  "VALUES (1, 'PREFEITURA MUNICIPAL', 1, 6291, 'S', '2022-12-31', '2022-12-31')");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(2, 'CÂMARA MUNICIPAL', 2, 6292, 'S')");
        // Every month's routine posted with a current version of the accounting events.
        for (int mes = 1; mes <= 13; ++mes)
            c.execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE) VALUES "
                      "(-1, 0, :REF, 'ROTINA', 2500, '1.0.0.0')",
                      db::Params{{"REF", (mes < 10 ? "0" : "") + std::to_string(mes)}});
        demo::PreencheCidadeDeDemonstracao(c, bench::ParametrosDoBanco(banco()), *plano_, 2022);
        cresceOAno(c);
        // The diary posted and locked up to the end of the year, December's closing entry posted.
        c.execute("UPDATE TABEMPRESA SET TRAVA = '2022-12-31', TRAVADIARIO = '2022-12-31' WHERE EMPRESA = 1");
        c.execute(
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, IE, EVENTO, GRUPO, DATAE, BALCO, DEBIT, CREDI, MES) SELECT "
            "FIRST 1 "
            "(SELECT MAX(SEQUENCIA) + 1 FROM CONDIA_TCE), UG, DB, 34, EVENTO, GRUPO, '2022-12-31', BALCO, 0, 0, '12' "
            "FROM CONDIA_TCE WHERE UG = 1 ORDER BY SEQUENCIA");
        escreve(pasta_ / "KOVA.INI", "[KOVA]\r\nANO=2022\r\nTERMINAL_SERVICE=N\r\n");
        escreve(pasta_ / "AUDESP.INI", std::string("[") + Cnpj + "]\r\nDIR2022=" + (pasta_ / "xml").string() +
                                           "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
        sessao().ArquivoKovaIni = pasta_ / "KOVA.INI";
        sessao().CNPJCliente = Cnpj;
        sessao().KOVA_Login = "BENCH";
        dialogos_->resposta = ResultadoModal::mrYes;
        sessao().dialogos = dialogos_;
        BancosTDM b;
        b.atual = b.anterior = bench::ParametrosDoBanco(banco());
        b.pcasp = b.tce = bench::ParametrosDoBanco(pasta_ / "PCASP.FDB");
        b.pastaDados = pasta_;
        dm_ = std::make_unique<audesp::teste::TdmDeTeste>(b, sessao());
    }
    ~Cidade()
    {
        dm_.reset();
        plano_.reset();
        conexao_.reset();
    }

    fs::path banco() const { return pasta_ / "CIDADE.FDB"; }
    fs::path pastaXml() const { return pasta_ / "xml"; }

    // One run of a month's package (1 to 12), as the monthly window makes it with both documents
    // marked: the trial balance, then the current accounts, after one set of pre-run checks.
    void geraMes(int mes, const std::string& nome)
    {
        TdmMensais m(*dm_, EtapasDoPrograma());
        m.tela = &tela_;
        tela_.resposta = ResultadoModal::mrYes;
        m.Verificacoes = std::make_shared<VerificacoesCadastroPadrao>();
        PedidoMensal pedido;
        pedido.entidade = 1;
        pedido.mes = mes;
        pedido.textoMes = nome;
        pedido.pacote = 0;
        pedido.textoPacote = "BALANCETE-ISOLADO";
        pedido.documentos = {DocumentoMensal::ContaContabil, DocumentoMensal::ContaCorrente};
        m.GerarXML(pedido);
    }
    const std::string& ultimaDoMemo() const { return tela_.ultimaDoMemo; }

private:
    bench::PastaDoBench pasta_;
    std::unique_ptr<db::Connection> conexao_;
    std::unique_ptr<db::Connection> plano_;
    std::unique_ptr<audesp::teste::TdmDeTeste> dm_;
    std::shared_ptr<bench::DialogosMudos> dialogos_ = std::make_shared<bench::DialogosMudos>();
    bench::TelaMuda tela_;
};

// The least the package must read of a month: the columns of the month's rows the builders read,
// and the sums of the earlier months per key of a balance (the year to date its opening balances
// come from).
const std::string ColunasLidas = "UG, IE, EVENTO, DATAE, BALCO, DEBIT, CREDI, ISF, FONGRUPO, VINGRUPO, VINCODIGO, "
                                 "VINCODIGO_DET, NDOC, ANO_DOC, FORN_TIPO, FORN_IDENT";
const std::string ChaveDoSaldo = "UG, BALCO, ISF, FONGRUPO, VINGRUPO, VINCODIGO, VINCODIGO_DET";

struct Mes {
    int numero;
    const char* nome;
    const char* inicio;
    const char* fim;
};

}  // namespace

int main()
{
    Cidade cidade;
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade.banco()));
    bench::AssentaTabelas(cru, {"CONDIA_TCE", "CONPLA_TCE", "TABEMPRESA"});
    for (const Mes& mes :
         {Mes{6, "Junho", "2022-06-01", "2022-06-30"}, Mes{12, "Dezembro", "2022-12-01", "2022-12-31"}}) {
        const std::string periodo =
            std::string(" FROM CONDIA_TCE WHERE DATAE BETWEEN '") + mes.inicio + "' AND '" + mes.fim + "'";
        const std::string tudo = "SELECT *" + periodo;
        const std::string lidas = "SELECT " + ColunasLidas + periodo;
        const std::string anoAteOMes = "SELECT " + ChaveDoSaldo +
                                       ", SUM(DEBIT), SUM(CREDI) FROM CONDIA_TCE WHERE DATAE < '" + mes.inicio +
                                       "' GROUP BY " + ChaveDoSaldo;
        const std::string nome = std::string("pacote mensal de ") + mes.nome;
        std::int64_t linhas = 0;
        bench::Compara(
            nome + " contra SELECT *", [&] { cidade.geraMes(mes.numero, mes.nome); },
            [&] { linhas = cru.busca(tudo); });
        bench::Compara(
            nome + " contra a leitura estreita", [&] { cidade.geraMes(mes.numero, mes.nome); },
            [&] { cru.busca(lidas), cru.busca(anoAteOMes); });
        std::printf("  linhas do diário no mês %lld; a última linha do memo: %s\n", static_cast<long long>(linhas),
                    cidade.ultimaDoMemo().c_str());
    }
    std::printf("  documentos:");
    for (const auto& e : fs::directory_iterator(cidade.pastaXml()))
        std::printf(" %s (%lld bytes)", e.path().filename().c_str(), static_cast<long long>(e.file_size()));
    std::printf("\n");
    return 0;
}
