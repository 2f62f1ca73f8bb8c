/*
 * Turns a planning XML file into plain string rows for grids, going through the typed binding of
 * the document the page expects. LeArquivoPlanejamento loads the file, takes the Descritor fields
 * from the raw libxml2 tree, and goes on to the content only when the root name and the document
 * type suit the page. The readers below it then fill one ArquivoPlanejamentoLido, whose campos map
 * holds Descritor and summary values side by side. Rows carry no column names, so the order in
 * which the readers push values must match the order of the names in ColunasDe.
 */
#include "planning/LeituraPlanejamento.h"

#include <libxml/tree.h>

#include "xml/TXMLDocument.h"
#include "xml/tribunal/AUDESP_LOA_ATUALIZADA_2011_A.h"
#include "xml/tribunal/AUDESP_LOA_INICIAL_2011_A.h"
#include "xml/tribunal/AUDESP_PPA_ATUALIZADO_2011_A.h"

namespace audesp {

namespace {

namespace loai = AUDESP_LOA_INICIAL_2011_A;
namespace loaa = AUDESP_LOA_ATUALIZADA_2011_A;
namespace ppaa = AUDESP_PPA_ATUALIZADO_2011_A;

// Gives the name as written in the file, prefix included. An element with a namespace prefix
// therefore does not match a bare name such as "Descritor".
std::string Nome(const xmlNode* no)
{
    std::string n;
    if (no->ns != nullptr && no->ns->prefix != nullptr)
        n = std::string(reinterpret_cast<const char*>(no->ns->prefix)) + ":";
    return n + reinterpret_cast<const char*>(no->name);
}

// Finds the first direct child element of that name, skipping text and comment nodes. A null
// parent gives null, so calls can be nested without a test in between.
xmlNode* Filho(xmlNode* no, const std::string& nome)
{
    for (xmlNode* f = no ? no->children : nullptr; f != nullptr; f = f->next)
        if (f->type == XML_ELEMENT_NODE && Nome(f) == nome) return f;
    return nullptr;
}

// The Descritor of any planning document, read without a binding (the file may be of another kind).
void LeDescritor(xmlNode* raiz, std::map<std::string, std::string>& campos)
{
    // A missing root or Descritor leaves the map untouched, and campo then answers with empty
    // strings.
    xmlNode* d = Filho(raiz, "Descritor");
    for (xmlNode* f = d ? d->children : nullptr; f != nullptr; f = f->next) {
        if (f->type != XML_ELEMENT_NODE) continue;
        // xmlNodeGetContent returns an allocated copy that the caller must release; the map takes
        // its own copy first. The key is the local name without prefix, and a repeated element
        // keeps its last value.
        xmlChar* texto = xmlNodeGetContent(f);
        campos[reinterpret_cast<const char*>(f->name)] = texto ? reinterpret_cast<const char*>(texto) : "";
        xmlFree(texto);
    }
}

// The text is rebuilt from the number, so it need not be spelled as in the file.
std::string Inteiro(std::int32_t v) { return std::to_string(v); }

// Appends Orgao, UO and UE, in this order, to a row. It is a template because each document has
// its own binding classes, alike only in the names of their getters.
template <class Entidade>
void Entidade3(LinhaLida& l, const Entidade& e)
{
    l.push_back(Inteiro(e->GetOrgao()));
    l.push_back(Inteiro(e->GetUO()));
    l.push_back(Inteiro(e->GetUE()));
}

// A program of either budget law document.
template <class Programa>
ProgramaLido LePrograma(const Programa& p)
{
    // The program row gets five values: the code, the three of the entity and the yearly cost.
    // They line up with the programas columns that ColunasDe gives for the LOA pages.
    ProgramaLido lido;
    lido.programa.push_back(p->GetCodigoPrograma());
    Entidade3(lido.programa, p->GetEntidadeOrcamentaria());
    lido.programa.push_back(p->GetCustoAnualPrograma());
    for (int i = 0; i < p->GetIndicadorAnual()->Count(); ++i) {
        auto m = p->GetIndicadorAnual()->Item(i);
        lido.metas.push_back({m->GetCodigoIndicador(), m->GetIndiceRecente(), m->GetIndiceFuturo()});
    }
    for (int i = 0; i < p->GetAcaoDoProgramaLOA()->Count(); ++i) {
        auto a = p->GetAcaoDoProgramaLOA()->Item(i);
        LinhaLida l;
        Entidade3(l, a->GetEntidadeOrcamentaria());
        // Five values follow the three of the entity, which makes the eight action columns of the
        // LOA pages.
        l.insert(l.end(), {a->GetFuncaoGoverno(), a->GetSubfuncaoGoverno(), a->GetCodigoAcao(),
                           a->GetMFCFAno()->GetQuantidadeMetaFisica(), a->GetMFCFAno()->GetValorCustoFinanceiro()});
        lido.acoes.push_back(std::move(l));
    }
    return lido;
}

// The summary and the two program lists of a budget law document's content.
template <class Conteudo>
void LeConteudoLOA(const Conteudo& c, ArquivoPlanejamentoLido& lido)
{
    auto s = c->GetSumarioLOA();
    lido.campos["QuantidadeProgramas"] = Inteiro(s->GetQuantidadeProgramas());
    lido.campos["DespesaTotalProgramas"] = s->GetDespesaTotalProgramas();
    lido.campos["DespesaTotalAcoes"] = s->GetDespesaTotalAcoes();
    for (int i = 0; i < c->GetProgramaContinuadoAnual()->Count(); ++i)
        lido.continuados.push_back(LePrograma(c->GetProgramaContinuadoAnual()->Item(i)));
    for (int i = 0; i < c->GetProgramaNaoContinuado()->Count(); ++i)
        lido.naoContinuados.push_back(LePrograma(c->GetProgramaNaoContinuado()->Item(i)));
}

void LeLOAAtualizada(TXMLDocument& documento, ArquivoPlanejamentoLido& lido)
{
    auto raiz = documento.GetDocBinding<loaa::TXMLLOAAtualizada_t>("LOAAtualizada");
    // Asks the raw tree whether the content element is there before the binding getter is used.
    // Without it the result keeps just the Descritor fields.
    if (Filho(xmlDocGetRootElement(documento.DocLibXml()), "LOAConteudoAtualizado") == nullptr) return;
    auto c = raiz->GetLOAConteudoAtualizado();
    LeConteudoLOA(c, lido);
    // The annex is optional: when it is absent the summary and programs already read stay, its
    // fields read as empty through campo, and alteracoes has no rows.
    if (Filho(Filho(xmlDocGetRootElement(documento.DocLibXml()), "LOAConteudoAtualizado"), "QuadroAnexo18") == nullptr)
        return;
    auto q = c->GetQuadroAnexo18();
    lido.campos["ReceitaPrevista"] = q->GetReceitaPrevista();
    lido.campos["PercentualAutorizadoSuplementacao"] = q->GetPercentualAutorizadoSuplementacao();
    lido.campos["TotalSuplementacaoAnulacao"] = q->GetTotalSuplementacaoAnulacao();
    lido.campos["TotalSuplementacaoExcesso"] = q->GetTotalSuplementacaoExcesso();
    lido.campos["TotalSuplementacaoSuperavit"] = q->GetTotalSuplementacaoSuperavit();
    lido.campos["TotalEspecialAnulacao"] = q->GetTotalEspecialAnulacao();
    lido.campos["TotalEspecialExcesso"] = q->GetTotalEspecialExcesso();
    lido.campos["TotalEspecialSuperavit"] = q->GetTotalEspecialSuperavit();
    for (int i = 0; i < q->GetDemonstrativoAltOrcam()->Count(); ++i) {
        auto d = q->GetDemonstrativoAltOrcam()->Item(i);
        lido.alteracoes.push_back({d->GetFinalidade(), d->GetSuplementacaoAnulacao(), d->GetSuplementacaoExcesso(),
                                   d->GetSuplementacaoSuperavit(), d->GetEspecialAnulacao(), d->GetEspecialExcesso(),
                                   d->GetEspecialSuperavit()});
        // Pushed in the same round as the row of alteracoes, so the same position in both lists
        // belongs to one change. Adding or skipping a row in one list alone would pair changes
        // with the wrong law.
        lido.legislacaoDasAlteracoes.push_back({d->GetLegislacao()->GetTipo(), d->GetLegislacao()->GetNumero()});
    }
}

// Fills continuados and receitas; naoContinuados stays empty for this document.
void LePPAAtualizado(TXMLDocument& documento, ArquivoPlanejamentoLido& lido)
{
    auto raiz = documento.GetDocBinding<ppaa::TXMLPPAAtualizado_t>("PPAAtualizado");
    auto c = raiz->GetPPAConteudoAtualizado();
    auto s = c->GetSumarioPPA();
    lido.campos["QuantidadeProgramas"] = Inteiro(s->GetQuantidadeProgramas());
    lido.campos["PrevisaoTotalReceitas"] = s->GetPrevisaoTotalReceitas();
    lido.campos["DespesaTotalProgramas"] = s->GetDespesaTotalProgramas();
    lido.campos["DespesaTotalAcoes"] = s->GetDespesaTotalAcoes();
    for (int i = 0; i < c->GetProgramaContinuado()->Count(); ++i) {
        auto p = c->GetProgramaContinuado()->Item(i);
        ProgramaLido programa;
        programa.programa.push_back(p->GetCodigoPrograma());
        Entidade3(programa.programa, p->GetEntidadeOrcamentaria());
        programa.programa.push_back(p->GetCustoTotalPrograma());
        for (int j = 0; j < p->GetIndicadorPlurianual()->Count(); ++j) {
            auto m = p->GetIndicadorPlurianual()->Item(j);
            programa.metas.push_back({m->GetCodigoIndicador(), m->GetIndiceRecente(), m->GetIndiceFuturo(),
                                      m->GetQuantidadeAno1(), m->GetQuantidadeAno2(), m->GetQuantidadeAno3(),
                                      m->GetQuantidadeAno4()});
        }
        for (int j = 0; j < p->GetAcaoDoProgramaPPA()->Count(); ++j) {
            auto a = p->GetAcaoDoProgramaPPA()->Item(j);
            LinhaLida l;
            Entidade3(l, a->GetEntidadeOrcamentaria());
            l.push_back(a->GetCodigoAcao());
            // Each year adds its physical quantity and then its cost, so the row has 4 + 4 x 2 =
            // 12 values. Year 3 lands at positions 8 and 9, counted from zero.
            for (const auto& ano : {a->GetMFCFAno1(), a->GetMFCFAno2(), a->GetMFCFAno3(), a->GetMFCFAno4()}) {
                l.push_back(ano->GetQuantidadeMetaFisica());
                l.push_back(ano->GetValorCustoFinanceiro());
            }
            programa.acoes.push_back(std::move(l));
        }
        lido.continuados.push_back(std::move(programa));
    }
    for (int i = 0; i < c->GetEstimativaReceitasPPA()->Count(); ++i) {
        auto r = c->GetEstimativaReceitasPPA()->Item(i);
        // Seven values per revenue: type, code, deduction and the four yearly amounts. ColunasDe
        // has no list for them.
        lido.receitas.push_back({r->GetReceita()->GetTipo(), r->GetReceita()->GetCodigo(), r->GetReceitaDeducao(),
                                 r->GetValorAno1(), r->GetValorAno2(), r->GetValorAno3(), r->GetValorAno4()});
    }
}

const char* RaizDa(PaginaPlanejamento pagina)
{
    switch (pagina) {
    case PaginaPlanejamento::PPAAtualizado:
        return "PPAAtualizado";
    case PaginaPlanejamento::LOAInicial:
        return "LOAInicial";
    case PaginaPlanejamento::LOAAtualizada:
        return "LOAAtualizada";
    }
    // Reached only with a value outside the enum; no element has an empty name, so such a page
    // gets no content.
    return "";
}

}  // namespace

std::string ArquivoPlanejamentoLido::campo(const std::string& nome) const
{
    // A field that is absent and one that is present but empty both come back as an empty string.
    const auto c = campos.find(nome);
    return c == campos.end() ? std::string() : c->second;
}

ColunasDaPagina ColunasDe(PaginaPlanejamento pagina)
{
    if (pagina == PaginaPlanejamento::PPAAtualizado) {
        ColunasDaPagina c{{"CodigoPrograma", "Orgao", "UO", "UE", "CustoTotalPrograma"},
                          {"CodigoIndicador", "IndiceRecente", "IndiceFuturo", "QuantidadeAno1", "QuantidadeAno2",
                           "QuantidadeAno3", "QuantidadeAno4"},
                          {"Orgao", "UO", "UE", "CodigoAcao"}};
        // Alternates quantity and cost for each year as LePPAAtualizado does, starting with
        // MFCFAno1_QuantidadeMetaFisica and MFCFAno1_ValorCustoFinanceiro.
        for (int n = 1; n <= 4; ++n) {
            c.acoes.push_back("MFCFAno" + std::to_string(n) + "_QuantidadeMetaFisica");
            c.acoes.push_back("MFCFAno" + std::to_string(n) + "_ValorCustoFinanceiro");
        }
        return c;
    }
    return {{"CodigoPrograma", "Orgao", "UO", "UE", "CustoAnualPrograma"},
            {"CodigoIndicador", "IndiceRecente", "IndiceFuturo"},
            {"Orgao", "UO", "UE", "FuncaoGoverno", "SubfuncaoGoverno", "CodigoAcao", "QuantidadeMetaFisica",
             "ValorCustoFinanceiro"}};
}

std::string RecusaDoArquivo(PaginaPlanejamento pagina, const ArquivoPlanejamentoLido& lido)
{
    // Needs the Descritor fields already in lido. A file without TipoDocumento gives an empty type
    // and is refused on the two pages tested here; for the updated LOA page the root name alone
    // decides, in LeArquivoPlanejamento.
    const std::string tipo = lido.campo("TipoDocumento");
    if (pagina == PaginaPlanejamento::PPAAtualizado && tipo != "PLAN-PPA-ATUALIZADO")
        return "Arquivo informado não pertence ao PPA Atualizado!!!";
    if (pagina == PaginaPlanejamento::LOAInicial && tipo != "PLAN-LOA-INICIAL")
        return "Arquivo informado não pertence a LOA Inicial!!!";
    return {};
}

ArquivoPlanejamentoLido LeArquivoPlanejamento(PaginaPlanejamento pagina, const std::filesystem::path& arquivo)
{
    // Owns the libxml2 tree, so raiz is valid only while this object lives. What goes into the
    // result is held as strings and outlives it.
    TXMLDocument documento;
    documento.LoadFromFile(arquivo);
    ArquivoPlanejamentoLido lido;
    xmlNode* raiz = xmlDocGetRootElement(documento.DocLibXml());
    // Must come before the test below, because RecusaDoArquivo reads TipoDocumento from these
    // fields.
    LeDescritor(raiz, lido.campos);
    // The null test comes first since Nome dereferences its node. An initial LOA opened on the PPA
    // page stops here, as its root is not PPAAtualizado; the caller can pass the returned fields
    // to RecusaDoArquivo to get the message.
    if (raiz == nullptr || Nome(raiz) != RaizDa(pagina) || !RecusaDoArquivo(pagina, lido).empty()) return lido;
    switch (pagina) {
    case PaginaPlanejamento::PPAAtualizado:
        LePPAAtualizado(documento, lido);
        break;
    case PaginaPlanejamento::LOAInicial:
        LeConteudoLOA(documento.GetDocBinding<loai::TXMLLOAInicial_t>("LOAInicial")->GetLOAConteudo(), lido);
        break;
    case PaginaPlanejamento::LOAAtualizada:
        LeLOAAtualizada(documento, lido);
        break;
    }
    return lido;
}

}  // namespace audesp
