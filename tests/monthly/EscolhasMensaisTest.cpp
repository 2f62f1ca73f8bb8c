/*
 * Checks which documents and pension boxes the window's choices leave enabled, marked or visible
 * after a sequence of user events. Each case is a row of a table: its steps are replayed in order
 * on a fresh object, and the final state is compared with the row. Small factories turn an event
 * into a step that returns the warning it raised, if there was one. Since the rules depend on
 * order, the same package and month can end in different states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "monthly/EscolhasMensais.h"

namespace audesp::teste {
namespace {

using D = DocumentoMensal;
using Cinco = std::array<bool, QuantidadeDocumentosMensais>;
using Passo = std::function<std::optional<std::string>(EscolhasMensais&)>;

// Choosing a package or a month yields no message, so a case that ends with one of these steps can
// only expect an empty one.
Passo pacote(int p)
{
    return [p](EscolhasMensais& e) {
        e.escolhePacote(p);
        return std::optional<std::string>();
    };
}
// Months 13 and 14 stand for the partial and the final closing, which have rules of their own.
Passo mes(int m)
{
    return [m](EscolhasMensais& e) {
        e.escolheMes(m);
        return std::optional<std::string>();
    };
}
Passo marca(D d, bool sim = true)
{
    return [d, sim](EscolhasMensais& e) { return e.mudaItem(d, sim); };
}
Passo caixa(DocumentoPrevidencia d)
{
    return [d](EscolhasMensais& e) { return e.mudaCaixa(d, true); };
}

// The window's choices after a sequence of the user's events.
struct CasoEscolhas {
    const char* nome;
    int exercicio;
    std::vector<Passo> passos;
    // Positions follow the enum's values: registrations, ledger accounts (ContaContabil), current
    // accounts, conciliation, pension.
    Cinco habilitados;
    Cinco marcados;
    bool par = false;
    bool previdenciaVisivel = false;
    const char* ultimaMensagem = "";  // the start of the last step's message; "" for none
    // A document not available here may still be enabled, but marking it does not hold, as the
    // last case shows for the pension item.
    Cinco disponiveis = {true, true, true, true, true};
    // Without a value, every pension box must end unmarked.
    std::optional<DocumentoPrevidencia> caixaMarcada = std::nullopt;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const CasoEscolhas& caso, std::ostream* os) { *os << caso.nome; }

class EscolhasMensaisTest : public ::testing::TestWithParam<CasoEscolhas> {};

TEST_P(EscolhasMensaisTest, RegrasDeHabilitacaoDaJanela)
{
    const CasoEscolhas& caso = GetParam();
    EscolhasMensais e(caso.disponiveis, caso.exercicio);
    std::optional<std::string> mensagem;
    // Each step overwrites the message, so only the last step's warning is compared; one raised
    // earlier in the sequence goes unnoticed.
    for (const Passo& passo : caso.passos) mensagem = passo(e);

    Cinco habilitados{}, marcados{};
    for (int d = 0; d < QuantidadeDocumentosMensais; ++d) {
        habilitados[static_cast<std::size_t>(d)] = e.habilitado(static_cast<D>(d));
        marcados[static_cast<std::size_t>(d)] = e.marcado(static_cast<D>(d));
    }
    EXPECT_EQ(habilitados, caso.habilitados);
    EXPECT_EQ(marcados, caso.marcados);
    EXPECT_EQ(e.Marcado(), caso.par);
    EXPECT_EQ(e.mostraPrevidencia(), caso.previdenciaVisivel);
    // The conciliation button has no field of its own in the table: it must be visible exactly
    // when that document is expected to be marked.
    EXPECT_EQ(e.mostraConciliacao(), caso.marcados[static_cast<std::size_t>(D::Conciliacao)]);
    // The two cases are kept apart because any text begins with an empty one, so a prefix test
    // alone would accept an unexpected warning. When a warning is expected but missing, value_or
    // gives an empty text and the prefix test fails.
    if (*caso.ultimaMensagem == '\0')
        EXPECT_FALSE(mensagem) << *mensagem;
    else
        EXPECT_EQ(mensagem.value_or("").rfind(caso.ultimaMensagem, 0), 0u) << mensagem.value_or("(nenhuma)");
    for (int p = 0; p < QuantidadeDocumentosPrevidencia; ++p) {
        const auto documento = static_cast<DocumentoPrevidencia>(p);
        // An empty optional equals no document, so the same comparison covers cases with one
        // marked box and cases with none.
        EXPECT_EQ(e.marcada(documento), caso.caixaMarcada == documento) << p;
    }
}

const bool T = true, F = false;

// Order matters in these rows. With package 1 chosen after month 5 the registrations end disabled,
// while with month 5 chosen after package 1 they end enabled; conciliation and pension stay off
// both ways. In month 14 the ledger and current accounts act as a pair: marking or unmarking one
// does the same to the other. The Rentabilidade box holds in month 6, is refused with a warning in
// month 5, and is cleared when the month moves from 6 to 7.
const CasoEscolhas Casos[] = {
    {"IsoladoEmMaioHabilitaTodos", 2022, {mes(5), pacote(0)}, {T, T, T, T, T}, {F, F, F, F, F}},
    {"ConjuntoDesligaEDesmarcaCadastrosConciliacaoEPrevidencia",
     2022,
     {mes(5), pacote(0), marca(D::Cadastros), marca(D::Conciliacao), pacote(1)},
     {F, T, T, F, F},
     {F, F, F, F, F}},
    {"ConjuntoEmMaioMantemConciliacaoDesligadaAoEscolherOMes",
     2022,
     {pacote(1), mes(5)},
     {T, T, T, F, F},
     {F, F, F, F, F}},
    {"IsoladoSemMesDesligaConciliacaoEPrevidencia", 2022, {pacote(0)}, {T, T, T, F, F}, {F, F, F, F, F}},
    {"EncerramentoParcialDesligaCadastros", 2022, {pacote(0), mes(13)}, {F, T, T, F, F}, {F, F, F, F, F}},
    {"EncerramentoFinalMarcaContabilECorrenteJuntas",
     2022,
     {pacote(0), mes(14), marca(D::ContaCorrente)},
     {F, T, T, F, F},
     {F, T, T, F, F},
     true},
    {"EncerramentoFinalDesmarcarUmDesmarcaOsDois",
     2022,
     {pacote(0), mes(14), marca(D::ContaCorrente), marca(D::ContaContabil, false)},
     {F, T, T, F, F},
     {F, F, F, F, F}},
    {"ForaDoEncerramentoFinalOsDoisSaoIndependentes",
     2022,
     {pacote(0), mes(5), marca(D::ContaCorrente)},
     {T, T, T, T, T},
     {F, F, T, F, F}},
    {"EscolherOMes14DesmarcaCadastrosEOPar",
     2022,
     {pacote(0), mes(5), marca(D::Cadastros), marca(D::ContaContabil), mes(14)},
     {F, T, T, F, F},
     {F, F, F, F, F}},
    {"Exercicio2023SoOfereceCadastrosEPrevidenciaTambemNoEncerramento",
     2023,
     {pacote(0), mes(13)},
     {T, F, F, F, T},
     {F, F, F, F, F}},
    {"Exercicio2023EscolherOPacoteDesligaContabilCorrenteEConciliacao",
     2023,
     {mes(5), pacote(0)},
     {T, F, F, F, T},
     {F, F, F, F, F}},
    {"SemPacoteDesmarcaEPedeOPacote",
     2022,
     {mes(5), marca(D::Cadastros)},
     {T, T, T, T, T},
     {F, F, F, F, F},
     false,
     false,
     "Informe primeiramente o Tipo de Pacote a ser gerado!!!"},
    {"ConciliacaoMarcadaMostraOBotao",
     2022,
     {pacote(0), mes(5), marca(D::Conciliacao)},
     {T, T, T, T, T},
     {F, F, F, T, F}},
    {"PrevidenciaMostraAsCaixas",
     2022,
     {pacote(0), mes(6), marca(D::Previdencia)},
     {T, T, T, T, T},
     {F, F, F, F, T},
     false,
     true},
    {"CaixaDaRentabilidadeNoTrimestreFicaMarcada",
     2022,
     {pacote(0), mes(6), marca(D::Previdencia), caixa(DocumentoPrevidencia::Rentabilidade)},
     {T, T, T, T, T},
     {F, F, F, F, T},
     false,
     true,
     "",
     {T, T, T, T, T},
     DocumentoPrevidencia::Rentabilidade},
    {"OutroItemMarcadoDesmarcaAsCaixas",
     2022,
     {pacote(0), mes(6), marca(D::Previdencia), caixa(DocumentoPrevidencia::Rentabilidade), marca(D::ContaContabil)},
     {T, T, T, T, T},
     {F, T, F, F, T},
     false,
     true},
    {"RentabilidadeForaDoTrimestreAvisaEDesmarca",
     2022,
     {pacote(0), mes(5), marca(D::Previdencia), caixa(DocumentoPrevidencia::Rentabilidade)},
     {T, T, T, T, T},
     {F, F, F, F, T},
     false,
     true,
     "Arquivo deve ser gerado trimestralmente!!!"},
    {"ParcelamentoForaDoQuadrimestreAvisaEDesmarca",
     2022,
     {pacote(0), mes(5), marca(D::Previdencia), caixa(DocumentoPrevidencia::CadParcRPPS)},
     {T, T, T, T, T},
     {F, F, F, F, T},
     false,
     true,
     "Arquivo deve ser gerado quadrimestralmente!!!"},
    {"MesForaDoTrimestreDesmarcaARentabilidade",
     2022,
     {pacote(0), mes(6), marca(D::Previdencia), caixa(DocumentoPrevidencia::Rentabilidade), mes(7)},
     {T, T, T, T, T},
     {F, F, F, F, T},
     false,
     true},
    {"TipoSemGeradorNuncaFicaMarcado",
     2022,
     {pacote(0), mes(5), marca(D::Previdencia), marca(D::ContaContabil)},
     {T, T, T, T, T},
     {F, T, F, F, F},
     false,
     false,
     "",
     {T, T, T, T, F}},
};

// The case name becomes part of the test's name, so a new row needs a unique name without spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, EscolhasMensaisTest, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace audesp::teste
