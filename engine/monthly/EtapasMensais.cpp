#include "monthly/EtapasMensais.h"

#include "loader/CargaXmlAnoAnterior.h"

#include "monthly/contacontabil/GeracaoContasContabeis.h"
#include "monthly/conciliacao/ConciliacaoBancaria.h"
#include "monthly/cadastros/CadastrosContabeis.h"
#include "monthly/contascorrentes/ContasCorrentes.h"

namespace audesp {

bool EtapasMensais::disponivel(DocumentoMensal documento) const
{
    switch (documento) {
    case DocumentoMensal::Cadastros: return cadastros != nullptr;
    case DocumentoMensal::ContaContabil: return contasContabeis != nullptr;
    case DocumentoMensal::ContaCorrente: return contasCorrentes != nullptr;
    case DocumentoMensal::Conciliacao: return conciliacao != nullptr;
    case DocumentoMensal::Previdencia:
        for (const auto& e : previdencia)
            if (e) return true;
        return false;
    }
    return false;
}

bool EtapasMensais::disponivel(DocumentoPrevidencia documento) const { return etapa(documento) != nullptr; }

EtapaPrevidencia* EtapasMensais::etapa(DocumentoPrevidencia documento) const
{
    return previdencia[static_cast<std::size_t>(documento)].get();
}

EtapasMensais EtapasDoPrograma()
{
    // Each monthly document adds its step here when it lands.
    EtapasMensais etapas;
    etapas.contasContabeis = std::make_shared<GeracaoContasContabeis>();
    etapas.conciliacao = std::make_shared<ConciliacaoBancaria>();
    etapas.cadastros = std::make_shared<CadastrosContabeis>();
    etapas.contasCorrentes = std::make_shared<contascorrentes::ContasCorrentes>();
    etapas.cargaAnoAnterior = std::make_shared<carga::CargaXmlAnoAnterior>();
    return etapas;
}

} // namespace audesp
