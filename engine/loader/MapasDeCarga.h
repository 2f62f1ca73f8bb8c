#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "xml/XmlTipo.h"

namespace audesp::carga {

// The load maps of the entity XML loader: one declarative table per record kind of the three
// monthly documents it reads (registrations, trial balance, current accounts), saying which element
// of a record lands in which column of the kind's table, by which rule and under which condition.
// One mechanism (CopiaRegistro) applies them all. Tags are the upper-cased qualified names of the
// elements as the documents write them, prefix included ("GEN:NUMERO"); every map names the class
// of its record in the schema declarations, so a test proves that its tags exist there.

// How the text of a matched element becomes the column's value.
enum class Regra : std::uint8_t {
    ComoEsta,           // the text unchanged
    Primeiros,          // the first `n` characters
    ZerosAEsquerda,     // read as an integer, written with at least `n` digits
    Constante,          // the fixed text `texto`, whatever the element holds
    Inteiro,            // read as an integer
    VirgulaDecimal,     // every "." replaced by "," (the numeric columns take the decimal comma)
    Aplicacao,          // the application code brought to the width of the exercise (RETORNA_APLICACAO)
    Conta,              // the account: into `coluna`, or in the previous-year mode into the
                        // previous-chart column with the current chart's account in `coluna`
    Natureza,           // D or C, flipped for an account whose nature the charts invert
    Movimento,          // decimal comma, into `colunaInvertida` for an account whose nature is inverted
    DeParaDespesa,      // previous-year mode: the current expense category of the old one
    CorrelacaoReceita,  // previous-year mode: the current revenue code of the old one
    AjustaDecimal,      // previous-year mode: decimal comma (AJUSTA_DECIMAL)
};

// When a tag row applies, beyond its tag.
enum class Condicao : std::uint8_t {
    Sempre,
    PaiEm,          // the parent's tag is one of `pais` (";"-separated)
    PaiForaDe,      // the parent's tag is none of `pais`
    Exercicio2014,  // the exercise of the database is 2014 or later
    FonteBancaria,  // the exercise is 2018 or later, but not the previous-year mode in 2018
};

// One tag test of a map: an element named `tag` writes `coluna` by `regra`.
struct RegraDeTag {
    std::string_view tag;
    std::string_view coluna;
    Regra regra = Regra::ComoEsta;
    Condicao condicao = Condicao::Sempre;
    std::string_view pais = {};             // PaiEm, PaiForaDe
    int n = 0;                              // Primeiros, ZerosAEsquerda
    std::string_view texto = {};            // Constante
    std::string_view colunaInvertida = {};  // Movimento
    bool apara = false;                     // Natureza: the text is compared trimmed
};

// Which elements the attribute rule of a map covers: each attribute of such an element, in order,
// writes its value to the rule's column (the last one wins).
enum class AlcanceAtributo : std::uint8_t {
    Todos,          // every element of the record, the record element included
    NomeBruto,      // the elements whose exact qualified name is `nome`
    PaiBruto,       // the elements whose parent's exact qualified name is `nome`
    Exercicio2014,  // every element, when the exercise of the database is 2014 or later
};

struct RegraDeAtributo {
    std::string_view coluna;
    AlcanceAtributo alcance = AlcanceAtributo::Todos;
    std::string_view nome = {};
};

// The section of a document a map belongs to.
enum class Secao : std::uint8_t { Cadastros, Balancete, ContasCorrentes };

// What the walk completes in a current-account row after the copy, from the suite's own data.
enum class Completamento : std::uint8_t {
    Nenhum,
    Empenho,       // agreement and contract types of 2020, economic category of the payables carried over
    TipoConvenio,  // the agreement type of 2020
    Convenio,      // funding source and application code of the agreement (previous-year mode, 2021)
};

// The MSC translation keys a current-account kind registers for an incorporated entity.
enum class DeParaMsc : std::uint8_t { Nenhum, Fonte, FonteECategoria };

// The map of one record kind.
struct MapaDeRegistro {
    Secao secao;
    std::string_view elemento;  // the record element's tag (for current accounts without "_14")
    int tipoContaCorrente;      // the current-account type; 0 for the other sections
    std::string_view tabela;
    std::string_view legenda;    // the wait window's caption while it loads; empty: left as it was
    const XmlTipo* classe;       // the record's class in the schema declarations
    bool portao;                 // tags are tested on text elements only
    std::string_view nomeBruto;  // registrations: the block also runs on elements of this exact name
    std::span<const RegraDeAtributo> atributos;
    std::array<std::span<const RegraDeTag>, 4> blocos;  // the tag rows, block by block
    Completamento completamento = Completamento::Nenhum;
    DeParaMsc depara = DeParaMsc::Nenhum;
    // In the previous-year mode of 2018 every text element sets the default funding source and
    // application code of the entity (bank domiciles).
    bool fontePadraoDe2018 = false;
    // The column of the previous chart's account that tells an inverted account.
    std::string_view colunaContaAnterior = {};
};

// The nine registration kinds (section ListaCadastros), in the order the walk tests them.
std::span<const MapaDeRegistro> MapasDeCadastros();
// The trial-balance line (the parts of MovimentoMensal).
const MapaDeRegistro& MapaDoBalancete();
// The 35 current-account kinds (section ContasCorrentes), in the order the walk tests them.
std::span<const MapaDeRegistro> MapasDeContasCorrentes();

// The map of a record element of a section: the tag as the document writes it upper-cased, with
// the "_14" ending of the final closing for current accounts. nullptr when none.
const MapaDeRegistro* MapaDoCadastro(std::string_view tag);
const MapaDeRegistro* MapaDaContaCorrente(std::string_view tag);

// The working fields of a trial-balance line: values the copy reads for the walk, not columns.
inline constexpr std::string_view CampoNaturezaInicial = "NATI";
inline constexpr std::string_view CampoNaturezaFinal = "NATF";
inline constexpr std::string_view CampoEntidadeDaLinha = "ENTIDADEAUDESP";

}  // namespace audesp::carga
