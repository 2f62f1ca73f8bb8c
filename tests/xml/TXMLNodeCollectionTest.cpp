// Lists over the children of one owner: Add, Insert, Item and the inherited operations, on the
// current-account container (35 lists on one owner) and the conciliation item (four lists).

#include "support/LeituraXml.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace audesp {
namespace {

namespace cc = AUDESP_CONTASCORRENTES_2021_A;
namespace con = AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A;
using teste::LeituraXml;

// Each test gets a fresh document whose root holds one Conciliacao, and that one already holds
// SaldoBanco. Expected child sequences therefore include SaldoBanco even when a test adds nothing.
class Listas : public ::testing::Test {
protected:
    void SetUp() override
    {
        raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
        conciliacao = raiz->GetConciliacao()->Add();
        conciliacao->SetSaldoBanco("10.00");  // a child that is no item of the four lists
    }
    std::vector<std::string> filhosDaConciliacao() const
    {
        // The document is written out and parsed again on each call, so the names reflect the
        // state at that moment, and the check does not go through binding getters, which could
        // append elements.
        const LeituraXml leitura(documento.Texto());
        return LeituraXml::nomesDosFilhos(leitura.caminho("Conciliacao"));
    }

    // Declared ahead of the handles because members are destroyed in reverse order: the handles
    // are released before the document goes.
    TXMLDocument documento;
    con::IXMLConciliacoesBancarias_t raiz;
    con::IXMLConciliacao_t conciliacao;
};

TEST_F(Listas, AddAppendsItemsOfEveryListAfterWhatTheOwnerHeld)
{
    auto creditos = conciliacao->GetValoresCredContabNaoBanco();
    auto debitos = conciliacao->GetValoresDebBancoNaoContab();
    // The two lists are filled alternately to show that elements land in call order, not grouped
    // by list. c4 ends up as child 5 of the owner, after SaldoBanco, c1, c2, c3 and d1, yet it is
    // Item(3) of its own list.
    for (const char* historico : {"c1", "c2", "c3"}) creditos->Add()->SetHistorico(historico);
    debitos->Add()->SetHistorico("d1");
    creditos->Add()->SetHistorico("c4");

    EXPECT_EQ(filhosDaConciliacao(),
              (std::vector<std::string>{"SaldoBanco", "ValoresCredContabNaoBanco", "ValoresCredContabNaoBanco",
                                        "ValoresCredContabNaoBanco", "ValoresDebBancoNaoContab",
                                        "ValoresCredContabNaoBanco"}));
    // ASSERT stops the test here if the count is short, so Item(3) below is not asked of a smaller
    // list.
    ASSERT_EQ(creditos->Count(), 4);
    EXPECT_EQ(debitos->Count(), 1);
    EXPECT_EQ(creditos->Item(0)->GetHistorico(), "c1");
    EXPECT_EQ(creditos->Item(3)->GetHistorico(), "c4");
    EXPECT_EQ(debitos->Item(0)->GetHistorico(), "d1");
    EXPECT_EQ(conciliacao->GetValoresDebContabNaoBanco()->Count(), 0);
}

TEST_F(Listas, InsertCountsEveryChildNodeOfTheOwner)
{
    auto creditos = conciliacao->GetValoresCredContabNaoBanco();
    creditos->Add()->SetHistorico("a");
    creditos->Add()->SetHistorico("b");
    // The position is an index among the owner's children, whatever their name. Position 0
    // therefore puts the new element ahead of SaldoBanco, not merely ahead of a.
    creditos->Insert(0)->SetHistorico("antes de tudo");
    // Index 2 is where a stands at this point, so the new element goes in front of it and becomes
    // item 1 of the list.
    creditos->Insert(2)->SetHistorico("entre a e b");  // children: novo, SaldoBanco, a, b
    // A position past the end appends: the owner has five children here, so 99 acts like Add.
    creditos->Insert(99)->SetHistorico("no fim");

    EXPECT_EQ(filhosDaConciliacao(),
              (std::vector<std::string>{"ValoresCredContabNaoBanco", "SaldoBanco", "ValoresCredContabNaoBanco",
                                        "ValoresCredContabNaoBanco", "ValoresCredContabNaoBanco",
                                        "ValoresCredContabNaoBanco"}));
    // The element names are nearly all alike, so the order of the items is checked through the
    // text each one carries.
    std::vector<std::string> emOrdem;
    for (int i = 0; i < creditos->Count(); ++i) emOrdem.push_back(creditos->Item(i)->GetHistorico());
    EXPECT_EQ(emOrdem, (std::vector<std::string>{"antes de tudo", "entre a e b", "a", "b", "no fim"}));
    EXPECT_EQ(conciliacao->GetSaldoBanco(), "10.00") << "the cached child survives the insertions";
}

// The list is filled with itens elements before indice is asked for. PrintTo is found by
// argument-dependent lookup, so a failure shows the case name instead of raw bytes.
struct CasoIndice {
    const char* nome;
    int itens;
    int indice;
    friend void PrintTo(const CasoIndice& caso, std::ostream* saida) { *saida << caso.nome; }
};

class IndiceForaDosLimites : public Listas, public ::testing::WithParamInterface<CasoIndice> {};

TEST_P(IndiceForaDosLimites, FailsWithAListIndexError)
{
    auto lista = conciliacao->GetValoresCredBancoNaoContab();
    for (int i = 0; i < GetParam().itens; ++i) lista->Add();
    // Caught by hand because category and message are both examined; FAIL covers the path on which
    // Item returns normally.
    try {
        lista->Item(GetParam().indice);
        FAIL() << "no error";
    } catch (const ErroXml& erro) {
        EXPECT_EQ(erro.categoria(), ErroXml::Categoria::IndiceLista);
        EXPECT_NE(std::string(erro.what()).find(std::to_string(GetParam().indice)), std::string::npos);
    }
    // Delete has to refuse the same indices as Item, and the unchanged count shows that the
    // refusal removed nothing.
    EXPECT_THROW(lista->Delete(GetParam().indice), ErroXml);
    EXPECT_EQ(lista->Count(), GetParam().itens);
}

// With two items the valid indices are 0 and 1, so 2 is the first one past the end. The lambda
// turns nome into part of the test name, so it must be unique and made of characters valid in an
// identifier.
INSTANTIATE_TEST_SUITE_P(Indices, IndiceForaDosLimites,
                         ::testing::Values(CasoIndice{"ZeroEmListaVazia", 0, 0}, CasoIndice{"IgualAoTotal", 2, 2},
                                           CasoIndice{"Negativo", 2, -1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Listas, InsertAtANegativePositionFails)
{
    // Unlike a position past the end, a negative one is an error, raised before any element is
    // added.
    EXPECT_THROW(conciliacao->GetValoresCredBancoNaoContab()->Insert(-1), ErroXml);
    EXPECT_EQ(filhosDaConciliacao(), (std::vector<std::string>{"SaldoBanco"}));
}

TEST_F(Listas, ObtainingAListCreatesNoElement)
{
    // A list getter leaves the owner as it was, whereas the single-child getter GetDescritor
    // appends its element on first access, which is why Descritor appears below without a value.
    conciliacao->GetValoresDebContabNaoBanco();
    raiz->GetDescritor();
    raiz->SetDeclaracaoNegativa("Nenhum dado a declarar");
    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.raiz()),
              (std::vector<std::string>{"Conciliacao", "Descritor", "DeclaracaoNegativa"}));
    EXPECT_EQ(filhosDaConciliacao(), (std::vector<std::string>{"SaldoBanco"}));
}

TEST_F(Listas, ChildrenAddedByNameAreItemsOfTheirList)
{
    auto lista = conciliacao->GetValoresDebContabNaoBanco();
    // Counted while still empty on purpose: the same list object must then notice a child that was
    // added through its owner.
    EXPECT_EQ(lista->Count(), 0);
    auto viaNo = conciliacao->AddChild("ValoresDebContabNaoBanco");
    EXPECT_EQ(viaNo->Tipo().nome, "TXMLEventoAjuste_t");
    EXPECT_EQ(lista->Count(), 1);
    lista->Add()->SetHistorico("segundo");
    ASSERT_EQ(lista->Count(), 2);
    // Compares identity, not content: both routes must lead to the same node object.
    EXPECT_EQ(lista->Item(0), viaNo.get()->As<con::TXMLEventoAjuste_t>());
    EXPECT_EQ(lista->Item(1)->GetHistorico(), "segundo");
}

TEST_F(Listas, DeleteRemoveAndClearTakeOnlyItemsAndKeepHandlesUsable)
{
    auto lista = conciliacao->GetValoresCredContabNaoBanco();
    auto primeiro = lista->Add();
    auto segundo = lista->Add();
    auto terceiro = lista->Add();
    primeiro->SetValor("1.00");
    // Remove returns the index the item had, or -1 when the node is not in the list, be it already
    // removed or, like the root, never an item.
    EXPECT_EQ(lista->Remove(segundo), 1);
    EXPECT_EQ(lista->Remove(segundo), -1);
    EXPECT_EQ(lista->Remove(IXMLNode(raiz)), -1);
    // With segundo gone the list is primeiro, terceiro, so this takes primeiro and terceiro moves
    // to index 0.
    lista->Delete(0);
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Item(0), terceiro);
    EXPECT_EQ(primeiro->GetValor(), "1.00") << "a removed element stays readable through its handle";
    lista->Clear();
    EXPECT_EQ(lista->Count(), 0);
    EXPECT_EQ(filhosDaConciliacao(), (std::vector<std::string>{"SaldoBanco"}));
}

