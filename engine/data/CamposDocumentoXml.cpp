#include "data/CamposDocumentoXml.h"

#include <libxml/xmlreader.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/ErroArquivo.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "xml/ErroXml.h"

namespace audesp {

namespace {

constexpr std::string_view ElementoConta = "ContaContabil";
constexpr std::string_view ElementoSaldo = "SaldoFinal";

std::string_view nomeLocal(const xmlNode* no) { return reinterpret_cast<const char*>(no->name); }

bool ehElemento(const xmlNode* no) { return no->type == XML_ELEMENT_NODE; }

bool temFilhoElemento(const xmlNode* no)
{
    for (const xmlNode* f = no->children; f; f = f->next)
        if (ehElemento(f)) return true;
    return false;
}

// The text of a list of nodes, trimmed: a reference to an entity as written, never expanded (libxml2
// would copy the entity's text at each reference, however often the document refers to it).
std::string texto(const xmlNode* nos)
{
    std::string t;
    for (const xmlNode* no = nos; no; no = no->next) {
        if ((no->type == XML_TEXT_NODE || no->type == XML_CDATA_SECTION_NODE) && no->content)
            t += reinterpret_cast<const char*>(no->content);
        else if (no->type == XML_ENTITY_REF_NODE)
            t.append("&").append(reinterpret_cast<const char*>(no->name)).append(";");
    }
    return Trim(t);
}

bool ehConteiner(std::string_view nome) { return nome == "ContasCorrentes" || nome == "ListaCadastros"; }

// What one record collects while its subtree is walked.
struct Registro {
    std::string campos;
    std::string conta;
    std::optional<Decimal> saldo;

