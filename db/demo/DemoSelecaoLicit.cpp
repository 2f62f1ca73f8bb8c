/*
 * Builds a linked chain of procurement rows: biddings, adjustments, contracts, commitments,
 * executions, liquidations, fiscal documents and payments, plus holidays and a yearly index. The
 * rows refer to one another by fixed numbers, so a number changed in one function must be changed
 * wherever it recurs. Similar rows differ mainly in their sending state and lot, which gives the
 * selection several cases to tell apart. PreencheSelecaoLicit writes the base, and
 * CompletaSelecaoLicit adds rows that hang on it, so it belongs after the first.
 */
#include "DemoSelecaoLicit.h"

#include <string>
#include <tuple>
#include <utility>

#include "DemoCadastros.h"
#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

constexpr int Prefeitura = 1;
// The SQL texts in Contratos repeat this number as a literal, so the two must change together.
constexpr int Credor = 9101;

// A null pointer becomes SQL NULL, which lets the tables below write nullptr for a state that is
// not set.
Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }
// Zero becomes NULL, so a lot or adjustment of 0 means none. A column that needs a real zero
// cannot use this helper; ANULA takes Decimal(0) instead.
Value inteiro(std::int64_t v) { return v ? Value{v} : Value{}; }

// A fiche of the town hall's budget: the first one of the structure, else one of its own.
std::int64_t Ficha(db::Connection& c)
{
    // The lowest number wins, so repeated calls agree as long as no lower sheet is added. The
    // value must come back as a 64-bit integer, or std::get throws.
    const Value ficha = c.scalar("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' ORDER BY FICHA");
    if (!db::isNull(ficha)) return std::get<std::int64_t>(ficha);
    // This row meets the condition of the query above, so a later call finds a sheet instead of
    // inserting a second one.
    Insere(c, "DESDIS",
           {{"PK_DESDIS", inteiro(-1)},
            {"FICHA", inteiro(9100)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"EXTRA", texto("N")},
            {"CODLO", texto("020100")}});
    return 9100;
}

// One bidding, written to both CADLIC and CADLICITACAO.
struct Licitacao {
    int numero;
    const char* comp;
    // Sending state, where null is stored as NULL.
    const char* estado;
    // Sending lot; 0 is stored as NULL and also leaves the sending date empty.
    int lote;
    const char* objeto;
    // Kept as text and parsed into Decimal, so the amount never passes through binary floating
    // point.
    const char* valor;
};

