#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "monthly/contascorrentes/DescritorContaCorrente.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"

namespace audesp::contascorrentes {

// What the appropriation types (7, DotacaoOrcamentaria, and 8, AlteracaoDotacaoOrcamentaria) share:
// one sheet per combination of the client's VINC_AUDESP and the diary conversion
// (ContextoContaCorrente::ConversaoDiario), and a fixed list of accounts that, without VINC_AUDESP, are detailed
// without application code, named in the consistency lines without it and matched with the month stored before without
// it. A stored application code "000000" gives no CodigoAplicacao element.
class TipoDotacao : public GanchosContaCorrente {
public:
    const DescritorContaCorrente& folha(bool vinculo, bool conversao) const
    {
        return folhas_[vinculo][conversao].descritor;
    }

    const DescritorContaCorrente* variante(const ContextoContaCorrente& ctx, const TdmMensais& dm) const override;
    // CLASSIFICACAO from the economic category; the type's other hooked columns by converteDaDotacao.
    void converteCampo(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override;
    const DescritorContaCorrente* conferencia(ConstrutorContaCorrente& b,
                                              const RegistroContaCorrente& registro) const override;
    bool omiteElemento(ConstrutorContaCorrente& b, std::string_view caminho,
                       const LeituraSequencial& linha) const override;

protected:
    TipoDotacao(std::span<const std::string_view> contasSemVinculo, std::string prefixoErro)
        : contasSemVinculo_(contasSemVinculo), prefixoErro_(std::move(prefixoErro))
    {
    }

    // Writes the four sheets and the listed accounts' one; the derived type calls it once its own
    // members are ready.
    void montaFolhas();
    // A sheet of the run; `mensagens` gives it the consistency lines and the key of the month stored
    // before.
    virtual void monta(FolhaMontada& folha, bool vinculo, bool conversao) = 0;
    // The three consistency lines and the key of the month stored before, full or for a listed
    // account without VINC_AUDESP.
    virtual void mensagens(FolhaMontada& folha, bool listada) = 0;
    virtual void converteDaDotacao(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                                   RegistroContaCorrente& registro) const = 0;

    std::span<const std::string_view> contasSemVinculo_;
    std::string prefixoErro_;  // of the conversion lines

private:
    FolhaMontada folhas_[2][2];
    FolhaMontada listada_;
};

}  // namespace audesp::contascorrentes
