#include "rules/AtualizaFontes.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/Formatacao.h"
#include "common/TabelaDeDados.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "rules/AcoesFontes.h"
#include "rules/TVerificacoesCadastro.h"
#include "settings/Dialogos.h"

namespace audesp {

namespace {

// A field of the data files: trimmed by the table reader; a field written between double quotes
// keeps the blanks inside them (SQL texts and names that begin or end with one).
std::string valorDe(const TabelaDeDados& t, const std::vector<std::string>& linha, std::string_view coluna)
{
    const std::string& bruto = linha[t.coluna(coluna)];
    if (bruto.size() >= 2 && bruto.front() == '"' && bruto.back() == '"') return bruto.substr(1, bruto.size() - 2);
    return bruto;
}

// The exercise year against a range of the data files ("" on a side: open); the year is converted
// anew at each test, so a year that is no number fails here.
bool anoNaFaixa(const TVerificacoesCadastro& v, const std::string& desde, const std::string& ate)
{
    if (desde.empty() && ate.empty()) return true;
    const int ano = StrToInt(v.Mexer);
    return (desde.empty() || ano >= StrToInt(desde)) && (ate.empty() || ano <= StrToInt(ate));
}

// "{ANO-n}" in a list field stands for the exercise year minus n.
std::string comAno(std::string texto, const TVerificacoesCadastro& v)
{
    for (std::size_t i = texto.find("{ANO-"); i != std::string::npos; i = texto.find("{ANO-")) {
        const std::size_t fim = texto.find('}', i);
        if (fim == std::string::npos) throw std::logic_error("Lista de fontes: marca de ano sem '}': " + texto);
        const int n = StrToInt(texto.substr(i + 5, fim - i - 5));
        texto.replace(i, fim - i + 1, std::to_string(StrToInt(v.Mexer) - n));
    }
    return texto;
}

void liberaCDSAUX(TVerificacoesCadastro& v)
{
    v.CDSAUX.close();
    v.CDSAUX.setIndexFieldNames("");
}

void liberaSemFalhar(TVerificacoesCadastro& v) noexcept
{
    try {
        liberaCDSAUX(v);
    } catch (...) {
        // Closing a dataset does not fail; nothing may leave a destructor.
    }
}

class LiberaAoSair {
public:
    explicit LiberaAoSair(TVerificacoesCadastro& v) : v_(v) {}
    ~LiberaAoSair() { liberaSemFalhar(v_); }
    LiberaAoSair(const LiberaAoSair&) = delete;
    LiberaAoSair& operator=(const LiberaAoSair&) = delete;

private:
    TVerificacoesCadastro& v_;
};

struct Bloco {
    std::string id;
    std::string uf;
    std::string desde;
    std::string ate;
    bool anoAntes = false;  // the year is tested before the state, inside the block's guard
    std::string mensagem;   // the guard's message before the year; empty: no guard of its own
};

// One run of the steps of one block.
class ExecucaoDoBloco {
public:
    ExecucaoDoBloco(TVerificacoesCadastro& v, ResultadoAtualizaFontes& r, const Bloco& b)
        : v_(v), bloco_(b), aux_(v, r), etapas_(TabelaDeDados::Embutida("fontes_etapas"))
    {
    }

    void executa()
    {
        std::string etapa;
        bool sondou = false, vazia = false;
        for (const auto& linha : etapas_.linhas()) {
            if (campo(linha, "BLOCO") != bloco_.id) continue;
            if (!anoNaFaixa(v_, campo(linha, "DESDE"), campo(linha, "ATE"))) continue;
            if (campo(linha, "ETAPA") != etapa) {
                etapa = campo(linha, "ETAPA");
                sondou = vazia = alternativa_ = false;
            }
            const std::string passo = campo(linha, "PASSO");
            if (passo == "SONDA" || passo == "CONTA") {
                // The markers of a step are probed in order until one is missing; the step writes
                // when one is, and is skipped when all are there.
                if (vazia) continue;
                sondou = true;
                const bool achou = passo == "SONDA" ? abre(linha) && !v_.CDSAUX.isEmpty() : conta(linha) > 0;
                if (!achou) vazia = true;
                continue;
            }
            if (sondou && !vazia) continue;
            executaPasso(passo, linha);
        }
    }

private:
    std::string campo(const std::vector<std::string>& linha, std::string_view coluna) const
    {
        return valorDe(etapas_, linha, coluna);
    }
    std::string filtro(const std::vector<std::string>& linha) const
    {
        const std::string palavra = campo(linha, "FILTRO");
        return palavra.empty() ? std::string() : v_.RetornaFiltroDB("", palavra);
    }

