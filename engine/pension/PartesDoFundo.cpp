/*
 * Holds the fixed table that describes the six parties of a fund, and the one message text built
 * from it. Callers take the whole list in tab order from PartesDoFundo, or a single entry through
 * DeclaracaoDe, which uses the enumerator as an index into that same list. The table never changes
 * after it is built, so the references handed out stay valid while the program runs.
 */
#include "pension/PartesDoFundo.h"

namespace audesp {

std::string DeclaracaoParte::mensagemExigido(const CampoExigido& campo) const
{
    // For the custodian's name field this gives: Campo "Nome" do Custodiante deve ser informado!!!
    // The article comes from the table because it must agree with the gender of the party's
    // caption.
    return std::string("Campo \"") + campo.rotulo + "\" " + artigo + " " + rotulo + " deve ser informado!!!";
}

const std::vector<DeclaracaoParte>& PartesDoFundo()
{
    // Built on the first call. The entries must stand in the order of the Parte enumerators, since
    // nothing but their position ties them to DeclaracaoDe.
    static const std::vector<DeclaracaoParte> partes = {
        {Parte::Custodiante,
         "TABFUNDOINVCUSTOD",
         "Custodiante",
         "do",
         "CODFICUSTOD",
         "PK_TABFUNDOINVCUSTOD",
         "GEN_TABFUNDOINVCUSTOD",
         "NOMECUSTODIANTE",
         "CNPJ",
         "TOTPATRIMCUSTODIANTE",
         {{"NOMECUSTODIANTE", "Nome"},
          {"CNPJ", "CNPJ"},
          {"TEMPOATUACAO", "Tempo de Atuação"},
          {"TOTPATRIMCUSTODIANTE", "Valor Patrimônio"}}},
        {Parte::Corretora,
         "TABFUNDOINVCORRET",
         "Corretora",
         "da",
         "CODFICORRET",
         "PK_TABFUNDOINVCORRET",
         "GEN_TABFUNDOINVCORRET",
         "NOMECORRETORA",
         "CNPJ",
         nullptr,
         {{"NOMECORRETORA", "Nome"}, {"CNPJ", "CNPJ"}, {"TEMPOATUACAO", "Tempo de Atuação"}}},
        {Parte::Consultoria,
         "TABFUNDOINVCONSULT",
         "Consultoria",
         "da",
         "CODFICONSULT",
         "PK_TABFUNDOINVCONSULT",
         "GEN_TABFUNDOINVCONSULT",
         "NOMECONSULTORIA",
         "CNPJ",
         nullptr,
         {{"NOMECONSULTORIA", "Nome"}, {"CNPJ", "CNPJ"}, {"TEMPOATUACAO", "Tempo de Atuação"}}},
        // The administrator's assets are shown but not required.
        {Parte::Administradora,
         "TABFUNDOINVADMIN",
         "Administradora",
         "da",
         "CODFIADMIN",
         "PK_TABFUNDOINVADMIN",
         "GEN_TABFUNDOINVADMIN",
         "NOMEADMINISTRADORA",
         "CNPJ",
         "TOTPATRIMADMIN",
         {{"NOMEADMINISTRADORA", "Nome"}, {"CNPJ", "CNPJ"}, {"TEMPOATUACAO", "Tempo de Atuação"}}},
        {Parte::Gestor,
         "TABFUNDOINVGESTOR",
         "Gestor",
         "do",
         "CODFIGESTOR",
         "PK_TABFUNDOINVGESTOR",
         "GEN_TABFUNDOINVGESTOR",
         "NOMEGESTOR",
         "CPFCNPJ",
         "TOTPATRIMGESTOR",
         {{"NOMEGESTOR", "Nome"},
          {"CODTIP", "Tipo de Doc."},
          {"CPFCNPJ", "Documento"},
          {"TEMPOATUACAO", "Tempo de Atuação"},
          {"TOTPATRIMGESTOR", "Valor do Patrimônio"}}},
        {Parte::Distribuidor,
         "TABFUNDOINVDISTR",
         "Distribuidor",
         "do",
         "CODFIDISTR",
         "PK_TABFUNDOINVDISTR",
         "GEN_TABFUNDOINVDISTR",
         "NOMEDISTRIBUIDOR",
         "CNPJ",
         nullptr,
         {{"NOMEDISTRIBUIDOR", "Nome"}, {"CNPJ", "CNPJ"}, {"TEMPOATUACAO", "Tempo de Atuação"}}},
    };
    return partes;
}

// Parte::Gestor has the value 4 and so reads the fifth entry. The index is not checked, so a new
// enumerator needs its entry in the table.
const DeclaracaoParte& DeclaracaoDe(Parte parte) { return PartesDoFundo()[static_cast<std::size_t>(parte)]; }

}  // namespace audesp
