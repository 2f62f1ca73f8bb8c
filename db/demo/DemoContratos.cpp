/*
 * Builds contract-phase records of entity 1 as three instruments under one bid, numbered 3001 to
 * 3003. The bid, its products and its parties are written first, since contracts, items,
 * commitments and signers refer to them by fixed numbers. Small helpers each write one kind of
 * record, and PreencheContratos combines them so that the instruments show different cases:
 * contracts still to send, a commitment note without a contract, and a sent contract with an
 * amendment and a work. A last step adds to another builder's instrument when that is in the
 * database.
 */
#include "DemoContratos.h"

#include <string>

#include "DemoCadastros.h"
#include "common/DataHora.h"
#include "common/Decimal.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

// Entity, bid and party codes that the rows below share; 3901 and 3902 also occur as product
// codes, but as text in CADPRO, with no link to the parties in CODIF.
constexpr int Prefeitura = 1;
constexpr int Licitacao = 250;
constexpr int Fornecedor = 3901;
constexpr int Gestor = 3902;

// A null pointer becomes SQL NULL, which lets callers pass nullptr for a column they leave empty.
Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }
Value inteiro(std::int64_t v) { return Value{v}; }

// A fiche of the town hall's budget of source group 91 (the treasury).
std::int64_t Ficha(db::Connection& c)
{
    const Value ficha = c.scalar("SELECT FIRST 1 FICHA FROM DESDIS WHERE EMPRESA = 1 AND EXTRA = 'N' ORDER BY FICHA");
    if (!db::isNull(ficha)) return std::get<std::int64_t>(ficha);
    Insere(c, "DESDIS",
           {{"PK_DESDIS", inteiro(-1)},
            {"FICHA", inteiro(3900)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"EXTRA", texto("N")},
            {"FONGRUPO", texto("91")}});
    return 3900;
}

// Writes the bid under the same number in CADLIC and CADLICITACAO, because the instruments refer
// to NLICITACAO while contracts and commitments refer to NUMLIC.
void Licitacao250(db::Connection& c, int exercicio)
{
    // For exercise 2023 this gives 0250/23.
    const std::string proclic = "0250/" + std::to_string(exercicio % 100);
    Insere(c, "CADLIC",
           {{"NUMLIC", inteiro(Licitacao)},
            {"PROCLIC", Value{proclic}},
            {"EMPRESA", inteiro(Prefeitura)},
            {"ANO", inteiro(exercicio)},
            {"COMP", texto("3")},
            {"DISCR", texto("MATERIAL E MANUTENÇÃO")},
            {"DISCR7", texto("Menor Preco Unitario")},
            {"CODTCE", inteiro(2023000000250)},
            {"ENVIOTCE", texto("S")}});
    Insere(c, "CADLICITACAO",
           {{"NLICITACAO", inteiro(Licitacao)},
            {"NUMLIC", inteiro(Licitacao)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"ANO", inteiro(exercicio)},
            {"PROCLIC", Value{proclic}},
            {"CODTCE", inteiro(2023000000250)},
            {"ENVIOU_TCE", texto("S")},
            {"CADLIC", texto("S")}});
    Insere(c, "CADEST",
           {{"CADPRO", texto("3901")},
            {"DISC1", texto("PAPEL SULFITE A4")},
            {"UNID1", texto("CX")},
            {"TIPOPRO", texto("P")}});
    Insere(c, "CADEST",
           {{"CADPRO", texto("3902")},
            {"DISC1", texto("MANUTENÇÃO DE IMPRESSORAS")},
            {"UNID1", texto("SV")},
            {"TIPOPRO", texto("S")}});
    // Items 1 and 2 map to products 3901 and 3902, the codes just written to CADEST; the contract
    // items must repeat these same pairs.
    for (int item : {1, 2})
        Insere(c, "CADPRO",
               {{"ID", inteiro(-1)},
                {"NUMLIC", inteiro(Licitacao)},
                {"CADPRO", Value{std::to_string(3900 + item)}},
                {"ITEM", inteiro(item)},
                {"ITEMP", inteiro(item)},
                {"CODIF", inteiro(Fornecedor)},
                {"SUBEM", inteiro(1)}});
    Insere(c, "DESFOR",
           {{"CODIF", inteiro(Fornecedor)},
            {"CODTIP", texto("01")},
            {"NOME", texto("PAPELARIA DO VALE LTDA")},
            {"NOMEFOR", texto("PAPELARIA DO VALE LTDA")},
            {"INSMF", texto("11.222.333/0001-81")},
            {"AUDESP_TIPO", inteiro(1)},
            {"AUDESP_NUMERO", texto("11222333000181")}});
    Insere(c, "DESFOR",
           {{"CODIF", inteiro(Gestor)},
            {"CODTIP", texto("02")},
            {"NOME", texto("CLAUDIA FISCAL")},
            {"INSMF", texto("529.982.247-25")},
            {"CARGO", texto("Diretora de Compras")}});
}

