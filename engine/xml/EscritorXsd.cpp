/*
 * Walks a unit's tables recursively from the root's type and turns them into XSD text. Each
 * namespace met gets its own Esquema, which gathers types, global elements and imports; a complex
 * type goes into the document of the element that has it, so one used in two namespaces is written
 * in both. Text is assembled only after the walk, because a later row can still add to a document
 * opened earlier.
 */
#include "xml/EscritorXsd.h"

#include "common/Texto.h"
#include "xml/ErroXml.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace audesp {

namespace {

// One schema document being written: the declarations of one namespace.
struct Esquema {
    std::string ns;
    std::string prefixo;  // how the other documents name this namespace
    std::string arquivo;
    std::vector<std::string> importados;
    std::map<std::string, std::string> globais;  // local name -> declaration, for the ref'd elements
    // The declarations in order of first sight, which the map, sorted by name, does not keep.
    std::vector<std::string> ordemDosGlobais;
    std::vector<std::string> tipos;
    std::set<std::string> tiposFeitos;
    bool usaValor = false;
};

[[noreturn]] void indescritivel(const std::string& motivo)
{
    throw ErroXml(ErroXml::Categoria::EsquemaInvalido, "Não é possível escrever o esquema: " + motivo);
}

// Good for one call of escreve: a second would find the types already recorded and insert the root
// element again.
class Escritor {
public:
    Escritor(const XmlUnidade& unidade, std::string_view base) : unidade_(unidade), base_(base) {}

    std::vector<ArquivoXsd> escreve()
    {
        // Has to be the first esquemaDe call: the document opened first gets the prefix "tns" and
        // the file name without a suffix. A unit without a default namespace throws here.
        Esquema& principal = esquemaDe(namespaceDoPrefixo(""));
        const std::string tipo = tipoComplexo(*unidade_.tipoDaRaiz, principal);
        principal.ordemDosGlobais.insert(principal.ordemDosGlobais.begin(), "<xs:element name=\"" +
                                                                                std::string(unidade_.raiz) +
                                                                                "\" type=\"" + tipo + "\"/>");
        std::vector<ArquivoXsd> arquivos;
        for (const Esquema& esquema : esquemas_) arquivos.push_back({esquema.arquivo, texto(esquema)});
        return arquivos;
    }

private:
    // Trimmed because a declared address can carry a blank at its end, which the file writer
    // removes for two court namespaces. An address left empty counts as undeclared.
    std::string namespaceDoPrefixo(std::string_view prefixo) const
    {
        const std::string ns = Trim(unidade_.NamespaceDoPrefixo(prefixo, base_));
        if (ns.empty())
            indescritivel("a unidade " + std::string(unidade_.nome) + " não declara o prefixo \"" +
                          std::string(prefixo) + "\"");
        return ns;
    }

    std::string prefixoDoNamespace(const std::string& ns) const
    {
        for (const XmlNamespace& declarado : unidade_.namespaces)
            if (!declarado.prefixo.empty() && Trim(declarado.Uri(base_)) == ns) return std::string(declarado.prefixo);
        // The new document is already in the list, so the second one would be called "ns2".
        return "ns" + std::to_string(esquemas_.size());
    }

    Esquema& esquemaDe(const std::string& ns)
    {
        for (Esquema& esquema : esquemas_)
            if (esquema.ns == ns) return esquema;
        Esquema& novo = esquemas_.emplace_back();
        novo.ns = ns;
        const bool principal = esquemas_.size() == 1;
        novo.prefixo = principal ? "tns" : prefixoDoNamespace(ns);
        novo.arquivo = std::string(unidade_.nome) + (principal ? "" : "_" + novo.prefixo) + ".xsd";
        return novo;
    }

    // The type of the row's element (or of each item of a list), declared in `esquema` when complex.
    std::string tipoDoElemento(const XmlCampo& campo, Esquema& esquema)
    {
        switch (campo.especie) {
        case XmlEspecie::Inteiro:
        case XmlEspecie::ListaDeInteiros:
            return "xs:int";
        case XmlEspecie::Inteiro64:
            return "xs:long";
        case XmlEspecie::Data:
            return "xs:date";
        case XmlEspecie::Valor:
            // Each document that uses amounts needs its own copy of this type, since "tns:" means
            // that document's namespace.
            esquema.usaValor = true;
            return "tns:Valor";
        case XmlEspecie::Complexo:
        case XmlEspecie::Lista:
            return tipoComplexo(*campo.tipo, esquema);
        default:
            return "xs:string";
        }
    }

