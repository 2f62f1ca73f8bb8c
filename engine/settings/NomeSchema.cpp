#include "settings/NomeSchema.h"

namespace audesp {

std::string CalculaAnoLayout(int anoExercicio) { return anoExercicio <= 2014 ? "2014" : std::to_string(anoExercicio); }

NomeSchemaAudesp CalculaNomeSchema(int anoExercicio)
{
    const std::string ano = CalculaAnoLayout(anoExercicio);
    const std::string anoAnual = std::to_string(std::stoi(ano) + 1);
    const std::string anoLicitacao = AnoLayoutLicitacaoFixo;
    auto nome = [](const std::string& chave, const std::string& anoDoNome) {
        return "AUDESP_" + chave + "_" + anoDoNome + "_A";
    };
    auto licitacao = [&anoLicitacao](const std::string& chave) {
        return "AUDESP4_" + chave + "_" + anoLicitacao + "_A";
    };
    const bool temInicial = anoExercicio > 2006;

    NomeSchemaAudesp n;
    n.CADASTROSCONTABEIS = nome("CADASTROSCONTABEIS", ano);
    n.CONTASCORRENTES = nome("CONTASCORRENTES", ano);
    n.CONTASCORRENTES_13 = nome("CONTASCORRENTES_13", ano);
    n.CONTASCORRENTES_14 = nome("CONTASCORRENTES_14", ano);
    n.CONTASCONTABEIS = nome("CONTASCONTABEIS", ano);
    n.CONTASCONTABEIS_13 = nome("CONTASCONTABEIS_13", ano);
    n.CONTASCONTABEIS_14 = nome("CONTASCONTABEIS_14", ano);
    n.CONCILIACOESBANCARIASMENSAIS = nome("CONCILIACOESBANCARIASMENSAIS", ano);
    n.CADASTRO_PLANEJAMENTO = nome("CADASTRO_PLANEJAMENTO", ano);
    n.CADASTRO_PLANEJAMENTO_INCLUIR_ODS = "AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A";
    n.PPA_INICIAL = temInicial ? nome("PPA_INICIAL", ano) : std::string();
    n.PPA_ATUALIZADO = nome("PPA_ATUALIZADO", ano);
    n.LDO_INICIAL = temInicial ? nome("LDO_INICIAL", ano) : std::string();
    n.LDO_ATUALIZADA = nome("LDO_ATUALIZADA", ano);
    n.LOA_INICIAL = temInicial ? nome("LOA_INICIAL", ano) : std::string();
    n.LOA_ATUALIZADA = nome("LOA_ATUALIZADA", ano);
    n.CADASTRO_FUNDOS_INVESTIMENTO = nome("CADASTRO_FUNDOS_INVESTIMENTO", ano);
    n.FUNDOS_INVESTIMENTO = nome("FUNDOS_INVESTIMENTO", ano);
    n.DRPR = nome("DRPR", ano);
    n.DREI = nome("DREI", ano);
    n.CADASTRO_PARCELAMENTOS_RPPS = nome("CADASTRO_PARCELAMENTOS_RPPS", ano);
    n.PARCELAMENTOS_RPPS = nome("PARCELAMENTOS_RPPS", ano);
    n.BALANCOS = nome("BALANCOS", anoAnual);
    n.CONTRATOSCONCESSAO = nome("CONTRATOSCONCESSAO", anoAnual);
    n.PRECATORIOS = nome("PRECATORIOS", anoAnual);
    n.RELATORIO_ATIVIDADES = nome("RELATORIO_ATIVIDADES", anoAnual);
    n.LIC_REG_SIM = licitacao("LIC_REG_SIM");
    n.LIC_REG_NAO1 = licitacao("LIC_REG_NAO1");
    n.LIC_REG_NAO2 = licitacao("LIC_REG_NAO2");
    n.LIC_REG_NAO3 = licitacao("LIC_REG_NAO3");
    n.AJUSTE = licitacao("AJUSTE");
    n.EMPENHO = licitacao("EMPENHO");
    n.TERMOADITIVO = licitacao("TERMOADITIVO");
    n.EXIGENCIASOBRAS = licitacao("EXIGENCIASOBRAS");
    n.EXECUCAO = licitacao("EXECUCAO");
    n.DOCUMENTOFISCAL = licitacao("DOCUMENTOFISCAL");
    n.PAGAMENTO = licitacao("PAGAMENTO");
    return n;
}

}  // namespace audesp
