/*
 * Opens a bid's lots for the section templates and turns absent or over-long values into a
 * placeholder plus a memo line, so that writing the document goes on; the lots stay open for the
 * caller, whose loop closes them.
 */
#include "procurement/SecoesObjeto.h"

namespace audesp {

std::string AbreLotes(PreenchimentoLicitacao& r, int numlic)
{
    std::string tipoLic = TipoDeJulgamento(r, numlic);
    db::TClientDataSet& lotes = r.aux1();
    r.abre(lotes, TAUDESP_LicSQL::sql_loteItemFicha(tipoLic, numlic));
    if (lotes.isEmpty()) r.log("Licitação: Pelo menos um lote / item deve ser informado para o Processo Licitatório: ");
    return tipoLic;
}

std::int32_t ObjetoDaLicitacao(PreenchimentoLicitacao& r)
{
    if (auto objeto = InteiroDosDigitos(TextoDoCampo(r.principal().field("ObjetoLicitacao"))))
        return static_cast<std::int32_t>(*objeto);
    r.log("Licitação: O \"Objeto da licitação\"" + NaoPodeSerVazio);
    return 0;
}

std::string TextoOuZero(PreenchimentoLicitacao& r, const db::Field& campo, const std::string& rotulo,
                        std::size_t limite, const std::string& complemento)
{
    // Blanks count for neither test, yet the text is returned untrimmed: with a limit of 20, 20
    // letters between two spaces pass and come back as 22 characters.
    const std::string texto = TextoDoCampo(campo);
    const std::string aparado = Trim(texto);
    if (aparado.empty()) {
        r.logSemProcesso(rotulo + " não pode ser vazio para " + complemento + r.processo());
        return "0";
    }
    if (limite > 0 && ContaCaracteres(aparado) > limite) {
        r.logSemProcesso(rotulo + " não pode conter mais que " + std::to_string(limite) + " caracteres para " +
                         complemento + r.processo());
        return "0";
    }
    return texto;
}

}  // namespace audesp
