#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "LicitacaoTeste.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// The bid of LicitacaoTeste, sent, with what comes of it:
// - a contract instrument (AJUSTE_AUDESP 3001, court number 2023000001) with two contracts:
//   "0001/2023" (a product and a service, guarantee, penal clauses, a manager, one publication, a
//   commitment of source group 95 and its signers) and "0002/2023" (a service only, nothing
//   optional, a commitment of the budget line's group 110);
// - a commitment-note instrument (3002, court number 2023000002) with one note (3103, item 1, two
//   signers of the contracting body and one of the contractor);
// - a contract instrument of an unsent bid (3003).
// Every record is marked for sending.
class AjusteTeste : public LicitacaoTeste {
protected:
    void preencheBanco() override;

    std::filesystem::path arquivo(const std::string& nome) const { return saida() / nome; }
    // The written file's text (its bytes are ISO-8859-1).
    std::string texto(const std::string& nome) const;
    // One run of the kinds-table row `linha` through the frame, with the context of the window; true
    // when the run logged anything.
    bool geraLinha(int linha);
};

// The text of the child element `nome` of `no`, "<ausente>" when there is none.
inline std::string textoDe(const xmlNode* no, const std::string& nome)
{
    const xmlNode* f = LeituraXml::filho(no, nome);
    return f == nullptr ? "<ausente>" : LeituraXml::texto(f);
}

}  // namespace audesp::teste
