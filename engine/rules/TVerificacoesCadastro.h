#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TSQLQuery.h"
#include "data/TTransacao.h"
#include "dbclient/Connection.h"
#include "dbclient/TClientDataSet.h"
#include "rules/AuxiliaresFontes.h"

namespace audesp {

class ConfiguracaoSuite;
class Dialogos;
struct EixoCoordenadaMunicipio;  // the latitude or longitude columns and texts of TABMUNICIPIO

// The suite's keeper of the registration rules (funding sources, resource links, budget functions):
// its own connections, the client record, the shared helpers on which the rules stand, the
// per-state and per-year validations of funding sources, budget functions and coordinates, and the
// federal STN source table. The code lists and state rules are the data files of rules/dados; the
// state blocks of the funding-source table update are not built.
//
// One instance serves one caller at a time: its query and client datasets are shared by all its
// methods.
class TVerificacoesCadastro {
public:
    // Opens `Conexao` on the exercise database `conexao` (WIN1252, the suite's user), sets the
    // session's database number there (SET_CONTEXTO('_DB', db); not repeated when the connection
    // reopens later), prepares `ConexaoPCASP` on `conexaoPcasp` and `ConexaoAnt` without a database,
    // and reads the client record (MEXER, EST, CGC, PCASP, CORR_EXTRA of CADCLI, limited to `db`).
    // `codEmpresa` is the entity code, `utilizaPlanoPadrao` whether the entity uses the standard
    // chart of accounts, `db` the database number (below 0: none, and then no database filter
    // anywhere).
    // Throws std::runtime_error "Necessário informar o DB no construtor da classe
    // “TVerificacoesCadastro” do Projeto!" when `db` is below 0 and CADCLI holds more than one row,
    // std::runtime_error "O registro do cliente (CADCLI) não foi encontrado!" when there is no client
    // row, and db::DbError when the database cannot be opened or read.
    TVerificacoesCadastro(std::string codEmpresa, db::ConnectionParams conexao, db::ConnectionParams conexaoPcasp,
                          bool utilizaPlanoPadrao, int db);
    TVerificacoesCadastro(const TVerificacoesCadastro&) = delete;
    TVerificacoesCadastro& operator=(const TVerificacoesCadastro&) = delete;

    // --- the client record and the construction arguments ---
    std::string UF;          // CADCLI.EST, trimmed, in upper case
    std::string Mexer;       // CADCLI.MEXER, trimmed: the exercise year as text
    std::string Empresa;     // the entity code given to the constructor
    std::string CGC;         // CADCLI.CGC as stored
    std::string PCASP;       // CADCLI.PCASP
    std::string CORR_EXTRA;  // CADCLI.CORR_EXTRA as read by the constructor
    std::string VErros;      // the last error text, replaced (never appended) by the rules
    // The suite's link-group rules (VERIFICA_GRUPO_VINCULO of the registration rules that the program
    // installs for its monthly checks, TdmMensais::Verificacoes); empty until the caller sets it.
    std::function<bool(const std::string&)> GrupoVinculo;
    // The dialogs through which the rules tell the user what failed: its owner's session's
    // (TDM::clVerificacoesCadastro hands the main data module's).
    std::shared_ptr<Dialogos> dialogos;
    // The dialogs in use. Throws std::logic_error when none were handed.
    Dialogos& DialogosEmUso() const;
    int FDB = -1;
    bool VUtilizaPlanoPadrao = false;

    // --- connections: a closed one reopens at its next statement or dataset open ---
    db::Connection Conexao;       // the exercise database
    db::Connection ConexaoPCASP;  // the chart-of-accounts database
    db::Connection ConexaoAnt;    // no database until a rule sets one (the previous exercise)
    TTransacao TD;                // the explicit transaction of `Conexao` a rule begins and ends

    // --- the shared query and client datasets: CDSAUX and CDSVERIFICA on Conexao, CDSANT on
    // ConexaoAnt. A new row gets the database number in a NULL field DB and a temporary negative key
    // in its key field; a command parameter DB gets the database number. ---
    TSQLQuery Qrx;
    db::TClientDataSet CDSAUX;
    db::TClientDataSet CDSVERIFICA;
    db::TClientDataSet CDSANT;