// Writes the modality first, then the two records of each bidding, which share number, process and
// sending state, and last a publication for bidding 104.
void Licitacoes(db::Connection& c, int exercicio)
{
    const std::string ano = std::to_string(exercicio % 100);
    // Biddings 100 to 103 share COMP 3 and vary in state: none, X, and S with a lot. 104 and 105
    // have no state but another COMP. Contratos builds on 102 and 103.
    const Licitacao lista[] = {
        {100, "3", nullptr, 0, "AQUISIÇÃO DE MATERIAL ESCOLAR", "85000.00"},
        {101, "3", "X", 0, "AQUISIÇÃO DE MEDICAMENTOS", "42000.00"},
        {102, "3", "S", 1, "LOCAÇÃO DE VEÍCULOS PARA O GABINETE", "120000.00"},
        {103, "3", "S", 1, "REFORMA DA ESCOLA MUNICIPAL", "310000.00"},
        {104, "7", nullptr, 0, "AQUISIÇÃO DE UNIFORMES (REVOGADA)", "15000.00"},
        {105, "1", nullptr, 0, "CONSTRUÇÃO DE CRECHE (EM ANDAMENTO)", "900000.00"},
    };
    Insere(c, "MODLIC",
           {{"CODMOD", inteiro(100)},
            {"DESCMOD", texto("PREGÃO ELETRÔNICO")},
            {"DESCMODLEI", texto("PREGÃO ELETRÔNICO")},
            {"SIGLAMOD", texto("PE")}});
    // The modality's row for the year; the biddings below name it through CODMOD 100 and ANOMOD.
    Insere(c, "MODLICANO",
           {{"CODMOD", inteiro(100)}, {"EMPRESA", inteiro(Prefeitura)}, {"ANOMOD", inteiro(exercicio)}});
    for (const Licitacao& l : lista) {
        // Three zeros before a three-digit number give six positions: 102 in 2022 becomes 000102
        // and then 000102/22. Empenho builds the same text by itself, so both must keep the same
        // form.
        const std::string numero = "000" + std::to_string(l.numero);
        const std::string proclic = numero + "/" + ano;
        // Spreads the closing dates over March: bidding 100 closes on the 1st and bidding 105 on
        // the 6th. The last two digits plus one must stay a valid day of the month.
        const Date encerramento(exercicio, 3, 1 + l.numero % 100);
        Insere(c, "CADLIC",
               {{"NUMLIC", inteiro(l.numero)},
                {"PROCLIC", Value{proclic}},
                {"EMPRESA", inteiro(Prefeitura)},
                {"COMP", texto(l.comp)},
                {"CODTCE", inteiro(2022000 + l.numero)},
                {"ALIENACAO_BENS", texto("N")},
                {"DISCR", texto(l.objeto)},
                {"DTENC", encerramento},
                {"DTHOM", encerramento},
                {"VALOR", Decimal::parse(l.valor)},
                {"VALOR1", Decimal::parse(l.valor)},
                {"PROCESSO", Value{std::to_string(l.numero) + "/" + std::to_string(exercicio)}},
                {"PROCESSO_ANO", Value{std::to_string(exercicio)}},
                {"ENVIOTCE", texto(l.estado)},
                {"LOTEENVIO_TCE", inteiro(l.lote)}});
        // The second record repeats the state under another column name, ENVIOU_TCE instead of
        // ENVIOTCE. Its CODTCE starts from another base, so bidding 102 has 2022102 in CADLIC and
        // 3022102 here.
        Insere(c, "CADLICITACAO",
               {{"NLICITACAO", inteiro(l.numero)},
                {"NUMLIC", inteiro(l.numero)},
                {"EMPRESA", inteiro(Prefeitura)},
                {"PROCLIC", Value{proclic}},
                {"CODTCE", inteiro(3022000 + l.numero)},
                {"CODMOD", inteiro(100)},
                {"ANOMOD", inteiro(exercicio)},
                {"ENVIOU_TCE", texto(l.estado)},
                {"LOTEENVIO_TCE", inteiro(l.lote)},
                {"DTENVIO_TCE", l.lote ? Value{Date(exercicio, 3, 20)} : Value{}},
                {"CADLIC", texto("S")}});
    }
    // Dated 14 March, after the closing of bidding 104 on the 5th.
    Insere(c, "PUBLICLIC", {{"NUMLIC", inteiro(104)}, {"CODPUBL", inteiro(1)}, {"DTPUB", Date(exercicio, 3, 14)}});
}

// Writes one adjustment for a bidding. A lot of 0 leaves both the lot and the sending date NULL,
// so the two are filled or empty together.
void Ajuste(db::Connection& c, int exercicio, int codigo, int licitacao, const char* instrumento, const char* enviou,
            int lote)
{
    // The year is widened to 64 bits before it is multiplied: adjustment 100 of 2022 gets
    // 2022000000100, far beyond a 32-bit int.
    Insere(c, "AJUSTE_AUDESP",
           {{"CODAJUSTE", inteiro(codigo)},
            {"NUMAJUSTE", Value{std::int64_t{exercicio} * 1000000000 + codigo}},
            {"NLICITACAO", inteiro(licitacao)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"INSTRUMENTO", texto(instrumento)},
            {"ENVIOU", texto(enviou)},
            {"LOTEENVIO_TCE", inteiro(lote)},
            {"DTENVIO", lote ? Value{Date(exercicio, 4, 20)} : Value{}}});
}

