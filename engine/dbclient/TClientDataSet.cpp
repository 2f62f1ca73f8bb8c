/*
 * Extends three hooks of the base Dataset: before opening it supplies the DB parameter, on a new
 * record it fills in defaults, and before a post it can list empty required fields. The new-record
 * hook calls the base first, so values set there win over the defaults; the other two call it
 * last. Context functions are optional and tested before use.
 */
#include "dbclient/TClientDataSet.h"

#include <cctype>

#include "dbclient/FieldConvert.h"

namespace audesp::db {

namespace {

bool isNewRowKey(const std::string& nome)
{
    const std::string u = FieldConvert::upper(nome);
    return u.starts_with("PK_") && u != "PK_AD_REQ" && u != "PK_ORIGEM";
}

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

}  // namespace

TClientDataSet::TClientDataSet(std::string nome, Context contexto)
    : Dataset(std::move(nome)), contexto_(std::move(contexto)), aleatorio_(std::random_device{}())
{
}

void TClientDataSet::doBeforePost()
{
    listEmptyRequiredFields();
    Dataset::doBeforePost();
}

std::vector<std::string> TClientDataSet::emptyRequiredFields() const
{
    std::vector<std::string> nomes;
    for (int i = 0; i < fieldCount(); ++i) {
        const FieldDef& d = fieldDef(i);
        if ((d.required || !d.nullable) && d.kind == FieldKind::Data && isNull(activeValue(i))) nomes.push_back(d.name);
    }
    return nomes;
}

void TClientDataSet::listEmptyRequiredFields()
{
    if (!contexto_.designMode || !contexto_.showRequiredFields || !contexto_.designMode()) return;
    const auto nomes = emptyRequiredFields();
    if (nomes.empty()) return;
    std::string texto = name() + ": campos obrigatórios não preenchidos:";
    for (const auto& n : nomes) texto += "\n" + n;
    contexto_.showRequiredFields(texto);
}

bool TClientDataSet::commandUsesDbParameter() const
{
    const std::string& t = commandText();
    for (std::size_t p = t.find(':'); p != std::string::npos; p = t.find(':', p + 1)) {
        // Fewer than two characters follow this colon, so neither it nor a later one can begin
        // ":DB". The check after the name rejects longer ones: ":db" matches, ":DBX" does not.
        if (p + 3 > t.size()) break;
        if (FieldConvert::upper(t.substr(p + 1, 2)) == "DB" && (p + 3 == t.size() || !identifierChar(t[p + 3])))
            return true;
    }
    return false;
}

void TClientDataSet::doBeforeOpen()
{
    if (contexto_.databaseNumber && (params().find("DB") || commandUsesDbParameter()))
        params().set("DB", static_cast<std::int64_t>(contexto_.databaseNumber()));
    Dataset::doBeforeOpen();
}

void TClientDataSet::doOnNewRecord()
{
    Dataset::doOnNewRecord();
    try {
        if (contexto_.databaseNumber)
            if (Field* db = findField("DB"); db && db->isNull()) db->setInteger(contexto_.databaseNumber());
    } catch (const std::exception&) {
    }
    // A separate try, so that a failure on the DB field does not cost the row its key.
    try {
        for (int i = 0; i < fieldCount(); ++i) {
            Field& f = fieldAt(i);
            if (!isNewRowKey(f.name())) continue;
            if (f.isNull()) {
                std::uniform_int_distribution<int> r(0, 9999);
                // Draws of 0 to 9999 give -1 to -10000, so the key is always negative and never
                // zero.
                f.setInteger(-(r(aleatorio_) + 1));
            }
            // The first key field ends the search even when it already had a value; later PK_
            // fields are left alone.
            break;
        }
    } catch (const std::exception&) {
    }
}

}  // namespace audesp::db
