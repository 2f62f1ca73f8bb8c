#pragma once

#include <string>

#include "common/Charset.h"

namespace audesp::teste {

// A current-account document of the chamber (court code 6292) for May 2022, as another producer
// writes it: no banner, no schema location; the loader takes it for entity 2 of the test town once
// that entity has the court code 6292.
inline std::string DocumentoDaCamara()
{
    const std::string t = "http://www.tce.sp.gov.br/audesp/xml/";
    return audesp::utf8ToWin1252(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<DetalheMovimentoMensal xmlns=\"" + t +
        "dadoscontabeis\" xmlns:gen=\"" + t +
        "generico\"><Descritor><gen:AnoExercicio>2022</gen:AnoExercicio><gen:TipoDocumento>BALANCETE-ISOLADO"
        "</gen:TipoDocumento><gen:Entidade>6292</gen:Entidade><gen:Municipio>6291</gen:Municipio><gen:DataCriacaoXML>"
        "2022-06-01</gen:DataCriacaoXML><gen:MesExercicio>5</gen:MesExercicio></Descritor><ContasCorrentes>"
        "<OrgaoConcessor><Entidade>6292</Entidade><Orgao>6291</Orgao><ContaContabil>451120100</ContaContabil>"
        "<MovimentoContabil><SaldoInicial>3600.00</SaldoInicial><NatInicial>C</NatInicial><MovimentoCredito>1200.00"
        "</MovimentoCredito><MovimentoDebito>0.00</MovimentoDebito><SaldoFinal>4800.00</SaldoFinal><NatFinal>C</"
        "NatFinal>"
        "</MovimentoContabil></OrgaoConcessor></ContasCorrentes></DetalheMovimentoMensal>\n");
}

}  // namespace audesp::teste
