/*
 * Defines the layouts of the movement report and of the fund list, and supplies the data they
 * print. Cabecalho builds the page frame both layouts share, and AdicionaColunas turns a column
 * list into headings and detail fields. At print time DadosDoRelatorio joins the client record
 * with the report's rows. TDM_ImpRIRPP keeps the movements in one dataset and narrows it to the
 * chosen month, writing the month's name into the layout before the print.
 */
#include "pension/RelatoriosFundos.h"

#include "common/Texto.h"
#include "dbclient/Filter.h"
#include "report/Componentes.h"
#include "report/Pipelines.h"
#include "settings/Dialogos.h"

namespace audesp {
namespace {

using namespace relatorio;

// The part after the semicolon formats negative amounts, so -1234.5 keeps its minus sign, its
// thousands separator and two decimals.
constexpr const char* Valor = "#,0.00;-#,0.00";
// What a column leaves blank before the next one, so that neighbouring texts never touch.
constexpr double EntreColunas = 1;

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;  // with the blank before the next column
    const char* mascara;
    Alinhamento alinhamento;
    bool quebra = false;  // a long text wraps within the column, the line growing
};

// Each column yields a heading at height y in the page header and a field at the same x in the
// detail band. Elements are one unit narrower than the column, but x advances by the full width: a
// first column of 14 prints 13 wide, and the next starts at 14. The columns' widths should
// therefore add up to no more than the usable page width.
void AdicionaColunas(Definicao& r, double y, const std::initializer_list<Coluna>& colunas, const char* pipeline)
{
    double x = 0;
    for (const Coluna& c : colunas) {
        const double largura = c.largura - EntreColunas;
        r.cabecalhoPagina.adiciona(
            Rotulo(std::string("Tit_") + c.campo, x, y, largura, c.titulo, Negrito(7), c.alinhamento));
        Elemento campo = CampoDe(std::string("ppDBText_") + c.campo, x, 1, largura, c.campo, c.mascara, c.alinhamento,
                                 Tamanho(7), pipeline);
        // Set only on the columns that ask for it; the others keep to a single line.
        campo.estica = c.quebra;
        r.detalhe.adiciona(std::move(campo));
        x += c.largura;
    }
}

// Callers place their title from height 20 down and must set the header's height themselves, since
// it depends on the headings they add.
Definicao Cabecalho(const char* nome, const char* titulo, const char* pipeline)
{
    Definicao r;
    r.nome = nome;
    r.titulo = titulo;
    r.fonteDados = pipeline;
    const double largura = r.pagina.larguraUtil();
    Banda& c = r.cabecalhoPagina;
    c.nome = "ppHeaderBand1";
    AdicionaCabecalhoCliente(c, largura - 30);
    c.adiciona(Rotulo("Exercicio_Rotulo", largura - 45, 0, 20, "Exercício:", Negrito(9), Alinhamento::Direita));
    // The exercise year is read from the client pipeline, not from the report's own rows, so a
    // print needs the client record that DadosDoRelatorio defines.
    c.adiciona(
        CampoDe("ppDBText_MEXER", largura - 25, 0, 25, "MEXER", {}, Alinhamento::Direita, Negrito(9), PipelineCliente));
    Elemento pagina = Componente(TipoElemento::Variavel, "ppSystemVariable1", largura - 25, 6, 25, 4);
    pagina.variavel = Variavel::Pagina;
    pagina.texto = "pag ";
    pagina.mascara = "00";
    pagina.alinhamento = Alinhamento::Direita;
    c.adiciona(pagina);
    r.detalhe.nome = "ppDetailBand1";
    r.detalhe.altura = 5;
    r.rodapePagina.nome = "ppFooterBand1";
    r.rodapePagina.altura = 6;
    return r;
}

}  // namespace

