// The streamed road of the document writer: a document whose items go to its file while they are
// produced comes out byte for byte as the tree road writes it, whatever the size of the pieces; the
// memory it holds stays flat as the items grow; a cancelled or failed document leaves the previous
// file as it was.

#include "common/ErroArquivo.h"
#include "support/LimiteDeTamanho.h"
#include "support/PastaSomenteLeitura.h"
#include "support/PastaTemporaria.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/tribunal/AUDESP_CADASTROSCONTABEIS_2014_A.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"
#include "xml/tribunal/UContasContabeis.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace audesp {
namespace {

namespace cc = AUDESP_CONTASCORRENTES_2021_A;
namespace cb = UContasContabeis;
namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;
namespace con = AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A;

std::string NsDoTribunal(const char* caminho) { return std::string("http://www.tce.sp.gov.br/audesp/xml/") + caminho; }

// Called once the element that receives the items exists, before the first item: the streamed road
// starts there; the tree road does nothing.
using AntesDosItens = std::function<void(XmlRef<TXMLNode> dono)>;

// The current accounts: items of three kinds (one kept in the final closing month), commas, accents,
// a control character now and then, and a second, empty container after the streamed one.
void ContasCorrentes(TXMLDocument& documento, int itens, const AntesDosItens& antes)
{
    auto raiz = documento.GetDocBinding<cc::TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
    raiz->DeclareNamespace("", NsDoTribunal("dadoscontabeis"));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    raiz->SetAttributeNS("xsi:schemaLocation", "http://www.w3.org/2001/XMLSchema-instance",
                         NsDoTribunal("dadoscontabeis") + " ../dadoscontabeis/AUDESP_CONTASCORRENTES_2024_A.XSD");
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    descritor->SetTipoDocumento("BALANCETE-ISOLADO-CONTA-CORRENTE");
    descritor->SetMesExercicio(14);
    auto contas = raiz->GetContasCorrentes()->Add();
    antes(contas);
    for (int i = 0; i < itens; ++i) {
        switch (i % 3) {
        case 0: {
            auto item = contas->GetDisponibilidadeFinanceira()->Add();
            item->SetEntidade(i);
            item->GetMovimentoContabil()->SetSaldoFinal(Decimal::parse(std::to_string(i) + ".125"));
            item->GetMovimentoContabil()->SetNatFinal("D");
            break;
        }
        case 1: {
            auto item = contas->GetEmissaoEmpenho()->Add();
            item->GetCredor()->GetCNPJ()->SetNumero(i % 10 == 1 ? "1234\x01"
                                                                  "5678"
                                                                : "12345678000190");
            item->GetNumeroEmpenho()->SetNumero("7,5 ação nº " + std::to_string(i));
            break;
        }
        default:
            contas->GetContrapartidaVariacoesPatrimoniais()->Add()->SetContrapartidaVP(std::to_string(i));
        }
    }
    raiz->GetContasCorrentes()->Add();
}

// The trial balance: the items straight under the root.
void Balancete(TXMLDocument& documento, int itens, const AntesDosItens& antes)
{
    auto raiz = documento.GetDocBinding<cb::TXMLBalanceteContabilGeral_t>("BalanceteContabilGeral");
    raiz->DeclareNamespace("", NsDoTribunal("dadoscontabeis"));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    raiz->GetDescritor()->SetMesExercicio(13);
    antes(raiz);
    auto lista = raiz->GetMovimentoMensal();
    for (int i = 0; i < itens; ++i) {
        auto movimento = lista->Add();
        movimento->GetCodigoContabil()->SetContaContabil(std::to_string(111110100 + i));
        movimento->GetCodigoContabil()->SetEntidadeCtb(i % 4);
        movimento->GetMovimentoContabil()->SetSaldoInicial(Decimal(i));
        movimento->GetMovimentoContabil()->SetNatFinal(i % 2 == 0 ? "C" : "D");
    }
}

// The conciliations: items with lists of their own, typographic characters of Windows-1252 and a
// blank before the closing quote of the namespace.
void Conciliacoes(TXMLDocument& documento, int itens, const AntesDosItens& antes)
{
    auto raiz = documento.GetDocBinding<con::TXMLConciliacoesBancarias_t>("ConciliacoesBancarias");
    raiz->DeclareNamespace("", NsDoTribunal("conciliacoes "));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    raiz->GetDescritor()->SetTipoDocumento("Conciliações Bancárias Mensais");
    antes(raiz);
    for (int i = 0; i < itens; ++i) {
        auto conciliacao = raiz->GetConciliacao()->Add();
        conciliacao->SetAttribute("Codigo", std::to_string(i) + ",5");
        conciliacao->GetDomicilioBancario()->SetBanco("001");
        for (int j = 0; j < i % 3; ++j) {
            auto pendente = conciliacao->GetValoresDebBancoNaoContab()->Add();
            pendente->SetHistorico("Tarifa “DOC” – " + std::to_string(j));
            pendente->SetValor(Decimal(j));
        }
    }
    raiz->SetDeclaracaoNegativa("N");
}

// The registers, written once as a monthly document and once as a bid document (ISO-8859-1, the
// typographic quotes inside an attribute value, the prefix completions).
void Cadastros(TXMLDocument& documento, int itens, const AntesDosItens& antes)
{
    auto raiz = documento.GetDocBinding<cad::TXMLCadastrosContabeis_t>("CadastrosContabeis");
    raiz->DeclareNamespace("", NsDoTribunal("cadastroscontabeis"));
    raiz->DeclareNamespace("gen", NsDoTribunal("generico"));
    auto lista = raiz->GetListaCadastros();
    antes(lista);
    for (int i = 0; i < itens; ++i) {
        auto credor = lista->GetCredorFornecedorDevedor()->Add();
        credor->SetAttribute("Obs", "o “" + std::to_string(i) + "” …");
        credor->SetNome("José “Zé” da Silva " + std::to_string(i));
        credor->GetIdentificacao()->GetCPF()->SetNumero("12345678909");
    }
}

using Familia = void (*)(TXMLDocument&, int, const AntesDosItens&);

struct Caso {
    const char* nome;
    Familia monta;
    const char* tipo;
    std::size_t limite;  // bytes gathered before a piece goes to the file
    friend void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }
};

