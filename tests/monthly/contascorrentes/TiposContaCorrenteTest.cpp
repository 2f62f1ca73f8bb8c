/*
 * Holds the table of account types to the places that must agree with it: the lookup by number,
 * the file writer's renaming, the lists of the XML document, the columns of the database and the
 * descriptors. The tests walk TiposContaCorrente() entry by entry and share no state, so they may
 * run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Texto.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"
#include "support/BancoDeTeste.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/TXMLDocument.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

namespace audesp::teste {
namespace {

using contascorrentes::TipoContaCorrente;
using contascorrentes::TiposContaCorrente;

TEST(TiposContaCorrenteTest, NumerosDeUmATrintaESeisSemOTrezeNaOrdemDasPartes)
{
    std::vector<int> numeros;
    // Starting at 1 also refuses a first part below 1. Equal neighbours pass, since several types
    // may share a part; only a step back fails.
    int parteAnterior = 1;
    for (const TipoContaCorrente& t : TiposContaCorrente()) {
        numeros.push_back(t.numero);
        EXPECT_GE(t.parte, parteAnterior) << t.numero;
        parteAnterior = t.parte;
        const std::string marca = "(" + std::to_string(t.numero) + ")";
        EXPECT_TRUE(t.legenda.starts_with(marca)) << t.legenda;
        EXPECT_TRUE(t.marcaErro.starts_with(marca)) << t.marcaErro;
        EXPECT_EQ(t.colunaChave, "PK_" + std::string(t.tabela));
        EXPECT_TRUE(t.construtor.starts_with("CC")) << t.construtor;
        // Addresses are compared, not contents: the lookup has to hand out the entry of the table
        // itself, and a copy would fail.
        EXPECT_EQ(contascorrentes::TipoContaCorrentePorNumero(t.numero), &t);
    }
    std::vector<int> esperados;
    for (int n = 1; n <= 36; ++n)
        if (n != 13) esperados.push_back(n);
    EXPECT_EQ(numeros, esperados);
    EXPECT_EQ(contascorrentes::TipoContaCorrentePorNumero(13), nullptr);
}

// The file writer keeps its own list of the names that take "_14": each type of the table must be
// renamed there exactly when the table says so.
TEST(TiposContaCorrenteTest, OsNomesComSufixo14DoGravadorSaoOsDaTabela)
{
    for (const TipoContaCorrente& t : TiposContaCorrente()) {
        const std::string item(t.item);
        const auto linhas = PreparaXmlAudesp({"<" + item + ">1</" + item + ">"}, "_14", FabricantePadrao(), "1");
        const std::string texto = linhas.back();
        // Two booleans are compared, so the test fails both ways: a name that takes the suffix
        // against the table, and one that lacks it although the table asks for it.
        EXPECT_EQ(texto.find("<" + item + "_14>") != std::string::npos, t.sufixo14) << item << ": " << texto;
    }
}

TEST(TiposContaCorrenteTest, CadaTipoAcrescentaSeuItemNaSuaListaDoDocumento)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<AUDESP_CONTASCORRENTES_2021_A::TXMLCCDetalheMovimentoMensal_t>(
        "DetalheMovimentoMensal");
    // One entry serves all the types; each novoItem must find its own list below it.
    auto lista = raiz->GetContasCorrentes()->Add();
    for (const TipoContaCorrente& t : TiposContaCorrente()) {
        IXMLNode item = t.novoItem(lista);
        EXPECT_EQ(item->NodeName(), t.item);
        EXPECT_TRUE(item->Tipo().nome.ends_with(std::string(t.item) + "_t")) << item->Tipo().nome;
    }
}

// The builders of the later types and the entity loader find every table with its columns.
TEST(TiposContaCorrenteTest, CadaTipoTemSuaTabelaComAsColunasComunsEAsDeDetalheNaOrdem)
{
    BancoDeTesteAvulso banco;
    for (const TipoContaCorrente& t : TiposContaCorrente()) {
        // FIRST 0 brings no rows but still describes the columns, so empty tables serve, and the
        // asterisk keeps the order of the table.
        const auto colunas = banco.conexao().query("SELECT FIRST 0 * FROM " + std::string(t.tabela)).columns;
        std::vector<std::string> nomes;
        for (const auto& c : colunas) nomes.push_back(c.name);
        std::vector<std::string> esperadas{std::string(t.colunaChave), "CODIGO", "ENTIDADE_KOVA",
                                           "ENTIDADE_AUDESP",          "MES",    "EXERC"};
        for (const std::string& d : t.detalhes()) esperadas.push_back(d);
        for (const char* c : {"CONTACONTABIL", "CONTA_ANTERIOR", "SALDOINICIAL", "NATINICIAL", "MOVIMENTOCREDITO",
                              "MOVIMENTODEBITO", "SALDOFINAL", "NATFINAL", "DB"})
            esperadas.emplace_back(c);
        // Whole vectors are compared: a missing, extra or displaced column fails, not just a wrong
        // name.
        EXPECT_EQ(nomes, esperadas) << t.tabela;
    }
}

TEST(TiposContaCorrenteTest, OsDescritoresSaoDosSeusTipos)
{
    for (const TipoContaCorrente& t : TiposContaCorrente()) {
        const auto* d = contascorrentes::DescritorDoTipo(t.numero);
        // A type may have no descriptor and is then passed over. The two checks after the loop
        // keep it from passing with no descriptor at all.
        if (d) {
            EXPECT_EQ(d->tipo, t.numero);
        }
    }
    EXPECT_NE(contascorrentes::DescritorDoTipo(1), nullptr);
    EXPECT_NE(contascorrentes::DescritorDoTipo(32), nullptr);
}

}  // namespace
}  // namespace audesp::teste
