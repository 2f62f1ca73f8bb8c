/*
 * Builds three parallel chains of rows by plain inserts, from the bid down to the payment.
 * PreencheExecucoes finds a budget sheet, then Contrato writes bid, contract and commitment of a
 * case, Execucoes the executions with their persons, and Documentos the liquidations, notes and
 * payments. The rows are joined by a shared numbering, not by keys read back: case n has bid 300 +
 * n, contract 4000 + n, commitment 4100 + n and execution 4200 + n. Later steps repeat these
 * numbers as literals, so a changed base must be changed there too. The keys are fixed, and a
 * second run would insert the same ones again.
 */
#include "DemoExecucoes.h"

#include <string>

#include "DemoCadastros.h"
#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Value;

// The query in Ficha writes this entity as the literal 1, so the two must change together.
constexpr int Prefeitura = 1;

// A null pointer becomes an empty Value, which is how Pessoa leaves AREATI without content.
Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }
// Widens int to the 64-bit integer that Value holds, the same alternative that Ficha reads with
// std::get.
Value inteiro(std::int64_t v) { return Value{v}; }

// A fiche of the town hall's budget: the first one of the structure, else one of its own.
std::int64_t Ficha(db::Connection& c)
{
    // ORDER BY makes the choice repeatable: the lowest sheet number wins. A null result means that
    // no sheet matched, and the row below is then created.
    const Value ficha = c.scalar("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' ORDER BY FICHA");
    if (!db::isNull(ficha)) return std::get<std::int64_t>(ficha);
    // The fallback takes 4999, the top of the key range 4000 to 4999, away from the numbers used
    // by the other rows.
    Insere(c, "DESDIS",
           {{"PK_DESDIS", inteiro(4999)},
            {"FICHA", inteiro(4999)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"EXTRA", texto("N")}});
    return 4999;
}

// Bid 300 + n, its contract (Ajuste 4000 + n) and commitment (PKEMP 4100 + n), all sent.
void Contrato(db::Connection& c, int exercicio, std::int64_t ficha, int n, const char* tipo, const char* objeto)
{
    const std::string ano = std::to_string(exercicio % 100);
    // For n = 2 this gives bid 302, contract 4002 and commitment 4102. In 2022 the texts built
    // from them are "0302/22" for the process and "4002/22" for the contract.
    const int numlic = 300 + n, ajuste = 4000 + n, pkemp = 4100 + n;
    const std::string proclic = "0" + std::to_string(numlic) + "/" + ano;
    const std::string contrato = std::to_string(ajuste) + "/" + ano;
    Insere(c, "CADLIC",
           {{"NUMLIC", inteiro(numlic)},
            {"PROCLIC", Value{proclic}},
            {"EMPRESA", inteiro(Prefeitura)},
            {"ANO", inteiro(exercicio)},
            {"COMP", texto("3")},
            {"TIPOOBJETOTCE", texto(tipo)},
            {"DISCR", texto(objeto)},
            {"ENVIOTCE", texto("S")}});
    // CODTCE is the year followed by eight digits for the bid: 2022 and bid 300 give 202200000300.
    // The year is widened before the multiplication because the product does not fit in a 32-bit
    // int.
    Insere(c, "CADLICITACAO",
           {{"NLICITACAO", inteiro(numlic)},
            {"NUMLIC", inteiro(numlic)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"ANO", inteiro(exercicio)},
            {"PROCLIC", Value{proclic}},
            {"CODTCE", inteiro(std::int64_t{exercicio} * 100000000 + numlic)},
            {"ENVIOU_TCE", texto("S")},
            {"CADLIC", texto("S")}});
    // NUMAJUSTE follows the same pattern with nine digits: 2022 and contract 4000 give
    // 2022000004000. CODAJUSTE keeps the short number, which the contract, commitment and
    // execution rows refer to.
    Insere(c, "AJUSTE_AUDESP",
           {{"CODAJUSTE", inteiro(ajuste)},
            {"NUMAJUSTE", inteiro(std::int64_t{exercicio} * 1000000000 + ajuste)},
            {"NLICITACAO", inteiro(numlic)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"INSTRUMENTO", texto("C")},
            {"ENVIOU", texto("S")}});
    Insere(c, "CONTRATOS",
           {{"CODIGO", Value{contrato}},
            {"NUMLIC", inteiro(numlic)},
            {"AJUSTE_AUDESP", inteiro(ajuste)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"VALCON", Decimal::parse("50000.00")},
            {"DTASSI", Date(exercicio, 3, 1)},
            {"ANO", Value{std::to_string(exercicio)}}});
    // The commitment repeats the contract's text code, bid, process and AJUSTE_AUDESP, so these
    // must equal the values inserted above. Its date moves with n, from 10 to 12 March, after the
    // signature on 1 March. The 20000.00 covers what Documentos later liquidates on it, at most
    // 7500.00.
    Insere(c, "DESPES",
           {{"PKEMP", inteiro(pkemp)},
            {"FICHA", inteiro(ficha)},
            {"NEMPG", Value{std::to_string(pkemp)}},
            {"TPEM", texto("GL")},
            {"DATAE", Date(exercicio, 3, 10 + n)},
            {"VADEM", Decimal::parse("20000.00")},
            {"ANULA", Decimal(0)},
            {"CONTRATO", Value{contrato}},
            {"NUMLIC", inteiro(numlic)},
            {"PROCLIC", Value{proclic}},
            {"AJUSTE_AUDESP", inteiro(ajuste)},
            {"ENVIOU_TCE", texto("S")},
            {"ENVIO_TIPO_TCE", texto("C")}});
}

