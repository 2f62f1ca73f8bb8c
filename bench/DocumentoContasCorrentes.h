#pragma once

// A large current-account document written by the program (the financial-availability kind, every
// item with its entity, source, application code, account and movement), for the XML benchmarks.

#include <filesystem>
#include <string>
#include <string_view>

#include "xml/InicioDocumento.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

namespace audesp::bench {

// `itens` items, of which `invalidos` (spread evenly) have an entity that is no integer. With a schema
// name the root names that schema in xsi:schemaLocation, as the monthly run writes it.
inline void EscreveContasCorrentes(const std::filesystem::path& arquivo, int itens, int invalidos = 0,
                                   std::string_view nomeSchema = {})
{
    using namespace audesp::AUDESP_CONTASCORRENTES_2021_A;
    TXMLDocument documento;
    XmlRef<TXMLCCDetalheMovimentoMensal_t> raiz;
    if (nomeSchema.empty()) {
        raiz = documento.GetDocBinding<TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
        unidade.DeclaraNamespaces(*raiz);
    } else {
        raiz = IniciaDocumento<TXMLCCDetalheMovimentoMensal_t>(documento, esquema, nomeSchema);
    }
    auto descritor = raiz->GetDescritor();
    descritor->SetAnoExercicio("2024");
    descritor->SetEntidade(12345);
    descritor->SetDataCriacaoXML(Date(2024, 4, 10));
    descritor->SetMesExercicio(3);
    auto lista = raiz->GetContasCorrentes()->Add()->GetDisponibilidadeFinanceira();
    const int passo = invalidos == 0 ? 0 : itens / invalidos;
    for (int i = 0; i < itens; ++i) {
        auto item = lista->Add();
        if (passo != 0 && i % passo == 0)
            item->ChildNode("Entidade")->SetText("doze");  // not an integer
        else
            item->SetEntidade(12345);
        item->SetFonteRecursos(std::to_string(1 + i % 9));
        item->SetCodigoAplicacao("110.000");
        item->SetContaContabil(std::to_string(111110000 + i % 5000));
        auto movimento = item->GetMovimentoContabil();
        movimento->SetSaldoInicial(Decimal(i));
        movimento->SetNatInicial("D");
        movimento->SetMovimentoCredito(Decimal::fromScaled(i * 7, 2));
        movimento->SetMovimentoDebito("0.00");
        movimento->SetSaldoFinal(Decimal::fromScaled(static_cast<__int128>(i) * 93, 2));
        movimento->SetNatFinal("C");
    }
    // The program's maker on the banner; nothing recorded among the recent files.
    SalvaXmlAudesp(documento, arquivo, "", AutoriaXml{});
}

}  // namespace audesp::bench
