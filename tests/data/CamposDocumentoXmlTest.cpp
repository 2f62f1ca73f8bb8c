/*
 * Writes small XML documents to a temporary folder, has CamposDocumentoXml turn each one into rows
 * of a db::Dataset, and compares the rows, the dataset's state and the exceptions with what is
 * expected. Each test gets its path from the fixture's arquivo, and most read the dataset back as
 * plain text through linhas, so a whole result is compared in one assertion. A reading that ends
 * in an error or is stopped by the caller has to leave the dataset closed, and a closed dataset
 * can be handed over again for another document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CamposDocumentoXml.h"
#include "support/PastaTemporaria.h"
#include "xml/ErroXml.h"

namespace audesp::teste {
namespace {

const char* const ContasCorrentes = R"(<?xml version="1.0" encoding="UTF-8"?>
<DetalheMovimentoMensal xmlns="http://www.tce.sp.gov.br/audesp/xml/contascorrentes" xmlns:gen="http://www.tce.sp.gov.br/audesp/xml/generico">
  <Descritor><gen:AnoExercicio>2022</gen:AnoExercicio><gen:Entidade>6294</gen:Entidade></Descritor>
  <ContasCorrentes>
    <DotacaoOrcamentaria>
      <EntidadeOrcamentaria><gen:Orgao>1</gen:Orgao><gen:UO>2</gen:UO><gen:UE>3</gen:UE></EntidadeOrcamentaria>
      <Funcao>04</Funcao>
      <FonteRecursos>01</FonteRecursos>
      <ContaContabil>522110101</ContaContabil>
      <MovimentoContabil><SaldoInicial>100.00</SaldoInicial><NatInicial>C</NatInicial><SaldoFinal>1234.56</SaldoFinal><NatFinal>C</NatFinal></MovimentoContabil>
    </DotacaoOrcamentaria>
    <EmissaoEmpenho>
      <Credor><gen:CNPJ Tipo="1"><gen:Numero>46523015000135</gen:Numero></gen:CNPJ></Credor>
      <TipoEmpenho></TipoEmpenho>
      <ContaContabil>622130100</ContaContabil>
      <MovimentoContabil><SaldoFinal>0.00</SaldoFinal></MovimentoContabil>
    </EmissaoEmpenho>
    <DotacaoOrcamentaria>
      <Funcao>12</Funcao>
      <ContaContabil>522110101</ContaContabil>
    </DotacaoOrcamentaria>
  </ContasCorrentes>
</DetalheMovimentoMensal>)";

// One dataset row as text. Equality is defaulted, so a row matches only when all five members do,
// and googletest finds PrintTo by argument lookup and prints readable rows when a comparison
// fails.
struct Linha {
    std::string tag, campos, conta, saldo;
    int corrente;
    friend bool operator==(const Linha&, const Linha&) = default;
    friend void PrintTo(const Linha& l, std::ostream* s)
    {
        *s << l.corrente << " " << l.tag << " [" << l.campos << "] " << l.conta << " " << l.saldo;
    }
};

// Walks the whole dataset from the first row and leaves the cursor at the end, so a check on the
// current position has to come before this call. A null balance becomes the text NULL, which keeps
// it apart from a real zero, shown as 0.00.
std::vector<Linha> linhas(db::Dataset& qrb)
{
    std::vector<Linha> r;
    for (qrb.first(); !qrb.eof(); qrb.next())
        r.push_back({qrb.field("TAG").asText(), qrb.field("CAMPOS").asText(), qrb.field("CONTA").asText(),
                     qrb.field("SALDOATUAL").isNull() ? "NULL" : qrb.field("SALDOATUAL").asDecimal().toString(2),
                     qrb.field("CORRENTE").asInteger()});
    return r;
}

class CamposDocumentoXmlTest : public testing::Test {
protected:
    PastaTemporaria pasta;
    // Without a second argument the document goes to doc.xml, so two calls in one test use the
    // same path. Give a name of its own to a document that must still be there after the next
    // call.
    std::filesystem::path arquivo(const std::string& texto, const std::string& nome = "doc.xml")
    {
        PastaTemporaria::grava(pasta / nome, texto);
        return pasta / nome;
    }
};

TEST_F(CamposDocumentoXmlTest, CadaRegistroDoDocumentoViraUmaLinhaComConteESaldo)
{
    db::Dataset qrb("Qrb");
    EXPECT_TRUE(CamposDocumentoXml(arquivo(ContasCorrentes), qrb));
    // The cursor has to be on the first row when the reading returns; linhas would move it, hence
    // the check here.
    EXPECT_EQ(qrb.recNo(), 1);
    EXPECT_EQ(
        linhas(qrb),
        (std::vector<Linha>{
            {"DotacaoOrcamentaria",
             "Orgao: 1; UO: 2; UE: 3; Funcao: 04; FonteRecursos: 01; SaldoInicial: 100.00; NatInicial: C; NatFinal: C",
             "522110101", "1234.56", 1},
            {"EmissaoEmpenho", "Tipo: 1; Numero: 46523015000135", "622130100", "0.00", 2},
            {"DotacaoOrcamentaria", "Funcao: 12", "522110101", "NULL", 3}}));

    // Rows 1 and 3 share a tag, so CAMPOS decides between them: "Funcao: 12" sorts before "Orgao:
    // 1", which puts 3 ahead of 1. EmissaoEmpenho comes last by its tag, giving 3, 1, 2.
    qrb.setIndexFieldNames("TAG;CAMPOS;CORRENTE");
    std::vector<int> ordem;
    for (qrb.first(); !qrb.eof(); qrb.next()) ordem.push_back(qrb.field("CORRENTE").asInteger());
    EXPECT_EQ(ordem, (std::vector<int>{3, 1, 2})) << "the viewer's index on the dataset";
    qrb.setIndexFieldNames("CONTA");
    // Of the balances 1234.56, 0.00 and null, only the first passes both conditions.
    qrb.setFilterText("SALDOATUAL <>0 AND SALDOATUAL<>NULL");
    qrb.setFiltered(true);
    EXPECT_EQ(qrb.recordCount(), 1) << "the account-balance report's filter";
}

TEST_F(CamposDocumentoXmlTest, RegistrosNaRaizLidosDeNovoSubstituemOsAnteriores)
{
    // Here the records sit directly below the root, with no container. Descritor is again left
    // out, and DeclaracaoNegativa, which has text but no children, becomes a row whose only field
    // carries its own tag.
    const auto balancete = arquivo(R"(<BalanceteContabilGeral>
      <Descritor><AnoExercicio>2022</AnoExercicio></Descritor>
      <MovimentoMensal><CodigoContabil><ContaContabil>111110100</ContaContabil><EntidadeCtb>1</EntidadeCtb></CodigoContabil>
        <MovimentoContabil><SaldoFinal>-10.50</SaldoFinal><NatFinal>D</NatFinal></MovimentoContabil></MovimentoMensal>
      <DeclaracaoNegativa>N</DeclaracaoNegativa>
    </BalanceteContabilGeral>)",
                                   "balancete.xml");
    db::Dataset qrb("Qrb");
    CamposDocumentoXml(arquivo(ContasCorrentes), qrb);
    // The same dataset is closed and filled again; the expected rows hold nothing of the first
    // document and CORRENTE counts from 1 again.
    qrb.close();
    CamposDocumentoXml(balancete, qrb);
    EXPECT_EQ(linhas(qrb),
              (std::vector<Linha>{{"MovimentoMensal", "EntidadeCtb: 1; NatFinal: D", "111110100", "-10.50", 1},
                                  {"DeclaracaoNegativa", "DeclaracaoNegativa: N", "", "NULL", 2}}));
    qrb.close();
    EXPECT_THROW(CamposDocumentoXml(arquivo("<?xml version=\"1.0\"?>\n<!-- nada -->\n", "vazio.xml"), qrb),
                 std::invalid_argument);
}

// A document read as a stream: one that breaks after its first records leaves no rows, and a caller
// that stops it gets the dataset closed.
TEST_F(CamposDocumentoXmlTest, DocumentoQuebradoOuInterrompidoNaoDeixaLinhas)
{
    std::string quebrado = ContasCorrentes;
    quebrado.replace(quebrado.rfind("</ContasCorrentes>"), 18, "</Outro>");
    db::Dataset qrb("Qrb");
    try {
        CamposDocumentoXml(arquivo(quebrado), qrb);
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::DocumentoInvalido);
        EXPECT_NE(std::string(erro.what()).find("não é um documento XML válido: linha 22: "), std::string::npos)
            << erro.what();
    }
    EXPECT_FALSE(qrb.active());
    int perguntas = 0;
    // The callback answers true to the first question and false to the second, so the reading
    // stops after two of the three records and returns false instead of throwing.
    EXPECT_FALSE(CamposDocumentoXml(arquivo(ContasCorrentes), qrb, [&] { return ++perguntas < 2; }));
    EXPECT_EQ(perguntas, 2) << "asked after each record";
    EXPECT_FALSE(qrb.active());
}

// Regression: a value holding references to an entity was read with the entity's text copied at each
// reference (a 100 KB entity referred to 1,000 times in one value made 100 MB). A reference is the
// record's text as written, in an element and in an attribute.
TEST_F(CamposDocumentoXmlTest, ReferenciaAEntidadeFicaComoEscrita)
{
    std::string referencias;
    for (int i = 0; i < 1000; ++i) referencias += "&e;";
    // The references to e and f must stay as written, while the predefined &amp; in the attribute
    // is still read as a plain ampersand.
    const auto comEntidades =
        arquivo("<?xml version=\"1.0\"?>\n<!DOCTYPE Raiz [<!ENTITY e \"" + std::string(100000, 'x') +
                "\"><!ENTITY f \"valor\">]>\n<Raiz>\n"
                "  <Registro Tipo=\"&f; &amp; mais\"><Nome>&f;</Nome><Muitas>" +
                referencias + "</Muitas></Registro>\n</Raiz>\n");
    db::Dataset qrb("Qrb");
    ASSERT_TRUE(CamposDocumentoXml(comEntidades, qrb));
    // Of the two semicolons after "Nome: &f" the first ends the reference and the second separates
    // the fields.
    EXPECT_EQ(linhas(qrb),
              (std::vector<Linha>{{"Registro", "Tipo: &f; & mais; Nome: &f;; Muitas: " + referencias, "", "NULL", 1}}));
}

// Regression: a small document that breaks (the reader's first piece holds it whole) was said to
// have no root element; it is not well-formed at the line of its fault. One without an element still
// has no root.
TEST_F(CamposDocumentoXmlTest, DocumentoPequenoQuebradoNaoTinhaRaiz)
{
    db::Dataset qrb("Qrb");
    try {
        // Raiz is closed while Registro is still open, on the third line of the text, and the
        // message has to name that line.
        CamposDocumentoXml(arquivo("<?xml version=\"1.0\"?>\n<Raiz>\n  <Registro></Raiz>\n"), qrb);
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_NE(std::string(erro.what()).find("não é um documento XML válido: linha 3: "), std::string::npos)
            << erro.what();
    }
    // An empty file, a lone declaration and loose text have no element at all, and each must give
    // std::invalid_argument rather than a message about a line.
    for (const char* semElemento : {"", "<?xml version=\"1.0\"?>\n", "texto solto"})
        EXPECT_THROW(CamposDocumentoXml(arquivo(semElemento), qrb), std::invalid_argument) << semElemento;
}

}  // namespace
}  // namespace audesp::teste
