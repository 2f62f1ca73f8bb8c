/*
 * Prepares instalment agreements and movements for tests of the pension module by two routes. The
 * grava overloads insert starting rows directly by SQL and return their IDs, while the preenche
 * methods type values into the module's datasets for a record being entered. The datasets are
 * opened on the first call to modulo. A second database for the previous exercise is created on
 * demand, filled by the test, and then copied to where the import expects it.
 */
#include "ParcelamentosDoModuloTeste.h"

#include <fstream>

#include "common/Decimal.h"
#include "data/Valores.h"
#include "support/TestDatabase.h"

namespace audesp::teste {

// The base is torn down while the previous database still exists. abertos_ needs no reset, since
// GoogleTest builds a new fixture object for each test.
void ParcelamentosDoModuloTeste::TearDown()
{
    DeclaracoesTeste::TearDown();
    anterior_.reset();
}

TDMPrevidencia& ParcelamentosDoModuloTeste::modulo()
{
    TDMPrevidencia& m = DeclaracoesTeste::modulo();
    // Reopens once per test: the preenche methods call modulo while a record is being entered, and
    // a reopen at that point would disturb it. Rows stored directly after the first call are
    // therefore not loaded by this method.
    if (!abertos_) {
        m.CADDPARC.Reabre();
        m.MOVDPARC.Reabre();
        abertos_ = true;
    }
    return m;
}

int ParcelamentosDoModuloTeste::grava(db::Connection& c, const Parcelamento& p)
{
    // Nullopt becomes an empty Value, stored as null, which differs from the default amount "0".
    auto opcional = [](const std::optional<std::string>& v) { return v ? db::Value{*v} : db::Value{}; };
    c.execute("INSERT INTO ADP_CADDPARC (ID, CODAUDESP, EMPRESA, DTPARC, DTPARCVENC, QTDPARC, VLRPARC, MESENVIO, "
              "OBS, PK_ADP_CADDPARC, DB) VALUES (0, :CODAUDESP, :EMPRESA, :DTPARC, :DTPARC, 60, "
              "CAST(:VLRPARC AS NUMERIC(18,2)), :MESENVIO, :OBS, 0, 1)",
              db::Params{{"CODAUDESP", std::int64_t{p.codaudesp}},
                         {"EMPRESA", std::int64_t{p.empresa}},
                         {"DTPARC", p.dtparc},
                         {"VLRPARC", opcional(p.vlrparc)},
                         {"MESENVIO", p.mesenvio},
                         {"OBS", opcional(p.obs)}});
    // The insert sends ID 0, so the real one is read back by CODAUDESP and EMPRESA. A test must
    // not store the same pair twice in one database, or the lookup becomes ambiguous.
    return static_cast<int>(data::inteiroDe(
        c.scalar("SELECT ID FROM ADP_CADDPARC WHERE CODAUDESP = :CODAUDESP AND EMPRESA = :EMPRESA",
                 db::Params{{"CODAUDESP", std::int64_t{p.codaudesp}}, {"EMPRESA", std::int64_t{p.empresa}}})));
}

int ParcelamentosDoModuloTeste::grava(const Movimento& m)
{
    // The key is drawn before the insert because the detail rows need it as their parent.
    const int id = static_cast<int>(conexao().genId("GEN_ADP_MOVDPARC"));
    // The received total is only a marker: parcelas {3, 4} stores 100 and two detail rows, an
    // empty list stores 0 and none.
    conexao().execute("INSERT INTO ADP_MOVDPARC (ID, IDCADPARC, MESREF, SLDINICIAL, JUR_ATU_MON_ANT, TOTAPREV, "
                      "JUR_ATU_MON_PREV, TOTRECEB, JUR_ATU_MON_REC, JUROS_MULTA_REC, SLDFINAL, JUR_ATU_MON_SLD, "
                      "PK_ADP_MOVDPARC, DB) VALUES (:ID, :IDCADPARC, :MESREF, 0, 0, 0, 0, :RECEBIDO, 0, 0, "
                      "CAST(:SLDFINAL AS NUMERIC(18,2)), CAST(:JUROS AS NUMERIC(18,2)), 0, 1)",
                      db::Params{{"ID", std::int64_t{id}},
                                 {"IDCADPARC", std::int64_t{m.idcadparc}},
                                 {"MESREF", m.mesref},
                                 {"RECEBIDO", std::int64_t{m.parcelas.empty() ? 0 : 100}},
                                 {"SLDFINAL", m.sldfinal},
                                 {"JUROS", m.jurosSaldo}});
    for (int n : m.parcelas)
        conexao().execute("INSERT INTO ADP_MOVDPARC_DET (ID, ID_MOVDPARC, NPARC, PK_ADP_MOVDPARC_DET, DB) VALUES "
                          "(0, :ID, :NPARC, 0, 1)",
                          db::Params{{"ID", std::int64_t{id}}, {"NPARC", std::int64_t{n}}});
    return id;
}

void ParcelamentosDoModuloTeste::preencheParcelamento(int codaudesp)
{
    // Expects the dataset to be in insert or edit already, as this method only sets fields.
    db::Dataset& p = modulo().CdsCADDParc;
    p.field("MESENVIO").setText("04/2022");
    p.field("CODAUDESP").setInteger(codaudesp);
    p.field("DTPARC").setDate(Date(2019, 5, 10));
    p.field("VLRPARC").setDecimal(Decimal(0));
    p.field("DTPARCVENC").setDate(Date(2019, 6, 10));
    p.field("QTDPARC").setInteger(60);
}

void ParcelamentosDoModuloTeste::preencheMovimento(int idcadparc, const std::string& mesref)
{
    db::Dataset& m = modulo().CdsMovDParc;
    m.field("MESREF").setText(mesref);
    m.field("IDCADPARC").setInteger(idcadparc);
    // Zeroes all the amounts first; the two balances must be set after the loop or it would wipe
    // them.
    for (const char* campo : {"SLDINICIAL", "JUR_ATU_MON_ANT", "TOTAPREV", "JUR_ATU_MON_PREV", "TOTRECEB",
                              "JUR_ATU_MON_REC", "JUROS_MULTA_REC", "SLDFINAL", "JUR_ATU_MON_SLD"})
        m.field(campo).setDecimal(Decimal(0));
    m.field("SLDINICIAL").setDecimal(Decimal::parse("12000.00"));
    m.field("SLDFINAL").setDecimal(Decimal::parse("11000.00"));
}

int ParcelamentosDoModuloTeste::conta(const std::string& sql, const db::Params& parametros)
{
    return static_cast<int>(data::inteiroDe(conexao().scalar(sql, parametros)));
}

db::Connection& ParcelamentosDoModuloTeste::bancoAnterior()
{
    // Built on first use, so tests without an import never create it.
    if (!anterior_) anterior_ = std::make_unique<BancoDeTesteAvulso>();
    return anterior_->conexao();
}

void ParcelamentosDoModuloTeste::publicaAnterior()
{
    // Closed before the copy so that the file is complete on disk; all filling must be finished by
    // now.
    bancoAnterior().close();
    // Exercise 2022 gives KOVA2021.FDB.
    const auto destino = pasta() / ("KOVA" + std::to_string(exercicio - 1) + ".FDB");
    std::filesystem::copy_file(anterior_->arquivo(), destino);
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before its path is handed over. Binary mode keeps the line endings as written.
    std::ofstream(pasta() / "KOVA.INI", std::ios::binary)
        << "[KOVA]\r\nUSUARIO=SYSDBA\r\n[CAMINHOS]\r\nBA=" + pasta().string() + "/\r\n";
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    dm().ConexaoAnt.setParams(TestDatabase::paramsFor(destino));
}

}  // namespace audesp::teste
