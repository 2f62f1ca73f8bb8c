#pragma once

#include <string_view>

#include "monthly/ContextoContaCorrente.h"
#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

// What sets one revenue type apart from the other: type 5 (ReceitaArrecadar) details the revenue to
// collect by revenue code and funding source; type 6 (PrevisaoReceitaOrcamentaria) adds the month of
// the forecast. Each detail also carries the application code when the client's switch says so.
struct TextosReceita {
    int tipo;
    bool ContextoContaCorrente::*vinculo;  // the client's switch of application codes
    bool mesDaPrevisao;                    // CONDIA_TCE.MES as the detail MESPREV and the element Mes
    std::string_view prefixoErro;          // of the conversion lines
    std::string_view prefixo;              // of the consistency lines
    std::string_view tag;                  // the tag lines of the checks
    std::string_view receitaNomeada;       // how the inverted-nature and not-found lines name the revenue
    std::string_view codigoInvalido;       // the line of a revenue code the court does not take
    std::string_view mensagemGravacao;
};

// A revenue type: its two sheets, with and without application codes, and the hooks they share.
class TipoReceita : public GanchosContaCorrente {
public:
    explicit TipoReceita(const TextosReceita& textos);

    const DescritorContaCorrente& folha(bool vinculo) const
    {
        return vinculo ? comVinculo_.descritor : semVinculo_.descritor;
    }

    const DescritorContaCorrente* variante(const ContextoContaCorrente& ctx, const TdmMensais&) const override;
    void converteCampo(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override;
    bool omiteElemento(ConstrutorContaCorrente& b, std::string_view caminho,
                       const LeituraSequencial& linha) const override;

private:
    void monta(FolhaMontada& folha, bool vinculo);

    TextosReceita textos_;
    FolhaMontada semVinculo_;
    FolhaMontada comVinculo_;
};

}  // namespace audesp::contascorrentes