    // Closes Conexao, ConexaoPCASP and ConexaoAnt, in this order, and the query open on them (the
    // client datasets keep their rows). Closing a closed connection does nothing. Throws nothing.
    void FechaConexoes();
    // The text of VErros.
    const std::string& Erros() const { return VErros; }
    // The database filter of the rules' SQL texts: FiltroDB(FDB, alias, keyword) of Texto.h.
    std::string RetornaFiltroDB(std::string_view alias, std::string_view palavraChave) const;

    // --- the extra-budgetary funding source ("fonte extra") of SP from 2021 ---
    // True when UF is "SP" and the exercise is 2021 or later. Throws ErroConversao when Mexer is not
    // an integer.
    bool Existe_Fonte_Extra() const;
    // Existe_Fonte_Extra and the suite parameter CONTAS / CONTROLE_EXTRA is "S". A non-empty
    // parameter is read once and kept; an empty one is read again at the next call. Throws
    // db::DbError.
    bool Obriga_fonte_extra_tce();
    // With Existe_Fonte_Extra: "19" for "FONGRUPO", "190" for "VINGRUPO", "000" for "VINCODIGO" and
    // "190000" for "VINGRUPOVINCODIGO" (the kind compared in upper case); empty for any other kind
    // and without Existe_Fonte_Extra.
    std::string Retorna_Fonte_Extra(std::string_view tipoFonte) const;
    // True when the source is not obligatory (Obriga_fonte_extra_tce false); otherwise whether
    // `fonte` is exactly (case and blanks counting) Retorna_Fonte_Extra of the kind.
    bool Fonte_Extra_Valida(std::string_view tipoFonte, std::string_view fonte);

    // Whether the client is the MG entity excepted from the MG rules up to 2017: CGC is exactly the
    // setting CnpjExcecaoMG (ExcecaoMG.h; read once) and the exercise is 2017 or earlier. Throws
    // ErroConversao when Mexer is not an integer, db::DbError when the setting cannot be read.
    bool Verifica_CamaraExcecaoMG();

    // Whether X is an acceptable application group: GrupoVinculo. Throws std::logic_error when none is
    // installed and what GrupoVinculo throws.
    bool VERIFICA_GRUPO_VINCULO(const std::string& X);

    // --- STN source codes (the lists of rules/dados/fonte_stn.txt); none reads the database ---
    // Whether F, reduced to its digits (none: 0), is a code of the exercise's STN list (points and
    // leading zeros do not count); true for any F before 2019. Throws ErroConversao when Mexer is not
    // an integer or the digits exceed the 32-bit range (from 2019).
    bool VALIDA_FONTESTN(std::string_view F) const;
    // Whether F, reduced to its digits, is a complement code accepted in the exercise; true for any F
    // before 2020 (no list). Throws as VALIDA_FONTESTN.
    bool VALIDA_COMPL_FONTESTN(std::string_view F) const;
    // The exercise's STN codes as an SQL value list (" '1.500', '1.501', ... "); empty before 2019.
    // Throws ErroConversao when Mexer is not an integer.
    std::string RETORNA_LISTA_FONTE_STN() const;

    // --- extra and budget sources (SP from 2021): MsgErro is cleared first and set on refusal ---
    // Whether an extra-budgetary record (TipoValidacao FICHA, RECEITA or PAGAMENTO, in any case)
    // carries the extra group and application code when the parameter CONTROLE_EXTRA makes them
    // mandatory. Throws ErroConversao and db::DbError (the parameter).
    bool Valida_Fonte_Extra(std::string_view Foninduso, std::string_view FONGRUPO, std::string_view Foncodigo,
                            std::string_view FONRO, std::string_view VINGRUPO, std::string_view VINCODIGO,
                            std::string_view TipoValidacao, std::string& MsgErro);
    // Whether a budget record carries none of the extra values (the group 19, the application group
    // 190). Throws ErroConversao.
    bool Valida_Fonte_Orcam(std::string_view Foninduso, std::string_view FONGRUPO, std::string_view Foncodigo,
                            std::string_view FONRO, std::string_view VINGRUPO, std::string_view VINCODIGO,
                            std::string_view TipoValidacao, std::string& MsgErro) const;