    void executaPasso(const std::string& passo, const std::vector<std::string>& linha)
    {
        if (passo == "ABRE")
            abre(linha);
        else if (passo == "LIBERA")
            liberaCDSAUX(v_);
        else if (passo == "GRAVA")
            gravaLista(campo(linha, "TABELA"), campo(linha, "LISTA"), campo(linha, "MODO"));
        else if (passo == "EXECUTA")
            executaSql(campo(linha, "TEXTO"));
        else if (passo == "ESCOLHE")
            alternativa_ = conta(linha) == 0;
        else if (passo == "INFORMA")
            v_.DialogosEmUso().MostraMensagem(campo(linha, "TEXTO"), TipoDialogo::mtInformation, Botoes::OK());
        else if (passo == "AVISA")
            v_.DialogosEmUso().MostraAviso(campo(linha, "TEXTO"), TipoDialogo::mtWarning);
        else if (passo == "ACAO")
            ExecutaAcaoDeFonte(campo(linha, "TEXTO"), v_);
        else
            throw std::logic_error("fontes_etapas: passo desconhecido " + passo);
    }

    // Opens CDSAUX on the step's text (with the database filter when the step names its keyword)
    // and sets its index. True when opened.
    bool abre(const std::vector<std::string>& linha)
    {
        liberaCDSAUX(v_);
        v_.CDSAUX.setCommandText(campo(linha, "TEXTO") + filtro(linha));
        v_.CDSAUX.open();
        if (const std::string indice = campo(linha, "INDICE"); !indice.empty()) v_.CDSAUX.setIndexFieldNames(indice);
        return true;
    }

    std::int64_t conta(const std::vector<std::string>& linha)
    {
        v_.Qrx.close();
        v_.Qrx.setCommandText(campo(linha, "TEXTO") + filtro(linha));
        v_.Qrx.open();
        const std::int64_t n = v_.Qrx.isEmpty() ? 0 : data::inteiroDe(v_.Qrx.fieldAt(0).value());
        v_.Qrx.close();
        return n;
    }

    void executaSql(const std::string& sql)
    {
        v_.Qrx.close();
        v_.Qrx.setCommandText(sql);
        v_.Qrx.ExecSQL();
    }

    // The rows of a list (of the block's state, or "<UF>/<list>" of another) upserted in order.
    void gravaLista(const std::string& tabela, const std::string& nomeLista, const std::string& modo)
    {
        std::string uf = bloco_.uf, lista = nomeLista;
        if (const auto barra = nomeLista.find('/'); barra != std::string::npos) {
            uf = nomeLista.substr(0, barra);
            lista = nomeLista.substr(barra + 1);
        }
        const TabelaDeDados& t = TabelaDeDados::Embutida("fontes_" + Minusculas(uf));
        bool algum = false;
        for (const auto& linha : t.linhas()) {
            if (valorDe(t, linha, "LISTA") != lista) continue;
            algum = true;
            if (!anoNaFaixa(v_, valorDe(t, linha, "DESDE"), valorDe(t, linha, "ATE"))) continue;
            const std::string codigo = comAno(valorDe(t, linha, "CODIGO"), v_);
            std::string subcodigo = valorDe(t, linha, "SUBCODIGO");
            if (const std::string alt = valorDe(t, linha, "ALTERNATIVA"); alternativa_ && !alt.empty()) subcodigo = alt;
            const std::string nome = comAno(valorDe(t, linha, "NOME"), v_);
            const std::string tipo = valorDe(t, linha, "TIPO");
            if (modo == "NOVOS" && aux_.Localiza({{tabela, codigo}})) continue;
            if (tabela == "FONINDUSO")
                aux_.GravaFoninduso(codigo, nome);
            else if (tabela == "FONGRUPO")
                aux_.GravaFongrupo(codigo, tipo, nome);
            else if (tabela == "FONCODIGO")
                aux_.GravaFoncodigo(codigo, tipo, nome, valorDe(t, linha, "VINCULADO"));
            else if (tabela == "FONRO")
                aux_.GravaFonro(codigo, nome);
            else if (tabela == "VINCODIGO")
                aux_.GravaVincodigo(codigo, subcodigo, nome);
            else if (tabela == "VINGRUPO")
                aux_.GravaVingrupo(codigo, nome, valorDe(t, linha, "DETALHADO"), subcodigo,
                                   valorDe(t, linha, "DETALHE"));
            else
                throw std::logic_error("fontes_etapas: tabela desconhecida " + tabela);
        }
        if (!algum) throw std::logic_error(t.nome() + ": não há a lista " + lista);
    }