// Adds one person to an execution, linked by IDEXEC. The execution number is passed as a literal
// and must be one that Execucoes has inserted.
void Pessoa(db::Connection& c, int id, int execucao, const char* tipo, const char* cpf, const char* nome,
            const char* cargo, const char* areati = nullptr)
{
    Insere(c, "AJUSTE_EXEC_RESP",
           {{"ID", inteiro(id)},
            {"IDEXEC", inteiro(execucao)},
            {"TIPORESP", texto(tipo)},
            {"CPF", texto(cpf)},
            {"NOME", texto(nome)},
            {"CARGO", texto(cargo)},
            {"AREATI", texto(areati)}});
}

void Execucoes(db::Connection& c, int exercicio)
{
    // Starts from values common to the three kinds and lays the kind's own ones over them. The id
    // and n are passed separately but must agree: 4201 goes with n = 1 and so with contract 4001.
    const auto execucao = [&](int id, int n, db::Params proprios) {
        db::Params valores{{"ID", inteiro(id)},
                           {"CODAJUSTE", inteiro(4000 + n)},
                           {"SITUACAO", texto("1")},
                           {"DATAENTREGA", Date(exercicio, 5, 2)},
                           {"ACORDOCRONOGRAMA", texto("S")},
                           {"OBRAPARALISADA", texto(n == 2 ? "N" : "NA")},
                           {"FORMARECEBIMENTO", texto("1")},
                           {"FORMARECEBIMENTODT", Date(exercicio, 5, 3)},
                           {"EXISTETERMOASSPARTE", texto("S")},
                           {"EXISTEVISTORIA", texto("S")},
                           {"INEXECUCAOCONTRATO", texto("N")},
                           {"HOUVEMEDICAO", texto("S")},
                           {"NUMEROMEDICAO", inteiro(1)},
                           {"DATAMEDICAO", Date(exercicio, 5, 5)},
                           {"PERCEXECUTADO", Decimal::parse("100")},
                           {"SUPRESSAOOBRA", texto("A")},
                           {"ENVIOU_TCE", texto("X")}};
        // Must run after the common values are in place, since a value of the same name is meant
        // to replace the common one. Execution 4202 thus goes from PERCEXECUTADO 100 to 37.5 and
        // from SUPRESSAOOBRA "A" to "N".
        for (const auto& [nome, valor] : proprios.items()) valores.set(nome, valor);
        Insere(c, "AJUSTE_AUDESP_EXECUCAO", valores);
    };
    execucao(4200, 0,
             {{"TIPOENTREGA", texto("1")}, {"OBJETODEIMPORTADO", texto("N")}, {"PRESTACAOSERVICO", texto("N")}});
    execucao(4201, 1,
             {{"TIPOENTREGA", texto("2")},
              {"OBJETODEIMPORTADO", texto("N")},
              {"PRESTACAOSERVICO", texto("S")},
              {"EMPRESACONTRATADA", texto("N")},
              {"EMPREGADOSEDITAL", texto("S")},
              {"CONTROLESERVICO", texto("S")}});
    execucao(4202, 2,
             {{"RESPOBRACONTRATO", texto("S")},
              {"PREPOSTOOBRA", texto("S")},
              {"FISCALCREA", texto("S")},
              {"PERCEXECUTADO", Decimal::parse("37.5")},
              {"SUPRESSAOOBRA", texto("N")}});
    // Every execution gets one person of type "R" and one of type "C". AREATI is filled just for
    // the two of execution 4201, in lower and in upper case, and is stored as written.
    Pessoa(c, 4210, 4200, "R", "123.456.789-09", "MARIA APARECIDA SOUZA", "Almoxarife");
    Pessoa(c, 4211, 4200, "C", "987.654.321-00", "JOSÉ CARLOS LIMA", "Fiscal do contrato");
    Pessoa(c, 4212, 4201, "R", "111.444.777-35", "ANA PAULA REIS", "Analista de sistemas", "s");
    Pessoa(c, 4213, 4201, "C", "222.555.888-46", "PEDRO HENRIQUE ALVES", "Diretor de TI", "S");
    Pessoa(c, 4214, 4202, "R", "333.666.999-57", "ROBERTO NUNES", "Engenheiro civil");
    Pessoa(c, 4215, 4202, "C", "444.777.000-68", "LUCIA FERREIRA", "Engenheira fiscal");
}

