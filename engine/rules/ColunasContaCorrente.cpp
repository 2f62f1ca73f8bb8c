/*
 * Finds which data table serves a plan state and answers the column text of a detail type from it.
 * The member list is built anew on each call, a member is chosen by state, and MontaCamposDoMembro
 * does the lookup, filling in the funding-source marker. Malformed rows throw while the list is
 * built, so one bad row fails the choice for every state.
 */
#include "rules/ColunasContaCorrente.h"

#include <stdexcept>

#include "common/TabelaDeDados.h"
#include "common/Texto.h"

namespace audesp {

namespace {

LeituraDoAno leituraDe(const std::string& texto)
{
    if (texto == "sempre") return LeituraDoAno::Sempre;
    if (texto == "tipo") return LeituraDoAno::PorChave;
    if (texto == "texto") return LeituraDoAno::Texto;
    if (texto == "nunca") return LeituraDoAno::Nunca;
    throw std::logic_error("colunas_cc_membros: leitura do ano desconhecida '" + texto + "'");
}

std::vector<std::string> palavras(std::string_view texto)
{
    std::vector<std::string> saida;
    for (const std::string& p : Divide(texto, ' '))
        if (!Trim(p).empty()) saida.push_back(Trim(p));
    return saida;
}

}  // namespace

TabelaDeColunas MembroColunas::tabela() const { return TabelaDeColunas(arquivo(), "TIPO", membro, "CONDIA_TCE."); }

std::vector<MembroColunas> MembrosColunas()
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("colunas_cc_membros");
    const std::size_t cUf = t.coluna("UF"), cMembro = t.coluna("MEMBRO"), cAno = t.coluna("ANO"),
                      cTabelas = t.coluna("TABELAS"), cProprio = t.coluna("PROPRIO");
    std::vector<MembroColunas> membros;
    for (const std::vector<std::string>& campos : t.linhas()) {
        // Checked before use: another mark would otherwise count as not S and quietly lift the
        // restriction to the member's own state.
        if (campos[cProprio] != "S" && !campos[cProprio].empty())
            throw std::logic_error("colunas_cc_membros: PROPRIO deve ser S ou vazio, não '" + campos[cProprio] + "'");
        membros.push_back({campos[cUf], campos[cMembro], leituraDe(campos[cAno]), palavras(campos[cTabelas]),
                           campos[cProprio] == "S"});
    }
    return membros;
}

MembroColunas MembroDoPlano(std::string_view ufPlano)
{
    const std::vector<MembroColunas> membros = MembrosColunas();
    // Two passes keep the result free of the file's order: the default row may stand before or
    // after the state's own. An empty plan state matches nothing here and gets the default.
    for (const MembroColunas& m : membros)
        if (!m.uf.empty() && m.uf == ufPlano) return m;
    for (const MembroColunas& m : membros)
        if (m.uf.empty()) return m;
    throw std::logic_error("colunas_cc_membros: falta o conjunto padrão (a linha sem UF)");
}

ConjuntoDeColunas MontaCamposContaCorrente(const EntradaColunas& entrada, unsigned tipo, std::string_view modo)
{
    return MontaCamposDoMembro(MembroDoPlano(entrada.ufPlano), entrada, tipo, modo);
}

ConjuntoDeColunas MontaCamposDoMembro(const MembroColunas& membro, const EntradaColunas& entrada, unsigned tipo,
                                      std::string_view modo)
{
    // Matters to callers that name the member themselves; one that MembroDoPlano chose by its own
    // state passes.
    if (membro.soDoProprioEstado && entrada.ufPlano != membro.uf) return {};
    return membro.tabela().Busca(tipo, modo, entrada.exercicio, membro.leitura, [&](std::string_view nome) {
        if (nome == "FILTRO_FONTE") return entrada.filtroFonte;
        throw std::logic_error(membro.arquivo() + ": marcador desconhecido {" + std::string(nome) + "}");
    });
}

}  // namespace audesp
