/*
 * Prepares the current and previous databases for the fund tests, makes the fund modules on first
 * use, and fills or stores their rows. The order of calls matters: exercicio is set first, then
 * bancoAnterior() is filled, publicaAnterior() copies it into place, and only then may dm(),
 * cadastro() or movimento() be called. The grava and movimentoDe helpers bypass the modules, while
 * the preenche helpers write to the row a module has under entry.
 */
#include "FundosTeste.h"

#include <fstream>

#include "data/Valores.h"
#include "support/TestDatabase.h"

namespace audesp::teste {

void FundosTeste::SetUp()
{
    BancoDeTeste::SetUp();
    sessao_.KOVA_Login = "TESTE";
    dialogos_ = std::make_unique<InstalaDialogosGravados>(sessao_);
    conexao().execute(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1, 10)");
    conexao().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA MUNICIPAL', 2, 20)");
    // Until publicaAnterior() runs, the previous connection points at the current database.
    parametrosAnterior_ = parametros();
}

void FundosTeste::TearDown()
{
    // The two fund modules were built on dm_, so they go before it; the base's own clean-up comes
    // last.
    movimento_.reset();
    cadastro_.reset();
    dm_.reset();
    dialogos_.reset();
    anterior_.reset();
    BancoDeTeste::TearDown();
}

TDM& FundosTeste::dm()
{
    if (!dm_) {
        // Written before the data module is made; a later change of exercicio is not seen by an
        // existing dm_.
        conexao().execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', MEXER = :MEXER",
                          db::Params{{"MEXER", std::to_string(exercicio)}});
        BancosTDM bancos = BancosDeTeste(parametros(), parametros(), pasta());
        // Taken once, when the data module is made, which is why publicaAnterior() has to come
        // earlier.
        bancos.anterior = parametrosAnterior_;
        dm_ = std::make_unique<TdmDeTeste>(std::move(bancos), sessao_);
    }
    return *dm_;
}

CadastroFundos& FundosTeste::cadastro()
{
    if (!cadastro_) {
        cadastro_ = std::make_unique<CadastroFundos>(dm());
        // Opens the list at once, so funds stored directly beforehand are in it without a further
        // call.
        cadastro_->AbreLista();
    }
    return *cadastro_;
}

MovimentoFundos& FundosTeste::movimento()
{
    if (!movimento_) {
        movimento_ = std::make_unique<MovimentoFundos>(dm());
        movimento_->AbreLista();
    }
    return *movimento_;
}

// Takes the connection as a parameter so that the same fund can be stored in the current or the
// previous database.
int FundosTeste::grava(db::Connection& c, const Fundo& f)
{
    auto opcional = [](const std::optional<int>& v) { return v ? db::Value{std::int64_t{*v}} : db::Value{}; };
    // The key is ten times the code, so fund 7 has key 70 and a test that mixes up the two fails.
    // MOEDA is filled only for RENDAFIXA 316 and is null for other values or when RENDAFIXA is
    // absent.
    c.execute(
        "INSERT INTO TABFUNDOINVEST (CODFI, PK_TABFUNDOINVEST, DB, EMPRESA, COD_TCE, FUNDOTIPO, CNPJ, NOMEFUNDO, "
        "RENDAFIXA, RENDAFIXA_ANT, MOEDA, PRAZORESGATETIPO, PRAZORESGATE, MESANOENVIO, TIPOENVIO, "
        "VLRAPLICINICIAL) VALUES (:CODFI, :PK, 1, :EMPRESA, :COD_TCE, 'C', :CNPJ, :NOME, :RENDAFIXA, :ANT, "
        ":MOEDA, 'DIA', 30, '01/2023', 'I', 1000)",
        db::Params{{"CODFI", std::int64_t{f.codfi}},
                   {"PK", std::int64_t{f.codfi * 10}},
                   {"EMPRESA", std::int64_t{f.empresa}},
                   {"COD_TCE", opcional(f.codTce)},
                   {"CNPJ", f.cnpj},
                   {"NOME", f.nome},
                   {"RENDAFIXA", opcional(f.rendafixa)},
                   {"ANT", opcional(f.rendafixaAnt)},
                   {"MOEDA", f.rendafixa && *f.rendafixa == 316 ? db::Value{std::string("DÓLAR")} : db::Value{}}});
    return f.codfi;
}

int FundosTeste::movimentoDe(int codfi, const std::string& mes, int codmov)
{
    // The caller chooses CODMOV, so it has to be different for each movement stored in a test.
    conexao().execute("INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES, PERCINVESTIDO, RESGATE, REINVESTIMENTO, "
                      "RENDIMENTOPERIODO, RENDIMENTOTOTAL, SALDO) VALUES (:CODMOV, :CODFI, :MES, 10, 0, 0, 150.5, 0, "
                      "10000)",
                      db::Params{{"CODMOV", std::int64_t{codmov}}, {"CODFI", std::int64_t{codfi}}, {"MES", mes}});
    return codmov;
}

