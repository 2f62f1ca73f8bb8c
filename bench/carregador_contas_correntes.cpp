// The entity XML loader over a current-account document of 500,000 items (cash by funding source
// and application code of the chamber, written as another producer writes it), loaded into an
// embedded database built from db/schema: records per second of the whole load road (file
// preparation, validation against the program's own schema, the walk with its copy by the load map
// and one prepared insert per row, DESCRITOR, commit) and of the walk alone, committed, each next to
// a bare loop of one prepared insert of the same rows through the Firebird client interface in one
// committed transaction, the table emptied and settled (untimed) before each side and the sides taking turns, so
// that the cost the loader adds to the inserts themselves can be read off.
//
// The schema scripts and the program's XSDs are read from the source tree beside this file, or from
// $AUDESP_SOURCE_DIR.

#include "BancoDoBench.h"
#include "Comparacao.h"

#include <cstdio>
#include <stdexcept>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DemoCarregador.h"
#include "common/Decimal.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/Connection.h"
#include "loader/CarregaXml.h"
#include "loader/PercorreXml.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

namespace {

namespace fs = std::filesystem;
using namespace audesp;
using db::Params;

constexpr int Itens = 500000;

void escreve(const fs::path& arquivo, const std::string& texto) { std::ofstream(arquivo, std::ios::binary) << texto; }

class DialogosQueConfirmam : public Dialogos {
public:
    void MostraMensagem(const std::string& texto, TipoDialogo, Botoes) override { ultima = texto; }
    ResultadoModal Pergunta(const std::string&, TipoDialogo, Botoes, Botao) override { return ResultadoModal::mrYes; }
    std::string ultima;
};

class TelaMuda : public TelaDeEspera {
public:
    void mostraAguarde(const std::string&, bool) override {}
    void legendaAguarde(const std::string&) override {}
    void fechaAguarde() override {}
    void processaEventos() override {}
    std::optional<fs::path> escolhePasta(const std::string&) override { return std::nullopt; }
    std::optional<fs::path> escolheArquivo(const std::string&) override { return std::nullopt; }
};

// Item I: funding source MOD(I, 10) + 1, account 1111 + MOD(I, 2000), amounts from I.
struct Item {
    std::string fonte;
    std::string conta;
    std::string saldoInicial;
    std::string credito;
    std::string debito;
    std::string saldoFinal;
};

Item item(int i)
{
    const Decimal inicial = Decimal::fromScaled(static_cast<__int128>(i % 100000) * 37 + 100, 2);
    const Decimal credito = Decimal::fromScaled(static_cast<__int128>(i % 977) * 11, 2);
    const Decimal debito = Decimal::fromScaled(static_cast<__int128>(i % 1013) * 13, 2);
    const std::string conta = std::to_string(i % 2000);
    return {(i % 10 < 9 ? "0" : "") + std::to_string(i % 10 + 1),
            "1111" + std::string(5 - conta.size(), '0') + conta,
            inicial.toString(2),
            credito.toString(2),
            debito.toString(2),
            (inicial + debito - credito).toString(2)};
}

std::string textoDoDocumento()
{
    const std::string t = "http://www.tce.sp.gov.br/audesp/xml/";
    std::string d;
    d.reserve(static_cast<std::size_t>(Itens) * 400);
    d += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<DetalheMovimentoMensal xmlns=\"" + t +
         "dadoscontabeis\" xmlns:gen=\"" + t +
         "generico\">\r\n  <Descritor>\r\n    <gen:AnoExercicio>2022"
         "</gen:AnoExercicio>\r\n    <gen:TipoDocumento>BALANCETE-ISOLADO-CONTA-CORRENTE</gen:TipoDocumento>\r\n"
         "    <gen:Entidade>6292</gen:Entidade>\r\n    <gen:Municipio>6291</gen:Municipio>\r\n    <gen:DataCriacaoXML>"
         "2022-06-01</gen:DataCriacaoXML>\r\n    <gen:MesExercicio>5</gen:MesExercicio>\r\n  </Descritor>\r\n"
         "  <ContasCorrentes>\r\n";
    for (int i = 0; i < Itens; ++i) {
        const Item x = item(i);
        d += "    <DisponibilidadeFinanceira>\r\n      <Entidade>6292</Entidade>\r\n      <FonteRecursos>" + x.fonte +
             "</FonteRecursos>\r\n      <CodigoAplicacao>1100000</CodigoAplicacao>\r\n      <ContaContabil>" + x.conta +
             "</ContaContabil>\r\n      <MovimentoContabil>\r\n        <SaldoInicial>" + x.saldoInicial +
             "</SaldoInicial>\r\n        <NatInicial>D</NatInicial>\r\n        <MovimentoCredito>" + x.credito +
             "</MovimentoCredito>\r\n        <MovimentoDebito>" + x.debito +
             "</MovimentoDebito>\r\n        <SaldoFinal>" + x.saldoFinal +
             "</SaldoFinal>\r\n        <NatFinal>D</NatFinal>\r\n      </MovimentoContabil>\r\n"
             "    </DisponibilidadeFinanceira>\r\n";
    }
    d += "  </ContasCorrentes>\r\n</DetalheMovimentoMensal>\r\n";
    return d;
}

// The town and the chamber's document, made once per process in a temporary folder removed at the end.
class Cidade {
public:
    Cidade() : pasta_("carregador")
    {
        conexao_ = bench::CriaBanco(pasta_ / "CIDADE.FDB", "db/schema");
        bench::CriaBanco(pasta_ / "PCASP.FDB", "db/schema/pcasp");
        bench::CriaBanco(pasta_ / "TCE.FDB", "db/schema/tce");
        auto& c = *conexao_;
        c.execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP', EMPRESA = 1, CGC = '46.351.026/0001-85'");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA', 1, "
                  "6291, 'S')");
        c.execute(
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES (2, 'CÂMARA', 2, 6292, 'S')");
        demo::CopiaEsquemasDoPrograma(bench::PastaDoFonte() / "tests/xml/xsd", pasta_ / "xsd", 2022);
        escreve(pasta_ / "KOVA.INI", "[KOVA]\r\nANO=2022\r\nTERMINAL_SERVICE=N\r\n");
        escreve(pasta_ / "AUDESP.INI", "[PATH]\r\nXSDOFICIAL=" + (pasta_ / "xsd").string() + "\r\n");
        escreve(pasta_ / "CAMARA_MAIO.XML", textoDoDocumento());
        sessao().ArquivoKovaIni = pasta_ / "KOVA.INI";
        sessao().dialogos = dialogos_;
        BancosTDM bancos;
        bancos.atual = bancos.anterior = bench::ParametrosDoBanco(pasta_ / "CIDADE.FDB");
        bancos.pcasp = bench::ParametrosDoBanco(pasta_ / "PCASP.FDB");
        bancos.tce = bench::ParametrosDoBanco(pasta_ / "TCE.FDB");
        bancos.pastaDados = pasta_;
        dm_ = std::make_unique<audesp::teste::TdmDeTeste>(bancos, sessao());
    }
    ~Cidade()
    {
        dm_.reset();
        conexao_.reset();
    }

