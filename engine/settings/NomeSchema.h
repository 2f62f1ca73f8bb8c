#pragma once

#include <string>

namespace audesp {

// The layout year of the documents: the exercise year, but "2014" for exercises up to 2014.
std::string CalculaAnoLayout(int anoExercicio);

// The layout year of the bid and contract documents; it never changes at run time.
inline constexpr const char* AnoLayoutLicitacaoFixo = "2023";

// The schema base names of the court's documents, one per document (the generators put it into
// xsi:schemaLocation; the validator appends ".XSD"). Each is "AUDESP_" + the document key + "_" +
// the layout year + "_A": `AnoLayout` for the monthly, registration, planning and pension documents,
// `AnoLayout` + 1 for the four annual documents, and "AUDESP4_" + key + "_" + `AnoLayoutLicitacao`
// + "_A" for the bid and contract documents. The ODS planning registry has a fixed name. The initial
// PPA, LDO and LOA names are empty for exercises up to 2006.
struct NomeSchemaAudesp {
    // Monthly, registrations and planning (AnoLayout).
    std::string CADASTROSCONTABEIS;
    std::string CONTASCORRENTES;
    std::string CONTASCORRENTES_13;
    std::string CONTASCORRENTES_14;
    std::string CONTASCONTABEIS;
    std::string CONTASCONTABEIS_13;
    std::string CONTASCONTABEIS_14;
    std::string CONCILIACOESBANCARIASMENSAIS;
    std::string CADASTRO_PLANEJAMENTO;
    std::string CADASTRO_PLANEJAMENTO_INCLUIR_ODS;  // fixed
    std::string PPA_INICIAL;
    std::string PPA_ATUALIZADO;
    std::string LDO_INICIAL;
    std::string LDO_ATUALIZADA;
    std::string LOA_INICIAL;
    std::string LOA_ATUALIZADA;
    // Pension and investment funds (AnoLayout).
    std::string CADASTRO_FUNDOS_INVESTIMENTO;
    std::string FUNDOS_INVESTIMENTO;
    std::string DRPR;
    std::string DREI;
    std::string CADASTRO_PARCELAMENTOS_RPPS;
    std::string PARCELAMENTOS_RPPS;
    // Annual documents (AnoLayout + 1).
    std::string BALANCOS;
    std::string CONTRATOSCONCESSAO;
    std::string PRECATORIOS;
    std::string RELATORIO_ATIVIDADES;
    // Bids and contracts (AnoLayoutLicitacao).
    std::string LIC_REG_SIM;
    std::string LIC_REG_NAO1;
    std::string LIC_REG_NAO2;
    std::string LIC_REG_NAO3;
    std::string AJUSTE;
    std::string EMPENHO;
    std::string TERMOADITIVO;
    std::string EXIGENCIASOBRAS;
    std::string EXECUCAO;
    std::string DOCUMENTOFISCAL;
    std::string PAGAMENTO;
};

// Every name for the exercise year.
NomeSchemaAudesp CalculaNomeSchema(int anoExercicio);

}  // namespace audesp