Definicao DefinicaoMovimentosDoMes()
{
    Definicao r = Cabecalho("RELATORIO", "Movimentações do Fundo de Investimentos", PipelineMovimentos);
    const double largura = r.pagina.larguraUtil();
    Banda& c = r.cabecalhoPagina;
    // The title's whole text fits in the face the program prints with (Arial, or the wider DejaVu Sans
    // that stands for it where Arial is missing), and the month follows it.
    constexpr double Titulo = 111;
    c.adiciona(Rotulo("Titulo", 0, 20, Titulo, "Movimentações do Fundo de Investimentos do Mês de ", Negrito(10)));
    // Left empty in the layout. Imprimir finds it by this name and fills in the month, so the name
    // must be the same in both places.
    c.adiciona(Rotulo("lbMes", Titulo, 20, 45, "", Negrito(10)));
    Elemento consolidado = Rotulo("lbConsolidado", largura - 40, 20, 40, "CONSOLIDADO", Negrito(9));
    consolidado.visivel = false;
    c.adiciona(consolidado);
    c.adiciona(Regua("Linha1", 26, largura));
    // Each column as wide as its caption or its widest value (a CNPJ, an amount of hundreds of
    // millions) needs; the fund's name takes the rest and wraps.
    constexpr double Entidade = 14, Documento = 26.5, Percentual = 19, Quantia = 21;
    // The fixed columns take 14 + 26.5 + 19 + 5 × 21 = 164.5, and the name gets what remains, so
    // the table fills the usable width exactly. Another amount column means changing the factor 5
    // too.
    const double nome = largura - Entidade - Documento - Percentual - 5 * Quantia;
    AdicionaColunas(r, 27,
                    {{"Entidade", "EMPRESA", Entidade, "00000", Alinhamento::Esquerda},
                     {"Nome do Fundo", "NOMEFUNDO", nome, "", Alinhamento::Esquerda, true},
                     {"Doc.", "CNPJ", Documento, "", Alinhamento::Esquerda},
                     {"% Investido.", "PERCINVESTIDO", Percentual, Valor, Alinhamento::Direita},
                     {"Resgate", "RESGATE", Quantia, Valor, Alinhamento::Direita},
                     {"Reinvest.", "REINVESTIMENTO", Quantia, Valor, Alinhamento::Direita},
                     {"Rend. no Per.", "RENDIMENTOPERIODO", Quantia, Valor, Alinhamento::Direita},
                     {"Tot. Rend.", "RENDIMENTOTOTAL", Quantia, Valor, Alinhamento::Direita},
                     {"Saldo", "SALDO", Quantia, Valor, Alinhamento::Direita}},
                    PipelineMovimentos);
    c.adiciona(Regua("Linha2", 32, largura));
    c.altura = 34;
    // The green band covers the whole line, however many lines the fund's name took.
    Elemento faixa = Componente(TipoElemento::Retangulo, "ppShapeFaixa", 0, 0, largura, 5);
    faixa.preenchido = true;
    faixa.estica = true;
    // AdicionaColunas has already put the fields into the band, so the rectangle goes in at the
    // start of the list to lie behind the texts. DadosDoRelatorio looks it up by its name.
    r.detalhe.elementos.insert(r.detalhe.elementos.begin(), faixa);
    Elemento data = Componente(TipoElemento::Variavel, "ppSystemVariable2", 0, 1, 60, 4);
    data.variavel = Variavel::DataHoraImpressao;
    r.rodapePagina.adiciona(data);
    return r;
}

