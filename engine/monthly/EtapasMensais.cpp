/*
 * Holds the fixed tables of the monthly kinds and of the pension documents, and answers which
 * kinds a set of generators can build. Both tables are indexed directly by enum value, so their
 * order must follow the enums.
 */
#include "monthly/EtapasMensais.h"

#include <algorithm>

#include "common/Texto.h"

namespace audesp {

namespace {

// The fifth text of a row is the kind stored in DESCRITOR. ExecucaoMensal compares with the
// literals "CONTABIL" and "CORRENTE", so a change here must be made there too. The pension row has
// no document or file pattern of its own.
const TipoDocumento Tipos[] = {
    {"CADASTROS-CONTABEIS", "CADASTROS-CONTABEIS", &documentos::CadastrosContabeis,
     "<pacote>_<layout>_<MM>_<mês>_Cadastros-Contabeis_A.XML", "CADASTRO", nullptr},
    {"CONTA-CONTABIL", "CONTA-CONTABIL", &documentos::ContasContabeis,
     "<pacote>_<layout>_<MM>_<mês>_CONTA-CONTABIL_A.XML", "CONTABIL", nullptr},
    {"CONTA-CORRENTE", "CONTA-CORRENTE", &documentos::ContasCorrentes,
     "<pacote>_<layout>_<MM>_<mês>_CONTAS-CORRENTES_A.XML", "CORRENTE", nullptr},
    {"CONCILIAÇÃO BANCÁRIA", "CONCILIAÇÃO BANCÁRIA", &documentos::ConciliacoesBancarias,
     "<pacote>_<layout>_<MM>_<mês>_CONCILIACAO-BANCARIA_A.XML", "CONCILIA", nullptr},
    {"INSTIT. PREVIDÊNCIA", "INSTIT. PREVIDÊNCIA", nullptr, "", "FUNDOINV", nullptr},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(Tipos) == QuantidadeDocumentosMensais);

// In the order of DocumentoPrevidencia.
const DocumentoTribunal* const DocumentosPrevidencia[] = {
    &documentos::CadastroFundosInvestimento, &documentos::FundosInvestimento,
    &documentos::ReceitasPrevidenciarias,    &documentos::RentabilidadeInvestimentos,
    &documentos::CadastroParcelamentosRPPS,  &documentos::ParcelamentosRPPS};
static_assert(std::size(DocumentosPrevidencia) == QuantidadeDocumentosPrevidencia);

}  // namespace

std::span<const TipoDocumento> TiposMensais() { return Tipos; }

const TipoDocumento& TipoMensal(DocumentoMensal documento) { return Tipos[static_cast<std::size_t>(documento)]; }

const DocumentoTribunal& DocumentoDaPrevidencia(DocumentoPrevidencia documento)
{
    return *DocumentosPrevidencia[static_cast<std::size_t>(documento)];
}

std::string MesComDoisDigitos(const ContextoExecucao& contexto)
{
    return PreencheZeros(2, std::to_string(contexto.mes));
}

Date FimDoMes(const ContextoExecucao& contexto)
{
    // Months 13 and 14 are cut to 12 before the date is built, as they have no calendar month.
    return UltimoDiaDoMes(std::min(contexto.mes, 12), contexto.exercicio);
}

bool EtapasMensais::disponivel(DocumentoMensal documento) const
{
    // The pension kind counts as available as soon as one of its six documents has a generator;
    // its slot in geradores is not consulted.
    if (documento != DocumentoMensal::Previdencia) return static_cast<bool>(gerador(documento));
    for (const auto& e : previdencia)
        if (e) return true;
    return false;
}

bool EtapasMensais::disponivel(DocumentoPrevidencia documento) const { return static_cast<bool>(etapa(documento)); }

void EtapasMensais::usa(DocumentoMensal documento, const EtapasMensais& de)
{
    // An empty slot in the source replaces a filled one here as well. The pension kind brings its
    // six generators along, and the previous-year load is left untouched.
    geradores[static_cast<std::size_t>(documento)] = de.geradores[static_cast<std::size_t>(documento)];
    if (documento == DocumentoMensal::Cadastros) reenvioCadastros = de.reenvioCadastros;
    if (documento == DocumentoMensal::Previdencia) previdencia = de.previdencia;
}

}  // namespace audesp
