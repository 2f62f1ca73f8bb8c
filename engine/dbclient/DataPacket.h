#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbclient/FieldDef.h"
#include "dbclient/Value.h"

namespace audesp::db {

// The fields and rows of a dataset, as the platform's client-dataset XML packet holds them:
//
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//     <FIELD attrname="NOME" fieldtype="string" WIDTH="50"/> ...
//   </FIELDS><PARAMS/></METADATA><ROWDATA><ROW NOME="..."/></ROWDATA></DATAPACKET>
//
// Field types: string / string.uni (WIDTH), i1 i2 i4 ui1 ui2 ui4 i8, r8, fixed / fixedFMT (WIDTH,
// DECIMALS), date (YYYYMMDD), time (HH:MM:SSmmm, a fourth digit for a time finer than a
// millisecond), dateTime (YYYYMMDDTHH:MM:SSmmm), boolean (TRUE/FALSE), bin.hex (SUBTYPE="Text" for
// memos; the content in base64). A missing row attribute is NULL.
//
// What plain XML cannot carry is written so that it reads back: a text field whose values hold a
// control character, a NUL byte or bytes that are not UTF-8 has all its values in base64
// (ENCODING="base64" on its FIELD); a field named "RowState" (the row state of a change log) or
// "xmlns" (a namespace declaration) keeps its name in `fieldname` and its values under a free
// attribute name (`attrname`, e.g. "RowState_1").
class DataPacket {
public:
    std::vector<FieldDef> fields;
    std::vector<std::vector<Value>> rows;

    // UTF-8 declared; values of the fields' stored types. Every packet written reads back equal
    // through fromXml. Throws DbError (Usage) for a field name that cannot be an XML attribute name
    // (a blank, a colon...), for two fields of one name, and for a packet over 1 GB.
    std::string toXml() const;
    // Reads a packet written by this program or by another module of the suite: the encoding the file
    // declares (a file without a declaration that is not valid UTF-8 is read as windows-1252), unknown
    // attributes and elements ignored, values of any length. Throws DbError (Usage) "Arquivo de dados
    // inválido: ..." with the line of the fault for a broken file or value, for a file over 1 GB and
    // for a DOCTYPE (refused before any of its declarations is read, so no entity is ever expanded).
    static DataPacket fromXml(std::string_view xml);
};

}  // namespace audesp::db
