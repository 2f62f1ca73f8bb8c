// The pass over the period read once for two builders whose accounts meet, against each builder's own
// pass as it writes it: the same rows in the same order (NULL keys first, numbers by value, texts as
// the server orders them: a text before the longer ones it begins, capitals before small letters, an
// empty text apart from NULL), the same sums (NULL amounts, postings before the period, closing
// entries, postings that only the other builder's check lists), and none when a group holds texts
// apart in their trailing blanks alone, a text the program cannot order as the server does or a
// posting that the builder's check lists.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dbclient/FieldConvert.h"
#include "monthly/contascorrentes/LeituraDoPeriodo.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

using contascorrentes::ConsultaConjunta;
using contascorrentes::ItensDaSelecao;
using contascorrentes::LeituraConjunta;
using contascorrentes::ReagrupaLeituraConjunta;

const char* const Caixa = "111110100";
const char* const Comum = "111110200";
const char* const Banco = "111130101";

struct Passo {
    std::string selecao;
    std::string agrupamento;
    std::string contas;
    std::string vazias;
    std::string ordem;
};

// The cash and the bank builders' passes, without their entity filter so that units 2 and 10 meet.
const Passo Disponibilidade{
    "CONDIA_TCE.BALCO, CONDIA_TCE.UG AS UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET "
    "VINCODIGO",
    "CONDIA_TCE.BALCO, CONDIA_TCE.UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET",
    "1=1 AND (CONDIA_TCE.BALCO IN (:CONTA_1, :CONTA_2))",
    "((CONDIA_TCE.VINGRUPO IS NULL) OR (CONDIA_TCE.FONGRUPO IS NULL))", " ORDER BY 1,2,3,4,5"};
const Passo Domicilio{
    "CONDIA_TCE.UG AS UG, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, "
    "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, "
    "CONDIA_TCE.BALCO",
    "CONDIA_TCE.UG, CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, "
    "CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET, CONDIA_TCE.BALCO",
    "1=1 AND (CONDIA_TCE.BALCO IN (:OUTRA_1, :OUTRA_2))",
    "((CONDIA_TCE.BANCO IS NULL) OR (CONDIA_TCE.AGENCIA IS NULL))", ""};

const std::string Saldo = "CONDIA_TCE.IE<32";
const std::string Movimento = "CONDIA_TCE.DATAE>=:DATAINICIAL";
const std::string DoDiario = "CONDIA_TCE.DATAE+0<=:DATAFINAL";

std::string verificadas(const Passo& p)
{
    return "CONDIA_TCE.DATAE>=:INICIOVERIFICACAO AND CONDIA_TCE.DATAE<=:DATAFINAL AND CONDIA_TCE.IE NOT IN "
           "('32','33','34') AND " +
           p.vazias;
}

// The pass as the builder reads it alone.
std::string passoSozinho(const Passo& p)
{
    return "SELECT " + p.selecao +
           ", SUM(CONDIA_TCE.CREDI) CREDI_TOTAL, SUM(CONDIA_TCE.DEBIT) DEBIT_TOTAL, "
           "SUM(IIF(CONDIA_TCE.DATAE>=:DATAINICIAL, CONDIA_TCE.CREDI, NULL)) CREDI, "
           "SUM(IIF(CONDIA_TCE.DATAE>=:DATAINICIAL, CONDIA_TCE.DEBIT, NULL)) DEBIT, COUNT(IIF(" +
           verificadas(p) + ", 1, NULL)) SEM_DETALHE FROM CONDIA_TCE WHERE " + p.contas + " AND " + DoDiario +
           " AND (" + Saldo + " OR (" + verificadas(p) + ")) GROUP BY " + p.agrupamento +
           " HAVING MAX(CONDIA_TCE.DATAE)>=:DATAINICIAL" + p.ordem;
}

using Linhas = std::vector<std::vector<std::string>>;

Linhas textos(const db::QueryResult& r)
{
    Linhas saida;
    std::vector<std::string> nomes;
    for (const auto& c : r.columns) nomes.push_back(c.name);
    saida.push_back(nomes);
    for (const auto& linha : r.rows) {
        std::vector<std::string> t;
        for (const db::Value& v : linha) t.push_back(db::isNull(v) ? "<NULL>" : db::FieldConvert::toText(v));
        saida.push_back(std::move(t));
    }
    return saida;
}

