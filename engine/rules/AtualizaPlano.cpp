/*
 * Runs the marker queries of an embedded table on the instance's Qrx to decide whether the chart
 * of accounts needs updating. Rows that fail the state, standard-chart or year test are passed
 * over, and the condition word of each remaining row turns its query result into a boolean. That
 * boolean either replaces the running answer, which a later row may replace again, or ends the run
 * when it is true, so the order of the rows matters. A guard's destructor closes the connections
 * on each way out, exceptions included.
 */
#include "rules/AtualizaPlano.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/FaixaDeAnos.h"
#include "rules/TVerificacoesCadastro.h"

namespace audesp {

namespace {

std::string campo(const TabelaDeDados& t, const std::vector<std::string>& linha, std::string_view coluna)
{
    const std::string& bruto = linha[t.coluna(coluna)];
    if (bruto.size() >= 2 && bruto.front() == '"' && bruto.back() == '"') return bruto.substr(1, bruto.size() - 2);
    return bruto;
}

// An empty list holds for any state; otherwise each piece between commas is trimmed and compared
// with its case. For "SP, MG" and MG, the first pass takes "SP" and moves i to 3, the second takes
// " MG" and matches.
bool daUf(const std::string& lista, const std::string& uf)
{
    if (lista.empty()) return true;
    for (std::size_t i = 0; i <= lista.size();) {
        const std::size_t fim = std::min(lista.find(',', i), lista.size());
        if (Trim(lista.substr(i, fim - i)) == uf) return true;
        i = fim + 1;
    }
    return false;
}

// The outcome of one marker query on Qrx.
bool resultado(TVerificacoesCadastro& v, const std::string& texto, const std::string& quando)
{
    v.Qrx.close();
    v.Qrx.setCommandText(texto);
    v.Qrx.open();
    const bool vazia = v.Qrx.isEmpty();
    // The first field is read only when there is a row, so VAZIO is false for an empty result
    // while SEM_LINHA_OU_VAZIO is true.
    const bool primeiraVazia = !vazia && Trim(data::textoDe(v.Qrx.fieldAt(0).value())).empty();
    bool saida;
    if (quando == "LINHA")
        saida = !vazia;
    else if (quando == "SEM_LINHA")
        saida = vazia;
    else if (quando == "VAZIO")
        saida = primeiraVazia;
    else if (quando == "SEM_LINHA_OU_VAZIO")
        saida = vazia || primeiraVazia;
    else if (quando == "CONTAGEM")
        saida = !vazia && data::inteiroDe(v.Qrx.fieldAt(0).value()) >= 1;
    else
        throw std::logic_error("plano_marcadores: condição desconhecida " + quando);
    v.Qrx.close();
    return saida;
}

class FechaAoSair {
public:
    explicit FechaAoSair(TVerificacoesCadastro& v) : v_(v) {}
    ~FechaAoSair() { v_.FechaConexoes(); }
    FechaAoSair(const FechaAoSair&) = delete;
    FechaAoSair& operator=(const FechaAoSair&) = delete;

private:
    TVerificacoesCadastro& v_;
};

}  // namespace

bool VerificaSeAtualizaPlano(TVerificacoesCadastro& v)
{
    const FechaAoSair fecha(v);
    const TabelaDeDados& t = TabelaDeDados::Embutida("plano_marcadores");
    bool resposta = false;
    for (const auto& linha : t.linhas()) {
        if (!daUf(campo(t, linha, "UF"), v.UF)) continue;
        if (campo(t, linha, "PADRAO") == "S" && !v.VUtilizaPlanoPadrao) continue;
        const std::string desde = campo(t, linha, "DESDE"), ate = campo(t, linha, "ATE");
        if ((!desde.empty() || !ate.empty()) && !AnoNaFaixa(desde, ate, StrToInt(v.Mexer))) continue;
        const std::string modo = campo(t, linha, "MODO");
        const bool saida = resultado(v, campo(t, linha, "TEXTO"), campo(t, linha, "QUANDO"));
        // ATRIBUI overwrites the answer in both directions, even true with false; the other two
        // modes act only on true and leave the answer alone otherwise.
        if (modo == "ATRIBUI")
            resposta = saida;
        else if (modo == "SAI" || modo == "SE_VERDADE") {
            if (saida) return true;
        } else
            throw std::logic_error("plano_marcadores: modo desconhecido " + modo);
    }
    return resposta;
}

bool TVerificacoesCadastro::VERIFICA_SE_ATUALIZA_PLANO() { return VerificaSeAtualizaPlano(*this); }

}  // namespace audesp
