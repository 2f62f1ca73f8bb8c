#pragma once

#include <string>
#include <string_view>

#include "dbclient/Connection.h"

namespace audesp {

// One query of the catalogue: its Firebird text and the values bound to its parameters.
struct ConsultaLicitacao {
    std::string sql;
    db::Params parametros;
};

// The one place where the queries of the bid documents are written. Every key (NUMLIC, CODIF,
// ITEMP) and the entity are bound as parameters, never written into the text; the column aliases
// are, as a rule, the names of the court's elements they fill, so the generators read each value by
// its element name. Three aliases are shortened to the 31 characters of a Firebird 3 name:
// JustifContratacaoDiretaFls, Art3Resolucao072014CompFls and QuadroCompPrecosPropostaFls.
//
// The document types and judging kinds are only compared. A document type of no known document
// gives a query without rows; a judging kind other than GLOBAL, LOTE or ITEM gives a query without
// rows too (not a text the database refuses).
class TAUDESP_LicSQL {
public:
    TAUDESP_LicSQL() = delete;

    // One row, LOTEENVIO_TCE: the largest lot number of CADLICITACAO, NULL counted as 0 (NULL on an
    // empty table).
    static ConsultaLicitacao sql_maxLoteEnvioTCE();
    // The bids of the entity marked for sending ('X') for one document type, ordered by entity,
    // year and NUMLIC. The price-registry type adds DISCR10, the text of the registry's end date
    // (its validity is worked out by the generator, bid by bid). `vEMPRESA` is the run's entity code.
    static ConsultaLicitacao sql_lic(std::string_view vTipoDocumento, int vEMPRESA);
    static ConsultaLicitacao sql_publicacaoLic(int vNUMLIC);
    // The designation acts of the bid's commissions, and their members: a commission linked without
    // a member (LICITCOMISS.CODIGO NULL) gives all its members, linked with one only that one.
    static ConsultaLicitacao sql_portariaComissaoLic(int vNUMLIC);
    static ConsultaLicitacao sql_membrosComissaoLic(int vNUMLIC);
    static ConsultaLicitacao sql_atestadoDesempenhoLic(int vNUMLIC);
    static ConsultaLicitacao sql_indicesEconomicosLic(int vNUMLIC);
    static ConsultaLicitacao sql_recursosLic(int vNUMLIC);
    static ConsultaLicitacao sql_convenioEstadualLic(int vNUMLIC);
    static ConsultaLicitacao sql_convenioFederalLic(int vNUMLIC);
    static ConsultaLicitacao sql_financiamentoLic(int vNUMLIC);
    // The bidders of the bid's last session: persons first, then companies, then the others, each
    // group by CODIF.
    static ConsultaLicitacao sql_forLic(int vNUMLIC);
    static ConsultaLicitacao sql_forSociosAdministradoresLic(int vNUMLIC, int vCODIF);
    static ConsultaLicitacao sql_infoObrasLic(int vNUMLIC, int vITEMP);
    static ConsultaLicitacao sql_localizacaoObrasLic(int vNUMLIC, int vITEMP);
    // One row, TIPOLIC: 'LOTE', 'GLOBAL' or 'ITEM'.
    static ConsultaLicitacao sql_tipoLic(int vNUMLIC);
    static ConsultaLicitacao sql_loteItemFicha(std::string_view vTipoLic, int vNUMLIC);
    static ConsultaLicitacao sql_loteItemFichaCotacao(std::string_view _TEMORCAMENTO, std::string_view vTipoLic,
                                                      int vNUMLIC, int vITEMP);
    static ConsultaLicitacao sql_classFinalFor(int vNUMLIC, int vCODIF);
    static ConsultaLicitacao sql_classPropostaFor(int vNUMLIC, int vCODIF);
};

// The document types of the bid documents (sql_lic).
inline constexpr std::string_view TipoDocRegistroPrecoSim = "LICITACAO-REGISTRO-PRECOS-SIM-TODAS-MODALIDADES";
inline constexpr std::string_view TipoDocRegistroPrecoNao =
    "LICITACAO-REGISTRO-PRECOS-NAO-TODAS-MODALIDADES-MENOS-INTERNACIONAL";
inline constexpr std::string_view TipoDocContratacaoDireta = "LICITACAO-REGISTRO-PRECOS-NAO-CONTRATACAO-DIRETA";

}  // namespace audesp