void FundosTeste::preencheFundo(const std::string& tipo, const std::string& cnpj)
{
    // Needs a fund under insertion or alteration. Tests of a single missing or wrong field call
    // this first and then change that field.
    db::Dataset& f = cadastro().CdsFundo;
    f.field("FUNDOTIPO").setText(tipo);
    f.field("RENDAFIXA").setInteger(305);
    f.field("CNPJ").setText(cnpj);
    f.field("NOMEFUNDO").setText("FUNDO RENDA FIXA IMA-B");
    f.field("LIMITEPERCCMN").setDecimal(Decimal(100));
    f.field("PERCINVESTIDO").setDecimal(Decimal::parse("12.5"));
    f.field("PERCAUTORIZADO").setDecimal(Decimal(20));
    f.field("PATRIMONIOLIQUIDO").setDecimal(Decimal(1500000));
    f.field("PRAZORESGATETIPO").setText("DIA");
    f.field("PRAZORESGATE").setInteger(1);
    f.field("DTAPLICINICIAL").setDate(Date(2024, 1, 10));
    f.field("VLRAPLICINICIAL").setDecimal(Decimal(50000));
    f.field("QTDCOTISTAS").setInteger(120);
    f.field("QTDINICIALCOTAS").setFloat(1000.5);
    f.field("VLRINICIALUNITCOTA").setFloat(1.25);
    f.field("EMPRESA").setInteger(1);
    f.field("MESANOENVIO").setText("01/2024");
    f.field("TIPOENVIO").setText("I");
}

void FundosTeste::preencheParte(Parte parte, const std::string& nome, const std::string& documento)
{
    // The column names for name, document and assets differ by party and come from its
    // declaration, so one helper serves them all.
    const DeclaracaoParte& d = DeclaracaoDe(parte);
    db::Dataset& ds = cadastro().DataSetDaParte(parte);
    ds.field(d.nome).setText(nome);
    ds.field(d.documento).setText(documento);
    ds.field("TEMPOATUACAO").setInteger(36);
    // A party whose declaration has no assets column gives a null name here and is left without
    // that amount.
    if (d.patrimonio) ds.field(d.patrimonio).setDecimal(Decimal(900000));
}

void FundosTeste::preencheMovimento(int codfi, const std::string& mes)
{
    db::Dataset& m = movimento().CdsMov;
    // The fund should already be stored, as this sets only its code and creates nothing.
    m.field("CODFI").setInteger(codfi);
    m.field("MES").setText(mes);
    m.field("NUMERODOCUMENTOAPR").setText("APR 12/2024");
    m.field("QTDCOTISTAS").setInteger(80);
    m.field("PATRIMONIOLIQUIDO").setDecimal(Decimal(2000000));
    m.field("SALDO").setDecimal(Decimal::parse("10250.75"));
}

db::Connection& FundosTeste::bancoAnterior()
{
    // Made on demand, so tests that never touch the previous year do not pay for a second
    // database.
    if (!anterior_) anterior_ = std::make_unique<BancoDeTesteAvulso>();
    return anterior_->conexao();
}

void FundosTeste::publicaAnterior()
{
    // Closed before the copy so that the file holds everything written. All filling has to be
    // finished by now, since later changes would not reach the copy.
    bancoAnterior().close();
    // For exercise 2024 the name is KOVA2023.FDB. copy_file throws if the target exists, so this
    // can run only once per folder.
    const auto destino = pasta() / ("KOVA" + std::to_string(exercicio - 1) + ".FDB");
    std::filesystem::copy_file(anterior_->arquivo(), destino);
    // Binary mode keeps the line ends exactly as written on every platform. The temporary stream
    // is closed at the end of the statement, so the file is complete before the session refers to
    // it.
    std::ofstream(pasta() / "KOVA.INI", std::ios::binary)
        << "[KOVA]\r\nUSUARIO=SYSDBA\r\n[CAMINHOS]\r\nDA=" + pasta().string() + "/\r\n";
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    // Points at the copy, not at the database that was filled.
    parametrosAnterior_ = TestDatabase::paramsFor(destino);
}

int FundosTeste::conta(const std::string& sql) { return static_cast<int>(data::inteiroDe(conexao().scalar(sql))); }

int FundosTeste::linhasDeLog(const std::string& tabela, const std::string& acao)
{
    // USUARIO matches the login set in SetUp, so entries of other users are not counted.
    return static_cast<int>(data::inteiroDe(
        conexao().scalar("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = :T AND ACAO = :A AND USUARIO = 'TESTE'",
                         db::Params{{"T", tabela}, {"A", acao}})));
}

}  // namespace audesp::teste
