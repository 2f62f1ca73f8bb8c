#pragma once

#include <string>
#include <string_view>

#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

// How a type of the commitment family groups and lays out its diary rows.
enum class ArranjoEmpenho {
    PorNumero,            // UG, NDOC, ANO_DOC, DATA_XML, ORGAO, UO, UE, BALCO; ordered by NDOC (types 10, 11)
    PorAno,               // UG, ORGAO, UO, UE, NDOC, ANO_DOC, DATA_XML, BALCO; by year, then number (14 to 17)
    AdiantamentoPeriodo,  // the commitment, the creditor, the date and the application period (type 19)
    Adiantamento,         // the commitment, the creditor and the date (types 20, 21)
};

// What a type keyed by the budget entity and the commitment has of its own: reinforcements and
// annulments (types 10, 11), due dates and the payables registered, paid and cancelled (14 to 17),
// and the advances granted, used and returned, which add the creditor (19 to 21). Everything else
// of those types is the family's (DescritorEmpenho).
//
// Message templates are those of DescritorContaCorrente, where {D} stands for `identificacao`, the
// type's naming of a stored row.
struct FichaEmpenho {
    int tipo = 0;
    ArranjoEmpenho arranjo = ArranjoEmpenho::PorAno;
    bool credorNoDetalhamento = false;  // the zero-balance line names the creditor (types 19 and 21)
    std::string_view prefixo;           // of the conversion lines ("(10)REFORÇOEMPENHO - ERRO: ")
    std::string_view prefixoUnidades;   // of the UO and UE lines, when it differs
    std::string_view prefixoAnoEData;   // of the ANO_DOC and DATA_XML lines, when it differs
    std::string_view rotuloData;        // "Data de Emissão", of the line on an empty DATA_XML
    std::string_view colunaData;        // the date's column and element
    std::string_view elementoData;
    std::string_view identificacao;
    std::string_view naturezaInvertida;
    std::string_view diferenca;
    std::string_view naoEncontrado;
    std::string_view gravacao;
    PerguntaCancelar pergunta = PerguntaCancelar::EntreAsConsultas;
    bool erroSoDaGravacao = false;
    bool comparaSoSaldoInicialNaoZero = false;
    std::string_view solucaoNaturezaInvertida;      // the same line in every month
    const GanchosContaCorrente* ganchos = nullptr;  // the family's creditor hook is the default of 19 to 21
};

// The descriptor of one type of the family, with the texts it composes. Build it once (a function's
// static) and hand out descritor(); it cannot be copied, since the descriptor points into its texts.
class DescritorEmpenho {
public:
    explicit DescritorEmpenho(const FichaEmpenho& ficha);

    const DescritorContaCorrente& descritor() const { return folha_.descritor; }

private:
    FolhaMontada folha_;
};

}  // namespace audesp::contascorrentes