// Writes one commitment of 6000.00 for the creditor. `chave` serves as both key and printed
// number. The commitment reaches its adjustment either through `contrato` or directly through
// `ajuste`; the one not used is null or 0 and is stored as NULL.
void Empenho(db::Connection& c, std::int64_t ficha, int exercicio, int chave, const char* contrato, int licitacao,
             const char* enviou, int lote, const char* tipo, int ajuste = 0)
{
    Insere(c, "DESPES",
           {{"PKEMP", inteiro(chave)},
            {"FICHA", inteiro(ficha)},
            {"NEMPG", Value{std::to_string(chave)}},
            {"TPEM", texto("GL")},
            {"DATAE", Date(exercicio, 4, 4)},
            {"VADEM", Decimal::parse("6000.00")},
            {"ANULA", Decimal(0)},
            {"CODIF", inteiro(Credor)},
            {"CONTRATO", texto(contrato)},
            {"NUMLIC", inteiro(licitacao)},
            {"PROCLIC", Value{"000" + std::to_string(licitacao) + "/" + std::to_string(exercicio % 100)}},
            {"AJUSTE_AUDESP", inteiro(ajuste)},
            {"ENVIOU_TCE", texto(enviou)},
            {"LOTEENVIO_TCE", inteiro(lote)},
            {"ENVIO_TIPO_TCE", texto(tipo)},
            {"PRODU", texto("SELEÇÃO PARA O TRIBUNAL")}});
}

// Needs the biddings of Licitacoes, whose numbers 102 and 103 it uses. Leaves commitment 9100
// under contract 0100, on which Execucoes builds.
void Contratos(db::Connection& c, int exercicio, std::int64_t ficha)
{
    const std::string ano = std::to_string(exercicio % 100);
    const std::string locacao = "0100/" + ano, reforma = "0101/" + ano;
    // The supplier is inserted just when the code is free, while the update after it applies in
    // both cases, so an existing supplier receives the document too.
    if (db::isNull(c.scalar("SELECT FIRST 1 1 FROM DESFOR WHERE CODIF = 9101")))
        Insere(c, "DESFOR",
               {{"CODIF", inteiro(Credor)},
                {"CODTIP", texto("01")},
                {"NOME", texto("Locadora Paulista Ltda")},
                {"NOMEFOR", texto("LOCADORA PAULISTA LTDA")}});
    // The court's document of the commitment note's supplier, stored with its punctuation as towns type it.
    c.execute("UPDATE DESFOR SET AUDESP_TIPO = 1, AUDESP_NUMERO = '12.345.678/0001-95' WHERE CODIF = 9101");
    // Three cases: 100 sent in lot 1, 101 with no state, and 102 with state X and instrument E.
    // The first two get a contract in the loop below; 102 is reached directly by commitment 9104.
    Ajuste(c, exercicio, 100, 102, "C", "S", 1);
    Ajuste(c, exercicio, 101, 103, "C", nullptr, 0);
    Ajuste(c, exercicio, 102, 102, "E", "X", 0);
    for (const auto& [codigo, ajuste, licitacao] : {std::tuple{locacao, 100, 102}, std::tuple{reforma, 101, 103}})
        Insere(c, "CONTRATOS",
               {{"CODIGO", Value{codigo}},
                {"NUMLIC", inteiro(licitacao)},
                {"AJUSTE_AUDESP", inteiro(ajuste)},
                {"EMPRESA", inteiro(Prefeitura)},
                {"CODIF", inteiro(Credor)},
                {"VALCON", Decimal::parse("60000.00")},
                {"DTASSI", Date(exercicio, 4, 1)},
                {"ANO", Value{std::to_string(exercicio)}}});
    // Four commitments share the contract and differ in state: 9100 sent in lot 1 with type C,
    // 9101 with no state, 9102 with X, and 9103 sent in lot 2 without a type.
    Empenho(c, ficha, exercicio, 9100, locacao.c_str(), 102, "S", 1, "C");
    Empenho(c, ficha, exercicio, 9101, locacao.c_str(), 102, nullptr, 0, nullptr);
    Empenho(c, ficha, exercicio, 9102, locacao.c_str(), 102, "X", 0, nullptr);
    Empenho(c, ficha, exercicio, 9103, locacao.c_str(), 102, "S", 2, nullptr);
    // No contract here: the last argument ties the commitment straight to adjustment 102.
    Empenho(c, ficha, exercicio, 9104, nullptr, 102, "X", 0, nullptr, 102);
    // The cast is needed because a bare nullptr would give the first tuple another type than the
    // second, and a braced list in a range loop needs elements of one type.
    for (const auto& [codigo, termo, enviou, lote] :
         {std::tuple{"AD100", "01/", (const char*)nullptr, 0}, std::tuple{"AD101", "02/", "S", 1}})
        Insere(c, "CONTRATOSADITAMENTO",
               {{"CODIGO", texto(codigo)},
                {"CONTRATO", Value{locacao}},
                {"TERMO", Value{std::string(termo) + ano}},
                {"DTLAN", Date(exercicio, 5, 2)},
                {"ENVIOU_TCE", texto(enviou)},
                {"LOTEENVIO_TCE", inteiro(lote)}});
    Insere(c, "CADOBRA",
           {{"SEQUENCIAL", inteiro(100)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"ANO", inteiro(exercicio)},
            {"DESCRICAO", texto("REFORMA DA GARAGEM MUNICIPAL")},
            {"DTEMISSOS", Date(exercicio, 4, 11)},
            {"DATAINI", Date(exercicio, 4, 18)}});
    // Ties work 100 to the lease contract; CADOBRA itself is given no contract.
    Insere(c, "CONTRATOS_OBRA", {{"CONTRATO", Value{locacao}}, {"CODOBRA", inteiro(100)}});
}

