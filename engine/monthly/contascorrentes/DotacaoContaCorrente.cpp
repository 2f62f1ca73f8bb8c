/*
 * Prepares five sheets in advance and afterwards just picks among them: one for each pair of
 * client link and diary conversion, and one for the accounts on the fixed list. The pointers
 * handed out lead into this object's own members, so montaFolhas must have run before they are
 * used, and the object must outlive its users. The derived type fills in the sheets and converts
 * the columns other than CLASSIFICACAO.
 */
#include "monthly/contascorrentes/DotacaoContaCorrente.h"

#include "common/Texto.h"
#include "monthly/ContextoContaCorrente.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"

namespace audesp::contascorrentes {

void TipoDotacao::montaFolhas()
{
    for (const bool vinculo : {false, true})
        for (const bool conversao : {false, true}) {
            FolhaMontada& f = folhas_[vinculo][conversao];
            monta(f, vinculo, conversao);
            mensagens(f, false);
            f.descritor.ganchos = this;
        }
    // This sheet never goes through monta and gets no hooks: its descriptor holds just what
    // mensagens writes.
    mensagens(listada_, true);
}

const DescritorContaCorrente* TipoDotacao::variante(const ContextoContaCorrente& ctx, const TdmMensais&) const
{
    return &folha(ctx.VincAudesp, ctx.ConversaoDiario);
}

void TipoDotacao::converteCampo(ConstrutorContaCorrente& b, const Conversao& c, const LeituraSequencial& movimento,
                                RegistroContaCorrente& registro) const
{
    if (c.destino == "CLASSIFICACAO")
        DefineClassificacaoDaDespesa(b, prefixoErro_, movimento, registro);
    else
        converteDaDotacao(b, c, movimento, registro);
}

const DescritorContaCorrente* TipoDotacao::conferencia(ConstrutorContaCorrente& b,
                                                       const RegistroContaCorrente& registro) const
{
    if (b.contexto().VincAudesp || !ContaListada(registro.contaContabil, contasSemVinculo_)) return nullptr;
    return &listada_.descritor;
}

bool TipoDotacao::omiteElemento(ConstrutorContaCorrente&, std::string_view caminho,
                                const LeituraSequencial& linha) const
{
    // Blanks around the code are ignored, but an empty code or "0" is not left out.
    return caminho == "CodigoAplicacao" && Trim(linha.texto("CODIGOAPLICACAO")) == "000000";
}

}  // namespace audesp::contascorrentes
