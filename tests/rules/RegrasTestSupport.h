#pragma once

#include <cstdint>
#include <string>

#include "data/Valores.h"
#include "dbclient/Connection.h"

namespace audesp::teste {

// Lets CADCLI hold a row per database number, as the suites with several entity groups have it (the
// schema's single-row guard, where present, is switched off in this test's copy).
inline void permiteClientePorDB(db::Connection& c)
{
    if (data::inteiroDe(c.scalar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'TBI_CADCLI_UNICO'")) > 0)
        c.execute("ALTER TRIGGER TBI_CADCLI_UNICO INACTIVE");
}

// Two client rows: the schema's own (now DB 1, SP 2022) and one of DB 2.
inline void doisClientes(db::Connection& c, const std::string& mexer2, const std::string& est2)
{
    permiteClientePorDB(c);
    c.execute("UPDATE CADCLI SET DB = 1, CGC = '11.111.111/0001-11'");
    c.execute("INSERT INTO CADCLI (CODIGO, MEXER, EST, CGC, DB) VALUES (2, :MEXER, :EST, '22.222.222/0001-22', 2)",
              db::Params{{"MEXER", mexer2}, {"EST", est2}});
}

inline void parametro(db::Connection& c, const std::string& modulo, const std::string& nome, const std::string& valor,
                      int db = -1)
{
    c.execute(
        "INSERT INTO CONFIG_KOVA (PK_CONFIG_KOVA, MODULO, PARAMETRO, VALOR, DB) VALUES (-1, :M, :P, :V, :DB)",
        db::Params{
            {"M", modulo}, {"P", nome}, {"V", valor}, {"DB", db < 0 ? db::Value{} : db::Value{std::int64_t{db}}}});
}

}  // namespace audesp::teste