    // --- the compositions of the four parts of a source (rules/dados/composicoes.txt) ---
    // The compositions of the state `uf` in the exercise, in their order; empty where none is listed.
    // Throws ErroConversao when Mexer is not an integer.
    std::vector<std::string> Composicoes(std::string_view uf) const;
    // The compositions of UF that contain Desdobro (all for an empty one), each followed by two
    // blanks, a carriage return before an item once five or more were examined since the last one.
    std::string Composicao_valida_string(std::string_view Desdobro) const;
    // Whether the parts, left-padded with zeros in place to the widths of the year's compositions, make
    // a listed composition; true without touching them where the state and year check none.
    bool Composicao_valida(std::string& Foniduso, std::string& FONGRUPO, std::string& Foncodigo,
                           std::string& FONRO) const;
    // False for a blank VINGRUPO; otherwise VERIFICA_GRUPO_VINCULO of the untrimmed text.
    bool VALIDA_VINGRUPO(const std::string& VINGRUPO);

    // --- the SAGRES auxiliary tables of PI (the caller decides that the client is of PI) ---
    // Whether the source FONGRUPO may go with the complement FONRO (blank: 0000); MSG names the
    // allowed sources on refusal (a complement the year does not list: refused, with an empty list).
    // Before 2020, when the court had no such table, every combination is accepted. Throws
    // ErroConversao for a complement or source that is converted and is not an integer.
    bool VALIDA_COMPL_FONTE_SAGRES_PI(std::string_view FONGRUPO, std::string_view FONRO, std::string& MSG) const;
    // Whether the application group VINGRUPO may go with the source FONGRUPO; MSG names the allowed
    // groups on refusal. A source the year's table does not list admits no group (refused, with an
    // empty list). Throws as VALIDA_COMPL_FONTE_SAGRES_PI.
    bool VALIDA_VINGRUPO_SAGRES_PI(std::string_view FONGRUPO, std::string_view VINGRUPO, std::string& MSG) const;

    // --- the parts of a source by state and year (rules/dados/fontes_regras.txt) ---
    // Throw ErroConversao where the rule converts a text that is not an integer (or Mexer is not one)
    // and db::DbError when the MG exception setting cannot be read.
    bool VALIDA_FONRO_FR(std::string_view X);
    bool VALIDA_IDUSO_FR(std::string_view X);
    bool VALIDA_GRUPO_FR(std::string_view X);
    bool VALIDA_CODIGO_FR(std::string_view X);

    // --- budget functions and subfunctions (rules/dados/funcoes_subfuncoes.txt) ---
    // Whether the digits of X (none: false) are a valid function code of the state. Throws
    // ErroConversao for digits beyond the 32-bit range and a Mexer that is not an integer.
    bool VALIDA_FUNCAO(std::string_view X) const;
    // The same for a subfunction code in the exercise ANO (empty: Mexer).
    bool VALIDA_SUBFUNCAO(std::string_view X, std::string_view ANO) const;
    // Always true: no combination of function and subfunction is refused.
    bool VALIDA_FUNCAOSUBFUNCAO(std::string_view F, std::string_view S) const;

    // --- the federal STN source table FONTE_STN ---
    // Brings FONTE_STN in line with the exercise's STN list when the year's marker code is missing
    // (or the table is empty): the year's preparatory statements (short-code migration, deletion of a
    // withdrawn code or of the codes no table refers to) and the whole list in one transaction of
    // Conexao, committed at the end. A row the database refuses is dropped; a row that fails records
    // "Erro :" and its message in VErros (the last one stays there) and the list goes on. Returns the
    // texts of every failed row, in order. Any other failure rolls the whole year back and is
    // rethrown (ErroConversao for a Mexer that is not an integer, db::DbError). Closes the three
    // connections before returning, also on failure.
    std::vector<std::string> ATUALIZA_FONTE_STN();
    // The code to use for FONTE_STN in the exercise: in 2019 the table's long form of a short code
    // (FONTE_STN + ".0000"; empty when the table has none); in any other year, or for a blank input,
    // the input unchanged. Opens CDSAUX on FONTE_STN of the database number when it is closed and
    // leaves it open. Throws ErroConversao and db::DbError.
    std::string RETORNA_FONTE_STN(const std::string& FONTE_STN);

