/*
 * Holds the table of the pension documents and the frame that each is written through. A document
 * is looked up by its enum value, and its entry gives the file name, labels and writer tag. The
 * frame deletes the earlier file either at the start or when lido is called, depending on where
 * the rows are read.
 */
#include "monthly/previdencia/QuadroPrevidencia.h"

#include <exception>
#include <utility>

namespace audesp::previdencia {

namespace {

// In the order of DocumentoPrevidencia.
const DeclaracaoPrevidencia Declaracoes[] = {
    {&documentos::CadastroFundosInvestimento, "Cadastro de Fundos de Investimento", "FUNDO_INVESTIMENTO_CADASTRO_",
     "Cadastro de Fundo de Investimento"},
    {&documentos::FundosInvestimento, "Fundos de Investimento", "FUNDO_INVESTIMENTO_MOVIMENTO_",
     "Movimento de Fundo de Investimento"},
    {&documentos::ReceitasPrevidenciarias, "Demonstrativo de Receitas Previdenciárias", "DEMONSTRATIVO_DRPA_",
     "Receita Previdênciaria (DRPA)"},
    {&documentos::RentabilidadeInvestimentos, "Demonstrativo da Rentabilidade e Evolução dos Investimentos",
     "DEMONSTRATIVO_DREI_", "Rentabilidade de Investimentos (DREI)"},
    {&documentos::CadastroParcelamentosRPPS, "Cadastro de Parcelamentos com RPPS", "CADASTRO_PARCELAMENTO_RPPS_",
     "Cadastro de Parcelamentos com RPPS", false},
    {&documentos::ParcelamentosRPPS, "Parcelamentos com RPPS", "MOV_PARCELAMENTO_RPPS_", "Parcelamentos com RPPS"},
};
// Catches a missing or extra entry, but not two entries swapped: the order must still be kept by
// hand, as Declaracao indexes by the enum value.
static_assert(std::size(Declaracoes) == QuantidadeDocumentosPrevidencia);

}  // namespace

const DeclaracaoPrevidencia& Declaracao(DocumentoPrevidencia documento)
{
    return Declaracoes[static_cast<std::size_t>(documento)];
}

std::string NomeDoArquivo(const DeclaracaoPrevidencia& declaracao, const ContextoExecucao& contexto)
{
    // For the agreement movements of month 4 of 2021 and entity 7 this gives
    // "MOV_PARCELAMENTO_RPPS_2021_04_ENT_7.XML".
    return std::string(declaracao.prefixoArquivo) + contexto.ano() + "_" + MesComDoisDigitos(contexto) + "_ENT_" +
           std::to_string(contexto.entidade) + ".XML";
}

void LinhaDoDescritor(DocumentoPrevidencia documento, PonteTela& ponte)
{
    ponte.alteraLabel(std::string(Declaracao(documento).rotulo));
    ponte.insere("Descritor");
}

void RecusaDocumento(DocumentoPrevidencia documento, PonteTela& ponte, const std::vector<std::string>& linhas)
{
    ponte.naoGerado(std::string(Declaracao(documento).rotulo), DocumentoPulado{linhas.empty() ? "" : linhas.front()});
    // Starts at the second line because the first was already handed over as the reason; an empty
    // list gives an empty reason and no further lines.
    for (std::size_t i = 1; i < linhas.size(); ++i) ponte.adicionaLinhaMemo(linhas[i]);
}

bool LeAntesDoDocumento(DocumentoPrevidencia documento, PonteTela& ponte, const std::function<void()>& leitura)
{
    try {
        leitura();
        return true;
    } catch (const std::exception& e) {
        // The document has not started yet, so its label and row are added here to give the error
        // line something to stand under.
        LinhaDoDescritor(documento, ponte);
        RelataErro(ponte, MensagemDoErro(e));
        return false;
    }
}

// declaracao_ must stay declared before documento_ in the class, since the file name is computed
// from it during initialisation.
ArquivoPrevidencia::ArquivoPrevidencia(DocumentoPrevidencia documento, const ContextoExecucao& contexto,
                                       PonteTela& ponte, AutoriaXml autoria, Leitura leitura)
    : declaracao_(Declaracao(documento)), leitura_(leitura),
      documento_(contexto, ponte, NomeDoArquivo(declaracao_, contexto), std::move(autoria))
{
    documento_.avisoDeGravacao(std::string(AvisoDoColetor));
}

void ArquivoPrevidencia::gera(const std::function<void()>& etapas)
{
    documento_.gera([&] {
        // Done inside the guarded steps, so an exception from the deletion is handled like one
        // from the steps.
        if (leitura_ == Leitura::AntesDoDocumento) documento_.apagaAnterior();
        ponte().alteraLabel(std::string(declaracao_.rotulo));
        etapas();
    });
}

// Has no effect for a document read before its start, whose old file gera has already deleted.
void ArquivoPrevidencia::lido()
{
    if (leitura_ == Leitura::NasEtapas) documento_.apagaAnterior();
}

bool ArquivoPrevidencia::cancelado()
{
    // Events come first so that a cancel click still waiting in the queue is seen by the test
    // below.
    ponte().processaEventos();
    return ponte().cancela();
}

void ArquivoPrevidencia::salva() { documento_.salva(std::string(declaracao_.documento->tagEscritor)); }

}  // namespace audesp::previdencia