// Follows commitment 9100 from execution to payment: 6000.00 committed, liquidated in two parts of
// 3000.00, with the second part paid. The commitment and adjustment 100 come from Contratos.
void Execucoes(db::Connection& c, int exercicio)
{
    Insere(c, "AJUSTE_AUDESP_EXECUCAO",
           {{"ID", inteiro(100)},
            {"CODAJUSTE", inteiro(100)},
            {"SITUACAO", texto("1")},
            {"HOUVEMEDICAO", texto("S")},
            {"NUMEROMEDICAO", inteiro(1)},
            {"ENVIOU_TCE", texto("S")},
            {"LOTEENVIO_TCE", inteiro(1)},
            {"DTENVIO_TCE", Date(exercicio, 5, 20)}});
    // A second measurement of the same adjustment, given a date but no state, lot or sending date.
    Insere(c, "AJUSTE_AUDESP_EXECUCAO",
           {{"ID", inteiro(101)},
            {"CODAJUSTE", inteiro(100)},
            {"SITUACAO", texto("1")},
            {"HOUVEMEDICAO", texto("S")},
            {"NUMEROMEDICAO", inteiro(2)},
            {"DATAMEDICAO", Date(exercicio, 6, 1)}});
    // Both parts are sent, in lots 1 and 2, but the state of their documents differs: part 1 has
    // none and part 2 has S. Both hang on execution 100.
    for (const auto& [parte, doc, lote] : {std::tuple{1, (const char*)nullptr, 1}, std::tuple{2, "S", 2}})
        Insere(c, "LIQUIDACAO",
               {{"PKEMP", inteiro(9100)},
                {"NUMSUB", inteiro(parte)},
                {"AJUSTEEXEC", inteiro(100)},
                {"DATAE", Date(exercicio, 5, 10)},
                {"VENCI", Date(exercicio, 5, 30)},
                {"VADEM", Decimal::parse("3000.00")},
                {"ANULA", Decimal(0)},
                {"ENVIOU_TCE", texto("S")},
                {"ENVIOU_DOC_TCE", texto(doc)},
                {"LOTEENVIO_TCE", inteiro(lote)}});
    // Part 1 is documented by an invoice, found through PKEMP and NUMSUB.
    Insere(c, "NOTA",
           {{"ID", inteiro(100)},
            {"PKEMP", inteiro(9100)},
            {"NUMSUB", inteiro(1)},
            {"NOTA", texto("4512")},
            {"DTLAN", Date(exercicio, 5, 10)},
            {"VALOR", Decimal::parse("3000.00")},
            {"UF_ORIGEM", texto("SP")}});
    // Part 2 has a receipt instead of an invoice, so it goes to the table for other fiscal
    // documents, which carries a sending state, lot and date of its own.
    Insere(c, "VIEWLIQ_DOCFISCAL",
           {{"ID", inteiro(100)},
            {"PKEMP", inteiro(9100)},
            {"NUMSUB", inteiro(2)},
            {"NUMDOC", texto("ALG-05")},
            {"TIPODOC", texto("1")},
            {"DESCR", texto("Recibo de aluguel de maio")},
            {"DATADOC", Date(exercicio, 5, 10)},
            {"VALORDOC", Decimal::parse("3000.00")},
            {"UF_ORIGEM", texto("SP")},
            {"ENVIOU_TCE", texto("S")},
            {"LOTEENVIO_TCE", inteiro(2)},
            {"DTENVIO_TCE", Date(exercicio, 5, 25)}});
    // NUMSUB 10 is the payment's own number, while NUMLIQ 2 points to the liquidated part it pays.
    Insere(c, "DESSUB",
           {{"PK_DESSUB", inteiro(9100)},
            {"PKEMP", inteiro(9100)},
            {"NUMSUB", inteiro(10)},
            {"NUMLIQ", inteiro(2)},
            {"VAPAG", Decimal::parse("3000.00")},
            {"DTPAG", Date(exercicio, 6, 6)}});
    Insere(c, "ORDPAG", {{"ORDPG", inteiro(9100)}, {"ORDPGSEQ", inteiro(1)}, {"CODIF", inteiro(Credor)}});
    // The order is tied to the payment by PKEMP and NUMSUB together, so 10 must match the DESSUB
    // row above.
    Insere(c, "SUBORD",
           {{"PK_SUBORD", inteiro(9100)},
            {"ORDPG", inteiro(9100)},
            {"PKEMP", inteiro(9100)},
            {"NUMSUB", inteiro(10)},
            {"VALOR", Decimal::parse("3000.00")}});
}