constexpr std::size_t kNuncaAntesDoFim = std::numeric_limits<std::size_t>::max();

const Caso Casos[] = {
    {"ContasCorrentesACadaItem", ContasCorrentes, "_14", 0},
    {"ContasCorrentesEmPedacos", ContasCorrentes, "_14", 700},
    {"ContasCorrentesDoMes", ContasCorrentes, "", 2000},
    {"ContasCorrentesSoNoFim", ContasCorrentes, "_14", kNuncaAntesDoFim},
    {"BalanceteACadaItem", Balancete, "_13", 0},
    {"BalanceteEmPedacos", Balancete, "_13", 900},
    {"ConciliacoesACadaItem", Conciliacoes, "", 0},
    {"ConciliacoesEmPedacos", Conciliacoes, "", 500},
    {"CadastrosACadaItem", Cadastros, "", 0},
    {"CadastrosComoLicitacao", Cadastros, " LIC_REG_NAO ", 0},
    {"CadastrosComoLicitacaoEmPedacos", Cadastros, "LIC_REG_SIM", 600},
};

const Fabricante FabricanteDeTeste{"VANTOREL Teste", "www.exemplo.com.br", "", "Família Teste"};

class EscritaContinua : public testing::Test {
protected:
    const AutoriaXml autoria{FabricanteDeTeste};

    // The hidden temporary files of a save in progress.
    std::vector<std::filesystem::path> temporarios() const
    {
        std::vector<std::filesystem::path> achados;
        for (const auto& entrada : std::filesystem::directory_iterator(pasta.caminho()))
            if (entrada.path().filename().string().starts_with(".")) achados.push_back(entrada.path());
        return achados;
    }

