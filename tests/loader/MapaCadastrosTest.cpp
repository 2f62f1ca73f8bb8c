/*
 * Checks how registration records in an XML document end up as database rows. A parameterised
 * suite takes one CasoCadastro at a time, wraps its record with DocumentoCadastros, sends it
 * through percorre and reads the table back with linhas, which gives one text per row with the
 * columns joined by a bar. The plain tests after it cover what a single record cannot show:
 * several records in one document, which parent elements count, and how tag names are matched.
 * Expected values are written as the database returns them, so a padded, cut or missing value
 * shows up as a differing text.
 */
#include <gtest/gtest.h>

#include "CargaTeste.h"
#include "loader/ErroCarga.h"

namespace audesp::teste {
namespace {

using carga::TipoArquivoXml;

// The text goes in as it is, with no XML escaping, so a value holding an ampersand or a less-than
// sign has to be passed already escaped.
std::string e(const std::string& tag, const std::string& texto) { return "<" + tag + ">" + texto + "</" + tag + ">"; }

// Has to stay above Casos: both are built at start-up in the order they are defined in this file,
// and the records there copy this text.
const std::string Inclusao = e("OperacaoCadastro", "INCLUSAO");

// One registration kind: the record as the registrations document writes it, its table, the
// columns read back and what they must hold.
struct CasoCadastro {
    // Doubles as the last part of the googletest name, so it must be unique within Casos and hold
    // only letters, digits and underscores.
    const char* nome;
    // The whole element, opening and closing tag included; only the document around it is added by
    // the test.
    std::string registro;
    // Pasted unquoted into both SELECT statements of the test.
    const char* tabela;
    // Pasted into the SELECT as well, so an expression such as CHAR_LENGTH(DESCRICAOALTERACAO)
    // works as well as a column name.
    const char* colunas;
    // The values in the order of colunas, joined by bars, with nothing between two bars for a
    // column left without a value. OPERACAO is left out here because the test appends it.
    const char* esperado;
};

// Lets googletest show the case by name when a test fails, instead of dumping the bytes of the
// structure. It is found through the namespace of CasoCadastro, so it must stay in the same one.
std::ostream& operator<<(std::ostream& os, const CasoCadastro& c) { return os << c.nome; }

// CargaTeste is already a test fixture, so only the parameter interface is added; deriving from
// testing::TestWithParam too would bring in a second testing::Test base.
class MapaCadastrosTest : public CargaTeste, public testing::WithParamInterface<CasoCadastro> {};

// Each kind's columns, and the key columns the walk writes after the copy.
TEST_P(MapaCadastrosTest, CarregaAsColunasDoCadastro)
{
    const CasoCadastro& c = GetParam();
    const Percurso p = percorre(DocumentoCadastros(c.registro), TipoArquivoXml::Cadastros);
    // These two stop the test at once, since comparing columns after a failed load would only hide
    // the cause; the second prints the refusal that the walk reported.
    ASSERT_EQ(p.SITUACAO, 2);
    ASSERT_EQ(p.ERROR, 0) << p.primeiraRecusa;
    // Comparing whole vectors also proves that the record gave exactly one row. For the first case
    // the expected text is "110|0001|N|GERAL" plus "|INCLUSAO".
    EXPECT_EQ(linhas(std::string("SELECT ") + c.colunas + ", OPERACAO FROM " + c.tabela),
              std::vector<std::string>{std::string(c.esperado) + "|INCLUSAO"});
    // The key is the same for every kind, so it is checked once here and not in the cases. MES
    // keeps its leading zero, and EXERC follows the document header, as the test with the year
    // 2021 further down shows.
    EXPECT_EQ(linhas(std::string("SELECT ENTIDADE_KOVA, ENTIDADE_AUDESP, MES, EXERC FROM ") + c.tabela),
              std::vector<std::string>{"2|6292|05|2022"});
}

// Several cases pin a conversion and not just a copy. The tag that carries the fixed code decides
// FUNDEB: CodigoAplicacaoFixo gives N, CodigoAplicacaoFixoFUNDEB gives S, and the variable FUNDEB
// code alone leaves it blank, hence "|2002|". In ConvenioInicial the types 5 and 7 are stored as
// 05 and 07, while TipoContratacao 1 of ContratoInicial stays 1. A description of 300 characters
// is cut to 255 without the load failing. In ADP_CAD_ADCONTRATO the contract number and year sit
// in NUMEROCONVENIO and ANOCONVENIO.
const CasoCadastro Casos[] = {
    {"CodigoAplicacao",
     "<CodigoAplicacao>" + e("CodigoAplicacaoFixo", "110") + e("CodigoAplicacaoVariavel", "0001") +
         e("NomeCodigoAplicacao", "GERAL") + Inclusao + "</CodigoAplicacao>",
     "ADP_CAD_APLICACAO", "FIXO, VARIAVEL, FUNDEB, NOME", "110|0001|N|GERAL"},
    {"CodigoAplicacaoFundeb",
     "<CodigoAplicacao>" + e("CodigoAplicacaoFixoFUNDEB", "264") + e("CodigoAplicacaoVariavelFUNDEB", "2002") +
         e("NomeCodigoAplicacao", "FUNDEB") + Inclusao + "</CodigoAplicacao>",
     "ADP_CAD_APLICACAO", "FIXO, VARIAVEL, FUNDEB, NOME", "264|2002|S|FUNDEB"},
    {"VariavelFundebNaoMudaFundeb",
     "<CodigoAplicacao>" + e("CodigoAplicacaoVariavelFUNDEB", "2002") + Inclusao + "</CodigoAplicacao>",
     "ADP_CAD_APLICACAO", "FIXO, VARIAVEL, FUNDEB", "|2002|"},
    {"DomicilioBancario",
     "<DomicilioBancario>" + e("CodigoBanco", "001") + e("CodigoAgencia", "1234") + e("DVCodigoAgencia", "5") +
         e("NomeAgencia", "CENTRO") + e("ContaCorrente", "98765") + e("DVContaCorrente", "0") +
         e("TipoContaCorrente", "1") + e("NomeContaCorrente", "MOVIMENTO") + e("CodigoFonteRecursos", "01") +
         e("CodigoAplicacao", "110000") + Inclusao + "</DomicilioBancario>",
     "ADP_CAD_BANCARIO",
     "CODIGOBANCO, CODIGOAGENCIA, DVCODIGOAGENCIA, NOMEAGENCIA, CONTACORRENTE, DVCONTACORRENTE, TIPOCONTACORRENTE, "
     "NOMECONTACORRENTE, CODFONTEREC, CODIGOAPLICACAO",
     "001|1234|5|CENTRO|98765|0|1|MOVIMENTO|01|110000"},
    {"CredorFornecedorDevedor",
     "<CredorFornecedorDevedor><Identificacao><gen:CPF Tipo=\"02\"><gen:Numero>52998224725</gen:Numero></gen:CPF>"
     "</Identificacao>" +
         e("Nome", "JOÃO DA SILVA") +
         "<Endereco><gen:Logradouro>RUA A, "
         "1</gen:Logradouro><gen:Bairro>CENTRO</gen:Bairro><gen:Cidade>VILA</gen:Cidade>"
         "<gen:UF>SP</gen:UF><gen:CEP>13000000</gen:CEP></Endereco>" +
         e("Fornecimento", "MATERIAIS") + Inclusao + "</CredorFornecedorDevedor>",
     "ADP_CAD_FORNECEDOR", "TIPO, NUMERO, NOME, LOGRADOURO, BAIRRO, CIDADE, UF, CEP, FORNECIMENTO",
     "02|52998224725|JOÃO DA SILVA|RUA A, 1|CENTRO|VILA|SP|13000000|MATERIAIS"},
    {"InscricaoGenerica",
     "<InscricaoGenerica><InscricaoGenerica Tipo=\"09\"><gen:Numero>G1</gen:Numero></InscricaoGenerica>" +
         e("Nome", "INSCRIÇÃO") + Inclusao + "</InscricaoGenerica>",
     "ADP_CAD_GENERICA", "TIPO, NUMERO, NOME", "09|G1|INSCRIÇÃO"},
    {"HistoricoEmpenho",
     "<HistoricoEmpenho><NumeroEmpenho><gen:Numero>500</gen:Numero><gen:Ano>2022</gen:Ano></NumeroEmpenho>" +
         e("UnidadeOrcamentaria", "10") + e("UnidadeExecutora", "20") +
         "<NumeroContrato><gen:Numero>CT1</gen:Numero><gen:Ano>2021</gen:Ano></NumeroContrato>" +
         e("NumeroProcessoNoOrgao", "P1") + e("Historico", "COMPRA DE MATERIAL") + Inclusao + "</HistoricoEmpenho>",
     "ADP_CAD_HISTORICO", "NUMERO, ANO, UO, UE, NUMEROCONTRATO, ANOCONTRATO, HISTORICO",
     "500|2022|10|20|CT1|2021|COMPRA DE MATERIAL"},
    {"ContratoInicial",
     "<ContratoInicial><Numero><gen:Numero>C9</gen:Numero><gen:Ano>2022</gen:Ano></Numero>" +
         e("TipoContratacao", "1") +
         "<IdentificacaoContratado><gen:CNPJ Tipo=\"01\"><gen:Numero>11222333000181</gen:Numero></gen:CNPJ>"
         "</IdentificacaoContratado>" +
         e("NumeroProcessoNoOrgao", "P2") + e("Objeto", "OBRA") + e("DataAssinatura", "2022-05-01") +
         e("DataTermino", "2022-12-31") + Inclusao + "</ContratoInicial>",
     "ADP_CAD_CONTRATOINICIAL",
     "NUMEROCONTRATO, ANOCONTRATO, TIPOCONTRATACAO, TIPODOCUMENTO, NUMERODOCUMENTO, NUMEROPROCESSOORGAO, OBJETO, "
     "DATAASSINATURA, DATATERMINO",
     "C9|2022|1|01|11222333000181|P2|OBRA|2022-05-01|2022-12-31"},
    {"ConvenioInicial",
     "<ConvenioInicial><Numero><gen:Numero>CV1</gen:Numero><gen:Ano>2022</gen:Ano></Numero>" + e("TipoConvenio", "5") +
         e("CodigoTipoContratacao", "7") + e("OrgaoConcedente", "ESTADO") + e("FonteRecursos", "02") +
         e("CodigoAplicacao", "1100000") +
         "<IdentificacaoFavorecido><gen:CNPJ Tipo=\"01\"><gen:Numero>11222333000181</gen:Numero></gen:CNPJ>"
         "</IdentificacaoFavorecido><Legislacao Tipo=\"3\"><aux:Numero>L10</aux:Numero></Legislacao>" +
         e("NumeroProcessoNoOrgao", "P3") + e("DataAssinatura", "2022-04-01") + e("DataTermino", "2023-04-01") +
         e("Objeto", "REPASSE") + Inclusao + "</ConvenioInicial>",
     "ADP_CAD_CONVENIOINICIAL",
     "NUMEROCONVENIO, ANOCONVENIO, TIPOCONVENIO, TIPOCONTRATO, ORGAOCONCEDENTE, FONTERECURSO, CODIGOAPLICACAO, "
     "TIPODOCUMENTO, NUMERODOCUMENTO, TIPOLEGISLACAO, NUMEROLEGISLACAO, NUMEROPROCESSOORGAO, DATAASSINATURA, "
     "DATATERMINO, "
     "OBJETO",
     "CV1|2022|05|07|ESTADO|02|1100000|01|11222333000181|3|L10|P3|2022-04-01|2023-04-01|REPASSE"},
    {"TermosAditivosConvenio",
     "<TermosAditivosConvenio>" + e("NumeroTermo", "1") + e("AnoEmissao", "2022") +
         "<NumeroConvenio><gen:Numero>CV1</gen:Numero><gen:Ano>2022</gen:Ano></NumeroConvenio>" +
         e("DescricaoAlteracao", "PRAZO") + e("DataAssinatura", "2022-05-10") + Inclusao + "</TermosAditivosConvenio>",
     "ADP_CAD_ADCONVENIO", "NUMEROTERMO, ANOEMISSAO, NUMEROCONVENIO, ANOCONVENIO, DESCRICAOALTERACAO, DATAASSINATURA",
     "1|2022|CV1|2022|PRAZO|2022-05-10"},
    {"TermosAditivosContrato",
     "<TermosAditivosContrato>" + e("NumeroTermo", "2") + e("AnoEmissao", "2022") +
         "<NumeroContrato><gen:Numero>C9</gen:Numero><gen:Ano>2022</gen:Ano></NumeroContrato>" +
         e("DescricaoAlteracao", std::string(300, 'X')) + e("DataAssinatura", "2022-05-11") + Inclusao +
         "</TermosAditivosContrato>",
     "ADP_CAD_ADCONTRATO",
     "NUMEROTERMO, ANOEMISSAO, NUMEROCONVENIO, ANOCONVENIO, CHAR_LENGTH(DESCRICAOALTERACAO), DATAASSINATURA",
     "2|2022|C9|2022|255|2022-05-11"},
};

// The lambda replaces the numeric index in the test name, giving for example
// Cadastros/MapaCadastrosTest.CarregaAsColunasDoCadastro/ContratoInicial, so a case can be
// filtered by name and keeps it when the table is reordered.
INSTANTIATE_TEST_SUITE_P(Cadastros, MapaCadastrosTest, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoCadastro>& i) { return std::string(i.param.nome); });

using CadastrosCargaTest = CargaTeste;

// The registrations of one file go to their nine tables, each record one row, in document order;
// the exercise of a registrations file is not compared with the database's.
TEST_F(CadastrosCargaTest, RegistrosDeVariosTiposEOutroExercicioCarregam)
{
    Cabecalho c;
    // Differs from the 2022 that the parameterised cases read back, so a 2021 in the rows can only
    // come from this header.
    c.ano = "2021";
    // The records carry few of their fields on purpose: two of one kind, then one of another,
    // enough to tell rows and tables apart.
    const std::string registros = "<CodigoAplicacao>" + e("CodigoAplicacaoFixo", "110") + Inclusao +
                                  "</CodigoAplicacao>" + "<CodigoAplicacao>" + e("CodigoAplicacaoFixo", "220") +
                                  Inclusao + "</CodigoAplicacao>" + "<HistoricoEmpenho>" + e("Historico", "H") +
                                  Inclusao + "</HistoricoEmpenho>";
    const Percurso p = percorre(DocumentoCadastros(registros, c), TipoArquivoXml::Cadastros);
    ASSERT_EQ(p.SITUACAO, 2);
    EXPECT_EQ(p.EXERC, "2021");
    // CODIGO is used only for sorting; 110 before 220 matches the order in the document.
    EXPECT_EQ(linhas("SELECT FIXO, EXERC FROM ADP_CAD_APLICACAO ORDER BY CODIGO"),
              (std::vector<std::string>{"110|2021", "220|2021"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CAD_HISTORICO"), 1);
}

// In the supplier block a number under a parent other than the four identifications is not
// loaded; in the generic registration it is, under any parent; an element named "Identificacao"
// inside another kind writes its attributes to that kind's TIPO (none in the history table: the
// load fails and nothing stays).
TEST_F(CadastrosCargaTest, CondicoesDePaiEBlocoPeloNomeDoElemento)
{
    // The name beside the misplaced number shows that only the number is skipped and the record
    // itself still loads.
    const std::string fornecedor = "<CredorFornecedorDevedor><Outro><gen:Numero>1</gen:Numero></Outro>" +
                                   e("Nome", "A") + Inclusao + "</CredorFornecedorDevedor>";
    const std::string generica =
        "<InscricaoGenerica><Outro><gen:Numero>G7</gen:Numero></Outro>" + Inclusao + "</InscricaoGenerica>";
    // Both records travel in one walk, so the two parent rules are seen to hold side by side in
    // the same document.
    percorre(DocumentoCadastros(fornecedor + generica), TipoArquivoXml::Cadastros);
    EXPECT_EQ(linhas("SELECT NUMERO, NOME FROM ADP_CAD_FORNECEDOR"), std::vector<std::string>{"|A"});
    EXPECT_EQ(linhas("SELECT NUMERO FROM ADP_CAD_GENERICA"), std::vector<std::string>{"G7"});

    const std::string historico = "<HistoricoEmpenho><Identificacao Tipo=\"02\"/>" + Inclusao + "</HistoricoEmpenho>";
    // The attribute Tipo is aimed at a TIPO column that this table lacks, and the failure surfaces
    // as ErroCarga instead of a counted refusal.
    EXPECT_THROW(percorre(DocumentoCadastros(historico), TipoArquivoXml::Cadastros, 6), carga::ErroCarga);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ADP_CAD_HISTORICO"), 0);
}

// Tags are compared upper-cased, prefix included: a lower-case tag matches; a number without its
// "gen:" prefix does not.
TEST_F(CadastrosCargaTest, NomesEmMinusculasCombinamPrefixoFaltandoNao)
{
    // Numero and gen:Ano share the parent NumeroEmpenho, so the missing prefix is the only thing
    // that can explain why one is skipped and the other read.
    const std::string registro = "<HistoricoEmpenho><NumeroEmpenho><Numero>500</Numero><gen:Ano>2022</gen:Ano>"
                                 "</NumeroEmpenho><historico>MINÚSCULAS</historico>" +
                                 Inclusao + "</HistoricoEmpenho>";
    percorre(DocumentoCadastros(registro), TipoArquivoXml::Cadastros);
    // The blank first column is the skipped number. The accented text comes back unchanged:
    // upper-casing is for matching tags, and values are not touched by it.
    EXPECT_EQ(linhas("SELECT NUMERO, ANO, HISTORICO FROM ADP_CAD_HISTORICO"),
              std::vector<std::string>{"|2022|MINÚSCULAS"});
}

}  // namespace
}  // namespace audesp::teste
