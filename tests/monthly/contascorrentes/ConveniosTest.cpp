/*
 * Runs the monthly generation for the three agreement types through one set of tests, each test
 * repeated for every entry of a table that holds the type's own names and texts. The fixture
 * derives the account and the column list from the current entry, so a test body rarely needs to
 * know which type it serves. Postings go in through lanca, gera runs the month chosen, and the
 * stored rows, the document items and the memo are compared with the entry's texts. Tests on
 * differing balances first store April and alter it, while those on the closing run month 13 with
 * postings dated 31 December.
 */
#include "DetalhesContaCorrenteTeste.h"

#include <algorithm>
#include <ostream>

namespace audesp::teste {
namespace {

// One of the agreement types 22 (granted), 23 (received) and 24 (settled): the same builder over
// texts, column orders and a date column of its own.
struct Convenio {
    // Becomes the suffix of the test name, where the test library accepts only letters, digits and
    // underscores; hence no accents here.
    const char* nome;
    // Two digits, used as text inside the account number, the tag in parentheses and the heading
    // of the errors.
    int tipo;
    const char* tabela;
    const char* lista;
    const char* colunaData;
    const char* elementoData;
    const char* legenda;
    // Kept apart from the next prefix because type 22 writes the two differently, without a blank
    // before the hyphen in this one; for 23 and 24 they are equal.
    const char* prefixoGrupo;                      // of the refused resource-link group
    const char* prefixoDesdobro;                   // of the refused unfolding and of the storing lines
    std::vector<std::string> linhasDaVerificacao;  // of a posting without any detail, in order
    std::vector<std::string> camposDaGravacao;     // the names its storing lines give, in order
    const char* naoEncontrado;                     // the standard row with an opening of 300.00 and no earlier month
    const char* diferenca;                         // the same row against an earlier month ending at 250.00
    const char* invertida;                         // the standard row on account 8<tipo>110100, ending at 40.00 debit
    const char* solucaoRotina;                     // empty: no solution line
    const char* solucaoFinal;
    const char* detalhe;  // the zero-balance detail of key 1, balance 100.00
    const char* inicioSolucaoDetalhe;
    // Found by the test library through the argument's namespace; a failing test then shows the
    // name instead of a dump of the object's bytes.
    friend void PrintTo(const Convenio& c, std::ostream* saida) { *saida << c.nome; }
};

// The texts are compared character by character, so differences between the entries in wording,
// spacing or field order are part of what is expected. Aligning one entry with another makes its
// tests fail unless the generated text changes too. The initializers are positional and must
// follow the order of the members.
const std::vector<Convenio> Convenios = {
    {"Concessao",
     22,
     "ADP_CCR_CONCESSAOCONVENIO",
     "ConcessaoConvenios",
     "DATACONCESSAO",
     "DataConcessao",
     "(22)ConcessaoConvenios",
     "(22)CONCESSÃOCONVENIOS- ERRO: ",
     "(22)CONCESSÃOCONVENIOS - ERRO: ",
     {"**Campo Fonte de Recursos (FONGRUPO) não pode ser vazio",
      "**Campo Grupo do Vinculo (VINGRUPO) não pode ser vazio",
      "**Campo Código do Vinculo (VINCODIGO) não pode ser vazio",
      "**Campo Data da Concessão (DATA_XML) não pode ser vazio",
      "**Campo Número do Convênio (NUMCONV) não pode ser vazio",
      "**Campo Ano do Convênio (ANO_CONV) não pode ser vazio",
      "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio",
      "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio"},
     {"FORN_TIPO", "FORN_IDENT", "NUMCONV", "ANO_CONV", "FONGRUPO"},
     "CONCESSÃOCONVENIOS(22): CONVÊNIO >= NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, "
     "FONTE DE RECURSO: 01, CÓDIGO DE APLICAÇÃO: 1100000, DATA CONCESSÃO: 2022-03-05, CONTA CONTABIL: 722110100, "
     "ENTIDADE KOVA: 1 COM SALDO DE 300.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "CONCESSÃOCONVENIOS(22): SALDO DO XML ANTERIOR (250.00) DIFERENTE DO SALDO DO DIÁRIO (300.00) PARA O CONVÊNIO >= "
     "NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, FONTE DE RECURSO: 01, CÓDIGO DE "
     "APLICAÇÃO: 1100000, DATA CONCESSÃO: 2022-03-05, CONTA CONTABIL: 722110100, ENTIDADE KOVA: 1!",
     "CONCESSÃOCONVENIOS(22): CONVÊNIO >= NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, "
     "DATA CONCESSÃO: 2022-03-05, CONTA CONTABIL: 822110100, ENTIDADE KOVA: 1 COM SALDO FINAL DE 40.00 INVERTIDO EM "
     "RELAÇÃO A SUA NATUREZA!",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS "
     "<CONVÊNIOS CONCEDIDOS>\" E EFETUE OS DEVIDOS ACERTOS",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > VERIFICAÇÃO E AJUSTE DE SALDOS "
     "<CONVÊNIOS CONCEDIDOS>\" E EFETUE OS DEVIDOS ACERTOS",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 722110100; CONVÊNIO: 1; ANO: 2021; TIPO FORNEC.: 1; FORNEC.: "
     "12345678000195; DATA: 05/03/2022; FONTE GRUPO.: 001; CÓDIGO DE APLICAÇÃO.: 0010000 == SALDO: 100",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP"},
    {"Recebimento",
     23,
     "ADP_CCR_RECEBCONVENIO",
     "RecebimentoConvenios",
     "DATARECEBIMENTO",
     "DataRecebimento",
     "(23)RecebimentoConvenios",
     "(23)RECEBIMENTOCONVÊNIOS - ERRO: ",
     "(23)RECEBIMENTOCONVÊNIOS - ERRO: ",
     {"**Campo Data do Recebimento (DATA_XML) não pode ser vazio",
      "**Campo Número do Convênio (NUMCONV) não pode ser vazio",
      "**Campo Ano do Convênio (ANO_CONV) não pode ser vazio",
      "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio",
      "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio",
      "**Campo Fonte de Recurso (FONGRUPO) não pode ser vazio",
      "**Campo Grupo do Vínculo (VINGRUPO) não pode ser vazio",
      "**Campo Código do Vínculo (VINCODIGO) não pode ser vazio"},
     {"FORN_IDENT", "FORN_TIPO", "NUMCONV", "ANO_CONV", "FONGRUPO"},
     "RECEBIMENTOCONVENIOS(23): CONVÊNIO >= NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, "
     "FONTE DE RECURSO: 01, CÓDIGO DE APLICAÇÃO: 1100000, DATA RECEBIMENTO: 2022-03-05, CONTA CONTABIL: 723110100, "
     "ENTIDADE KOVA: 1 COM SALDO DE 300.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "RECEBIMENTOCONVENIOS(23): SALDO DO XML ANTERIOR (250.00) DIFERENTE DO SALDO DO DIÁRIO (300.00) PARA O CONVÊNIO "
     ">= NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, FONTE DE RECURSOS: 01, CÓDIGO DE "
     "APLICAÇÃO: 1100000, DATA RECEBIMENTO: 2022-03-05, CONTA CONTABIL: 723110100, ENTIDADE KOVA: 1!",
     "RECEBIMENTOCONVENIOS(23): CONVÊNIO >= NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, "
     "FONTE DE RECURSO: 01, CÓDIGO DE APLICAÇÃO: 1100000, DATA RECEBIMENTO: 2022-03-05, CONTA CONTABIL: 823110100, "
     "ENTIDADE KOVA: 1 COM SALDO FINAL DE 40.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS "
     "<CONVÊNIOS RECEBIDOS>\" E EFETUE OS DEVIDOS ACERTOS",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO RAZÃO, CLIQUE NO MENU \"LANÇAMENTO FINAL > VERIFICAÇÃO E AJUSTE DE SALDOS "
     "<CONVÊNIOS RECEBIDOS>\" E EFETUE OS DEVIDOS ACERTOS",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 723110100; CONVÊNIO: 1; ANO: 2021; TIPO FORNEC.: 1; FORNEC.: "
     "12345678000195; FONTE RECURSOS.: 001; CÓDIGO DE APLICAÇÃO.: 0010000; DATA: 05/03/2022 == SALDO: 100",
     "SOLUÇÃO: NTRE NO MÓDULO DIÁRIO AUDESP"},
    {"Quitacao",
     24,
     "ADP_CCR_QUITACAOCONVENIO",
     "QuitacaoConvenios",
     "DATAQUITACAO",
     "DataQuitacao",
     "(24)QuitacaoConvenios",
     "(24)QUITAÇÃOCONVÊNIOS - ERRO: ",
     "(24)QUITAÇÃOCONVÊNIOS - ERRO: ",
     {"**Campo Data da Quitação (DATA_XML) não pode ser vazio",
      "**Campo Número do Convênio (NUMCONV) não pode ser vazio",
      "**Campo Ano do Convênio (ANO_CONV) não pode ser vazio",
      "**Campo Tipo do Fornecedor (FORN_TIPO) não pode ser vazio",
      "**Campo Número do Fornecedor (FORN_IDENT) não pode ser vazio",
      "**Campo Fonte Grupo (FONGRUPO) não pode ser vazio", "**Campo Grupo do Vínculo (VINGRUPO) não pode ser vazio",
      "**Campo Código do Vínculo (VINCODIGO) não pode ser vazio"},
     {"FORN_IDENT", "FORN_TIPO", "NUMCONV", "ANO_CONV", "FONGRUPO"},
     "QUITACAOCONVENIO(24): CONVÊNIO >= NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, FONTE "
     "DE RECURCO: 01, CÓDIGO DE APLICAÇÃO: 1100000, DATA QUITAÇÃO: 2022-03-05, CONTA CONTABIL: 724110100, ENTIDADE "
     "KOVA: 1 COM SALDO DE 300.00 E NÃO ENCONTRANDO NO XML ANTERIOR!",
     "QUITACAOCONVENIO(24): SALDO DO XML ANTERIOR (250.00) DIFERENTE DO SALDO DO DIÁRIO (300.00) PARA O CONVÊNIO >= "
     "NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, FONTE DE RECURSO: 01, CÓDIGO DE "
     "APLICAÇÃO: 1100000, DATA QUITAÇÃO: 2022-03-05, CONTA CONTABIL: 724110100, ENTIDADE KOVA: 1!",
     "QUITACAOCONVENIO(24): CONVÊNIO >= NUMERO: 15/2021, TIPO DE CREDOR: 01, NÚMERO DO CREDOR: 12345678000195, FONTE "
     "DE RECURSO: 01, CÓDIGO DE APLICAÇÃO: 1100000, DATA QUITAÇÃO: 2022-03-05, CONTA CONTABIL: 824110100, ENTIDADE "
     "KOVA: 1 COM SALDO FINAL DE 40.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!",
     "",
     "",
     "CONTA CORRENTE: UG: 1; CONTA CONTÁBIL: 724110100; CONVÊNIO: 1; ANO: 2021; TIPO FORNEC.: 1; FORNEC.: "
     "12345678000195; FONTE GRUPO.: 001; CÓDIGO DE APLICAÇÃO: 0010000; DATA: 05/03/2022 == SALDO: 100",
     "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO AUDESP"},
};

// Rule lines of the error listing, 97 characters wide; the block that closes the balance findings
// uses 101 asterisks instead.
const std::string Iguais(97, '=');
const std::string Hifens(97, '-');

class ConveniosTest : public DetalhesContaCorrenteTeste, public ::testing::WithParamInterface<Convenio> {
protected:
    void SetUp() override
    {
        DetalhesContaCorrenteTeste::SetUp();
        parte(5);
        // Only the debit account of class 7 is registered for every test; the test on inverted
        // balances adds the credit account of class 8 itself.
        conta(contaDoTipo(), "D", "(" + std::to_string(GetParam().tipo) + ")");
    }

    // Puts the type between the class digit and a fixed tail: type 22 gives 722110100, and with
    // class 8 gives 822110100.
    std::string contaDoTipo(char classe = '7') const
    {
        return std::string(1, classe) + std::to_string(GetParam().tipo) + "110100";
    }

    // The agreement 15/2021 of creditor 12345678000195 (kind 1), source 001, link 001, granted (received,
    // settled) on 5 March.
    Movimento convenio(const Date& data, const char* debito, const char* credito = "0")
    {
        // Source 001 is expected as 01. Link 001 with unfolding 0000 is expected as code 1100000
        // in rows and items, while the zero-balance detail shows it as 0010000. DATA_XML is the
        // one detail that holds a Date and not a text.
        return {.data = data,
                .balco = contaDoTipo(),
                .debito = debito,
                .credito = credito,
                .detalhes = {{"NUMCONV", std::string("15")},
                             {"ANO_CONV", std::string("2021")},
                             {"FORN_TIPO", std::string("1")},
                             {"FORN_IDENT", std::string("12345678000195")},
                             {"FONGRUPO", std::string("001")},
                             {"VINGRUPO", std::string("001")},
                             {"VINCODIGO_DET", std::string("0000")},
                             {"DATA_XML", Date(2022, 3, 5)}}};
    }

    std::string colunas() const
    {
        // The date column differs by type but always takes the seventh place, so the expected rows
        // can share one layout. The first piece is made a std::string because two plain character
        // pointers cannot be added.
        return std::string("TIPOCREDOR;NUMEROCREDOR;NUMEROCONVENIO;ANOCONVENIO;FONTERECURSOS;CODIGOAPLICACAO;") +
               GetParam().colunaData + ";CONTACONTABIL;SALDOINICIAL;NATINICIAL;MOVIMENTOCREDITO;MOVIMENTODEBITO;" +
               "SALDOFINAL;NATFINAL";
    }

    // Sorting by text makes the comparison independent of the order in which the rows are read.
    std::vector<std::string> gravadasOrdenadas()
    {
        auto linhas = gravadas(GetParam().tabela, colunas());
        std::sort(linhas.begin(), linhas.end());
        return linhas;
    }
};

// Three postings groups with different creditor, link or date must give three rows. The April
// debit of 300.00 is the opening of the first, and the May credit of 100.00 leaves 200.00; the
// other two open at 0.00 and end at their debits.
TEST_P(ConveniosTest, GravaEEmiteCadaConvenioComCredorFonteVinculoEData)
{
    const Convenio& c = GetParam();
    lanca(convenio(Date(2022, 4, 10), "300.00"));
    lanca(convenio(Date(2022, 5, 12), "0", "100.00"));
    Movimento especial = convenio(Date(2022, 5, 20), "50.00");
    especial.detalhes["FORN_TIPO"] = std::string("10");
    // The trailing blank is deliberate test data: it must survive into the row and the item,
    // unlike the blanks around the unfolding below, where 110 and " 002 " give 110002.
    especial.detalhes["FORN_IDENT"] = std::string("A-7 ");
    especial.detalhes["VINGRUPO"] = std::string("110");
    especial.detalhes["VINCODIGO_DET"] = std::string(" 002 ");
    especial.detalhes["DATA_XML"] = Date(2022, 5, 20);
    lanca(especial);
    Movimento generico = convenio(Date(2022, 5, 21), "20.00");
    generico.detalhes["FORN_TIPO"] = std::string("4");
    generico.detalhes["VINGRUPO"] = std::string("110");
    // An unfolding of blanks only adds nothing, so the code is the bare group 110, and no error
    // line is expected for it.
    generico.detalhes["VINCODIGO_DET"] = std::string("   ");
    lanca(generico);
    gera();

    const std::string k = contaDoTipo();
    EXPECT_EQ(gravadasOrdenadas(),
              (std::vector<std::string>{
                  "01|12345678000195|15|2021|01|1100000|2022-03-05|" + k + "|300.00|D|100.00|0.00|200.00|D",
                  "04|12345678000195|15|2021|01|110|2022-03-05|" + k + "|0.00|D|0.00|20.00|20.00|D",
                  "10|A-7 |15|2021|01|110002|2022-05-20|" + k + "|0.00|D|0.00|50.00|50.00|D"}))
        << "only the unfolding is trimmed; the creditor number is kept as the diary writes it";
    // One line only: the other two agreements open at zero, so having no earlier month is not
    // reported for them.
    EXPECT_EQ(tela.memo(), std::vector<std::string>{c.naoEncontrado});
    EXPECT_EQ(estadoNaLista(c.legenda), "0");

    auto itens = itensDoDocumento(c.lista);
    // The items sort by the name of the creditor element, so the kinds come as 01, 10, 04 here,
    // against 01, 04, 10 in the rows above.
    std::sort(itens.begin(), itens.end());
    const std::string cauda = "ContaContabil=" + k + " MovimentoContabil[SaldoInicial=";
    const std::string e = std::string(c.elementoData) + "=";
    EXPECT_EQ(
        itens,
        (std::vector<std::string>{
            std::string(c.lista) +
                "[Entidade=6291 Credor[gen:CNPJ{Tipo=01}[gen:Numero=12345678000195]] NumeroConvenio[gen:Numero=15 "
                "gen:Ano=2021] FonteRecursos=01 CodigoAplicacao=1100000 " +
                e + "2022-03-05 " + cauda +
                "300.00 NatInicial=D MovimentoCredito=100.00 MovimentoDebito=0.00 SaldoFinal=200.00 NatFinal=D]]",
            std::string(c.lista) +
                "[Entidade=6291 Credor[gen:IdentificacaoEspecial{Tipo=10}[gen:Numero=A-7 ]] "
                "NumeroConvenio[gen:Numero=15 gen:Ano=2021] FonteRecursos=01 CodigoAplicacao=110002 " +
                e + "2022-05-20 " + cauda +
                "0.00 NatInicial=D MovimentoCredito=0.00 MovimentoDebito=50.00 SaldoFinal=50.00 NatFinal=D]]",
            std::string(c.lista) +
                "[Entidade=6291 Credor[gen:InscricaoGenerica{Tipo=04}[gen:Numero=12345678000195]] "
                "NumeroConvenio[gen:Numero=15 gen:Ano=2021] FonteRecursos=01 CodigoAplicacao=110 " +
                e + "2022-03-05 " + cauda +
                "0.00 NatInicial=D MovimentoCredito=0.00 MovimentoDebito=20.00 SaldoFinal=20.00 NatFinal=D]]"}));
}

// The kind decides which element holds the creditor: 1 gives a CNPJ, 2 a CPF, 3 and 10 a special
// identification, and 0 the generic one. One-digit forms are padded, so 1 becomes 01, while 03 and
// 10 stay as they are.
TEST_P(ConveniosTest, CredoresDosQuatroTiposDeIdentificacao)
{
    struct Caso {
        const char* formaNoDiario;
        const char* filho;
    };
    const Caso casos[] = {{"1", "gen:CNPJ{Tipo=01}"},
                          {"2", "gen:CPF{Tipo=02}"},
                          {"03", "gen:IdentificacaoEspecial{Tipo=03}"},
                          {"10", "gen:IdentificacaoEspecial{Tipo=10}"},
                          {"0", "gen:InscricaoGenerica{Tipo=00}"}};
    for (const Caso& caso : casos) {
        Movimento m = convenio(Date(2022, 5, 12), "10.00");
        m.detalhes["FORN_TIPO"] = std::string(caso.formaNoDiario);
        // Each creditor number starts with the kind as the diary writes it, so a number under the
        // wrong element would show. Kind 03 gives 0399, which also proves that the leading zero of
        // the number is kept.
        m.detalhes["FORN_IDENT"] = std::string(caso.formaNoDiario) + "99";
        lanca(m);
    }
    gera();
    std::vector<std::string> credores;
    for (const std::string& item : itensDoDocumento(GetParam().lista)) {
        // Skips the seven characters of "Credor[" and cuts after the first closing bracket, which
        // belongs to the number. The item's "Credor[gen:CPF{Tipo=02}[gen:Numero=299]]" thus yields
        // "gen:CPF{Tipo=02}[gen:Numero=299]".
        const auto inicio = item.find("Credor[") + 7;
        credores.push_back(item.substr(inicio, item.find(']', inicio) - inicio + 1));
    }
    std::sort(credores.begin(), credores.end());
    EXPECT_EQ(credores,
              (std::vector<std::string>{"gen:CNPJ{Tipo=01}[gen:Numero=199]", "gen:CPF{Tipo=02}[gen:Numero=299]",
                                        "gen:IdentificacaoEspecial{Tipo=03}[gen:Numero=0399]",
                                        "gen:IdentificacaoEspecial{Tipo=10}[gen:Numero=1099]",
                                        "gen:InscricaoGenerica{Tipo=00}[gen:Numero=099]"}));
}

// A posting without any detail: the check lists it with the type's lines in the type's order, the
// storing reports each empty column in its own order and stores the row all the same. A blank
// funding source used to pass the storing test and then stop the whole document on its conversion.
TEST_P(ConveniosTest, LancamentoSemDetalhesELinhasDeCadaEtapaFonteEmBrancoNaoInterrompeODocumento)
{
    const Convenio& c = GetParam();
    conexao().execute("DELETE FROM FONGRUPO");  // no source numbered 1: the run's repair leaves the blank
    // The blank source is the only detail given; the others are absent altogether, so both forms
    // of an empty field run through the same posting.
    lanca({.data = Date(2022, 5, 12),
           .balco = contaDoTipo(),
           .debito = "70.00",
           .detalhes = {{"FONGRUPO", std::string("  ")}}});
    gera();

    // The heading of the check: seven lines that identify the posting. The control number is not
    // fixed, so it is taken from the posting just recorded. The tag ends without a blank here,
    // whereas the heading in the closing test has one.
    std::vector<std::string> esperado{
        Iguais,
        "ERRO TAG: (" + std::to_string(c.tipo) + ")" +
            (c.tipo == 22   ? "CONCESSAOCONVENIO"
             : c.tipo == 23 ? "RECEBIMENTOCONVENIO"
                            : "QUITACAOCONVENIO"),
        "",
        "",
        "TIPO DE LANÇAMENTO: LANÇAMENTO DE ROTINA MENSAL -- EVENTO: 1.01.01 -- GRUPO: 1 -- "
        "CONTROLE: " +
            controles().at(0),
        "HISTÓRICO: LANÇAMENTO DE TESTE",
        Hifens};
    esperado.insert(esperado.end(), c.linhasDaVerificacao.begin(), c.linhasDaVerificacao.end());
    esperado.push_back(Iguais);
    // The storing names its five plain fields in the type's own order, then the link as one line
    // for group and code together, and the date last. Together with the check this makes 7 + 8 + 1
    // + 5 + 2 = 23 lines.
    for (const std::string& campo : c.camposDaGravacao)
        esperado.push_back(std::string(c.prefixoDesdobro) + "CAMPO \"" + campo +
                           "\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    esperado.push_back(std::string(c.prefixoDesdobro) +
                       "CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO");
    esperado.push_back(std::string(c.prefixoDesdobro) + "CAMPO \"DATA_XML\" DO DIÁRIO RAZÃO NÃO PODE SER VAZIO!!!");
    EXPECT_EQ(tela.memo(), esperado);

    // The seven key columns become NULL, yet the account and the amounts are stored, so the
    // posting still counts in the table.
    EXPECT_EQ(gravadasOrdenadas(), (std::vector<std::string>{"<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|<nulo>|" +
                                                             contaDoTipo() + "|0.00|D|0.00|70.00|70.00|D"}));
    // The item is written too, with empty values in place of the NULLs; an empty kind falls to the
    // generic identification.
    EXPECT_EQ(itensDoDocumento(c.lista),
              std::vector<std::string>{std::string(c.lista) +
                                       "[Entidade=6291 Credor[gen:InscricaoGenerica{Tipo=}[gen:Numero=]] "
                                       "NumeroConvenio[gen:Numero= gen:Ano=] FonteRecursos= CodigoAplicacao= " +
                                       c.elementoData + "= ContaContabil=" + contaDoTipo() +
                                       " MovimentoContabil[SaldoInicial=0.00 NatInicial=D MovimentoCredito=0.00 "
                                       "MovimentoDebito=70.00 SaldoFinal=70.00 NatFinal=D]]"});
    EXPECT_EQ(estadoNaLista(c.legenda), "0");
}

// Two separate checks refuse the link, first the group alone and then the group with its
// unfolding, and each writes its own line. Refusal is only reported: the row is still stored.
TEST_P(ConveniosTest, VinculoRecusadoPelasRegrasComOPrefixoDeCadaConferencia)
{
    const Convenio& c = GetParam();
    // The rules take the group alone in the first list and group/unfolding in the second. Both are
    // filled before gera, which consults them.
    regras->gruposInvalidos = {"999"};
    regras->aplicacoesInvalidas = {"999/05"};
    Movimento m = convenio(Date(2022, 5, 12), "10.00");
    m.detalhes["VINGRUPO"] = std::string("999");
    m.detalhes["VINCODIGO_DET"] = std::string("05");
    lanca(m);
    gera();
    ASSERT_EQ(tela.memo().size(), 2u) << tela.textoMemo();
    EXPECT_EQ(tela.memo()[0], std::string(c.prefixoGrupo) + "GRUPO DO VINCULO 999INVÁLIDO PARA O AUDESP");
    // Compared only up to the words before " NÃO PODE"; the rest of the line is left open.
    EXPECT_EQ(tela.memo()[1].substr(0, tela.memo()[1].find(" NÃO PODE")),
              std::string(c.prefixoDesdobro) + "VINCULO 999 05");
    // Group 999 and unfolding 05 are joined without a separator.
    EXPECT_EQ(gravadas(c.tabela, "CODIGOAPLICACAO"), std::vector<std::string>{"99905"}) << "the code is stored anyway";
    EXPECT_EQ(estadoNaLista(c.legenda), "0");
}

// April is generated first so that May finds a stored month; without that row the finding would be
// that the balance is missing from the earlier document, not that it differs.
TEST_P(ConveniosTest, SaldoDoMesArmazenadoDiferenteDoDiario)
{
    lanca(convenio(Date(2022, 4, 10), "300.00"));
    lanca(convenio(Date(2022, 5, 12), "0", "100.00"));
    mes(4);
    gera();
    // The April debit falls inside the month, so April opens at zero and has nothing to report.
    // The memo must be empty here because it is not cleared before the May run.
    EXPECT_TRUE(tela.memo().empty()) << tela.textoMemo();
    // The diary still gives 300.00 as the May opening, so only the stored side of the comparison
    // moves.
    conexao().execute("UPDATE " + std::string(GetParam().tabela) + " SET SALDOFINAL = 250 WHERE MES = '04'");
    mes(5);
    gera();
    EXPECT_EQ(tela.memo(), std::vector<std::string>{GetParam().diferenca});
}

// A debit on an account of credit nature ends inverted. The same setup is run for May and for
// month 13, since the solution line names a different menu in each.
TEST_P(ConveniosTest, NaturezaInvertidaComALinhaDeSolucaoDoMes)
{
    const Convenio& c = GetParam();
    conta(contaDoTipo('8'), "C", "(" + std::to_string(c.tipo) + ")");
    // Posted on an account outside the agreement types, so its 1.00 does not enter the balances
    // expected below.
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    // The first posting belongs to May, the second, with ie 33, to the closing. May therefore ends
    // at 40.00, while month 13 ends at 40.00 + 40.00 = 80.00.
    for (int ie : {4, 33}) {
        Movimento m = convenio(ie == 4 ? Date(2022, 5, 12) : Date(2022, 12, 31), "40.00");
        m.balco = contaDoTipo('8');
        m.ie = ie;
        lanca(m);
    }
    for (int numero : {5, 13}) {
        // Each run is compared with the whole memo, so the lines of the May run must be gone
        // before month 13 starts.
        tela.limpaMemo();
        mes(numero);
        gera();
        std::string invertida = c.invertida;
        // In the closing month the May entry is part of the opening: the final balance is 80.00.
        if (numero == 13) invertida.replace(invertida.find("DE 40.00"), 8, "DE 80.00");
        // Month 13 opens with the 40.00 of May, yet no line about a missing earlier month is
        // expected for it.
        std::vector<std::string> esperado{invertida};
        const char* solucao = numero == 13 ? c.solucaoFinal : c.solucaoRotina;
        // Type 24 has empty solution texts and so gets no such line, but the asterisks and the two
        // blank lines still follow.
        if (*solucao) esperado.push_back(solucao);
        esperado.insert(esperado.end(), {std::string(101, '*'), "", ""});
        EXPECT_EQ(tela.memo(), esperado) << "mês " << numero;
    }
}

// Two agreements on the same account hold 100.00 and -100.00. The account itself stands at zero,
// which hides them, so the closing must list each detail that is still open.
TEST_P(ConveniosTest, DetalhamentoNaoZeradoDeContaZeradaNoEncerramento)
{
    const Convenio& c = GetParam();
    lanca({.ie = 34, .data = Date(2022, 12, 31), .balco = "111110100", .debito = "1.00"});
    Movimento um = convenio(Date(2022, 6, 1), "100.00");
    um.detalhes["NUMCONV"] = std::string("1");
    Movimento dois = convenio(Date(2022, 6, 2), "0", "100.00");
    dois.detalhes["NUMCONV"] = std::string("2");
    lanca(um);
    lanca(dois);
    mes(13);
    gera();
    const std::vector<std::string>& memo = tela.memo();
    // Guards the indexing below: five heading lines, two details, a blank, the solution, a rule
    // and a last blank make eleven.
    ASSERT_EQ(memo.size(), 11u) << tela.textoMemo();
    EXPECT_EQ(std::vector<std::string>(memo.begin(), memo.begin() + 5),
              (std::vector<std::string>{"", Iguais,
                                        "ERRO TAG: (" + std::to_string(c.tipo) + ")" +
                                            (c.tipo == 22   ? "CONCESSAOCONVENIO "
                                             : c.tipo == 23 ? "RECEBIMENTOCONVENIO "
                                                            : "QUITACAOCONVENIO "),
                                        "OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS ", ""}));
    // The two details may come in either order and are sorted; agreement 1 then precedes agreement
    // 2.
    std::vector<std::string> detalhes(memo.begin() + 5, memo.begin() + 7);
    std::sort(detalhes.begin(), detalhes.end());
    std::string segundo = c.detalhe;
    const std::string chaveUm = "CONVÊNIO: 1;";
    // The label and the semicolon are part of the search so that only the agreement number
    // changes, not another field with the value 1.
    segundo.replace(segundo.find(chaveUm), chaveUm.size(), "CONVÊNIO: 2;");
    // Searched from the end because the account number also ends in 100; the last match is the
    // balance.
    segundo.replace(segundo.rfind("100"), 3, "-100");
    EXPECT_EQ(detalhes, (std::vector<std::string>{c.detalhe, segundo}));
    EXPECT_EQ(memo[7], "");
    EXPECT_EQ(memo[8], std::string(c.inicioSolucaoDetalhe) +
                           ", CLIQUE NO MENU \"LANÇAMENTO FINAL\", \rEM SEGUIDA NA OPÇÃO \"AJUSTE DE DETALHAMENTO NO "
                           "13º <TODOS>\" \rE EFETUE OS ACERTOS");
    EXPECT_EQ(memo[9], Iguais);
    EXPECT_EQ(memo[10], "");
}

// Creates one set of tests per table entry, named after it, so a single type can be picked by a
// filter. The names must be unique within the table.
INSTANTIATE_TEST_SUITE_P(Tipos, ConveniosTest, ::testing::ValuesIn(Convenios),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