// Writes one instrument under bid 250. Its NUMAJUSTE comes from a fixed base, so 3001 becomes
// 2023000003001 in any exercise. A null obras leaves ENVIOU_TCE_CADOBRA NULL; only instrument
// 3003, whose contract has a work, passes a mark.
void Ajuste(db::Connection& c, int codigo, const char* instrumento, const char* enviou, const char* obras)
{
    Insere(c, "AJUSTE_AUDESP",
           {{"CODAJUSTE", inteiro(codigo)},
            {"NUMAJUSTE", inteiro(2023000000000 + codigo)},
            {"NLICITACAO", inteiro(Licitacao)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"INSTRUMENTO", texto(instrumento)},
            {"ENVIOU", texto(enviou)},
            {"ENVIOU_TCE_CADOBRA", texto(obras)}});
}

// Writes a contract running from 10 March to 31 December of the exercise, with one signer row for
// each side. The code carries the year, as in 3001/2023, and is the key by which items,
// publications, commitments and the amendment refer to it.
void Contrato(db::Connection& c, int exercicio, const std::string& codigo, int ajuste, const char* valor,
              const char* objeto, bool completo)
{
    Params p{{"CODIGO", Value{codigo}},
             {"ANO", Value{std::to_string(exercicio)}},
             {"EMPRESA", inteiro(Prefeitura)},
             {"CODIF", inteiro(Fornecedor)},
             {"NUMLIC", inteiro(Licitacao)},
             {"AJUSTE_AUDESP", inteiro(ajuste)},
             {"OBJETO_COMPLETO", texto(objeto)},
             {"VALCON", Decimal::parse(valor)},
             {"DTASSI", Date(exercicio, 3, 10)},
             {"VIGENI", Date(exercicio, 3, 10)},
             {"VIGENF", Date(exercicio, 12, 31)},
             {"ELEMENTO", texto("3.3.90.30.16")},
             {"CLAUFINAN", texto("Pagamento em até 30 dias da entrega")}};
    // Without completo these columns are not handed to Insere at all. The guarantee is fixed at
    // 600.00, which is 5% of the 12000.00 of the one contract that asks for it, so a new contract
    // value needs a new guarantee value.
    if (completo) {
        p.set("EXIGARANTIA", std::string("S"));
        p.set("VALGARANTIA", Decimal::parse("600.00"));
        p.set("PERCGARANTIA", Decimal::parse("5"));
        p.set("CLAUGARANTIA", std::string("Caução em dinheiro"));
        p.set("EXICLAUPENAL", std::string("S"));
        p.set("CLAUPENAL", std::string("Multa de 10% sobre o valor do contrato"));
    }
    Insere(c, "CONTRATOS", p);
    // TIPO tells what is signed (C here, E for a commitment note, A for an amendment), while
    // TIPOASSINATURA E and F are the two sides; the letter E means something else in each column.
    for (const char* lado : {"E", "F"})
        Insere(c, "CPFCONTRATOS",
               {{"ID", inteiro(-1)},
                {"CONTRATO", Value{codigo}},
                {"TIPO", texto("C")},
                {"TIPOASSINATURA", texto(lado)},
                {"CPF", texto("529.982.247-25")},
                {"NOME", texto("CLAUDIA FISCAL")},
                {"EMAILPRO", texto("claudia@prefeitura.sp.gov.br")},
                {"ASSINATURA", texto("S")}});
}

