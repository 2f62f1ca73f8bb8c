#include "monthly/EtapasMensais.h"

#include <stdexcept>

#include "monthly/TdmMensais.h"

namespace audesp {

namespace {

const TipoDocumento Tipos[] = {
    {"CADASTROS-CONTABEIS", "CADASTROS-CONTABEIS", "AUDESP_CADASTROSCONTABEIS",
     "<pacote>_<layout>_<MM>_<mês>_Cadastros-Contabeis_A.XML", "CADASTRO", nullptr},
    {"CONTA-CONTABIL", "CONTA-CONTABIL", "AUDESP_CONTASCONTABEIS", "<pacote>_<layout>_<MM>_<mês>_CONTA-CONTABIL_A.XML",
     "CONTABIL", nullptr},
    {"CONTA-CORRENTE", "CONTA-CORRENTE", "AUDESP_CONTASCORRENTES",
     "<pacote>_<layout>_<MM>_<mês>_CONTAS-CORRENTES_A.XML", "CORRENTE", nullptr},
    {"CONCILIAÇÃO BANCÁRIA", "CONCILIAÇÃO BANCÁRIA", "AUDESP_CONCILIACOESBANCARIASMENSAIS",
     "<pacote>_<layout>_<MM>_<mês>_CONCILIACAO-BANCARIA_A.XML", "CONCILIA", nullptr},
    {"INSTIT. PREVIDÊNCIA", "INSTIT. PREVIDÊNCIA", "", "", "FUNDOINV", nullptr},
};
static_assert(std::size(Tipos) == QuantidadeDocumentosMensais);

}  // namespace

std::span<const TipoDocumento> TiposMensais() { return Tipos; }

const TipoDocumento& TipoMensal(DocumentoMensal documento) { return Tipos[static_cast<std::size_t>(documento)]; }

void GeradorMensal::gera(const ContextoExecucao& contexto, PonteTela&)
{
    auto* dm = dynamic_cast<TdmMensais*>(contexto.modulo);
    if (!dm) throw std::logic_error("O gerador mensal precisa do módulo de dados mensal.");
    funcao_(*dm, contexto);
}

bool EtapasMensais::disponivel(DocumentoMensal documento) const
{
    if (documento != DocumentoMensal::Previdencia) return gerador(documento) != nullptr;
    for (const auto& e : previdencia)
        if (e) return true;
    return false;
}

bool EtapasMensais::disponivel(DocumentoPrevidencia documento) const { return etapa(documento) != nullptr; }

void EtapasMensais::usa(DocumentoMensal documento, const EtapasMensais& de)
{
    geradores[static_cast<std::size_t>(documento)] = de.geradores[static_cast<std::size_t>(documento)];
    if (documento == DocumentoMensal::Cadastros) reenvioCadastros = de.reenvioCadastros;
    if (documento == DocumentoMensal::Previdencia) previdencia = de.previdencia;
}

}  // namespace audesp
