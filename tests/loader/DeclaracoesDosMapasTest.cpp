#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "CargaTeste.h"
#include "common/Texto.h"
#include "loader/GravadorDeTabela.h"
#include "loader/MapasDeCarga.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

namespace audesp::teste {
namespace {

using carga::MapaDeRegistro;

// What the schema declarations say of the elements below a record: each element's tag as a document
// writes it (an unprefixed element under a prefixed parent takes the parent's prefix), upper-cased
// and exact, with the tags of the parents it occurs under.
struct ElementosDoRegistro {
    std::map<std::string, std::set<std::string>> pais;  // upper-cased tag -> parents' upper-cased tags
    std::set<std::string> brutos;                       // exact tags
};

std::string escrito(std::string_view tag, std::string_view pai)
{
    if (tag.find(':') != std::string_view::npos) return std::string(tag);
    const auto doisPontos = pai.find(':');
    return doisPontos == std::string_view::npos ? std::string(tag)
                                                : std::string(pai.substr(0, doisPontos + 1)) + std::string(tag);
}

void percorre(const XmlTipo& tipo, const std::string& pai, ElementosDoRegistro& e, int profundidade = 0)
{
    if (profundidade > 8) return;
    for (const XmlCampo& c : tipo.campos) {
        if (c.atributo()) continue;
        const std::string nome = escrito(c.tag, pai);
        e.brutos.insert(nome);
        e.pais[Maiusculas(nome)].insert(Maiusculas(pai));
        if (c.tipo != nullptr) percorre(*c.tipo, nome, e, profundidade + 1);
    }
}

ElementosDoRegistro elementos(const MapaDeRegistro& m)
{
    ElementosDoRegistro e;
    percorre(*m.classe, std::string(m.elemento), e);
    return e;
}

bool naLista(const std::string& nome, std::string_view lista)
{
    for (const std::string& p : Divide(lista, ';'))
        if (p == nome) return true;
    return false;
}

// Tags of the load maps that the program's own declarations of the registrations document do not
// have (the court's documents may carry them); the test fails when a declaration gains one, so that
// it leaves this list.
const std::set<std::string> ForaDasDeclaracoes = {"CONVENIOINICIAL CODIGOTIPOCONTRATACAO"};

std::vector<const MapaDeRegistro*> todosOsMapas()
{
    std::vector<const MapaDeRegistro*> mapas;
    for (const MapaDeRegistro& m : carga::MapasDeCadastros()) mapas.push_back(&m);
    mapas.push_back(&carga::MapaDoBalancete());
    for (const MapaDeRegistro& m : carga::MapasDeContasCorrentes()) mapas.push_back(&m);
    return mapas;
}

// Every tag a map tests exists below its record in the schema declarations, under a parent its
// condition admits; the exact names of the blocks and attribute rules exist too.
TEST(DeclaracoesDosMapas, CadaTagMapeadaExisteNoEsquemaSobUmPaiQueACondicaoAdmite)
{
    for (const MapaDeRegistro* m : todosOsMapas()) {
        const ElementosDoRegistro e = elementos(*m);
        for (const auto& bloco : m->blocos)
            for (const carga::RegraDeTag& r : bloco) {
                const std::string tag(r.tag);
                const std::string chave = std::string(m->elemento) + " " + tag;
                const auto achada = e.pais.find(tag);
                if (ForaDasDeclaracoes.count(chave)) {
                    EXPECT_EQ(achada, e.pais.end()) << chave << " is declared now: take it out of the list";
                    continue;
                }
                ASSERT_NE(achada, e.pais.end()) << chave;
                bool algumPai = false;
                for (const std::string& pai : achada->second)
                    algumPai = algumPai || r.condicao == carga::Condicao::Sempre ||
                               r.condicao == carga::Condicao::Exercicio2014 ||
                               r.condicao == carga::Condicao::FonteBancaria ||
                               (r.condicao == carga::Condicao::PaiEm && naLista(pai, r.pais)) ||
                               (r.condicao == carga::Condicao::PaiForaDe && !naLista(pai, r.pais));
                EXPECT_TRUE(algumPai) << chave << " under " << r.pais;
            }
        if (!m->nomeBruto.empty()) {
            EXPECT_TRUE(e.brutos.count(std::string(m->nomeBruto))) << m->elemento << " " << m->nomeBruto;
        }
        for (const carga::RegraDeAtributo& a : m->atributos) {
            if (!a.nome.empty()) {
                EXPECT_TRUE(e.brutos.count(std::string(a.nome))) << m->elemento << " " << a.nome;
            }
        }
    }
}

// The record elements of the current-account maps are the list items of the declarations' section.
TEST(DeclaracoesDosMapas, OsTiposDeContaCorrenteSaoOsItensDaSecao)
{
    std::set<std::string> itens;
    for (const XmlCampo& c : AUDESP_CONTASCORRENTES_2021_A::TXMLCCListaContasCorrentes_t::tipo.campos)
        itens.insert(Maiusculas(c.tag));
    std::set<std::string> mapas;
    for (const MapaDeRegistro& m : carga::MapasDeContasCorrentes()) mapas.insert(std::string(m.elemento));
    EXPECT_EQ(mapas, itens);
}

using ColunasDosMapasTest = CargaTeste;

// Every column a map writes, and the key columns the walk writes, is a column of the map's table in
// the database the schema scripts build.
TEST_F(ColunasDosMapasTest, CadaColunaMapeadaExisteNaTabela)
{
    const std::set<std::string_view> campos = {carga::CampoNaturezaInicial, carga::CampoNaturezaFinal,
                                               carga::CampoEntidadeDaLinha};
    for (const MapaDeRegistro* m : todosOsMapas()) {
        const carga::GravadorDeTabela tabela(dm().Conexao, std::string(m->tabela));
        std::vector<std::string> colunas;
        for (const auto& bloco : m->blocos)
            for (const carga::RegraDeTag& r : bloco) {
                colunas.emplace_back(r.coluna);
                if (!r.colunaInvertida.empty()) colunas.emplace_back(r.colunaInvertida);
            }
        for (const carga::RegraDeAtributo& a : m->atributos) colunas.emplace_back(a.coluna);
        if (!m->colunaContaAnterior.empty()) colunas.emplace_back(m->colunaContaAnterior);
        if (m->secao == carga::Secao::Balancete)
            colunas.insert(colunas.end(), {"UG", "MES", "PK_CONPLA_TCE_MES", "DB"});
        else
            colunas.insert(colunas.end(), {"ENTIDADE_KOVA", "ENTIDADE_AUDESP", "MES", "EXERC", "CODIGO", "DB"});
        if (m->secao == carga::Secao::ContasCorrentes) colunas.push_back("PK_" + std::string(m->tabela));
        for (const std::string& c : colunas) {
            if (!campos.count(c)) {
                EXPECT_GE(tabela.indice(c), 0) << m->tabela << "." << c;
            }
        }
    }
}

}  // namespace
}  // namespace audesp::teste
