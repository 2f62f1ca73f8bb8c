#include "DemoCadastros.h"

#include <tuple>

#include <cstdint>

#include "common/DataHora.h"
#include "common/Decimal.h"
#include "common/Texto.h"
#include "data/Valores.h"

namespace audesp::demo {

namespace {

using db::Params;
using db::Value;

constexpr int Prefeitura = 1;
constexpr int FichaDoGabinete = 2;  // of PreencheEstruturaOrcamentaria: entity 1, unit 02.01.01

Value texto(const char* v) { return v ? Value{std::string(v)} : Value{}; }
Value inteiro(std::int64_t v) { return Value{v}; }

void insereSeFaltar(db::Connection& c, const std::string& tabela, const std::string& chave, const Value& valor,
                    const Params& linha)
{
    if (!db::isNull(
            c.scalar("SELECT FIRST 1 1 FROM " + tabela + " WHERE " + chave + " = :CHAVE", Params{{"CHAVE", valor}})))
        return;
    Insere(c, tabela, linha);
}

// A balanced pair of the town hall's diary (IE 5) with the registration's detail on both rows.
void lanca(db::Connection& c, const Date& data, const char* debito, const char* credito, const char* valor,
           Params detalhe)
{
    for (const bool deb : {true, false}) {
        Params p{{"SEQUENCIA", inteiro(-1)},
                 {"UG", inteiro(Prefeitura)},
                 {"IE", inteiro(5)},
                 {"DATAE", data},
                 {"BALCO", texto(deb ? debito : credito)},
                 {"DEBIT", deb ? Value{Decimal::parse(valor)} : Value{Decimal()}},
                 {"CREDI", deb ? Value{Decimal()} : Value{Decimal::parse(valor)}},
                 {"VINGRUPO", texto("110")},
                 {"VINCODIGO", texto("000")},
                 {"VINCODIGO_DET", texto("0000")},
                 {"FONGRUPO", texto("001")},
                 {"MES", Value{(data.month() < 10 ? "0" : "") + std::to_string(data.month())}},
                 {"DISCRI", texto("LANÇAMENTO DE ROTINA DO MÊS")}};
        for (const auto& [nome, v] : detalhe.items()) p.set(nome, v);
        Insere(c, "CONDIA_TCE", p);
    }
}

// A movement of the bank account against the payables: what first names a link, an account or a
// supplier in the diary.
void movimento(db::Connection& c, const Date& data, Params detalhe)
{
    lanca(c, data, "111110200", "211110100", "100.00", std::move(detalhe));
}

struct Vinculo {
    const char* grupo;
    const char* codigo;
    const char* nome;
    const char* detalhe;
};

// 212/001 has a name too short for the court, 110/005 an unfolding the rules refuse.
constexpr Vinculo Vinculos[] = {
    {"220", "002", "ENSINO - TRANSPORTE ESCOLAR", "0002"},
    {"264", "001", "FUNDEB - REMUNERAÇÃO DO MAGISTÉRIO", "2001"},
    {"212", "001", "SUS", "0001"},
    {"110", "005", "RECURSOS PRÓPRIOS - CONVÊNIOS", "0005"},
};

struct Conta {
    const char* conta;
    const char* banco;
    const char* agencia;
    const char* balco;
    const char* recurso;
};

// 23456.7 repeats the number and digit of 23456-7, APLIC has no digit in its number, 999 is no bank.
constexpr Conta Contas[] = {
    {"23456-7", "001", "1234-5", "1112", "SAÚDE"},
    {"23456.7", "001", "1234-5", "1112", "SAÚDE 2"},
    {"APLIC", "104", "0987", "3121", "APLICAÇÃO"},
    {"3344-1", "999", "0987", "1112", "EDUCAÇÃO"},
};

struct Fornecedor {
    std::int64_t codigo;
    const char* tipo;
    const char* documento;
    const char* nome;
    const char* rua;
    const char* numero;
    const char* bairro;
    const char* cidade;
    const char* uf;
    const char* cep;
    const char* estrangeiro;
};

constexpr Fornecedor Fornecedores[] = {
    {7001, "01", "12.345.678/0001-95", "PAPELARIA CENTRAL LTDA", "RUA DAS FLORES", "100", "CENTRO", "VILA DEMONSTRAÇÃO",
     "SP", "13010-000", nullptr},
    {7002, "02", "529.982.247-25", "MARIA APARECIDA DOS SANTOS", "AVENIDA BRASIL", "2500", "JARDIM AMÉRICA",
     "VILA DEMONSTRAÇÃO", "sp", "13010000", nullptr},
    {7003, "02", "1234567890", "JOSÉ PEREIRA", "RUA TRÊS", "33", "VILA NOVA", "VILA DEMONSTRAÇÃO", "SP", "13012-120",
     nullptr},
    {7004, "02", nullptr, "ZÉ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {7005, "03", nullptr, "GLOBAL SUPPLIES INC", "MAIN STREET", "1", "DOWNTOWN", "MIAMI", "SP", nullptr, "US-778899"},
    {7006, "01", "46.379.400/0001-50", "COMÉRCIO XYZ LTDA", "RUA DO COMÉRCIO", "45", "CENTRO", "VILA DEMONSTRAÇÃO",
     "XX", "13015-000", nullptr},
};

void vinculos(db::Connection& c, int exercicio)
{
    int dia = 4;
    for (const Vinculo& v : Vinculos) {
        Insere(c, "VINCODIGO",
               {{"VINGRUPO", texto(v.grupo)},
                {"VINCODIGO", texto(v.codigo)},
                {"VINCODIGONOME", texto(v.nome)},
                {"DETALHA_AUDESP", texto(v.detalhe)}});
        movimento(c, Date(exercicio, 4, dia++),
                  {{"VINGRUPO", texto(v.grupo)}, {"VINCODIGO", texto(v.codigo)}, {"VINCODIGO_DET", texto(v.detalhe)}});
    }
}

void contas(db::Connection& c, int exercicio)
{
    insereSeFaltar(c, "BANCOS", "BANCO", texto("001"),
                   {{"BANCO", texto("001")}, {"NOME", texto("BANCO DO BRASIL S.A.")}});
    insereSeFaltar(c, "BANCOS", "BANCO", texto("104"),
                   {{"BANCO", texto("104")}, {"NOME", texto("CAIXA ECONÔMICA FEDERAL")}});
    insereSeFaltar(c, "AGENCIA", "AGENCIA", texto("1234-5"),
                   {{"AGENCIA", texto("1234-5")}, {"NOMEAGENCIA", texto("AGÊNCIA CENTRO")}, {"DVAGENCIA", texto("5")}});
    insereSeFaltar(c, "AGENCIA", "AGENCIA", texto("0987"),
                   {{"AGENCIA", texto("0987")}, {"NOMEAGENCIA", texto("AGÊNCIA JARDIM")}});
    for (const Conta& k : Contas) {
        Insere(c, "DESCON",
               {{"CONTA", texto(k.conta)},
                {"BANCO", texto(k.banco)},
                {"AGENCIA", texto(k.agencia)},
                {"BALCO", texto(k.balco)},
                {"RECUR", texto(k.recurso)},
                {"EMPRESA", inteiro(Prefeitura)}});
        movimento(c, Date(exercicio, 4, 6), {{"CONTA", texto(k.conta)}});
    }
}

void fornecedores(db::Connection& c, int exercicio)
{
    for (const Fornecedor& f : Fornecedores) {
        Insere(c, "DESFOR",
               {{"CODIF", inteiro(f.codigo)},
                {"CODTIP", texto(f.tipo)},
                {"INSMF", texto(f.documento)},
                {"NOME", texto(f.nome)},
                {"ENDER", texto(f.rua)},
                {"NUMERO", texto(f.numero)},
                {"BAIRRO", texto(f.bairro)},
                {"CEPCI", texto(f.cidade)},
                {"UF", texto(f.uf)},
                {"CEP", texto(f.cep)},
                {"ESTRANGEIRO", texto(f.estrangeiro ? "S" : nullptr)},
                {"ESTRANGEIRO_DOC", texto(f.estrangeiro)}});
        movimento(c, Date(exercicio, 4, 7), {{"CODIF", inteiro(f.codigo)}});
    }
    // Named by nothing: the document offers to delete it.
    Insere(c, "DESFOR", {{"CODIF", inteiro(7099)}, {"CODTIP", texto("02")}});
}

void empenho(db::Connection& c, std::int64_t chave, const char* numero, const char* tipo, const Date& data,
             const char* historico, const char* contrato = nullptr)
{
    Insere(c, "DESPES",
           {{"PKEMP", inteiro(chave)},
            {"FICHA", inteiro(FichaDoGabinete)},
            {"NEMPG", texto(numero)},
            {"TPEM", texto(tipo)},
            {"DATAE", data},
            {"VADEM", Decimal::parse("1500.00")},
            {"CODIF", inteiro(7001)},
            {"CONTRATO", texto(contrato)},
            {"PRODU", texto(historico)}});
}

// The issue of a commitment of the cabinet's sheet in the diary: the budget's control of
// commitments issued against the commitments to settle, with what the current account of
// commitments issued reads (the cabinet's unit, the commitment's court type and creditor, no
// bidding).
void emissaoNoDiario(db::Connection& c, const std::string& numero, const Date& data, int exercicio,
                     const char* valor = "1500.00", const char* tipo = "1", const std::string& cnpj = "12345678000195")
{
    for (const auto& [balco, titulo, natureza] :
         {std::tuple{"522920101", "EMPENHOS POR EMISSÃO", "D"}, std::tuple{"622920101", "EMPENHOS A LIQUIDAR", "C"}})
        insereSeFaltar(c, "CONPLA_TCE", "BALCO", texto(balco),
                       {{"PK_CONPLA_TCE", inteiro(-1)},
                        {"BALCO", texto(balco)},
                        {"TITCO", texto(titulo)},
                        {"D_C", texto(natureza)},
                        {"TIPO", texto("A")},
                        {"INVERTE_SALDO", texto("N")}});
    lanca(c, data, "522920101", "622920101", valor,
          {{"NDOC", Value{numero}},
           {"ANO_DOC", Value{std::to_string(exercicio)}},
           {"TPEM_NDOC", texto(tipo)},
           {"FORN_TIPO", texto("01")},
           {"FORN_IDENT", Value{cnpj}},
           {"CODLO", texto("020101")},
           {"CDFUNCAO", texto("04")},
           {"CDSUBFUNCAO", texto("122")},
           {"CDPROGRAMA", texto("0001")},
           {"CDPROJATIV", texto("2001")},
           {"CDCATEC", texto("3.3.90.30.00")},
           {"REGIMEDESPESA", texto("1")},
           {"LICIT", texto("5")},
           {"DATA_XML", data}});
}

void empenhos(db::Connection& c, int exercicio)
{
    empenho(c, 7101, "101", "OR", Date(exercicio, 4, 5), "AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA O GABINETE",
            "0701/22");
    // The second commitment of type DA with the number 102 goes to the court as 102DV2.
    empenho(c, 7102, "102", "DA", Date(exercicio, 3, 10), "DESPESAS DE VIAGEM DO GABINETE EM MARÇO");
    empenho(c, 7103, "102", "DA", Date(exercicio, 4, 8), "DESPESAS DE VIAGEM DO GABINETE EM ABRIL");
    empenho(c, 7104, "103", "OR", Date(exercicio, 4, 12), "CONSERTO");
    empenho(c, 7105, "104", "OR", Date(exercicio, 4, 15), "LOCAÇÃO DE VEÍCULOS PARA O GABINETE", "0799/22");
    // The ordinary commitments, which the run compares with the diary's commitments issued.
    emissaoNoDiario(c, "101", Date(exercicio, 4, 5), exercicio);
    emissaoNoDiario(c, "103", Date(exercicio, 4, 12), exercicio);
    emissaoNoDiario(c, "104", Date(exercicio, 4, 15), exercicio);
}

void convenios(db::Connection& c, int exercicio)
{
    const std::string ano = std::to_string(exercicio);
    Insere(c, "CADCONV",
           {{"CONVENIO", texto("CV-DEMO1")},
            {"NUMCONV", texto("15/2022")},
            {"ANO", Value{ano}},
            {"EMPRESA", inteiro(Prefeitura)},
            {"TIPO", texto("1")},
            {"DATA", Date(exercicio, 4, 1)},
            {"DTVENC", Date(exercicio + 1, 3, 31)},
            {"VINGRUPO", texto("220")},
            {"LEGISLACAOTIPO", texto("1")},
            {"LEGISLACAONUM", texto("2345/2021")},
            {"PROCESSO", texto("88/2022")},
            {"ESPECIF", texto("TRANSPORTE ESCOLAR DOS ALUNOS DA ZONA RURAL")},
            {"VALOR", Decimal::parse("120000.00")},
            {"CODIF", inteiro(7001)},
            {"CODIF_CONC", inteiro(7006)}});
    // An agreement registered in a hurry: the memo lists what it lacks.
    Insere(c, "CADCONV",
           {{"CONVENIO", texto("CV-DEMO2")},
            {"ANO", Value{ano}},
            {"EMPRESA", inteiro(Prefeitura)},
            {"TIPO", texto("1")},
            {"ESPECIF", texto("OBRA")},
            {"VALOR", Decimal::parse("5000.00")}});
    Insere(c, "RECEIT",
           {{"NLANC", inteiro(7001)},
            {"DTLAN", Date(exercicio, 4, 20)},
            {"VAREC", Decimal::parse("30000.00")},
            {"CONVENIO", texto("CV-DEMO1")}});
    Insere(c, "RECEIT",
           {{"NLANC", inteiro(7002)},
            {"DTLAN", Date(exercicio, 4, 22)},
            {"VAREC", Decimal::parse("5000.00")},
            {"CONVENIO", texto("CV-DEMO2")}});
    Insere(c, "CADCONVADITAMENTO",
           {{"CONVENIO", texto("CV-DEMO1")},
            {"TERMO", texto("01")},
            {"DTLAN", Date(exercicio, 4, 25)},
            {"DESCRICAO", texto("PRORROGAÇÃO DO PRAZO DE VIGÊNCIA")},
            {"VALOR", Decimal()}});
    Insere(c, "CADCONVADITAMENTO",
           {{"CONVENIO", texto("CV-DEMO1")},
            {"TERMO", texto("02")},
            {"DTLAN", Date(exercicio, 4, 26)},
            {"VALOR", Decimal::parse("10000.00")}});
}

void contratos(db::Connection& c, int exercicio)
{
    insereSeFaltar(c, "CONPLA_TCE", "BALCO", texto("712310100"),
                   {{"PK_CONPLA_TCE", inteiro(-1)},
                    {"BALCO", texto("712310100")},
                    {"TITCO", texto("CONTRATOS DE SERVIÇOS")},
                    {"D_C", texto("D")},
                    {"TIPO", texto("A")},
                    {"INVERTE_SALDO", texto("N")}});
    insereSeFaltar(c, "CONPLA_TCE", "BALCO", texto("812310100"),
                   {{"PK_CONPLA_TCE", inteiro(-1)},
                    {"BALCO", texto("812310100")},
                    {"TITCO", texto("EXECUÇÃO DE CONTRATOS DE SERVIÇOS")},
                    {"D_C", texto("C")},
                    {"TIPO", texto("A")},
                    {"INVERTE_SALDO", texto("N")}});
    const std::string ano = std::to_string(exercicio);
    Insere(c, "CONTRATOS",
           {{"CODIGO", texto("0701/22")},
            {"ANO", Value{ano}},
            {"EMPRESA", inteiro(Prefeitura)},
            {"CODIF", inteiro(7001)},
            {"TIPOCO", texto("1")},
            {"MODALI", texto("PREGÃO ELETRÔNICO")},
            {"PROCLIC", texto("5/2022")},
            {"OBJETO", texto("FORNECIMENTO DE MATERIAL DE EXPEDIENTE")},
            {"VALCON", Decimal::parse("48000.00")},
            {"DTASSI", Date(exercicio, 4, 1)},
            {"VIGENF", Date(exercicio + 1, 3, 31)}});
    // A bidding without its number and an end of term far beyond the court's dates.
    Insere(c, "CONTRATOS",
           {{"CODIGO", texto("0702/22")},
            {"ANO", Value{ano}},
            {"EMPRESA", inteiro(Prefeitura)},
            {"CODIF", inteiro(7002)},
            {"TIPOCO", texto("2")},
            {"MODALI", texto("CONCORRÊNCIA")},
            {"OBJETO", texto("REFORMA DA ESCOLA MUNICIPAL")},
            {"VALCON", Decimal::parse("350000.00")},
            {"DTASSI", Date(exercicio, 4, 3)},
            {"VIGENF", Date(2051, 12, 31)}});
    for (const char* contrato : {"0701/22", "0702/22"})
        lanca(c, Date(exercicio, 4, 3), "712310100", "812310100", "1000.00", {{"CONTRATO", texto(contrato)}});
    Insere(c, "CONTRATOSADITAMENTO",
           {{"CODIGO", texto("TA-0701-01")},
            {"CONTRATO", texto("0701/22")},
            {"TERMO", texto("01")},
            {"DTLAN", Date(exercicio, 4, 28)},
            {"DESCRICAO", texto("ACRÉSCIMO DE 25% NO QUANTITATIVO")},
            {"VALOR", Decimal::parse("12000.00")}});
}

}  // namespace

void EmiteNoDiarioOsEmpenhosQueFaltam(db::Connection& conexao, int exercicio)
{
    // The court's commitment types: ordinary, estimated, global.
    const auto tipo = [](const std::string& tpem) { return tpem == "ES" ? "2" : tpem == "GL" ? "3" : "1"; };
    const db::QueryResult faltam = conexao.query(
        "SELECT D.NEMPG, D.DATAE, D.VADEM, D.TPEM, F.INSMF FROM DESPES D JOIN DESDIS S ON S.FICHA = D.FICHA LEFT JOIN "
        "DESFOR F ON F.CODIF = D.CODIF WHERE S.FICHA = :FICHA AND S.EXTRA = 'N' AND D.TPEM IN ('OR', 'GL', 'ES', "
        "'AD') AND D.VADEM > 0 AND COALESCE(D.REFORCO, 'N') <> 'S' AND NOT EXISTS (SELECT 1 FROM CONDIA_TCE C WHERE "
        "C.BALCO = '522920101' AND C.UG = :UG AND C.NDOC = D.NEMPG) ORDER BY D.DATAE, D.PKEMP",
        Params{{"FICHA", inteiro(FichaDoGabinete)}, {"UG", inteiro(Prefeitura)}});
    // The fillers before this one gave some entries their keys themselves: the generator goes past them.
    conexao.scalar("SELECT GEN_ID(GEN_CONDIA_TCE, MAXVALUE(0, (SELECT COALESCE(MAX(SEQUENCIA), 0) FROM CONDIA_TCE) - "
                   "GEN_ID(GEN_CONDIA_TCE, 0))) FROM RDB$DATABASE");
    for (const auto& linha : faltam.rows) {
        const std::string valor = data::decimalDe(linha[2]).toString(2);
        // A commitment without a supplier's CNPJ is issued to the cabinet's stationer, as April's are.
        std::string cnpj = SoNumeros(data::textoDe(linha[4]));
        if (cnpj.size() != 14) cnpj = "12345678000195";
        emissaoNoDiario(conexao, Trim(data::textoDe(linha[0])), *data::dataDe(linha[1]), exercicio, valor.c_str(),
                        tipo(Trim(data::textoDe(linha[3]))), cnpj);
    }
}

void Insere(db::Connection& conexao, const std::string& tabela, const db::Params& valores)
{
    std::string colunas, parametros;
    for (const auto& [nome, valor] : valores.items()) {
        colunas += (colunas.empty() ? "" : ", ") + nome;
        parametros += (parametros.empty() ? ":" : ", :") + nome;
    }
    conexao.execute("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + parametros + ")", valores);
}

void PreencheCadastros(db::Connection& conexao, int exercicio)
{
    vinculos(conexao, exercicio);
    contas(conexao, exercicio);
    fornecedores(conexao, exercicio);
    empenhos(conexao, exercicio);
    convenios(conexao, exercicio);
    contratos(conexao, exercicio);
}

}  // namespace audesp::demo