struct Lancamento {
    const char* balco;
    const char* data;
    int ie;
    int ug;
    db::Value fonte, vinculo, desdobro, banco, agencia, debito, credito;
};

class LeituraConjuntaTest : public BancoDeTeste {
protected:
    void lanca(const Lancamento& l)
    {
        conexao().execute(
            "INSERT INTO CONDIA_TCE (SEQUENCIA, BALCO, DATAE, IE, UG, FONGRUPO, VINGRUPO, VINCODIGO_DET, BANCO, "
            "AGENCIA, DVAGENCIA, CONTA_XML, DEBIT, CREDI) VALUES (:S, :BALCO, :DATAE, :IE, :UG, :FONTE, :VINCULO, "
            ":DESDOBRO, :BANCO, :AGENCIA, '5', '777', :DEBIT, :CREDI)",
            db::Params{{"S", std::int64_t{++sequencia_}},
                       {"BALCO", std::string(l.balco)},
                       {"DATAE", std::string(l.data)},
                       {"IE", std::int64_t{l.ie}},
                       {"UG", std::int64_t{l.ug}},
                       {"FONTE", l.fonte},
                       {"VINCULO", l.vinculo},
                       {"DESDOBRO", l.desdobro},
                       {"BANCO", l.banco},
                       {"AGENCIA", l.agencia},
                       {"DEBIT", l.debito},
                       {"CREDI", l.credito}});
    }

    db::Params parametros() const
    {
        return db::Params{{"CONTA_1", std::string(Caixa)},
                          {"CONTA_2", std::string(Comum)},
                          {"OUTRA_1", std::string(Comum)},
                          {"OUTRA_2", std::string(Banco)},
                          {"DATAINICIAL", std::string("2022-12-01")},
                          {"DATAFINAL", std::string("2022-12-31")},
                          {"INICIOVERIFICACAO", std::string("2022-12-01")}};
    }

    LeituraConjunta leitura() const
    {
        return ConsultaConjunta(
            {{ItensDaSelecao(Disponibilidade.selecao), Disponibilidade.contas, verificadas(Disponibilidade)},
             {ItensDaSelecao(Domicilio.selecao), Domicilio.contas, verificadas(Domicilio)}},
            Saldo, Movimento, DoDiario);
    }

    // Each pass's share of the reading together, none for a share the program leaves to the pass alone.
    std::vector<std::optional<Linhas>> partes()
    {
        const LeituraConjunta l = leitura();
        const db::QueryResult conjunta = conexao().query(l.sql, parametros());
        std::vector<std::optional<Linhas>> saida;
        for (const auto& parte : l.partes) {
            const std::optional<db::QueryResult> r = ReagrupaLeituraConjunta(conjunta, parte);
            saida.push_back(r ? std::optional<Linhas>(textos(*r)) : std::nullopt);
        }
        return saida;
    }

    Linhas sozinho(const Passo& p) { return textos(conexao().query(passoSozinho(p), parametros())); }

private:
    std::int64_t sequencia_ = 0;
};

db::Value t(const char* s) { return db::Value{std::string(s)}; }
const db::Value Nulo;