Definicao DefinicaoListaDeFundos()
{
    Definicao r = Cabecalho("RELATORIO", "Fundos de Investimento Cadastrados", PipelineFundos);
    const double largura = r.pagina.larguraUtil();
    Banda& c = r.cabecalhoPagina;
    c.adiciona(Rotulo("Titulo", 0, 20, largura, "Relação dos Fundos de Investimento", Negrito(10)));
    c.adiciona(Regua("Linha1", 26, largura));
    // The widths are fixed here and add up to 20 + 16 + 30 + 100 + 31 = 197; widening one column
    // means taking the space from another.
    AdicionaColunas(r, 27,
                    {{"Cód. AUDESP", "COD_TCE", 20, "", Alinhamento::Esquerda},
                     {"Entidade", "EMPRESA", 16, "", Alinhamento::Esquerda},
                     {"CNPJ", "CNPJ", 30, "", Alinhamento::Esquerda},
                     {"Descrição", "NOMEFUNDO", 100, "", Alinhamento::Esquerda},
                     {"Valor Inicial Aplicado", "VLRAPLICINICIAL", 31, "#,##0.00", Alinhamento::Direita}},
                    PipelineFundos);
    c.altura = 32;
    r.rodapePagina.adiciona(Regua("Linha2", 1, largura));
    return r;
}

// The pipeline name must be the one the layout was built with, because the detail fields look up
// their rows under it.
Dados DadosDoRelatorio(TDM& dm, const char* pipeline, const db::Dataset& conjunto)
{
    Dados dados;
    DefinePipelineCliente(dados, dm);
    dados.define(pipeline, conjunto);
    // The green band behind every other line.
    dados.antesDeImprimir = [](Banda& banda, const LinhaImpressa& linha) {
        if (linha.banda != "ppDetailBand1") return;
        for (Elemento& e : banda.elementos)
            if (e.nome == "ppShapeFaixa") e.visivel = linha.linha % 2 == 0;
    };
    return dados;
}

// The dataset is only prepared here; the query runs when abre is first needed. It has no month
// condition, which is what lets one reading serve every month.
TDM_ImpRIRPP::TDM_ImpRIRPP(TDM& dm) : TdmBase(dm), CDS("CDS"), RELATORIO(DefinicaoMovimentosDoMes())
{
    AnexaConexao({&CDS});
    CDS.setContext(DM().ContextoDataSet());
    CDS.setCommandText("SELECT A.CODMOV, A.MES, A.PERCINVESTIDO, A.RESGATE, A.REINVESTIMENTO, A.RENDIMENTOPERIODO, "
                       "A.RENDIMENTOTOTAL, A.SALDO, B.COD_TCE, B.EMPRESA, B.NOMEFUNDO, B.CNPJ FROM TABFUNDOINVESTMOV A "
                       "JOIN TABFUNDOINVEST B ON B.CODFI = A.CODFI ORDER BY A.CODMOV DESC");
}

void TDM_ImpRIRPP::abre()
{
    // An open dataset is not read again, so movements recorded after that do not appear until it
    // has been closed and opened anew.
    if (!CDS.active()) CDS.open();
}

bool TDM_ImpRIRPP::Imprimir(std::string_view mes)
{
    // For "06 - JUNHO " the name starts at position 5 and gives "JUNHO ", while the first two
    // characters, "06", are the month compared below. The size test keeps substr from throwing on
    // a shorter text, which gives an empty name.
    const std::string nome = mes.size() > 5 ? std::string(mes.substr(5)) : std::string();
    RELATORIO.defineTexto("lbMes", Maiusculas(nome));
    abre();
    // The previous month's filter is switched off before the new one is set, and switching it on
    // again applies the new condition.
    CDS.setFiltered(false);
    CDS.setFilter(db::Filter::equals("MES", std::string(mes.substr(0, 2))));
    CDS.setFiltered(true);
    if (!CDS.isEmpty()) return true;
    // The filter stays on after this warning, so CDS remains empty until another month is chosen
    // or RemoveFiltro is called.
    dialogos().MostraAviso("Não existem movimentações no mês de " + nome + "!", TipoDialogo::mtWarning);
    return false;
}

void TDM_ImpRIRPP::PreparaLayout()
{
    abre();
    CDS.setFilter(db::Filter::equals("MES", std::string()));
    CDS.setFiltered(true);
}

// The dataset stays open and shows the movements of all months again.
void TDM_ImpRIRPP::RemoveFiltro() { CDS.setFiltered(false); }

}  // namespace audesp
