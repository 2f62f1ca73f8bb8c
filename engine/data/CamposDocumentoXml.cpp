#include "data/CamposDocumentoXml.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/Formatacao.h"
#include "common/Texto.h"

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

std::string texto(const xmlNode* no)
{
    xmlChar* conteudo = xmlNodeGetContent(no);
    std::string t = conteudo ? reinterpret_cast<const char*>(conteudo) : "";
    xmlFree(conteudo);
    return Trim(t);
}

bool ehConteiner(const xmlNode* no)
{
    const std::string_view nome = nomeLocal(no);
    return nome == "ContasCorrentes" || nome == "ListaCadastros";
}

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
    for (const xmlAttr* a = no->properties; a; a = a->next) {
        xmlChar* valor = xmlNodeListGetString(no->doc, a->children, 1);
        registro.adiciona(reinterpret_cast<const char*>(a->name),
                          Trim(valor ? reinterpret_cast<const char*>(valor) : ""));
        xmlFree(valor);
    }
    if (!temFilhoElemento(no)) {
        registro.adiciona(nomeLocal(no), texto(no));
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

}  // namespace

void CamposDocumentoXml(const xmlNode* documento, db::Dataset& qrb)
{
    if (!documento || !ehElemento(documento)) throw std::invalid_argument("O documento XML não tem elemento raiz!");
    defineCampos(qrb);
    int posicao = 0;
    for (const xmlNode* filho = documento->children; filho; filho = filho->next) {
        if (!ehElemento(filho) || nomeLocal(filho) == "Descritor") continue;
        if (!ehConteiner(filho)) {
            gravaRegistro(filho, ++posicao, qrb);
            continue;
        }
        for (const xmlNode* item = filho->children; item; item = item->next)
            if (ehElemento(item)) gravaRegistro(item, ++posicao, qrb);
    }
    qrb.first();
}

}  // namespace audesp