void Item(db::Connection& c, const std::string& contrato, const char* produto, int item)
{
    Insere(c, "CONTRATOSITEMLICIT",
           {{"ID", inteiro(-1)}, {"CONTRATO", Value{contrato}}, {"CADPRO", texto(produto)}, {"ITEM", inteiro(item)}});
}

// Writes a commitment whose number in NEMPG is its key as text. Callers give either a contract
// with ajuste 0, which becomes NULL, or an empty contract with the instrument's number; termo is
// set only for the commitment that belongs to an amendment.
void Empenho(db::Connection& c, std::int64_t ficha, int exercicio, int chave, const Value& contrato, int ajuste,
             const char* termo, const char* valor)
{
    Insere(c, "DESPES",
           {{"PKEMP", inteiro(chave)},
            {"FICHA", inteiro(ficha)},
            {"NEMPG", Value{std::to_string(chave)}},
            {"TPEM", texto("GL")},
            {"DATAE", Date(exercicio, 3, 15)},
            {"VADEM", Decimal::parse(valor)},
            {"ANULA", Decimal(0)},
            {"CODIF", inteiro(Fornecedor)},
            {"CONTRATO", contrato},
            {"NUMLIC", inteiro(Licitacao)},
            {"AJUSTE_AUDESP", ajuste ? inteiro(ajuste) : Value{}},
            {"TERMO", texto(termo)},
            {"FRG", texto("91")},
            {"ENVIOU_TCE", texto("X")},
            {"PRODU", texto("CONTRATOS PARA O TRIBUNAL")}});
}

// A note without a contract has no contract signers, so its two signers hang on PKEMP and no
// CONTRATO is given.
void AssinantesDoEmpenho(db::Connection& c, std::int64_t pkemp)
{
    for (const char* lado : {"E", "F"})
        Insere(c, "CPFCONTRATOS",
               {{"ID", inteiro(-1)},
                {"PKEMP", inteiro(pkemp)},
                {"TIPO", texto("E")},
                {"TIPOASSINATURA", texto(lado)},
                {"CPF", texto("529.982.247-25")},
                {"NOME", texto("CLAUDIA FISCAL")},
                {"ASSINATURA", texto("S")}});
}

// Code 3004 ties the amendment to its publication and signers through CODADIT. The new period
// starts on 1 January of the next year, the day after the contract's end on 31 December, and lasts
// the six months that the description states.
void Aditamento(db::Connection& c, int exercicio, const std::string& contrato)
{
    Insere(c, "CONTRATOSADITAMENTO",
           {{"CODIGO", texto("3004")},
            {"CONTRATO", Value{contrato}},
            {"TERMO", texto("00001")},
            {"DTLAN", Date(exercicio, 6, 1)},
            {"VALOR", Decimal::parse("1500.00")},
            {"DESCRICAO", texto("Prorrogação do prazo de manutenção por 6 meses")},
            {"TIPO_TCE", inteiro(3)},
            {"JUSTIF", texto("Continuidade do serviço")},
            {"DATAABERTURA", Date(exercicio + 1, 1, 1)},
            {"DATAENCERRAMENTO", Date(exercicio + 1, 6, 30)},
            {"POSSUIGARANTIA", texto("N")},
            {"POSSUIAUTORIZTERMO", texto("N")},
            {"ENVIOU_TCE", texto("X")}});
    Insere(c, "CONTRATOS_PUBLICACOES",
           {{"ID", inteiro(-1)},
            {"CONTRATO", Value{contrato}},
            {"TIPO", texto("A")},
            {"CODADIT", texto("3004")},
            {"VEICPUB", inteiro(7)},
            {"DTPUB", Date(exercicio, 6, 5)},
            {"DESCR", texto("Diário Oficial do Município")},
            {"PUBVEIOFICIAL", texto("S")}});
    for (const char* lado : {"E", "F"})
        Insere(c, "CPFCONTRATOS",
               {{"ID", inteiro(-1)},
                {"CONTRATO", Value{contrato}},
                {"CODADIT", texto("3004")},
                {"TIPO", texto("A")},
                {"TIPOASSINATURA", texto(lado)},
                {"CPF", texto("529.982.247-25")},
                {"NOME", texto("CLAUDIA FISCAL")},
                {"ASSINATURA", texto("S")}});
}