// Ties an amount to both a commitment and an execution. The caller keeps the pair consistent, 4100
// with 4200 and so on, and gives a new numsub for each further liquidation of one commitment.
void Liquidacao(db::Connection& c, int exercicio, int pkemp, int numsub, int execucao, const char* valor)
{
    Insere(c, "LIQUIDACAO",
           {{"PKEMP", inteiro(pkemp)},
            {"NUMSUB", inteiro(numsub)},
            {"AJUSTEEXEC", inteiro(execucao)},
            {"DATAE", Date(exercicio, 5, 10)},
            {"VENCI", Date(exercicio, 5, 30)},
            {"VADEM", Decimal::parse(valor)},
            {"ANULA", Decimal(0)},
            {"ENVIOU_DOC_TCE", texto("X")}});
}

// A note finds its liquidation through PKEMP and NUMSUB together, so both must repeat those given
// to Liquidacao. It is dated 9 May, the day before the liquidation.
void Nota(db::Connection& c, int exercicio, int id, int pkemp, int numsub, const char* numero, const char* valor)
{
    Insere(c, "NOTA",
           {{"ID", inteiro(id)},
            {"PKEMP", inteiro(pkemp)},
            {"NUMSUB", inteiro(numsub)},
            {"NOTA", texto(numero)},
            {"DTLAN", Date(exercicio, 5, 9)},
            {"VALOR", Decimal::parse(valor)},
            {"UF_ORIGEM", texto("SP")}});
}

// Writes a payment, its order and the order's item under one key derived from the commitment: 4100
// gives 4400. This allows one payment per commitment, as a second would repeat the key.
void Pagamento(db::Connection& c, int exercicio, int pkemp, const char* valor)
{
    const int chave = pkemp + 300;
    // NUMLIQ 1 is the number of the commitment's first liquidation, while the payment itself is
    // number 11. SUBORD below repeats that 11 and the amount.
    Insere(c, "DESSUB",
           {{"PK_DESSUB", inteiro(chave)},
            {"PKEMP", inteiro(pkemp)},
            {"NUMSUB", inteiro(11)},
            {"NUMLIQ", inteiro(1)},
            {"VAPAG", Decimal::parse(valor)},
            {"DTPAG", Date(exercicio, 6, 6)},
            {"ENVIOU_TCE", texto("X")}});
    Insere(c, "ORDPAG", {{"ORDPG", inteiro(chave)}, {"ORDPGSEQ", inteiro(chave)}});
    Insere(c, "SUBORD",
           {{"PK_SUBORD", inteiro(chave)},
            {"ORDPG", inteiro(chave)},
            {"PKEMP", inteiro(pkemp)},
            {"NUMSUB", inteiro(11)},
            {"VALOR", Decimal::parse(valor)}});
}