    std::string tipoComplexo(const XmlTipo& tipo, Esquema& esquema)
    {
        const std::string nome(tipo.nome);
        // The name is recorded before the rows are visited, so a class that contains itself,
        // directly or further down, ends the recursion with a plain reference to its name.
        if (esquema.tiposFeitos.insert(nome).second) {
            std::string elementos, atributos;
            for (const XmlCampo& campo : tipo.campos) {
                // Collected apart because XSD puts a type's attributes after its sequence,
                // wherever they stand in the table.
                if (campo.atributo())
                    atributos += "    <xs:attribute name=\"" + std::string(campo.tag) + "\" type=\"" +
                                 (campo.especie == XmlEspecie::AtributoInteiro ? "xs:int" : "xs:string") + "\"/>\n";
                else
                    elementos += "      " + elemento(campo, esquema) + "\n";
            }
            // Built before it is stored: the rows above may have declared types of their own.
            esquema.tipos.push_back("  <xs:complexType name=\"" + nome + "\">\n    <xs:sequence>\n" + elementos +
                                    "    </xs:sequence>\n" + atributos + "  </xs:complexType>\n");
        }
        return "tns:" + nome;
    }

    // The row's element inside a sequence of `esquema`: declared there when it is in its namespace,
    // otherwise a reference to the global declaration in the schema of its own.
    std::string elemento(const XmlCampo& campo, Esquema& esquema)
    {
        const std::string ocorre =
            std::string(" minOccurs=\"0\"") + (campo.repetido() ? " maxOccurs=\"unbounded\"" : "");
        const std::string local(NomeLocal(campo.tag));
        // No prefix means the namespace of the document being written, not the unit's default:
        // inside a type of an imported document, an unprefixed child stays in that document.
        const std::string ns = campo.prefixo().empty() ? esquema.ns : namespaceDoPrefixo(campo.prefixo());
        if (ns == esquema.ns)
            return "<xs:element name=\"" + local + "\" type=\"" + tipoDoElemento(campo, esquema) + "\"" + ocorre + "/>";
        Esquema& outro = esquemaDe(ns);
        // Built against `outro`, so that a complex type lands in that document and "tns:" resolves
        // there. The occurrence limits go on the reference instead, as XSD does not allow them on
        // a global element.
        const std::string declaracao =
            "<xs:element name=\"" + local + "\" type=\"" + tipoDoElemento(campo, outro) + "\"/>";
        // Meeting the element again with identical text is fine; xs:int in one row and xs:string
        // in another throws.
        const auto [existente, nova] = outro.globais.emplace(local, declaracao);
        if (nova)
            outro.ordemDosGlobais.push_back(declaracao);
        else if (existente->second != declaracao)
            indescritivel("o elemento \"" + std::string(campo.tag) + "\" tem conteúdos diferentes em " +
                          std::string(unidade_.nome));
        if (std::find(esquema.importados.begin(), esquema.importados.end(), ns) == esquema.importados.end())
            esquema.importados.push_back(ns);
        return "<xs:element ref=\"" + outro.prefixo + ":" + local + "\"" + ocorre + "/>";
    }

    std::string texto(const Esquema& esquema) const
    {
        std::string declaracoes = " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:tns=\"" + esquema.ns + "\"";
        std::string importacoes;
        for (const std::string& ns : esquema.importados) {
            // The search cannot fail: elemento opens the document through esquemaDe before
            // recording its namespace as imported.
            const Esquema& outro =
                *std::find_if(esquemas_.begin(), esquemas_.end(), [&](const Esquema& e) { return e.ns == ns; });
            declaracoes += " xmlns:" + outro.prefixo + "=\"" + ns + "\"";
            importacoes += "  <xs:import namespace=\"" + ns + "\" schemaLocation=\"" + outro.arquivo + "\"/>\n";
        }
        std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!-- Esquema do próprio programa para os documentos da unidade " +
                            std::string(unidade_.nome) +
                            ", escrito a partir das suas tabelas; não é o esquema do tribunal. -->\n"
                            "<xs:schema" +
                            declaracoes + " targetNamespace=\"" + esquema.ns +
                            "\" elementFormDefault=\"qualified\" attributeFormDefault=\"unqualified\">\n" + importacoes;
        for (const std::string& global : esquema.ordemDosGlobais) texto += "  " + global + "\n";
        for (const std::string& tipo : esquema.tipos) texto += tipo;
        // The pattern takes 12.50 and -3.00, but not 12.5, .50 or 12,50.
        if (esquema.usaValor)
            texto += "  <xs:simpleType name=\"Valor\">\n    <xs:restriction base=\"xs:decimal\">\n"
                     "      <xs:pattern value=\"-?[0-9]+\\.[0-9]{2}\"/>\n    </xs:restriction>\n  </xs:simpleType>\n";
        return texto + "</xs:schema>\n";
    }

    // Not owned: the unit must outlive the writer.
    const XmlUnidade& unidade_;
    std::string base_;
    // A deque because escreve and elemento hold references to its items while esquemaDe appends
    // more; a vector could move them and leave those references dangling.
    std::deque<Esquema> esquemas_;
};

}  // namespace

std::vector<ArquivoXsd> EscreveXsd(const XmlUnidade& unidade, std::string_view base)
{
    return Escritor(unidade, base).escreve();
}

}  // namespace audesp