// Writes the work first, then the link to the contract and the licence, both of which refer to it
// by 3006.
void Obra(db::Connection& c, int exercicio, const std::string& contrato)
{
    Insere(c, "CADOBRA",
           {{"SEQUENCIAL", inteiro(3006)},
            {"EMPRESA", inteiro(Prefeitura)},
            {"ANO", inteiro(exercicio)},
            {"DESCRICAO", texto("RECAPEAMENTO DA AVENIDA CENTRAL")},
            {"DTEMISSOS", Date(exercicio, 3, 20)},
            {"REL_IMPACTO_AMBIENTAL", texto("N")},
            {"ART_ESTADUAL_11263_02", texto("S")},
            {"ALVARA_CONST_OBRA", texto("S")},
            {"OBRA_SANEAMENTO", texto("S")},
            {"COND_FISICAS_AREAS", texto("S")},
            {"TEC_ART6IXLEI866693", texto("S")},
            {"TIPO_CLASSE_ART11LEI866693", texto("N")},
            {"ART_RESP_TECNICOOBRA", texto("S")}});
    Insere(c, "CONTRATOS_OBRA", {{"CONTRATO", Value{contrato}}, {"CODOBRA", inteiro(3006)}});
    Insere(c, "CADOBRA_LICENCA",
           {{"ID", inteiro(-1)},
            {"CODOBRA", inteiro(3006)},
            {"TIPO_LICENCIAMENTO", texto("Licença de Instalação")},
            {"NUMLICENCA", texto("LI-3006")},
            {"DTLICENCA", Date(exercicio, 2, 1)}});
}

// The commitment-note instrument of the selection workspace, when it is there: the item and the
// signers its note lacks.
void CompletaSelecao(db::Connection& c)
{
    // Commitment 9104 of instrument 102 comes from another builder; without that row nothing is
    // added.
    if (db::isNull(c.scalar("SELECT FIRST 1 PKEMP FROM DESPES WHERE PKEMP = 9104 AND AJUSTE_AUDESP = 102"))) return;
    // The product may exist already, so it is looked up first; the item and signer rows are
    // written each time the note is found.
    if (db::isNull(c.scalar("SELECT FIRST 1 CADPRO FROM CADEST WHERE CADPRO = '3903'")))
        Insere(c, "CADEST",
               {{"CADPRO", texto("3903")},
                {"DISC1", texto("LOCAÇÃO DE VEÍCULO")},
                {"UNID1", texto("MES")},
                {"TIPOPRO", texto("S")}});
    Insere(c, "CADPRO",
           {{"ID", inteiro(-1)},
            {"NUMLIC", inteiro(102)},
            {"CADPRO", texto("3903")},
            {"ITEM", inteiro(1)},
            {"ITEMP", inteiro(1)},
            {"CODIF", inteiro(9101)},
            {"SUBEM", inteiro(1)}});
    Insere(c, "DESPESITEM",
           {{"ID", inteiro(-1)}, {"PKEMP", inteiro(9104)}, {"ITEM", inteiro(1)}, {"CADPRO", texto("3903")}});
    AssinantesDoEmpenho(c, 9104);
}

}  // namespace