    TVerificacoesCadastro& v_;
    const Bloco& bloco_;
    AuxiliaresFontes aux_;
    const TabelaDeDados& etapas_;
    bool alternativa_ = false;  // the list uses the alternative codes (ESCOLHE found none of the first)
};

std::vector<Bloco> blocos()
{
    const TabelaDeDados& t = TabelaDeDados::Embutida("fontes_blocos");
    std::vector<Bloco> saida;
    for (const auto& linha : t.linhas())
        saida.push_back({valorDe(t, linha, "BLOCO"), valorDe(t, linha, "UF"), valorDe(t, linha, "DESDE"),
                         valorDe(t, linha, "ATE"), valorDe(t, linha, "ANO_ANTES") == "S",
                         valorDe(t, linha, "MENSAGEM")});
    return saida;
}

// The block in its transaction: committed at its end, rolled back when an exception leaves it.
void executaBloco(TVerificacoesCadastro& v, ResultadoAtualizaFontes& r, const Bloco& b)
{
    db::TransactionScope transacao(v.Conexao);
    {
        const LiberaAoSair libera(v);
        ExecucaoDoBloco(v, r, b).executa();
    }
    transacao.commit();
}

bool blocoServe(const TVerificacoesCadastro& v, const Bloco& b)
{
    if (b.anoAntes) return anoNaFaixa(v, b.desde, b.ate) && v.UF == b.uf;
    return v.UF == b.uf && anoNaFaixa(v, b.desde, b.ate);
}

void registraFalha(TVerificacoesCadastro& v, ResultadoAtualizaFontes& r, std::string texto)
{
    v.VErros = std::move(texto);
    r.erros.push_back(v.VErros);
    v.DialogosEmUso().MostraAviso(v.VErros, TipoDialogo::mtError);
}

// The text of a guarded block's failure: a message holding "{ERRO}" is the whole text, with the
// exception's text there and a carriage return for each "{CR}"; any other is followed by the year and
// "! " (unless it ends in "!" or "! "), two carriage returns, "ERRO:" and the exception's text.
std::string textoDaFalha(const TVerificacoesCadastro& v, const Bloco& b, const std::string& erro)
{
    std::string texto = b.mensagem;
    if (texto.find("{ERRO}") == std::string::npos) {
        if (!texto.ends_with("! ") && !texto.ends_with('!')) texto += v.Mexer + "! ";
        return texto + QuebraLinha() + QuebraLinha() + "ERRO:" + erro;
    }
    for (std::size_t i = texto.find("{CR}"); i != std::string::npos; i = texto.find("{CR}", i))
        texto.replace(i, 4, QuebraLinha());
    return texto.replace(texto.find("{ERRO}"), 6, erro);
}

void despacha(TVerificacoesCadastro& v, ResultadoAtualizaFontes& r)
{
    for (const Bloco& b : blocos()) {
        if (b.mensagem.empty()) {
            if (blocoServe(v, b)) executaBloco(v, r, b);
            continue;
        }
        if (!b.anoAntes && v.UF != b.uf) continue;
        try {
            if (blocoServe(v, b)) executaBloco(v, r, b);
        } catch (const std::exception& e) {
            registraFalha(v, r, textoDaFalha(v, b, e.what()));
        }
    }
}

class FechaAoSair {
public:
    explicit FechaAoSair(TVerificacoesCadastro& v) : v_(v) {}
    ~FechaAoSair()
    {
        liberaSemFalhar(v_);
        v_.FechaConexoes();
    }
    FechaAoSair(const FechaAoSair&) = delete;
    FechaAoSair& operator=(const FechaAoSair&) = delete;

private:
    TVerificacoesCadastro& v_;
};

}  // namespace

ResultadoAtualizaFontes AtualizaFontes(TVerificacoesCadastro& verificacoes, const std::function<void()>& etapaStn)
{
    ResultadoAtualizaFontes resultado;
    const FechaAoSair fecha(verificacoes);
    try {
        if (etapaStn) etapaStn();
        despacha(verificacoes, resultado);
    } catch (const std::exception& e) {
        registraFalha(verificacoes, resultado, "Atualizando Fontes " + QuebraLinha() + "Erro: " + e.what());
    }
    return resultado;
}

}  // namespace audesp
