/*
 * Gives datasets a pair of named indexes per sortable column and switches between them. The index
 * name in force is the only record of the current direction, so the click handler keeps no state
 * of its own.
 */
#include "data/IndicesDataSet.h"

#include <string>

namespace audesp {

namespace {

bool ordenavel(const db::FieldDef& def)
{
    return def.kind == db::FieldKind::Data && def.type != db::FieldType::Memo && def.type != db::FieldType::Blob;
}

std::string nomeAscendente(std::string_view coluna) { return std::string(coluna) + "_index_asc"; }
std::string nomeDescendente(std::string_view coluna) { return std::string(coluna) + "_index_des"; }

bool temIndice(const db::Dataset& conjunto, const std::string& nome)
{
    for (const db::IndexDef& d : conjunto.indexDefs())
        if (d.name == nome) return true;
    return false;
}

void criaIndicesDaColuna(db::Dataset& conjunto, const std::string& coluna)
{
    // The two names are checked apart, so a column that has one of the indexes gets just the
    // other.
    if (!temIndice(conjunto, nomeAscendente(coluna))) conjunto.addIndex(nomeAscendente(coluna), coluna);
    if (!temIndice(conjunto, nomeDescendente(coluna))) conjunto.addIndex(nomeDescendente(coluna), coluna, coluna);
}

}  // namespace

void CriaIndicesDataSet(db::Dataset& conjunto)
{
    if (!conjunto.indexDefs().empty()) return;
    const bool aberto = conjunto.active();
    // A closed dataset has no live fields to count, so its field definitions are walked instead.
    const int n = aberto ? conjunto.fieldCount() : static_cast<int>(conjunto.fieldDefs().size());
    for (int i = 0; i < n; ++i) {
        const db::FieldDef& def = aberto ? conjunto.fieldDef(i) : conjunto.fieldDefs()[static_cast<std::size_t>(i)];
        if (ordenavel(def)) criaIndicesDaColuna(conjunto, def.name);
    }
}

bool OrdenaGrid(db::Dataset& conjunto, std::string_view coluna, bool* descendente)
{
    if (!conjunto.active()) return false;
    const int indice = conjunto.fieldIndex(coluna);
    if (indice < 0 || !ordenavel(conjunto.fieldDef(indice))) return false;
    // The name comes from the field definition, as in CriaIndicesDataSet, so both functions arrive
    // at the same index names.
    const std::string nome = conjunto.fieldDef(indice).name;
    criaIndicesDaColuna(conjunto, nome);
    // With "NOME_index_asc" in force the click moves to "NOME_index_des"; from that one, another
    // column's index or none, it moves to "NOME_index_asc".
    const bool para = conjunto.indexName() == nomeAscendente(nome);
    conjunto.setIndexName(para ? nomeDescendente(nome) : nomeAscendente(nome));
    conjunto.first();
    if (descendente) *descendente = para;
    return true;
}

}  // namespace audesp