    void adiciona(std::string_view nome, const std::string& valor)
    {
        if (valor.empty()) return;
        if (nome == ElementoConta) {
            if (conta.empty()) conta = valor;
            return;
        }
        if (nome == ElementoSaldo) {
            Decimal d;
            if (!saldo && TryTextoParaValor(valor, d, FormatSettings{'.', '\0'})) saldo = d;
            return;
        }
        if (!campos.empty()) campos += "; ";
        campos.append(nome).append(": ").append(valor);
    }
};

void coleta(const xmlNode* no, Registro& registro)
{
    for (const xmlAttr* a = no->properties; a; a = a->next)
        registro.adiciona(reinterpret_cast<const char*>(a->name), texto(a->children));
    if (!temFilhoElemento(no)) {
        registro.adiciona(nomeLocal(no), texto(no->children));
        return;
    }
    for (const xmlNode* f = no->children; f; f = f->next)
        if (ehElemento(f)) coleta(f, registro);
}

void defineCampos(db::Dataset& qrb)
{
    qrb.close();
    qrb.setFieldDefs({db::FieldDef::text("TAG", 100), db::FieldDef::text("CAMPOS", TamanhoCampos),
                      db::FieldDef::of("CORRENTE", db::FieldType::Int32), db::FieldDef::text("CONTA", 30),
                      db::FieldDef::decimal("SALDOATUAL", 18, 2)});
    qrb.createDataSet();
}

void gravaRegistro(const xmlNode* no, int posicao, db::Dataset& qrb)
{
    Registro registro;
    coleta(no, registro);
    qrb.append();
    qrb.field("TAG").setText(std::string(nomeLocal(no)));
    qrb.field("CAMPOS").setText(registro.campos);
    qrb.field("CORRENTE").setInteger(posicao);
    qrb.field("CONTA").setText(registro.conta);
    if (registro.saldo) qrb.field("SALDOATUAL").setValue(*registro.saldo);
    qrb.post();
}

struct LiberaLeitor {
    void operator()(xmlTextReaderPtr leitor) const { xmlFreeTextReader(leitor); }
};

// The first error of form the reader reports: line and cause. libxml2 reads an entity's text as a
// document without a name, and gives an error it finds there with the place inside that text; the
// document's own error at the reference follows it, and is the one kept.
struct PrimeiroErro {
    std::string texto;
    bool naEntidade = false;
    bool semElemento = false;  // libxml2 found no element in the document
};

void anotaPrimeiroErro(void* dados, xmlErrorPtr erro) noexcept
{
    auto* primeiro = static_cast<PrimeiroErro*>(dados);
    if (erro == nullptr || erro->level < XML_ERR_ERROR) return;
    const bool naEntidade = erro->file == nullptr;
    if (!primeiro->texto.empty() && (naEntidade || !primeiro->naEntidade)) return;
    try {
        primeiro->texto =
            "linha " + std::to_string(erro->line) + ": " + Trim(erro->message != nullptr ? erro->message : "");
        primeiro->naEntidade = naEntidade;
        primeiro->semElemento = erro->code == XML_ERR_DOCUMENT_EMPTY || erro->code == XML_ERR_DOCUMENT_END;
    } catch (...) {
        // out of memory while keeping the text: the reader's failed read still ends the walk
    }
}

}  // namespace

bool CamposDocumentoXml(const std::filesystem::path& arquivo, db::Dataset& qrb, const std::function<bool()>& continua)
{
    if (!std::ifstream(arquivo, std::ios::binary))
        throw ErroArquivo("Não foi possível ler o arquivo " + arquivo.string(), arquivo);
    xmlInitParser();
    std::unique_ptr<xmlTextReader, LiberaLeitor> leitor(xmlReaderForFile(arquivo.c_str(), nullptr, XML_PARSE_NONET));
    if (!leitor) throw std::bad_alloc();
    PrimeiroErro primeiroErro;
    xmlTextReaderSetStructuredErrorHandler(leitor.get(), anotaPrimeiroErro, &primeiroErro);
    struct FechaSeFalhar {
        db::Dataset& qrb;
        bool concluido = false;
        ~FechaSeFalhar()
        {
            if (!concluido) qrb.close();
        }
    } fecha{qrb};
    defineCampos(qrb);
    int posicao = 0;
    bool temRaiz = false;
    int lido = xmlTextReaderRead(leitor.get());
    while (lido == 1) {
        if (xmlTextReaderNodeType(leitor.get()) != XML_READER_TYPE_ELEMENT) {
            lido = xmlTextReaderRead(leitor.get());
            continue;
        }
        temRaiz = true;
        const int profundidade = xmlTextReaderDepth(leitor.get());
        const std::string_view nome = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(leitor.get()));
        // The root and the list containers are walked into; the descriptor is passed over; any other
        // element below them is a record (the walk goes into containers only, so an element two deep
        // is a container's item).
        if (profundidade == 0 || (profundidade == 1 && ehConteiner(nome))) {
            lido = xmlTextReaderRead(leitor.get());
            continue;
        }
        if (profundidade == 1 && nome == "Descritor") {
            lido = xmlTextReaderNext(leitor.get());
            continue;
        }
        const xmlNode* registro = xmlTextReaderExpand(leitor.get());
        if (registro == nullptr) {
            lido = -1;
            break;
        }
        gravaRegistro(registro, ++posicao, qrb);
        if (continua && !continua()) return false;
        lido = xmlTextReaderNext(leitor.get());
    }
    // The reader parses a piece ahead of the node it gives: a document that breaks there ends before
    // its root is seen, and is broken rather than without a root.
    if (!temRaiz && (primeiroErro.texto.empty() || primeiroErro.semElemento))
        throw std::invalid_argument("O documento XML não tem elemento raiz!");
    if (lido < 0 || !primeiroErro.texto.empty())
        throw ErroXml(ErroXml::Categoria::DocumentoInvalido,
                      "O arquivo " + arquivo.string() + " não é um documento XML válido" +
                          (primeiroErro.texto.empty() ? "" : ": " + primeiroErro.texto));
    qrb.first();
    fecha.concluido = true;
    return true;
}

}  // namespace audesp