// Day and month are stored as two-digit text. ANO holds either the year or the mark NACI for the
// holidays with the same date in every year.
void Feriados(db::Connection& c, int exercicio)
{
    // Each pair is day first, then month: 21 and 04 stand for 21 April.
    const char* nacionais[][2] = {{"01", "01"}, {"21", "04"}, {"01", "05"}, {"07", "09"},
                                  {"12", "10"}, {"02", "11"}, {"15", "11"}, {"25", "12"}};
    for (const auto& [dia, mes] : nacionais)
        Insere(c, "FERIADO", {{"DIA", texto(dia)}, {"MES", texto(mes)}, {"ANO", texto("NACI")}});
    // Carnival, Good Friday and Corpus Christi of 2022, the town's anniversary in every year.
    if (exercicio == 2022)
        for (const auto& [dia, mes] : {std::pair{"01", "03"}, std::pair{"15", "04"}, std::pair{"16", "06"}})
            Insere(c, "FERIADO", {{"DIA", texto(dia)}, {"MES", texto(mes)}, {"ANO", Value{std::to_string(exercicio)}}});
    Insere(c, "FERIADO",
           {{"DIA", texto("09")},
            {"MES", texto("03")},
            {"ANO", Value{std::to_string(exercicio)}},
            {"DESCRICAO", texto("ANIVERSÁRIO DO MUNICÍPIO")}});
}

}  // namespace

// The order matters: the sheet comes first because the commitments need its number, the contracts
// use the biddings, and the executions use the contracts' commitments. The index goes to `plano`,
// everything else to `conexao`.
void PreencheSelecaoLicit(db::Connection& conexao, db::Connection& plano, int exercicio)
{
    const std::int64_t ficha = Ficha(conexao);
    Licitacoes(conexao, exercicio);
    Contratos(conexao, exercicio, ficha);
    Execucoes(conexao, exercicio);
    Feriados(conexao, exercicio);
    // UFESP of 2022 and 2023 (R$ 31,97 and R$ 34,26).
    Insere(plano, "INDICE",
           {{"INDICE", texto("UFESP")}, {"ANO", Value{std::to_string(exercicio)}}, {"VALOR", Decimal::parse("31.97")}});
    // Stored under the following year. Both amounts are constants and stay the same whatever
    // exercise is passed.
    Insere(plano, "INDICE",
           {{"INDICE", texto("UFESP")},
            {"ANO", Value{std::to_string(exercicio + 1)}},
            {"VALOR", Decimal::parse("34.26")}});
}