    TDM& dm() { return *dm_; }
    db::Connection& conexao() { return *conexao_; }
    fs::path banco() const { return pasta_ / "CIDADE.FDB"; }
    fs::path documento() const { return pasta_ / "CAMARA_MAIO.XML"; }
    const std::string& ultimaMensagem() const { return dialogos_->ultima; }

private:
    bench::PastaDoBench pasta_;
    std::shared_ptr<DialogosQueConfirmam> dialogos_ = std::make_shared<DialogosQueConfirmam>();
    std::unique_ptr<db::Connection> conexao_;
    std::unique_ptr<audesp::teste::TdmDeTeste> dm_;
};

Cidade& cidade()
{
    static Cidade c;
    return c;
}

std::int64_t linhasCarregadas()
{
    return data::inteiroDe(cidade().dm().Conexao.scalar("SELECT COUNT(*) FROM ADP_CCR_DISPONIBILIDADE"));
}

// Untimed, before each side: the table emptied and settled (the deleted rows' versions collected by
// one full scan through the bare client, as the tables are settled before the comparison), so that
// neither side pays for what the other left behind: the first reader of a table after a large
// deletion collects its garbage, and only the project's side reads it (the check of an earlier load).
void esvazia(bench::ClienteCru& cru)
{
    cidade().dm().Conexao.execute("DELETE FROM ADP_CCR_DISPONIBILIDADE");
    bench::AssentaTabelas(cru, {"ADP_CCR_DISPONIBILIDADE"});
}

// The road of Confirmar, as the window runs it.
void cargaDoDocumento()
{
    TelaMuda tela;
    carga::CarregaXml carga(cidade().dm(), tela);
    carga::EscolhaDaCarga escolha;
    escolha.tipo = 2;
    escolha.mes = 4;
    escolha.entidade = "2";
    escolha.nomeEntidade = "CÂMARA";
    escolha.arquivo = cidade().documento();
    if (!carga.Confirma(escolha).concluida) throw std::runtime_error(cidade().ultimaMensagem());
}

// The walk of the same document alone (no preparation, no validation), committed as the load commits.
void percursoDoDocumento()
{
    TelaMuda tela;
    carga::ParametrosDoPercurso p;
    p.chave.entidade = 2;
    p.chave.mes = 5;
    p.chave.tipo = carga::TipoArquivoXml::ContasCorrentes;
    p.chave.exercicio = 2022;
    p.entidadeDigitada = "2";
    p.entidadeAudespPadrao = 6292;
    carga::VerificaCatec catec(cidade().dm().ConexaoPCASP, 2022);
    db::TransactionScope transacao(cidade().dm().Conexao);
    carga::PercorreXml percurso(cidade().dm(), tela, p, catec);
    percurso.PERCORRE_XML(cidade().documento());
    if (percurso.gravados != Itens) throw std::runtime_error("o percurso não gravou todas as linhas");
    transacao.commit();
}

const char* const InsercaoCrua =
    "INSERT INTO ADP_CCR_DISPONIBILIDADE (PK_ADP_CCR_DISPONIBILIDADE, CODIGO, ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, "
    "EXERC, FONTERECURSOS, CODIGOAPLICACAO, CONTACONTABIL, SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, "
    "MOVIMENTODEBITO, SALDOFINAL, NATFINAL) VALUES (-1, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The document's values as they stand in its text, one row per item.
std::vector<std::vector<std::string>> linhasDoDocumento()
{
    std::vector<std::vector<std::string>> linhas;
    linhas.reserve(Itens);
    for (int i = 0; i < Itens; ++i) {
        const Item x = item(i);
        linhas.push_back({"2", "6292", "05", "2022", x.fonte, "1100000", x.conta, x.saldoInicial, "D", x.credito,
                          x.debito, x.saldoFinal, "D"});
    }
    return linhas;
}

}  // namespace

int main()
{
    cidade();
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade().banco()));
    bench::AssentaTabelas(cru, {"ADP_CCR_DISPONIBILIDADE", "TABEMPRESA"});
    const auto linhas = linhasDoDocumento();
    const auto insercoes = [&] { cru.insere(InsercaoCrua, linhas); };
    const auto preparo = [&] { esvazia(cru); };
    bench::Compara("percurso do documento (500.000 itens)", percursoDoDocumento, insercoes, 3, preparo);
    bench::Compara("carga inteira do documento (500.000 itens)", cargaDoDocumento, insercoes, 3, preparo);
    std::printf("  linhas na tabela %lld\n", static_cast<long long>(linhasCarregadas()));
    return 0;
}