TEST(ListaDoContainer, ItemsOfAllTypesShareTheContainerInTheOrderAdded)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    auto contas = raiz->GetContasCorrentes()->Add();
    auto tipo1 = contas->GetDisponibilidadeFinanceira();
    auto tipo2 = contas->GetDomicilioBancario();
    // The offset of 100 keeps the two types apart: an index that counted siblings of the other
    // type would return a value from the wrong range or position.
    for (int i = 0; i < 3; ++i) {
        tipo1->Add()->SetEntidade(i);
        tipo2->Add()->SetEntidade(100 + i);
    }
    ASSERT_EQ(tipo1->Count(), 3);
    ASSERT_EQ(tipo2->Count(), 3);
    EXPECT_EQ(tipo1->Item(2)->GetEntidade(), 2);
    EXPECT_EQ(tipo2->Item(0)->GetEntidade(), 100);
    EXPECT_EQ(raiz->GetContasCorrentes()->Count(), 1);

    const LeituraXml leitura(documento.Texto());
    EXPECT_EQ(LeituraXml::nomesDosFilhos(leitura.caminho("ContasCorrentes")),
              (std::vector<std::string>{"DisponibilidadeFinanceira", "DomicilioBancario", "DisponibilidadeFinanceira",
                                        "DomicilioBancario", "DisponibilidadeFinanceira", "DomicilioBancario"}));
}

