/*
 * Sets up the connections and datasets that the registration rules share, reads the client record
 * once, and answers the state and year questions built on it. The constructor opens the exercise
 * database and sets its session context before any query, then checks that the client can be told
 * apart and loads it. The later rules combine those stored fields with parameters read on first
 * need.
 */
#include "rules/TVerificacoesCadastro.h"

#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/ParametroKova.h"
#include "data/Valores.h"
#include "rules/AtualizaFontes.h"
#include "rules/ExcecaoMG.h"
#include "settings/Dialogos.h"

namespace audesp {

namespace {

// Works on its own copy, so the caller's parameters keep their database name.
db::ConnectionParams semBanco(db::ConnectionParams p)
{
    p.database.clear();
    return p;
}

}  // namespace

TVerificacoesCadastro::TVerificacoesCadastro(std::string codEmpresa, db::ConnectionParams conexao,
                                             db::ConnectionParams conexaoPcasp, bool utilizaPlanoPadrao, int db)
    : Empresa(std::move(codEmpresa)), FDB(db), VUtilizaPlanoPadrao(utilizaPlanoPadrao), Qrx("Qrx"),
      CDSAUX("CDS_AUX_TEMP"), CDSVERIFICA("CDS_VERIFICA_TEMP"), CDSANT("CDS_ANT_TEMP")
{
    // Must run before the next line, which moves `conexao` away.
    ConexaoAnt.setParams(semBanco(conexao));
    Conexao.setParams(std::move(conexao));
    ConexaoPCASP.setParams(std::move(conexaoPcasp));
    Conexao.open();
    Conexao.execute("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :VALOR)", db::Params{{"VALOR", std::to_string(FDB)}});

    db::TClientDataSet::Context contexto;
    // The callback reads FDB through `this` at each call, which holds because the object cannot be
    // copied. With a negative FDB it stays unset.
    if (FDB >= 0) contexto.databaseNumber = [this] { return FDB; };
    Qrx.setConnection(&Conexao);
    for (db::TClientDataSet* d : {&CDSAUX, &CDSVERIFICA, &CDSANT}) d->setContext(contexto);
    CDSAUX.setConnection(&Conexao);
    CDSVERIFICA.setConnection(&Conexao);
    CDSANT.setConnection(&ConexaoAnt);

    // The count check goes first: without a database filter, leCliente would silently take the
    // first of several clients.
    verificaSeletor();
    leCliente();
}

void TVerificacoesCadastro::verificaSeletor()
{
    if (FDB >= 0) return;
    // Zero rows pass here; leCliente reports that case.
    if (data::inteiroDe(Conexao.scalar("SELECT COUNT(*) FROM CADCLI")) > 1)
        throw std::runtime_error(
            "Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!");
}

void TVerificacoesCadastro::leCliente()
{
    // The fields below are read by position, so the column order here must match the indices.
    const db::QueryResult r =
        Conexao.query("select mexer, est, CGC, PCASP, CORR_EXTRA from cadcli " + RetornaFiltroDB("", "WHERE"));
    if (r.rows.empty()) throw std::runtime_error("O registro do cliente (CADCLI) não foi encontrado!");
    const auto& linha = r.rows.front();
    Mexer = Trim(data::textoDe(linha[0]));
    UF = Maiusculas(Trim(data::textoDe(linha[1])));
    CGC = data::textoDe(linha[2]);
    PCASP = data::textoDe(linha[3]);
    CORR_EXTRA = data::textoDe(linha[4]);
}

Dialogos& TVerificacoesCadastro::DialogosEmUso() const
{
    if (!dialogos) throw std::logic_error("Nenhuma interface de diálogos foi entregue às verificações do cadastro");
    return *dialogos;
}

void TVerificacoesCadastro::FechaConexoes()
{
    // The query closes before the connection it runs on.
    Qrx.close();
    Conexao.close();
    ConexaoPCASP.close();
    ConexaoAnt.close();
}

std::string TVerificacoesCadastro::RetornaFiltroDB(std::string_view alias, std::string_view palavraChave) const
{
    return FiltroDB(FDB, alias, palavraChave);
}

int TVerificacoesCadastro::ano() const { return StrToInt(Mexer); }

// The state is tested first, so Mexer is converted only for SP.
bool TVerificacoesCadastro::Existe_Fonte_Extra() const { return UF == "SP" && ano() >= 2021; }

bool TVerificacoesCadastro::Obriga_fonte_extra_tce()
{
    if (!Existe_Fonte_Extra()) return false;
    // An empty string doubles as "not read yet".
    if (controleExtra_.empty()) controleExtra_ = ParametroKova(Conexao, FDB, "CONTAS", "CONTROLE_EXTRA");
    return controleExtra_ == "S";
}

std::string TVerificacoesCadastro::Retorna_Fonte_Extra(std::string_view tipoFonte) const
{
    if (!Existe_Fonte_Extra()) return {};
    const std::string tipo = Maiusculas(tipoFonte);
    if (tipo == "FONGRUPO") return "19";
    if (tipo == "VINGRUPO") return "190";
    if (tipo == "VINCODIGO") return "000";
    if (tipo == "VINGRUPOVINCODIGO") return "190000";
    return {};
}

bool TVerificacoesCadastro::Fonte_Extra_Valida(std::string_view tipoFonte, std::string_view fonte)
{
    if (!Obriga_fonte_extra_tce()) return true;
    // An unknown kind yields an empty expected text, so when the source is obligatory only an
    // empty `fonte` passes for it.
    return fonte == Retorna_Fonte_Extra(tipoFonte);
}

bool TVerificacoesCadastro::Verifica_CamaraExcecaoMG()
{
    // The optional tells "not read" from "read and empty", so even an empty setting is queried
    // once.
    if (!cnpjExcecaoMG_) cnpjExcecaoMG_ = ParametroKova(Conexao, FDB, ModuloCnpjExcecaoMG, ParametroCnpjExcecaoMG);
    return EntidadeExcecaoMG(CGC, *cnpjExcecaoMG_, ano());
}

// The federal STN list comes first; its row errors join the run's.
ResultadoAtualizaFontes TVerificacoesCadastro::ATUALIZA_FONTES()
{
    std::vector<std::string> errosStn;
    ResultadoAtualizaFontes resultado = AtualizaFontes(*this, [&] { errosStn = ATUALIZA_FONTE_STN(); });
    // Inserted at the front so the error list follows the order of the steps.
    resultado.erros.insert(resultado.erros.begin(), errosStn.begin(), errosStn.end());
    return resultado;
}

}  // namespace audesp