void Documentos(db::Connection& c, int exercicio)
{
    // Two liquidations of one commitment on the same day, 1000.10 and 0.20, add up to 1000.30. The
    // amounts are passed as text and parsed to Decimal, which keeps the cents exact.
    Liquidacao(c, exercicio, 4100, 1, 4200, "1000.10");
    Liquidacao(c, exercicio, 4100, 2, 4200, "0.20");
    Liquidacao(c, exercicio, 4101, 1, 4201, "2500.00");
    Liquidacao(c, exercicio, 4102, 1, 4202, "7500.00");
    Nota(c, exercicio, 4300, 4100, 1, "1001", "1000.10");
    Nota(c, exercicio, 4301, 4100, 2, "1002", "0.20");
    Nota(c, exercicio, 4302, 4101, 1, "2001", "2500.00");
    // The document of the works goes to this table instead of NOTA. It still matches its
    // liquidation by PKEMP 4102, NUMSUB 1 and the amount 7500.00, and its ID continues the series
    // of the notes.
    Insere(c, "VIEWLIQ_DOCFISCAL",
           {{"ID", inteiro(4303)},
            {"PKEMP", inteiro(4102)},
            {"NUMSUB", inteiro(1)},
            {"NUMDOC", texto("EN-0523")},
            {"TIPODOC", texto("3")},
            {"DESCR", texto("Energia do canteiro de obras")},
            {"DATADOC", Date(exercicio, 5, 8)},
            {"VALORDOC", Decimal::parse("7500.00")},
            {"UF_ORIGEM", texto("SP")}});
    // Pays just the first liquidation of commitment 4100. The 0.20 of the second and the 7500.00
    // of the works stay without a payment.
    Pagamento(c, exercicio, 4100, "1000.10");
    Pagamento(c, exercicio, 4101, "2500.00");
    // The social-security retention of the first payment, compensated, on its account.
    Insere(c, "EXTRA",
           {{"EXTRA", inteiro(4500)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"DESCRICAO", texto("INSS RETIDO DE TERCEIROS")},
            {"BALCO_TCE", texto("218830102")}});
    // Links the sheet to the account above through FICHA_EXTRA. EXTRA is a flag in this table but
    // the numeric key in the table of that name.
    Insere(c, "RECDIS",
           {{"PK_RECDIS", inteiro(4500)},
            {"FICHA", inteiro(4500)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"EXTRA", texto("S")},
            {"FICHA_EXTRA", inteiro(4500)}});
    // FK_DESSUB 4400 is the key Pagamento derives from commitment 4100, so this row depends on
    // that call and on its offset of 300. The 110.00 is withheld from a payment of 1000.10.
    Insere(c, "DESCSUB",
           {{"PK_DESCSUB", inteiro(4500)},
            {"FK_DESSUB", inteiro(4400)},
            {"VALOR", Decimal::parse("110.00")},
            {"PKEMP", inteiro(4100)},
            {"NUMSUB", inteiro(11)},
            {"FICHA", inteiro(4500)},
            {"COMP", texto("S")}});
}

}  // namespace

// The order follows the references: commitments need the sheet, executions need the contracts, and
// liquidations need both commitments and executions.
void PreencheExecucoes(db::Connection& conexao, int exercicio)
{
    const std::int64_t ficha = Ficha(conexao);
    Contrato(conexao, exercicio, ficha, 0, "Compras e Serviços", "AQUISIÇÃO DE MATERIAL DE LIMPEZA");
    Contrato(conexao, exercicio, ficha, 1, "Compras e Serviços de TI", "LICENÇAS E SUPORTE DO SISTEMA DE PROTOCOLO");
    Contrato(conexao, exercicio, ficha, 2, "Obras e Serviços de Engenharia", "PAVIMENTAÇÃO DA RUA DAS FLORES");
    Execucoes(conexao, exercicio);
    Documentos(conexao, exercicio);
}

}  // namespace audesp::demo