void PreencheContratos(db::Connection& conexao, int exercicio)
{
    // The budget line comes first because each commitment below needs its number.
    const std::int64_t ficha = Ficha(conexao);
    Licitacao250(conexao, exercicio);
    const std::string ano = std::to_string(exercicio);
    const std::string papel = "3001/" + ano, manutencao = "3002/" + ano, recapeamento = "3003/" + ano;

    // The contract instrument: two contracts, the first with every optional part.
    Ajuste(conexao, 3001, "C", "X", nullptr);
    Contrato(conexao, exercicio, papel, 3001, "12000.00", "Fornecimento de papel sulfite A4 e manutenção", true);
    Item(conexao, papel, "3901", 1);
    Item(conexao, papel, "3902", 2);
    Insere(conexao, "CONTRATOS_RESPONSAVEL",
           {{"CODIGO", inteiro(-1)}, {"NUMERO", Value{papel}}, {"TIPO", texto("G")}, {"CODIF", inteiro(Gestor)}});
    Insere(conexao, "CONTRATOS_PUBLICACOES",
           {{"ID", inteiro(-1)},
            {"CONTRATO", Value{papel}},
            {"TIPO", texto("C")},
            {"VEICPUB", inteiro(7)},
            {"DTPUB", Date(exercicio, 3, 12)},
            {"DESCR", texto("Diário Oficial do Município")},
            {"PUBVEIOFICIAL", texto("S")}});
    // Half of the contract's 12000.00 is committed; the second contract keeps the same ratio with
    // 2400.00 of 4800.00.
    Empenho(conexao, ficha, exercicio, 3001, Value{papel}, 0, nullptr, "6000.00");
    Contrato(conexao, exercicio, manutencao, 3001, "4800.00", "Manutenção das impressoras", false);
    Item(conexao, manutencao, "3902", 2);
    Empenho(conexao, ficha, exercicio, 3002, Value{manutencao}, 0, nullptr, "2400.00");

    // The commitment-note instrument.
    Ajuste(conexao, 3002, "E", "X", nullptr);
    // With no contract, the commitment reaches its instrument through AJUSTE_AUDESP 3002, and its
    // item goes to DESPESITEM instead of CONTRATOSITEMLICIT.
    Empenho(conexao, ficha, exercicio, 3003, Value{}, 3002, nullptr, "350.00");
    Insere(conexao, "DESPESITEM",
           {{"ID", inteiro(-1)}, {"PKEMP", inteiro(3003)}, {"ITEM", inteiro(1)}, {"CADPRO", texto("3901")}});
    AssinantesDoEmpenho(conexao, 3003);

    // A contract already sent: a commitment of its own, an amendment with its note and a work.
    Ajuste(conexao, 3003, "C", "S", "X");
    Contrato(conexao, exercicio, recapeamento, 3003, "250000.00", "Recapeamento da Avenida Central", false);
    Empenho(conexao, ficha, exercicio, 3004, Value{recapeamento}, 0, nullptr, "50000.00");
    Aditamento(conexao, exercicio, recapeamento);
    // Term 00001 and the value of 1500.00 repeat those that Aditamento wrote, so change them in
    // both places.
    Empenho(conexao, ficha, exercicio, 3005, Value{recapeamento}, 0, "00001", "1500.00");
    // Empenho marks each row it writes with X; the amendment's note goes back to NULL here, so
    // this must follow that insert.
    conexao.execute("UPDATE DESPES SET ENVIOU_TCE = NULL WHERE PKEMP = 3005");
    Obra(conexao, exercicio, recapeamento);

    CompletaSelecao(conexao);
}

}  // namespace audesp::demo
