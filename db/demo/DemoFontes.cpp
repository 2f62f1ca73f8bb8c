/*
 * Inserts two source groups and one resource link group with two codes, then points an existing
 * budget sheet at another code. The inserts stand alone, but the final update needs budget sheets
 * already in DESDIS.
 */
#include "DemoFontes.h"

#include <string>

namespace audesp::demo {

using db::Params;

void PreencheFontesDeRecurso(db::Connection& c)
{
    struct Grupo {
        const char* fongrupo;
        const char* fontipo;
        const char* nome;
    };
    for (const Grupo& g : {Grupo{"01", "1", "TESOURO MUNICIPAL"}, Grupo{"02", "2", "TRANSFERÊNCIAS DO ESTADO"}})
        c.execute("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO, FONGRUPODESC) VALUES (:F, :T, :N)",
                  Params{{"F", std::string(g.fongrupo)}, {"T", std::string(g.fontipo)}, {"N", std::string(g.nome)}});
    c.execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('260', 'EDUCAÇÃO - FUNDEB')");
    c.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES ('260', '000', "
              "'EDUCAÇÃO - FUNDEB', 'S')");
    c.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES ('260', '701', "
              "'FUNDEB - COMPLEMENTAÇÃO DA UNIÃO', 'S')");
    // Picks the lowest sheet number of entity 1. With no sheet there, MIN yields null, the
    // comparison matches nothing and no row changes.
    c.execute("UPDATE DESDIS SET VINGRUPO = '220', VINCODIGO = '001' WHERE EMPRESA = 1 AND FICHA = "
              "(SELECT MIN(FICHA) FROM DESDIS WHERE EMPRESA = 1)");
}

}  // namespace audesp::demo
