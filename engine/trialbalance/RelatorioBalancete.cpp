/*
 * Builds the definitions of three landscape reports, the monthly trial balance, Anexo 7 and Anexo
 * 35, and adjusts the trial-balance detail line for each row. A definition holds bands of elements
 * placed at fixed coordinates and bound to data by source and field name; no data is read while it
 * is built. The first two reports share their column headings and detail band. The row hook finds
 * band and elements by name, so renaming one here silently disables its adjustment.
 */
#include "trialbalance/RelatorioBalancete.h"

#include <tuple>

#include "common/Texto.h"
#include "data/Valores.h"
#include "report/Componentes.h"
#include "report/Pipelines.h"
#include "trialbalance/RotinasDiario.h"

namespace audesp {

namespace {

using namespace relatorio;

constexpr const char* Mascara = "#,##0.00";
// The credit columns show the (negative) credit balances as positive amounts.
constexpr const char* MascaraCredora = "#,##0.00;#,##0.00";

// One amount column of the statements.
struct ColunaValor {
    // Goes only into the name of the heading, after "ppTitulo".
    const char* nome;
    // Both the data field of the detail column and, after "pp", the name of its element, as in
    // ppSALDO_INICIAL_D.
    const char* campo;
    const char* titulo;
    // Left edge shared by the heading and the detail value, which keeps them aligned.
    double x;
    const char* mascara;
};

// Balances take a debit and a credit column each, while the movements DEBIT and CREDI take one.
// Only the credit balances need the mask that drops the sign.
constexpr ColunaValor ColunasValores[] = {
    {"ppSaldoAnteriorD", "SALDO_INICIAL_D", "Saldo Ant. Devedor", 137, Mascara},
    {"ppSaldoAnteriorC", "SALDO_INICIAL_C", "Saldo Ant. Credor", 161, MascaraCredora},
    {"ppDebito", "DEBIT", "Débito", 185, Mascara},
    {"ppCredito", "CREDI", "Crédito", 209, Mascara},
    {"ppSaldoAtualD", "SALDO_FINAL_D", "Saldo Atual Devedor", 233, Mascara},
    {"ppSaldoAtualC", "SALDO_FINAL_C", "Saldo Atual Credor", 258, MascaraCredora},
};
// The columns start 24 apart, except the last at 258, so a larger width would make neighbours
// overlap.
constexpr double LarguraValor = 24;

// A landscape report over a source, with the client record at the top of its page header.
Definicao relatorioEmPaisagem(std::string nome, std::string titulo, std::string fonte)
{
    Definicao r;
    r.nome = std::move(nome);
    r.titulo = std::move(titulo);
    r.fonteDados = std::move(fonte);
    // Set before larguraUtil() is asked for, so that header and footer are sized after the
    // orientation is chosen.
    r.pagina.paisagem = true;
    r.cabecalhoPagina.nome = "ppHeaderBand1";
    AdicionaCabecalhoCliente(r.cabecalhoPagina, r.pagina.larguraUtil());
    r.rodapePagina = RodapeDePaginas(r.pagina.larguraUtil());
    return r;
}

// The column headings of the statements from `y`; returns the height they take.
double adicionaTitulosDasColunas(Banda& banda, double y, double largura)
{
    const Fonte f = Negrito(7);
    banda.adiciona(Rotulo("ppTituloConta", 0, y, 24, "Conta", f));
    banda.adiciona(Rotulo("ppTituloUG", 24.5, y, 7, "UG", f));
    banda.adiciona(Rotulo("ppTituloDescricao", 31.75, y, 90, "Descrição", f));
    banda.adiciona(Rotulo("ppTituloCC", 122, y, 14, "C.C.", f));
    for (const ColunaValor& c : ColunasValores)
        banda.adiciona(
            Rotulo(std::string("ppTitulo") + c.nome, c.x, y, LarguraValor, c.titulo, f, Alinhamento::Direita));
    banda.adiciona(Regua("ppReguaTitulos", y + 4.5, largura));
    // The rule lies 4.5 below `y` and 1 more is left under it. Callers add the result to the same
    // `y` to get the band height, for example 37 + 5.5 = 42.5.
    return 5.5;
}

// The detail line of an account and unit, with the current-account subreport under it.
Banda bandaDeDetalhe(double largura)
{
    Banda d;
    d.nome = "ppDetailBand1";
    d.altura = 3.6;
    // Starts hidden and is switched per row by AntesDeImprimirBalancete. It is added ahead of the
    // fields so that it precedes them in the band.
    Elemento zebra = Componente(TipoElemento::Retangulo, "ppShapeZebra", 0, 0, largura, 3.6);
    zebra.preenchido = true;
    zebra.visivel = false;
    d.adiciona(std::move(zebra));
    const Fonte f = Tamanho(7);
    d.adiciona(CampoDe("ppbalco", 0, 0, 24, "BALCO", {}, Alinhamento::Esquerda, f));
    d.adiciona(CampoDe("PPENT", 24.5, 0, 7, "UG", {}, Alinhamento::Esquerda, f));
    d.adiciona(CampoDe("pptit", 31.75, 0, 90, "TITCO", {}, Alinhamento::Esquerda, Tamanho(6)));
    d.adiciona(CampoDe("ppcc", 122, 0, 14, "CC", {}, Alinhamento::Esquerda, f));
    for (const ColunaValor& c : ColunasValores)
        d.adiciona(
            CampoDe(std::string("pp") + c.campo, c.x, 0, LarguraValor, c.campo, c.mascara, Alinhamento::Direita, f));

    SubRelatorio sub;
    sub.nome = "PPSUBDETALHE";
    sub.fonteDados = "cdsCredor";
    // Both fields are needed in the link: the same account can occur in several units, and BALCO
    // alone would list the current accounts of all of them under each.
    sub.ligacao = {{"BALCO", "BALCO"}, {"UG", "UG"}};
    sub.detalhe.nome = "ppDetalheCorrente";
    sub.detalhe.altura = 3.2;
    const Fonte pequena = Tamanho(6);
    sub.detalhe.adiciona(CampoDe("ppCorrente", 35, 0, 100, "CORRENTE", {}, Alinhamento::Esquerda, pequena));
    // The current account has a single signed balance, placed under the debit column; the credit
    // columns at 161 and 258 stay empty on these lines. The plain mask is used, so a credit
    // balance keeps its sign.
    sub.detalhe.adiciona(CampoDe("ppCorrenteSaldoInicial", 137, 0, LarguraValor, "SALDO_INICIAL", Mascara,
                                 Alinhamento::Direita, pequena));
    sub.detalhe.adiciona(
        CampoDe("ppCorrenteDebito", 185, 0, LarguraValor, "DEBIT", Mascara, Alinhamento::Direita, pequena));
    sub.detalhe.adiciona(
        CampoDe("ppCorrenteCredito", 209, 0, LarguraValor, "CREDI", Mascara, Alinhamento::Direita, pequena));
    sub.detalhe.adiciona(
        CampoDe("ppCorrenteSaldoFinal", 233, 0, LarguraValor, "SALDO_FINAL", Mascara, Alinhamento::Direita, pequena));
    d.subrelatorios.push_back(std::move(sub));
    return d;
}

}  // namespace

// Puts dots between the levels of an account code: 111110100 becomes 1.1.1.11.01.00. A short code
// stops at its last level, so 11 gives 1.1, and an empty one gives an empty text.
std::string ContaComMascara(std::string_view balco)
{
    constexpr std::size_t Niveis[] = {1, 1, 1, 2, 2, 2};
    std::string resultado;
    std::size_t i = 0;
    for (std::size_t nivel : Niveis) {
        if (i >= balco.size()) break;
        if (!resultado.empty()) resultado += '.';
        resultado += balco.substr(i, nivel);
        i += nivel;
    }
    // Digits beyond the nine of the levels follow without a dot, so 11111010099 gives
    // 1.1.1.11.01.0099. The test also keeps substr from throwing when `i` has passed the end.
    if (i < balco.size()) resultado += balco.substr(i);
    return resultado;
}

Definicao RelatorioBalancete()
{
    Definicao r = relatorioEmPaisagem("RELATORIO", "DEMONSTRATIVO ANALITICO (BALANCETE MENSAL)", "qryBalancete");
    const double largura = r.pagina.larguraUtil();
    Banda& c = r.cabecalhoPagina;
    // This label and the next three carry no text until it is set on the returned definition,
    // where their names identify them.
    c.adiciona(Rotulo("Tit2", 0, 17, largura, "", Negrito(11), Alinhamento::Centro));
    c.adiciona(Rotulo("PPMES", 0, 22.5, largura, "", Negrito(9), Alinhamento::Centro));
    c.adiciona(Rotulo("PPUG", 0, 27, largura, "", Tamanho(9), Alinhamento::Centro));
    c.adiciona(Rotulo("ppresolucao", 0, 31, largura / 2, "", Tamanho(8)));
    c.adiciona(Rotulo("ppAnaliticoPI", largura / 2, 31, largura / 2, "Demonstrativo Analítico", Negrito(8),
                      Alinhamento::Direita));
    c.adiciona(Regua("ppLinha", 35, largura));
    // Created switched off, so the ANEXO 16 label tied to it stays out of the print until the
    // region is turned on. The label shares height 31 with the resolution and "Demonstrativo
    // Analítico" labels.
    c.regioes.push_back(Regiao{"ppRegionPI", false});
    Elemento anexoPI = Rotulo("ppAnexo16PI", 0, 31, largura, "ANEXO 16", Negrito(8), Alinhamento::Centro);
    anexoPI.regiao = "ppRegionPI";
    c.adiciona(std::move(anexoPI));
    c.altura = 37 + adicionaTitulosDasColunas(c, 37, largura);

    r.detalhe = bandaDeDetalhe(largura);

    Banda& s = r.sumario;
    s.nome = "ppSummaryBand1";
    s.regioes.push_back(Regiao{"PPREGIONTOTAL", true});
    // Ties each element of the totals to PPREGIONTOTAL, so that the rule, the caption and the
    // amounts appear or disappear together.
    const auto total = [&](Elemento e) {
        e.regiao = "PPREGIONTOTAL";
        s.adiciona(std::move(e));
    };
    total(Regua("ppReguaTotal", 0.5, largura));
    total(Rotulo("ppRotuloTotal", 0, 1.5, 60, "TOTAIS DAS CONTAS ANALÍTICAS", Negrito(7)));
    // The amounts come from cds_saldos, not from the source of the report's rows. The positions
    // are written as 137.0 and so on to give the tuples one type; an int among them would keep the
    // list from compiling.
    for (const auto& [nome, campo, x] :
         {std::tuple{"ppTotalSaldoInicial", "SALDO_INICIAL", 137.0}, std::tuple{"ppTotalDebito", "DEBIT", 185.0},
          std::tuple{"ppTotalCredito", "CREDI", 209.0}, std::tuple{"ppTotalSaldoFinal", "SALDO_FINAL", 233.0}})
        total(CampoDe(nome, x, 1.5, LarguraValor, campo, Mascara, Alinhamento::Direita, Negrito(7), "cds_saldos"));
    // Signatures start at 6, below the totals line at 1.5, and the band grows by the height they
    // report.
    s.altura = 6 + AdicionaAssinaturas(s, 6, largura);

    // Has no link to a parent row, unlike the current-account subreport; it belongs to the summary
    // band.
    SubRelatorio legenda;
    legenda.nome = "ppSubLegenda";
    legenda.fonteDados = "cdsLegenda";
    legenda.detalhe.nome = "ppDetalheLegenda";
    legenda.detalhe.altura = 3.5;
    legenda.detalhe.adiciona(CampoDe("ppLegendaEntidade", 0, 0, 8, "EMPRESA", {}, Alinhamento::Esquerda, Tamanho(7)));
    legenda.detalhe.adiciona(CampoDe("ppLegendaNome", 9, 0, 150, "NOME", {}, Alinhamento::Esquerda, Tamanho(7)));
    s.subrelatorios.push_back(std::move(legenda));
    return r;
}

Definicao RelatorioAnexo7()
{
    Definicao r = relatorioEmPaisagem("RELPEANX7", "", "qryBalancete");
    const double largura = r.pagina.larguraUtil();
    Banda& c = r.cabecalhoPagina;
    c.adiciona(Rotulo("ppAnexoTC", 0, 17, largura, "", Negrito(11), Alinhamento::Centro));
    c.adiciona(Rotulo("ppResolucaoPE", 0, 22, largura, "", Tamanho(8), Alinhamento::Centro));
    c.adiciona(Rotulo("ppAnexoDetalhado", 0, 26, largura, "", Negrito(9), Alinhamento::Centro));
    c.adiciona(Rotulo("NomeEntANX7", 0, 30.5, largura, "", Tamanho(9), Alinhamento::Centro));
    c.altura = 36 + adicionaTitulosDasColunas(c, 36, largura);

    r.detalhe = bandaDeDetalhe(largura);
    // The shared detail band brings the current-account subreport with it, which this report does
    // not print.
    r.detalhe.subrelatorios.clear();

    r.sumario.nome = "ppSummaryBand1";
    r.sumario.altura =
        4 + AdicionaAssinaturas(r.sumario, 4, largura, {"ppRegionESQANX7", "ppRegionCENANX7", "ppRegionDIRANX7"});
    return r;
}

Definicao RelatorioAnexo35()
{
    Definicao r = relatorioEmPaisagem("relANX35", "Anexo 35", "cdsBG");
    const double largura = r.pagina.larguraUtil();
    Banda& c = r.cabecalhoPagina;
    c.adiciona(Rotulo("ppTituloAnexo35", 0, 17, largura, "Anexo 35 - BG", Negrito(11), Alinhamento::Centro));
    const Fonte f = Negrito(7);
    constexpr const char* Titulos[] = {"Saldo Ant. Devedor", "Saldo Ant. Credor",   "Mov. Devedor",
                                       "Mov. Credor",        "Saldo Final Devedor", "Saldo Final Credor"};
    c.adiciona(Rotulo("ppTituloCodigo", 0, 24, 30, "Código", f));
    c.adiciona(Rotulo("ppTituloDescricao", 31, 24, 100, "Descrição", f));
    // Headings and fields are two parallel lists of six, so their order must match. Both loops use
    // the same formula for the position: item 0 starts at 137 and item 5 at 257.
    for (int i = 0; i < 6; ++i)
        c.adiciona(Rotulo("ppTituloValor" + std::to_string(i), 137 + 24 * i, 24, LarguraValor, Titulos[i], f,
                          Alinhamento::Direita));
    c.adiciona(Regua("ppReguaTitulos", 28.5, largura));
    c.altura = 30;

    Banda& d = r.detalhe;
    d.nome = "ppDetailBand1";
    d.altura = 3.6;
    d.adiciona(CampoDe("ppLinhaCodigo", 0, 0, 30, "LINHA_CODIGO", {}, Alinhamento::Esquerda, Tamanho(7)));
    d.adiciona(CampoDe("ppLinhaDescricao", 31, 0, 105, "LINHA_DESCRICAO", {}, Alinhamento::Esquerda, Tamanho(6)));
    constexpr const char* Campos[] = {"LINHA_SALDO_ANTERIOR_DEVEDOR", "LINHA_SALDO_ANTERIOR_CREDOR",
                                      "LINHA_MOVIMENTO_DEVEDOR",      "LINHA_MOVIMENTO_CREDOR",
                                      "LINHA_SALDO_FINAL_DEVEDOR",    "LINHA_SALDO_FINAL_CREDOR"};
    for (int i = 0; i < 6; ++i)
        d.adiciona(CampoDe(std::string("pp") + Campos[i], 137 + 24 * i, 0, LarguraValor, Campos[i], Mascara,
                           Alinhamento::Direita, Tamanho(7)));
    return r;
}

// Adjusts the detail band for the row about to be printed. The band is changed in place, so the
// stripe and the title are assigned for both outcomes; otherwise a row could inherit the look of
// the one before it.
void AntesDeImprimirBalancete(Banda& banda, const LinhaImpressa& linha)
{
    // The band name alone does not settle it, since Anexo 35 uses the same one; the source must
    // also have TIPO. The null test has to come before temCampo.
    if (banda.nome != "ppDetailBand1" || !linha.fonte || !linha.fonte->temCampo("TIPO")) return;
    const bool sintetica = Trim(data::textoDe(linha.valor("TIPO"))) == "S";
    // The length of the account mask selects one of two layouts: up to 12 characters the line
    // keeps its C.C. column, and above that the column gives way to a longer code.
    const bool codigoCurto = TamanhoMascaraConta() <= 12;
    for (Elemento& e : banda.elementos) {
        if (e.nome == "ppShapeZebra") e.visivel = linha.linha % 2 == 1;
        if (e.nome == "pptit") {
            e.fonte = sintetica ? Negrito(6) : Tamanho(6);
            // Rows of type S start further left than the others: 29.21 against 31.75 with short
            // codes, 31.75 against 33.02 with long ones.
            e.x = codigoCurto ? (sintetica ? 29.21 : 31.75) : (sintetica ? 31.75 : 33.02);
        }
        if (e.nome == "ppcc") e.visivel = codigoCurto;
        // Moves the unit right from 24.5 to leave more room for a long account code.
        if (e.nome == "PPENT" && !codigoCurto) e.x = 27.94;
        if (e.nome == "ppbalco") {
            // Changes the element from a data field to fixed text, so that the dotted code prints
            // instead of the raw value. The code is taken from the row each time, never from the
            // previous text.
            e.tipo = TipoElemento::Texto;
            e.texto = ContaComMascara(Trim(data::textoDe(linha.valor("BALCO"))));
            if (!codigoCurto) e.fonte = Tamanho(6);
        }
    }
}

}  // namespace audesp