// Extends contract 0100, bidding 102, commitment 9100 and payment order 9100, naming them by
// number without checking that they exist.
void CompletaSelecaoLicit(db::Connection& c, int exercicio)
{
    const std::int64_t ficha = Ficha(c);
    const std::string ano = std::to_string(exercicio % 100);
    // The selected amendment and the selected work carry what their documents need, so the contract
    // phase's rows write them on the demo town.
    const std::string contrato = "0100/" + ano;
    // The term opens on 1 April of the next year and closes on 31 March of the year after, which
    // makes the twelve months named in the description.
    Insere(c, "CONTRATOSADITAMENTO",
           {{"CODIGO", texto("AD102")},
            {"CONTRATO", Value{contrato}},
            {"TERMO", Value{"00003/" + ano}},
            {"DTLAN", Date(exercicio, 6, 2)},
            {"VALOR", Decimal::parse("5000.00")},
            {"DESCRICAO", texto("Prorrogação da locação por 12 meses")},
            {"TIPO_TCE", inteiro(3)},
            {"DATAABERTURA", Date(exercicio + 1, 4, 1)},
            {"DATAENCERRAMENTO", Date(exercicio + 2, 3, 31)},
            {"POSSUIGARANTIA", texto("N")},
            {"POSSUIAUTORIZTERMO", texto("N")},
            {"ENVIOU_TCE", texto("X")}});
    // The amendment gets two signature rows, one for each side, E and F, with the same signer.
    // CODADIT must equal the amendment's CODIGO.
    for (const char* lado : {"E", "F"})
        Insere(c, "CPFCONTRATOS",
               {{"ID", inteiro(-1)},
                {"CONTRATO", Value{contrato}},
                {"CODADIT", texto("AD102")},
                {"TIPO", texto("A")},
                {"TIPOASSINATURA", texto(lado)},
                {"CPF", texto("529.982.247-25")},
                {"NOME", texto("CLAUDIA FISCAL")},
                {"ASSINATURA", texto("S")}});
    // Each tuple ties one adjustment, one commitment and one work: 103, 9105 and 101 with state X
    // and no lot, then 104, 9106 and 102 sent in lot 1.
    for (const auto& [ajuste, empenho, obra, estado, lote] :
         {std::tuple{103, 9105, 101, "X", 0}, std::tuple{104, 9106, 102, "S", 1}}) {
        // Both adjustments are themselves sent in lot 1. The state that varies is the work's, kept
        // in the columns ending in CADOBRA, and its date is set just when there is a lot.
        Insere(c, "AJUSTE_AUDESP",
               {{"CODAJUSTE", inteiro(ajuste)},
                {"NUMAJUSTE", Value{std::int64_t{exercicio} * 1000000000 + ajuste}},
                {"NLICITACAO", inteiro(102)},
                {"EMPRESA", inteiro(Prefeitura)},
                {"INSTRUMENTO", texto("E")},
                {"ENVIOU", texto("S")},
                {"LOTEENVIO_TCE", inteiro(1)},
                {"DTENVIO", Date(exercicio, 4, 20)},
                {"ENVIOU_TCE_CADOBRA", texto(estado)},
                {"LOTEENVIO_TCE_CADOBRA", inteiro(lote)},
                {"DTENVIO_TCE_CADOBRA", lote ? Value{Date(exercicio, 5, 20)} : Value{}}});
        Empenho(c, ficha, exercicio, empenho, nullptr, 102, "S", 1, nullptr, ajuste);
        // Empenho has no parameter for the work, so it is set afterwards; before the insert, the
        // update would find no row.
        c.execute("UPDATE DESPES SET CODOBRA = :OBRA WHERE PKEMP = :PKEMP",
                  Params{{"OBRA", inteiro(obra)}, {"PKEMP", inteiro(empenho)}});
        Insere(c, "CADOBRA",
               {{"SEQUENCIAL", inteiro(obra)},
                {"EMPRESA", inteiro(Prefeitura)},
                {"ANO", inteiro(exercicio)},
                {"DESCRICAO", texto(obra == 101 ? "PAVIMENTAÇÃO DA RUA DAS FLORES" : "PRAÇA DO CENTRO")},
                {"DTEMISSOS", Date(exercicio, 4, 11)},
                {"DATAINI", Date(exercicio, 4, 25)},
                {"REL_IMPACTO_AMBIENTAL", texto("N")},
                {"ART_ESTADUAL_11263_02", texto("S")},
                {"ALVARA_CONST_OBRA", texto("S")},
                {"OBRA_SANEAMENTO", texto("N")},
                {"TIPO_CLASSE_ART11LEI866693", texto("N")},
                {"ART_RESP_TECNICOOBRA", texto("S")}});
    }
    // An execution without a measurement, so neither its number nor its date is given.
    Insere(c, "AJUSTE_AUDESP_EXECUCAO",
           {{"ID", inteiro(102)},
            {"CODAJUSTE", inteiro(100)},
            {"SITUACAO", texto("2")},
            {"HOUVEMEDICAO", texto("N")},
            {"ENVIOU_TCE", texto("X")}});
    // Part 3 of commitment 9100: the liquidation is marked S while its document is marked X, a
    // pairing that parts 1 and 2 do not have.
    Insere(c, "LIQUIDACAO",
           {{"PKEMP", inteiro(9100)},
            {"NUMSUB", inteiro(3)},
            {"AJUSTEEXEC", inteiro(100)},
            {"DATAE", Date(exercicio, 5, 12)},
            {"VENCI", Date(exercicio, 5, 30)},
            {"VADEM", Decimal::parse("1500.00")},
            {"ANULA", Decimal(0)},
            {"ENVIOU_TCE", texto("S")},
            {"ENVIOU_DOC_TCE", texto("X")}});
    // The invoice of part 3, with the same date and amount as the liquidation.
    Insere(c, "NOTA",
           {{"ID", inteiro(101)},
            {"PKEMP", inteiro(9100)},
            {"NUMSUB", inteiro(3)},
            {"NOTA", texto("4530")},
            {"DTLAN", Date(exercicio, 5, 12)},
            {"VALOR", Decimal::parse("1500.00")},
            {"UF_ORIGEM", texto("SP")}});
    // Two more payments of liquidated part 2, one with state X and one sent in lot 3. The day
    // comes from the number: 11 is paid on 7 June and 12 on 8 June, after payment 10 on the 6th.
    for (const auto& [chave, parcela, estado, lote] : {std::tuple{9101, 11, "X", 0}, std::tuple{9102, 12, "S", 3}}) {
        Insere(c, "DESSUB",
               {{"PK_DESSUB", inteiro(chave)},
                {"PKEMP", inteiro(9100)},
                {"NUMSUB", inteiro(parcela)},
                {"NUMLIQ", inteiro(2)},
                {"VAPAG", Decimal::parse("1000.00")},
                {"DTPAG", Date(exercicio, 6, parcela - 4)},
                {"ENVIOU_TCE", texto(estado)},
                {"LOTEENVIO_TCE", inteiro(lote)},
                {"DTENVIO_TCE", lote ? Value{Date(exercicio, 6, 20)} : Value{}}});
        // Both payments join the existing order 9100, so no new ORDPAG row is needed.
        Insere(c, "SUBORD",
               {{"PK_SUBORD", inteiro(chave)},
                {"ORDPG", inteiro(9100)},
                {"PKEMP", inteiro(9100)},
                {"NUMSUB", inteiro(parcela)},
                {"VALOR", Decimal::parse("1000.00")}});
    }
}

}  // namespace audesp::demo
