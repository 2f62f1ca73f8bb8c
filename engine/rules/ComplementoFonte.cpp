/*
 * Works out the tracking codes a funding source allows by running an entry through an ordered rule
 * table. The entry is first cut into short comparable parts, then rows are tested in table order,
 * and the codes of those that hold are paired with their texts. Groups make neighbouring rows
 * exclusive, so row order is part of the rules. CarregaComplementos wraps this for a list control.
 */
#include "rules/ComplementoFonte.h"

#include <exception>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "rules/FaixaDeAnos.h"

namespace audesp {

namespace {

bool naLista(std::string_view valor, const std::string& lista)
{
    for (const std::string& item : Divide(lista, ','))
        if (Trim(item) == valor) return true;
    return false;
}

bool comecaComAlgum(std::string_view texto, const std::string& lista)
{
    // Empty items are skipped because an empty prefix would match every text. With the list 17,24
    // the code 1718 matches and 2117 does not.
    for (const std::string& item : Divide(lista, ','))
        if (const std::string p = Trim(item); !p.empty() && texto.substr(0, p.size()) == p) return true;
    return false;
}

const std::string& fontesExcluidas(std::string_view conjunto)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_fontes_excluidas");
    for (const auto& l : t.linhas())
        if (l[t.coluna("CONJUNTO")] == conjunto) return l[t.coluna("FONTES")];
    // A missing set throws, since treating it as empty would let every source through.
    throw std::logic_error("pcasp_fontes_excluidas: não há o conjunto " + std::string(conjunto));
}

// FR: a list of sources, or "-<set>" for a source outside that set.
bool fonteVale(const std::string& condicao, std::string_view fr)
{
    if (condicao.empty()) return true;
    if (condicao.front() == '-') return !naLista(fr, fontesExcluidas(condicao.substr(1)));
    return naLista(fr, condicao);
}

std::string textoDoCodigo(std::string_view codigo, std::string_view variante)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_complementos");
    const std::size_t cCodigo = t.coluna("CODIGO"), cVariante = t.coluna("VARIANTE"), cTexto = t.coluna("TEXTO");
    const std::string* simples = nullptr;
    for (const auto& l : t.linhas()) {
        if (l[cCodigo] != codigo) continue;
        // A row of the wanted variant wins at once, while a plain row is only remembered, as the
        // variant may come later in the table. With no variant row the first plain one serves.
        if (!variante.empty() && l[cVariante] == variante) return l[cTexto];
        if (l[cVariante].empty() && !simples) simples = &l[cTexto];
    }
    if (!simples) throw std::logic_error("pcasp_complementos: não há o código " + std::string(codigo));
    return *simples;
}

struct Extraidos {
    std::string fr, fr2, codigo, funcao;
};

Extraidos extrai(const LancamentoComplemento& l)
{
    // For the source 1.500.0000 the dots go and fr is 500, the three characters after the first;
    // fr2 is 50, the two digits after the first. A source of one character leaves both empty.
    const std::string semPontos = Trim(SubstituiTodos(l.fonte, ".", ""));
    const std::string digitos = SoNumeros(l.fonte);
    return {semPontos.size() > 1 ? semPontos.substr(1, 3) : std::string(),
            digitos.size() > 1 ? digitos.substr(1, 2) : std::string(), SoNumeros(l.codigo), Trim(l.funcao)};
}

}  // namespace

ComplementosDaFonte MontaComplementos(CargaComplemento carga, const LancamentoComplemento& lancamento, int ano)
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("pcasp_regras_complemento");
    const std::size_t cCarga = t.coluna("CARGA"), cGrupo = t.coluna("GRUPO"), cTipo = t.coluna("TIPO"),
                      cDesde = t.coluna("DESDE"), cAte = t.coluna("ATE"), cFr = t.coluna("FR"), cFr2 = t.coluna("FR2"),
                      cCod = t.coluna("COD"), cCodNao = t.coluna("COD_NAO"), cFuncao = t.coluna("FUNCAO"),
                      cEntidade = t.coluna("ENTIDADE"), cCodigos = t.coluna("CODIGOS"), cTextos = t.coluna("TEXTOS");
    const std::string nomeCarga = carga == CargaComplemento::ReceitaDespesa ? "RD" : "F";
    const Extraidos e = extrai(lancamento);
    const std::string tipoEntidade = std::to_string(lancamento.tipoEntidade);
    ComplementosDaFonte saida;
    std::string grupoAtendido;
    for (const auto& l : t.linhas()) {
        if (l[cCarga] != nomeCarga) continue;
        // Once a row of a group held, the following rows of that group are passed over. A row of
        // another group, or of none, reopens it, so the rows of a group must stand together: in A,
        // B, A the last A is tested again.
        if (!l[cGrupo].empty() && l[cGrupo] == grupoAtendido) continue;
        if (l[cGrupo] != grupoAtendido) grupoAtendido.clear();
        const bool vale = (l[cTipo].empty() || l[cTipo] == lancamento.tipo) && AnoNaFaixa(l[cDesde], l[cAte], ano) &&
                          fonteVale(l[cFr], e.fr) && (l[cFr2].empty() || naLista(e.fr2, l[cFr2])) &&
                          (l[cCod].empty() || comecaComAlgum(e.codigo, l[cCod])) &&
                          (l[cCodNao].empty() || !comecaComAlgum(e.codigo, l[cCodNao])) &&
                          (l[cFuncao].empty() || comecaComAlgum(e.funcao, l[cFuncao])) &&
                          (l[cEntidade].empty() || l[cEntidade] == tipoEntidade);
        if (!vale) continue;
        // Set before the codes are looked at, so a row with no codes adds nothing yet still closes
        // its group to the rows after it.
        grupoAtendido = l[cGrupo];
        if (l[cCodigos].empty()) continue;
        for (const std::string& item : Divide(l[cCodigos], ',')) {
            const std::string codigo = Trim(item);
            saida.itens.push_back({textoDoCodigo(codigo, l[cTextos]), codigo});
            if (codigo != "0") saida.algumaRegra = true;
        }
    }
    return saida;
}

bool CarregaComplementos(CargaComplemento carga, IListaDeOpcoes* controle, const LancamentoComplemento& lancamento,
                         std::string_view exercicio) noexcept
{
    try {
        if (Trim(SubstituiTodos(lancamento.fonte, ".", "")).empty()) return false;
        // The conversion and the rules run before Limpa, so their failure leaves the list as it
        // was; a failure of the list itself may leave it partly filled.
        const ComplementosDaFonte c = MontaComplementos(carga, lancamento, StrToInt(exercicio));
        // With a null control the answer alone is worked out.
        if (controle) {
            controle->Limpa();
            for (const ItemComplemento& item : c.itens) controle->Adiciona(item.texto, item.codigo);
        }
        return c.algumaRegra;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace audesp