TEST_F(LeituraConjuntaTest, CadaPassoComAsLinhasNaOrdemEComAsSomasDoPassoSozinho)
{
    const std::vector<Lancamento> lancamentos = {
        // one key of both before and in the period
        {Comum, "2022-11-10", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("10.00"), Nulo},
        {Comum, "2022-12-02", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("0123"), Nulo, t("2.50")},
        // another bank: one group of the cash pass with the two above, another of the bank pass
        {Comum, "2022-12-03", 4, 1, t("001"), t("110"), t("0000"), t("341"), t("0123"), t("5.00"), Nulo},
        // units 2 and 10: by value, not as texts
        {Comum, "2022-12-04", 4, 10, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("1.00"), Nulo},
        {Comum, "2022-12-05", 5, 2, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("3.00"), Nulo},
        // NULL, empty and a control character in a key: NULL first, then the text below the blank
        {Comum, "2022-12-06", 4, 1, t("001"), t("110"), Nulo, t("001"), t("0123"), t("1.00"), t("1.00")},
        {Comum, "2022-12-07", 4, 1, t("001"), t("110"), t(""), t("001"), t("0123"), t("1.10"), Nulo},
        {Comum, "2022-12-08", 4, 1, t("001"), t("110"), t("0000\t"), t("001"), t("0123"), t("1.20"), Nulo},
        // capitals before small letters
        {Comum, "2022-12-09", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("a"), t("1.30"), Nulo},
        {Comum, "2022-12-09", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("B"), t("1.40"), Nulo},
        // no amounts at all: NULL sums
        {Comum, "2022-12-10", 4, 1, t("005"), t("110"), t("0000"), t("001"), t("0123"), Nulo, Nulo},
        // only before the period: no group
        {Comum, "2022-11-11", 4, 1, t("007"), t("110"), t("0000"), t("001"), t("0123"), t("9.00"), Nulo},
        // a closing entry: in neither pass
        {Comum, "2022-12-11", 34, 1, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("100.00"), Nulo},
        {Banco, "2022-12-13", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("6.00"), Nulo},
        {Caixa, "2022-12-14", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("7.00"), Nulo},
        // an account of neither
        {"111110300", "2022-12-14", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("8.00"), Nulo},
    };
    for (const Lancamento& l : lancamentos) lanca(l);

    const auto lidas = partes();
    ASSERT_EQ(lidas.size(), 2u);
    const Linhas caixa = sozinho(Disponibilidade);
    const Linhas banco = sozinho(Domicilio);
    EXPECT_GT(caixa.size(), 8u);
    EXPECT_GT(banco.size(), 8u);
    ASSERT_TRUE(lidas[0].has_value());
    ASSERT_TRUE(lidas[1].has_value());
    EXPECT_EQ(*lidas[0], caixa);
    EXPECT_EQ(*lidas[1], banco);
}

// The pass alone shows one of a group's texts that differ in their trailing blanks alone, which the
// program cannot tell; nor does it order texts beyond ASCII, whose order is the database's character
// set's; and a posting its check lists makes the builder read its own queries. Each such share is
// left to the pass alone, the other builder's share still read together (and without the postings
// that only the other's check lists).
TEST_F(LeituraConjuntaTest, GrupoComBrancosAoFimOuTextoAlemDoAsciiFicaParaOPassoSozinho)
{
    struct Caso {
        const char* nome;
        Lancamento segundo;
        bool caixaJunto;
        bool bancoJunto;
    };
    const std::vector<Caso> casos = {
        {"fonte com branco ao fim",
         {Comum, "2022-12-03", 4, 1, t("01 "), t("110"), t("0000"), t("001"), t("0123"), t("2.00"), Nulo},
         false,
         false},
        {"agência com branco ao fim, só do banco",
         {Banco, "2022-12-03", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("0123 "), t("2.00"), Nulo},
         true,
         false},
        {"agência com branco ao fim na conta comum",
         {Comum, "2022-12-03", 4, 1, t("01"), t("110"), t("0000"), t("001"), t("0123 "), t("2.00"), Nulo},
         true,
         false},
        // outside the opening balances: in the cash pass alone, which its builder reads anyway
        {"lançamento que só a verificação do caixa lista",
         {Comum, "2022-12-12", 40, 1, Nulo, t("110"), t("0000"), t("001"), t("0123"), t("4.00"), Nulo},
         false,
         true},
        {"lançamento que a verificação do banco lista",
         {Banco, "2022-12-13", 4, 1, t("001"), t("110"), t("0000"), Nulo, t("0123"), t("6.00"), Nulo},
         true,
         false},
        {"agência acentuada",
         {Comum, "2022-12-03", 4, 1, t("01"), t("110"), t("0000"), t("001"), t("ÉDEN"), t("2.00"), Nulo},
         true,
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        conexao().execute("DELETE FROM CONDIA_TCE");
        lanca({Comum, "2022-12-02", 4, 1, t("01"), t("110"), t("0000"), t("001"), t("0123"), t("1.00"), Nulo});
        lanca({Banco, "2022-12-02", 4, 1, t("001"), t("110"), t("0000"), t("001"), t("0123"), t("1.00"), Nulo});
        lanca(caso.segundo);
        const auto lidas = partes();
        ASSERT_EQ(lidas.size(), 2u);
        EXPECT_EQ(lidas[0].has_value(), caso.caixaJunto);
        EXPECT_EQ(lidas[1].has_value(), caso.bancoJunto);
        if (lidas[0]) {
            EXPECT_EQ(*lidas[0], sozinho(Disponibilidade));
        }
        if (lidas[1]) {
            EXPECT_EQ(*lidas[1], sozinho(Domicilio));
        }
    }
}

}  // namespace
}  // namespace audesp::teste