TEST(ListaDoContainer, ManyItemsStayIndexedInDocumentOrder)
{
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    auto contas = raiz->GetContasCorrentes()->Add();
    auto lista = contas->GetIdentificadorReceitas();
    for (int i = 0; i < 20000; ++i) {
        auto item = lista->Add();
        item->SetEntidade(i);
        // True for i = 0, 5000, 10000 and 15000, hence the count of 4 below. These elements sit
        // between the items and must not shift their indices.
        if (i % 5000 == 0) contas->GetOrgaoConcessor()->Add();  // another list of the same owner
    }
    // Inserting in front after the list has grown moves each earlier item up by one, so
    // Item(12345) now holds 12344.
    lista->Insert(0)->SetEntidade(-1);
    ASSERT_EQ(lista->Count(), 20001);
    EXPECT_EQ(lista->Item(0)->GetEntidade(), -1);
    EXPECT_EQ(lista->Item(12345)->GetEntidade(), 12344);
    EXPECT_EQ(lista->Item(20000)->GetEntidade(), 19999);
    EXPECT_EQ(contas->GetOrgaoConcessor()->Count(), 4);
    raiz->GetDescritor()->SetEntidade(9);
    EXPECT_EQ(raiz->GetDescritor()->GetEntidade(), 9);
}

}  // namespace
}  // namespace audesp
