/*
 * Loads the 2021 source list, marks budget sheets in two tables with codes from it and adds the
 * town's coordinate range. The sheets must exist beforehand, or the updates change nothing.
 */
#include "DemoFontesStn.h"

#include <string>

#include "rules/ListaFonteStn.h"

namespace audesp::demo {

void PreencheFontesStn(db::Connection& c)
{
    // Prepared once and executed for every code of the list; PK_FONTE_STN is sent as -1 each time.
    auto inclui = c.prepare("INSERT INTO FONTE_STN (PK_FONTE_STN, FONTE_STN, NOME) VALUES (-1, :CODIGO, :NOME)");
    for (const CodigoFonteStn& codigo : ListaFonteStn(2021))
        inclui.execute(db::Params{{"CODIGO", codigo.codigo}, {"NOME", codigo.nome}});
    // The first sheets of the town hall were registered with sources of the earlier classification.
    for (const char* tabela : {"DESORC", "DESDIS"}) {
        // The lowest sheet gets this code and the highest the next one. If a table has a single
        // sheet, the second update overwrites the first.
        c.execute(std::string("UPDATE ") + tabela +
                  " SET FONTE_STN = '1.001.0000' WHERE EMPRESA = 1 AND FICHA = (SELECT MIN(FICHA) FROM " + tabela +
                  " WHERE EMPRESA = 1)");
        c.execute(std::string("UPDATE ") + tabela +
                  " SET FONTE_STN = '1.111.0000' WHERE EMPRESA = 1 AND FICHA = (SELECT MAX(FICHA) FROM " + tabela +
                  " WHERE EMPRESA = 1)");
    }
    c.execute("INSERT INTO TABMUNICIPIO (CODIGO, NOME, UF, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
              "LONGITUDE_MAXIMA) VALUES (:CODIGO, 'VILA DEMONSTRAÇÃO', 'SP', -22.950000, -22.810000, -47.150000, "
              "-46.980000)",
              db::Params{{"CODIGO", std::string(DemoCodigoIbge)}});
}

}  // namespace audesp::demo
