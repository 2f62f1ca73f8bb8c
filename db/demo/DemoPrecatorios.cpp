/*
 * Writes court-ordered debts with their instalments and movements, and then concession contracts
 * with their amendments. Both halves work alike: a helper draws a key from a Firebird generator,
 * inserts the parent row under it and returns the key, which the child rows then need. Dates and
 * contract numbers are computed from the exercise, so the set stays in the same position relative
 * to it. The contracts' suppliers have to be in DESFOR beforehand, because the contract insert
 * reads from that table.
 */
#include "DemoPrecatorios.h"

#include <optional>
#include <string>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "data/Valores.h"

namespace audesp::demo {

namespace {

using db::Connection;
using db::Params;
using db::Value;

// Lets a missing date reach the database as SQL NULL.
Value Opcional(const std::optional<Date>& d) { return d ? Value{*d} : Value{}; }

struct Divida {
    int ndiv;
    int anodiv;
    // "3" marks the two court-ordered debts below and "1" the debt that is to be told apart from
    // them.
    const char* origem;
    const char* codTce;
    const char* tipo;  // nullptr: not informed
    const char* acao;
    Date ajuizamento;
    Date apresentacao;
    const char* saldoInicial;
    // The supplier's CODIF, not the key of its DESFOR row.
    int credor;
};

std::int64_t InsereDivida(Connection& c, const Divida& d)
{
    // The key is drawn before the insert because Movimento needs it for the instalments.
    // RDB$DATABASE is Firebird's one-row system table, so the query yields a single value.
    const std::int64_t pk = data::inteiroDe(c.scalar("SELECT GEN_ID(GEN_DIVIDA, 1) FROM RDB$DATABASE"));
    c.execute(
        "INSERT INTO DIVIDA (PKDIV, NDIV, ANODIV, COD_TCE, TIPO_TCE, PROC_JUD_NUM, DT_PROC_JUD, DT_APRES_JUD, "
        "SALDO_INICIAL, CODIF, EMPRESA, ORIGEM) VALUES (:PK, :N, :A, :COD, :TIPO, :ACAO, :AJ, :AP, :SALDO, :CODIF, "
        "1, :ORIGEM)",
        Params{{"PK", pk},
               {"N", std::int64_t{d.ndiv}},
               {"A", std::to_string(d.anodiv)},
               {"COD", std::string(d.codTce)},
               {"TIPO", d.tipo ? Value{std::string(d.tipo)} : Value{}},
               {"ACAO", std::string(d.acao)},
               {"AJ", d.ajuizamento},
               {"AP", d.apresentacao},
               {"SALDO", Decimal::parse(d.saldoInicial)},
               {"CODIF", std::int64_t{d.credor}},
               {"ORIGEM", std::string(d.origem)}});
    // The caller may ignore this when the debt gets no instalments, as with the debt of another
    // origin.
    return pk;
}

// An instalment of the debt due on `vencimento` with one movement of kind `tipo`.
void Movimento(Connection& c, std::int64_t divida, Date vencimento, int tipo, Date lancamento, const char* valor)
{
    // A new instalment is made on each call, so two movements never share one. Its key is drawn
    // first because the movement row refers to it.
    const std::int64_t parcela = data::inteiroDe(c.scalar("SELECT GEN_ID(GEN_DIVIDA_PARCELA, 1) FROM RDB$DATABASE"));
    c.execute("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV, VENCI) VALUES (:P, :D, :V)",
              Params{{"P", parcela}, {"D", divida}, {"V", vencimento}});
    c.execute("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, VALOR, DTLAN, TIPO_LAN) VALUES (0, :P, :V, :D, "
              ":T)",
              Params{{"P", parcela}, {"V", Decimal::parse(valor)}, {"D", lancamento}, {"T", std::int64_t{tipo}}});
}

void PreenchePrecatorios(Connection& c, int ano)
{
    // The movements add up to 52200.00: 85000.00 + 3400.00 - 1200.00 - 20000.00 - 15000.00. Kinds
    // 1 and 2 carry positive amounts, kinds 3, 4 and 17 negative ones; the sign is part of the
    // text, as Movimento does not derive it from the kind. The code 2020.001745 is fixed text, so
    // its year agrees with ANODIV when ano is 2022.
    const std::int64_t alimenticio = InsereDivida(c, {17, ano - 2, "3", "2020.001745", "4", "1004512-33.2019.8.26.0100",
                                                      Date(ano - 4, 8, 12), Date(ano - 3, 6, 30), "85000.00", 8104});
    Movimento(c, alimenticio, Date(ano - 1, 12, 31), 1, Date(ano - 1, 3, 10), "85000.00");
    Movimento(c, alimenticio, Date(ano, 12, 31), 2, Date(ano, 6, 30), "3400.00");
    Movimento(c, alimenticio, Date(ano, 4, 30), 3, Date(ano, 4, 30), "-1200.00");
    Movimento(c, alimenticio, Date(ano, 5, 31), 4, Date(ano, 5, 31), "-20000.00");
    Movimento(c, alimenticio, Date(ano, 11, 30), 17, Date(ano, 11, 30), "-15000.00");
    // The null type is stored as NULL in TIPO_TCE. One movement of -2500.00 is booked against the
    // opening 12500.00.
    const std::int64_t semTipo = InsereDivida(c, {23, ano - 1, "3", "2021.000311", nullptr, "1000877-10.2020.8.26.0100",
                                                  Date(ano - 2, 2, 3), Date(ano - 1, 7, 1), "12500.00", 8105});
    Movimento(c, semTipo, Date(ano, 9, 30), 4, Date(ano, 9, 30), "-2500.00");
    // A debt of another origin: not a court-ordered one.
    InsereDivida(c, {5, ano, "1", "", "1", "", Date(ano, 1, 2), Date(ano, 1, 2), "9000.00", 8101});
}

// Holds bare pointers, and callers fill some of them from temporary strings. Those live until the
// end of the full call expression, so pass the braces straight to InsereConcessao; a Concessao
// kept in a variable would be left with dangling pointers.
struct Concessao {
    const char* codigo;
    const char* numero;
    const char* tipo;
    int credor;
    Date assinatura;
    const char* objeto;
    const char* valor;
    Date inicio;
    Date fim;
    std::optional<Date> anulacao;
};

// INSERT from SELECT fetches the supplier's PK_DESFOR along with its CODIF. A CODIF absent from
// DESFOR selects nothing, so no contract is written although a key is still returned; register the
// supplier first. ANO comes from the signing date, and OBJETO keeps the first 500 characters while
// OBJETO_COMPLETO takes the whole text.
std::int64_t InsereConcessao(Connection& c, const Concessao& k)
{
    const std::int64_t pk = data::inteiroDe(c.scalar("SELECT GEN_ID(GEN_CONTRATOS, 1) FROM RDB$DATABASE"));
    c.execute("INSERT INTO CONTRATOS (CODIGO, PK_CONTRATOS, ANO, CONTRATO_XML, EMPRESA, CODIF, FK_CODIF, TIPOCO, "
              "OBJETO, OBJETO_COMPLETO, VALCON, DTASSI, VIGENI, VIGENF, DTANULA) SELECT :COD, :PK, :ANO, :NUM, 1, "
              "CODIF, PK_DESFOR, :TIPO, SUBSTRING(:OBJ FROM 1 FOR 500), :OBJ, :VAL, :ASS, :INI, :FIM, :ANU FROM DESFOR "
              "WHERE CODIF = :CODIF",
              Params{{"COD", std::string(k.codigo)},
                     {"PK", pk},
                     {"ANO", std::to_string(k.assinatura.year())},
                     {"NUM", std::string(k.numero)},
                     {"TIPO", std::string(k.tipo)},
                     {"OBJ", std::string(k.objeto)},
                     {"VAL", Decimal::parse(k.valor)},
                     {"ASS", k.assinatura},
                     {"INI", k.inicio},
                     {"FIM", k.fim},
                     {"ANU", Opcional(k.anulacao)},
                     {"CODIF", std::int64_t{k.credor}}});
    return pk;
}

// An amendment (CONTRATOSADITAMENTO) or an apostille (CONTRATOSAPOSTILAMENTO) of a contract.
void Termo(Connection& c, const char* tabela, const std::string& codigo, std::int64_t contrato, const char* termo,
           Date lancamento, const char* valor, Date encerramento)
{
    // A table name cannot be a bound parameter, so it is joined into the statement. Pass a literal
    // naming a table that has these six columns; the values themselves are bound.
    c.execute(std::string("INSERT INTO ") + tabela +
                  " (CODIGO, FK_CONTRATOS, TERMO, DTLAN, VALOR, DATAENCERRAMENTO) VALUES (:C, :K, :T, :D, :V, :E)",
              Params{{"C", codigo},
                     {"K", contrato},
                     {"T", std::string(termo)},
                     {"D", lancamento},
                     {"V", Decimal::parse(valor)},
                     {"E", encerramento}});
}

void PreencheConcessoes(Connection& c, int ano)
{
    // With ano 2022, contract 9101/2022 runs from 1 March 2022 to 28 February 2031. Types "11" and
    // "12" go with concessions and permissions.
    const std::string a = std::to_string(ano);
    InsereConcessao(c, {("9101/" + a).c_str(), ("CONC-01/" + a).c_str(), "11", 8103, Date(ano, 2, 15),
                        "CONCESSÃO DO SERVIÇO PÚBLICO DE TRANSPORTE COLETIVO URBANO DE PASSAGEIROS", "2450000.00",
                        Date(ano, 3, 1), Date(ano + 9, 2, 28), std::nullopt});
    InsereConcessao(c, {("9102/" + a).c_str(), ("PERM-02/" + a).c_str(), "12", 8106, Date(ano, 6, 1),
                        "PERMISSÃO DO SERVIÇO DE TÁXI NO PONTO DA RODOVIÁRIA", "18000.00", Date(ano, 6, 1),
                        Date(ano + 4, 5, 31), std::nullopt});
    // The key is kept for the two terms that follow. With ano 2022 the contract dates from 2019
    // and ends on 30 April 2039; its terms give 30 April 2041, while the CONTRATOS row keeps the
    // earlier end.
    const std::int64_t saneamento = InsereConcessao(
        c, {("9103/" + std::to_string(ano - 3)).c_str(), ("CONC-03/" + std::to_string(ano - 3)).c_str(), "11", 8103,
            Date(ano - 3, 4, 10), "CONCESSÃO DOS SERVIÇOS DE ABASTECIMENTO DE ÁGUA E ESGOTAMENTO SANITÁRIO",
            "5200000.00", Date(ano - 3, 5, 1), Date(ano + 17, 4, 30), std::nullopt});
    Termo(c, "CONTRATOSADITAMENTO", "9103-A1", saneamento, "1", Date(ano, 8, 20), "310000.00", Date(ano + 19, 4, 30));
    Termo(c, "CONTRATOSAPOSTILAMENTO", "9103-P1", saneamento, "1", Date(ano, 10, 5), "45600.00", Date(ano + 19, 4, 30));
    // The annulment falls inside the term: with ano 2022, 31 July 2022 against an end on 31 August
    // 2023.
    InsereConcessao(c, {("9104/" + std::to_string(ano - 4)).c_str(), ("PERM-04/" + std::to_string(ano - 4)).c_str(),
                        "12", 8106, Date(ano - 4, 9, 1), "PERMISSÃO DE USO PARA EXPLORAÇÃO DE ESTACIONAMENTO ROTATIVO",
                        "96000.00", Date(ano - 4, 9, 1), Date(ano + 1, 8, 31), Date(ano, 7, 31)});
}

}  // namespace

// The halves share nothing but the connection and the exercise, so neither depends on rows of the
// other.
void PreenchePrecatoriosEConcessoes(Connection& conexao, int exercicio)
{
    PreenchePrecatorios(conexao, exercicio);
    PreencheConcessoes(conexao, exercicio);
}

}  // namespace audesp::demo