    PastaTemporaria pasta;
};

class PorFamilia : public EscritaContinua, public ::testing::WithParamInterface<Caso> {};

TEST_P(PorFamilia, TheStreamedRoadWritesTheTreeRoadsBytesAndNotes)
{
    const Caso& caso = GetParam();
    for (const int itens : {0, 1, 2, 40}) {
        SCOPED_TRACE(itens);
        const auto naArvore = pasta / "ARVORE.XML";
        const auto aoProduzir = pasta / "CONTINUO.XML";
        TXMLDocument arvore;
        arvore.SetEncoding("ISO-8859-1");
        caso.monta(arvore, itens, [](XmlRef<TXMLNode>) {});
        const auto avisosDaArvore = SalvaXmlAudesp(arvore, naArvore, caso.tipo, autoria);

        TXMLDocument continuo;
        continuo.SetEncoding("ISO-8859-1");
        caso.monta(continuo, itens, [&](XmlRef<TXMLNode> dono) {
            SalvaXmlAudespAoProduzir(continuo, dono, aoProduzir, caso.tipo, autoria, caso.limite);
        });
        EXPECT_EQ(SalvaXmlAudesp(continuo, aoProduzir, caso.tipo, autoria), avisosDaArvore);
        EXPECT_EQ(PastaTemporaria::le(aoProduzir), PastaTemporaria::le(naArvore));
        EXPECT_TRUE(temporarios().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Familias, PorFamilia, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EscritaContinua, TheFileGrowsWhileTheItemsAreProducedAndOnlyReplacesTheTargetAtTheEnd)
{
    const auto arquivo = pasta / "BALANCETE.XML";
    PastaTemporaria::grava(arquivo, "documento anterior");
    TXMLDocument documento;
    std::uintmax_t escritoDuranteOsItens = 0;
    Balancete(documento, 0,
              [&](XmlRef<TXMLNode> dono) { SalvaXmlAudespAoProduzir(documento, dono, arquivo, "", autoria, 0); });
    auto lista = documento.DocumentElement()->As<cb::TXMLBalanceteContabilGeral_t>()->GetMovimentoMensal();
    for (int i = 0; i < 5000; ++i) lista->Add()->GetCodigoContabil()->SetContaContabil(std::to_string(i));
    ASSERT_EQ(temporarios().size(), 1u);
    escritoDuranteOsItens = std::filesystem::file_size(temporarios().front());
    EXPECT_GT(escritoDuranteOsItens, 0u);  // the file's buffer holds 256 KB: most of 5000 items is past it
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");

    SalvaXmlAudesp(documento, arquivo, "", autoria);
    EXPECT_GT(std::filesystem::file_size(arquivo), escritoDuranteOsItens);
    EXPECT_TRUE(temporarios().empty());
}

TEST_F(EscritaContinua, ADocumentGivenUpHalfWayLeavesThePreviousFileAndNoTemporary)
{
    const auto arquivo = pasta / "CONTAS.XML";
    PastaTemporaria::grava(arquivo, "documento anterior");
    {
        TXMLDocument documento;
        ContasCorrentes(documento, 3000, [&](XmlRef<TXMLNode> dono) {
            SalvaXmlAudespAoProduzir(documento, dono, arquivo, "_14", autoria, 0);
        });
        EXPECT_EQ(temporarios().size(), 1u);
    }
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

// A file that cannot be written fails where the tree road fails, when the document is saved, not
// inside the builder that happened to add an item.
TEST_F(EscritaContinua, AFileThatCannotBeWrittenIsReportedWhenTheDocumentIsSaved)
{
    const auto arquivo = pasta / "SOMENTE_LEITURA.XML";
    PastaTemporaria::grava(arquivo, "documento anterior");
    std::filesystem::permissions(arquivo, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    TXMLDocument documento;
    EXPECT_NO_THROW(Balancete(documento, 500, [&](XmlRef<TXMLNode> dono) {
        SalvaXmlAudespAoProduzir(documento, dono, arquivo, "", autoria, 0);
    }));
    EXPECT_THROW(SalvaXmlAudesp(documento, arquivo, "", autoria), ErroArquivo);
    std::filesystem::permissions(arquivo, std::filesystem::perms::owner_all);
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");
    EXPECT_TRUE(temporarios().empty());
}

// On the streamed road too, a read-only output folder is told in Portuguese when the document is
// saved (the temporary file could not be made at the first piece).
TEST_F(EscritaContinua, AReadOnlyFolderWasToldInTheSystemsEnglish)
{
    const auto arquivo = pasta / "BALANCETE.XML";
    PastaTemporaria::grava(arquivo, "documento anterior");
    TXMLDocument documento;
    {
        const teste::PastaSomenteLeitura somenteLeitura(pasta.caminho());
        Balancete(documento, 500,
                  [&](XmlRef<TXMLNode> dono) { SalvaXmlAudespAoProduzir(documento, dono, arquivo, "", autoria, 0); });
        try {
            SalvaXmlAudesp(documento, arquivo, "", autoria);
            FAIL() << "no exception";
        } catch (const ErroArquivo& e) {
            EXPECT_EQ(std::string(e.what()), "Não foi possível gravar o arquivo " + arquivo.string() +
                                                 ": O sistema não tem permissão para gravar ou ler o arquivo ou a "
                                                 "pasta!");
        }
    }
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");
    EXPECT_TRUE(temporarios().empty());
}

TEST_F(EscritaContinua, AWritingThatFailsHalfWayLeavesThePreviousFileAndNoTemporaryOnceReported)
{
    const auto arquivo = pasta / "BALANCETE.XML";
    PastaTemporaria::grava(arquivo, "documento anterior");
    TXMLDocument documento;
    {
        teste::LimiteDeTamanho limite(600 * 1024);  // past the first pieces, short of the whole
        Balancete(documento, 20000,
                  [&](XmlRef<TXMLNode> dono) { SalvaXmlAudespAoProduzir(documento, dono, arquivo, "", autoria, 0); });
        EXPECT_THROW(SalvaXmlAudesp(documento, arquivo, "", autoria), ErroArquivo);
    }
    EXPECT_EQ(PastaTemporaria::le(arquivo), "documento anterior");
    EXPECT_EQ(pasta.quantidadeDeEntradas(), 1u);
}

TEST_F(EscritaContinua, AStreamedDocumentRefusesAnotherFileAnotherTagAndTheWholeText)
{
    const auto arquivo = pasta / "CONTAS.XML";
    TXMLDocument documento;
    ContasCorrentes(documento, 10, [&](XmlRef<TXMLNode> dono) {
        SalvaXmlAudespAoProduzir(documento, dono, arquivo, "_14", autoria, 0);
    });
    EXPECT_THROW(documento.Texto(), std::logic_error);
    EXPECT_THROW(SalvaXmlAudesp(documento, pasta / "OUTRO.XML", "_14", autoria), std::logic_error);
    EXPECT_THROW(SalvaXmlAudesp(documento, arquivo, "_13", autoria), std::logic_error);
    EXPECT_THROW(SalvaXmlAudespAoProduzir(documento, documento.DocumentElement(), arquivo, "_14", autoria),
                 std::logic_error);
    EXPECT_NO_THROW(SalvaXmlAudesp(documento, arquivo, "_14", autoria));
}

TEST_F(EscritaContinua, TheItemsOwnerMustBeInTheDocumentsTree)
{
    TXMLDocument documento;
    TXMLDocument outro;
    auto alheio = outro.GetDocBinding<TXMLNode>("Raiz");
    documento.GetDocBinding<TXMLNode>("Raiz");
    EXPECT_THROW(SalvaXmlAudespAoProduzir(documento, alheio, pasta / "A.XML", "", autoria), std::invalid_argument);
    EXPECT_THROW(SalvaXmlAudespAoProduzir(documento, {}, pasta / "A.XML", "", autoria), std::invalid_argument);
}

// Without indentation the document is one line: nothing can go before the end, and the bytes still match.
TEST_F(EscritaContinua, ADocumentThatCannotBeCutIntoLinesIsWrittenWholeAtTheEnd)
{
    TXMLDocument arvore(TXMLDocument::Opcoes{.indentacao = false});
    Balancete(arvore, 30, [](XmlRef<TXMLNode>) {});
    SalvaXmlAudesp(arvore, pasta / "ARVORE.XML", "", autoria);
    TXMLDocument continuo(TXMLDocument::Opcoes{.indentacao = false});
    Balancete(continuo, 30, [&](XmlRef<TXMLNode> dono) {
        SalvaXmlAudespAoProduzir(continuo, dono, pasta / "CONTINUO.XML", "", autoria, 0);
    });
    EXPECT_TRUE(temporarios().empty());
    SalvaXmlAudesp(continuo, pasta / "CONTINUO.XML", "", autoria);
    EXPECT_EQ(PastaTemporaria::le(pasta / "CONTINUO.XML"), PastaTemporaria::le(pasta / "ARVORE.XML"));
}

// ---- memory -------------------------------------------------------------------------------------------

// The most memory the process held above its level at the start while a trial balance of `itens`
// items was built and saved, sampled every 50 items (the allocator's own count: deterministic for
// one road and one number of items).
std::size_t EmUso()
{
    // The heap's chunks and the large blocks mapped apart: which of the two holds a buffer depends
    // on what the process freed before, so only their sum compares one run with another.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t PicoDeMemoria(const std::filesystem::path& arquivo, int itens, bool aoProduzir)
{
    const AutoriaXml autoria{FabricanteDeTeste};
    malloc_trim(0);
    const std::size_t inicio = EmUso();
    std::size_t pico = 0;
    const auto amostra = [&] {
        const std::size_t agora = EmUso();
        pico = std::max(pico, agora - std::min(inicio, agora));
    };
    {
        TXMLDocument documento;
        int produzidos = 0;
        auto raiz = documento.GetDocBinding<cb::TXMLBalanceteContabilGeral_t>("BalanceteContabilGeral");
        raiz->DeclareNamespace("", NsDoTribunal("dadoscontabeis"));
        if (aoProduzir) SalvaXmlAudespAoProduzir(documento, raiz, arquivo, "", autoria);
        auto lista = raiz->GetMovimentoMensal();
        for (; produzidos < itens; ++produzidos) {
            auto movimento = lista->Add();
            movimento->GetCodigoContabil()->SetContaContabil(std::to_string(111110100 + produzidos));
            movimento->GetMovimentoContabil()->SetSaldoInicial(Decimal(produzidos));
            movimento->GetMovimentoContabil()->SetNatFinal("D");
            if (produzidos % 50 == 0) amostra();
        }
        amostra();
        SalvaXmlAudesp(documento, arquivo, "", autoria);
        amostra();
    }
    return pico;
}

TEST_F(EscritaContinua, PeakMemoryStaysFlatAsTheItemsGrowTenfold)
{
    const auto arquivo = pasta / "BALANCETE.XML";
    const std::size_t continuo5mil = PicoDeMemoria(arquivo, 5000, true);
    const std::size_t continuo50mil = PicoDeMemoria(arquivo, 50000, true);
    const std::size_t arvore50mil = PicoDeMemoria(arquivo, 50000, false);
    RecordProperty("continuo5mil", std::to_string(continuo5mil));
    RecordProperty("continuo50mil", std::to_string(continuo50mil));
    RecordProperty("arvore50mil", std::to_string(arvore50mil));
    // An allocator that does not keep glibc's counts (a sanitizer's) has nothing to show.
    if (arvore50mil == 0) GTEST_SKIP() << "o alocador não informa a memória em uso";
    EXPECT_LT(continuo50mil, continuo5mil + continuo5mil / 4 + 64 * 1024);
    EXPECT_GT(arvore50mil, 5 * continuo50mil);  // the measure does see a tree that grows
}

}  // namespace
}  // namespace audesp