    // --- MG SICOM lookups (rules/dados/sicom_mg.txt), for exercises up to 2022 ---
    // The use identifier (one character) and the source group (two characters) of the SICOM source
    // VINGRUPO; empty after 2022, for a blank VINGRUPO and for an unmapped value. Throw ErroConversao
    // for a VINGRUPO or Mexer that is not an integer.
    std::string RetornaFoniduso_SICOMMG(std::string_view VINGRUPO) const;
    std::string RetornaFongrupo_SICOMMG(std::string_view VINGRUPO) const;

    // --- areas and sub-areas of the children's budget (rules/dados/areas_oca.txt, subareas_oca.txt) ---
    // Tp "D": "code - description" entries; "V": the codes; any other Tp: none. LimpaCampos has no
    // effect.
    std::vector<std::string> CarregaComboarea_OCA(std::string_view Funcao, std::string_view SubFuncao,
                                                  std::string_view Tp, bool LimpaCampos) const;
    std::vector<std::string> CarregaComboSubArea_OCA(std::string_view Area, std::string_view Tp,
                                                     bool LimpaCampos) const;

    // --- coordinate ranges of the municipality (TABMUNICIPIO, by IBGE code) ---
    // "Latitude entre: <min> e <max>" (longitude: "Longitude entre: ..."), the stored range (for MG
    // negated and swapped); empty for a blank or unknown code. A query error is shown through the
    // session's dialogs and gives the empty text. Close the connections before returning.
    std::string GetIntervaloLatitude(std::string_view CodCidade_IBGE);
    std::string GetIntervaloLongitude(std::string_view CodCidade_IBGE);
    // Whether the typed coordinate (a decimal comma or point; for MG its sign is reversed) lies in the
    // municipality's range, limits included; true for a blank code or coordinate, without a query. An
    // error (a text that is not a number, a query error) is shown through the session's dialogs and
    // answers false. Close the connections before returning.
    bool LatitudePermitida(std::string_view CodCidade_IBGE, std::string_view Latitude);
    bool LongitudePermitida(std::string_view CodCidade_IBGE, std::string_view Longitude);

private:
    int ano() const;
    void verificaSeletor();
    void leCliente();
    bool avaliaParte(std::string_view metodo, std::string_view x);
    // Writes one row of the STN list into CDSAUX (whole table, indexed on FONTE_STN): the name and the
    // purpose text only where they are not empty. A failure is recorded in VErros and `erros`.
    void GravaFonteStn(const std::string& FONTE_STN, const std::string& NOME, const std::string& FUNCAO,
                       std::vector<std::string>& erros);
    std::string intervalo(const EixoCoordenadaMunicipio& eixo, std::string_view codigo);
    bool permitida(const EixoCoordenadaMunicipio& eixo, std::string_view codigo, std::string_view valor);

    std::string controleExtra_;
    std::optional<std::string> cnpjExcecaoMG_;

public:
    // --- the update of the funding-source tables to the court lists of the client's state and year
    // (rules/AtualizaFontes.h): the federal STN step, then the block of the state, each block in one
    // transaction; VErros keeps the last error as before, the result holds every error and every
    // refused row of the run. The connections are closed at the end in every case. Throws only
    // what the session's dialogs throw. ---
    ResultadoAtualizaFontes ATUALIZA_FONTES();

    // --- the checks run before a month is closed (rules/AtualizaPlano.h) ---
    // Whether the court chart in the database is outdated for the state and exercise: see
    // VerificaSeAtualizaPlano.
    bool VERIFICA_SE_ATUALIZA_PLANO();

    // --- the consistency checks of the registrations (rules/VerificacoesComErro.h) ---
    // The findings of the checks, one line each: see VerificacoesComErro. `suite` gives the previous
    // exercise's database (BANCO<year - 1>) to the repair of the carried-over extra commitments.
    std::vector<std::string> VERIFICACOES_COM_ERRO(const ConfiguracaoSuite& suite);
    // The funding-source checks of the extra accounts, lines and bank-account details, with the gap
    // filling and the FONRO synchronisation they make: see VerificacoesDesconDetalhe.
    std::vector<std::string> VERIFICACOES_DESCON_DETALHE();
};

}  // namespace audesp
