#include "monthly/contascorrentes/ContasCorrentes.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/EntidadeOuCodigo.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "monthly/EncerramentoDaExecucao.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"
#include "run/DocumentoExecucao.h"
#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

namespace audesp::contascorrentes {

namespace {

using AUDESP_CONTASCORRENTES_2021_A::TXMLCCDetalheMovimentoMensal_t;

void aviso(TdmMensais& dm, const std::string& mensagem) { dm.MsgDialog(mensagem, "Atenção", TipoDialogo::mtWarning); }

// The run's exercise and the client's switches of details by resource-link code.
void leCliente(TdmMensais& dm, ContextoContaCorrente& ctx, const ContextoExecucao& contexto)
{
    db::TClientDataSet& cliente = dm.DM().QrCliente;
    if (!cliente.active()) cliente.open();
    ctx.Exercicio = contexto.ano();
    const int ano = contexto.exercicio;
    const auto sim = [&](const char* coluna) {
        if (ano < 2008) return false;
        if (ano < 2010) return true;
        const db::Field* campo = cliente.findField(coluna);
        return campo && campo->asText() == "S";
    };
    ctx.VincAudesp = sim("VINC_AUDESP");
    ctx.VincCrodesAudesp = sim("VINC_CRODES_AUDESP");
    ctx.VincPrevRecOrcAudesp = sim("VINC_PREVRECORC_AUDESP");
    cliente.close();
}

void apagaFormasAntigas(const ContextoExecucao& contexto)
{
    const std::string antiga1 =
        contexto.pacote + "_CONTASCORRENTES_" + contexto.anoLayout + "_A" + contexto.periodo + ".XML";
    const std::string antiga2 =
        contexto.pacote + "_" + contexto.anoLayout + "_" + contexto.periodo + "_CONTAS-CORRENTES_A.XML";
    std::error_code erro;
    for (const std::string& nome : {antiga1, antiga2})
        std::filesystem::remove(std::filesystem::path(contexto.pastaSaida) / nome, erro);
}

// The funding sources of the table FONGRUPO in the database's order.
std::vector<std::string> fontesCadastradas(db::Connection& c)
{
    std::vector<std::string> fontes;
    for (const auto& linha : c.query("SELECT FONGRUPO FROM FONGRUPO ORDER BY FONGRUPO").rows)
        fontes.push_back(data::textoDe(linha[0]));
    return fontes;
}

// The sources as the database compares them (trailing blanks aside).
std::set<std::string> comparaveis(const std::vector<std::string>& fontes)
{
    std::set<std::string> semBrancos;
    for (const std::string& codigo : fontes) semBrancos.insert(SemBrancosAoFim(codigo));
    return semBrancos;
}

// The funding source whose code is the number 1 ("1", "01", "001"), trailing blanks aside; empty when
// there is none. A code of the table that is not a number is simply not that source.
std::string fonteNumeroUm(const std::set<std::string>& fontes)
{
    for (const std::string& codigo : fontes) {
        int numero = 0;
        if (TryStrToInt(Trim(codigo), numero) && numero == 1) return codigo;
    }
    return {};
}

// The tests of the diary's indexes of the general resource link and of the funding source
// (db/schema/119_indices_pacote_2.sql).
const std::string VinculoGeral = "VINGRUPO='001' AND VINCODIGO='001'";
const std::string VinculoGeralNoIndice = "IIF(VINGRUPO = '001' AND VINCODIGO = '001', 1, NULL) = 1";
const std::string FonteNoIndice = "TRIM(TRAILING FROM FONGRUPO)";

// The postings whose funding source is NULL or none of `cadastradas` (in the database's order), as
// the ranges before, between and after them, which the index of the source walks: the database
// compares the sources as it orders them, trailing blanks aside.
std::string foraDasFontes(const std::vector<std::string>& cadastradas, db::Params& p)
{
    std::string teste = FonteNoIndice + " IS NULL";
    for (std::size_t i = 0; i < cadastradas.size(); ++i) {
        const std::string nome = ":FONTE_" + std::to_string(i + 1);
        p.set(nome.substr(1), cadastradas[i]);
        teste += " OR (" + FonteNoIndice + " < " + nome;
        if (i > 0) teste += " AND " + FonteNoIndice + " > :FONTE_" + std::to_string(i);
        teste += ")";
    }
    if (!cadastradas.empty()) teste += " OR " + FonteNoIndice + " > :FONTE_" + std::to_string(cadastradas.size());
    return teste;
}

// What the entity's diary needs of the repair: the sources that the table lacks, whether some
// posting has none and whether some has the general resource link, read of the postings that need
// a repair alone, through the indexes of their tests.
struct ReparosDoDiario {
    std::vector<std::string> fontesAusentes;
    bool semFonte = false;
    bool vinculoGeral = false;
    bool nenhum() const { return fontesAusentes.empty() && !semFonte && !vinculoGeral; }
};

ReparosDoDiario reparosDoDiario(db::Connection& c, const db::Params& parametros,
                                const std::vector<std::string>& cadastradas, const std::set<std::string>& fontes)
{
    db::Params p = parametros;
    const std::string aReparar = VinculoGeralNoIndice + " OR " + foraDasFontes(cadastradas, p);
    ReparosDoDiario r;
    for (const auto& linha : c.query("SELECT FONGRUPO, MAX(IIF(" + VinculoGeral +
                                         ", 1, 0)) FROM CONDIA_TCE WHERE CONDIA_TCE.UG = :ENTIDADE AND (" + aReparar +
                                         ") GROUP BY FONGRUPO",
                                     p)
                                 .rows) {
        if (data::inteiroDe(linha[1]) != 0) r.vinculoGeral = true;
        if (db::isNull(linha[0]))
            r.semFonte = true;
        else if (!fontes.count(SemBrancosAoFim(data::textoDe(linha[0]))))
            r.fontesAusentes.push_back(data::textoDe(linha[0]));
    }
    return r;
}

// VINGRUPO "001" with VINCODIGO "001" becomes "110" with "000"; an empty funding source, or one the
// table FONGRUPO lacks, becomes the source numbered 1. Without a source numbered 1 the sources are
// left as they are: there is nothing to put in their place.
void reparaDiario(TdmMensais& dm, ContextoContaCorrente& ctx)
{
    NaTravaDoDiario(ctx, EntidadeDaExecucao(ctx), [&] {
        if (ctx.Execucao.entidade == 0) return;
        db::Connection& c = dm.Conexao();
        const std::vector<std::string> cadastradas = fontesCadastradas(c);
        const std::set<std::string> fontes = comparaveis(cadastradas);
        const std::string grupo = fonteNumeroUm(fontes);
        if (grupo.empty()) {
            c.execute("UPDATE CONDIA_TCE SET VINGRUPO='110',VINCODIGO='000' WHERE " + VinculoGeral + " AND " +
                          VinculoGeralNoIndice + " AND CONDIA_TCE.UG = :ENTIDADE",
                      ctx.Parametros);
            return;
        }
        // A diary that needs nothing is only read; otherwise the three corrections go in one pass
        // over the entity's postings that need them (each SET sees the row as it was), the missing
        // sources named.
        const ReparosDoDiario reparos = reparosDoDiario(c, ctx.Parametros, cadastradas, fontes);
        if (reparos.nenhum()) return;
        db::Params p = ctx.Parametros;
        p.set("FONGRUPO", grupo);
        std::string fonteAusente = "FONGRUPO IS NULL";
        std::string fonteAusenteNoIndice = FonteNoIndice + " IS NULL";
        for (std::size_t i = 0; i < reparos.fontesAusentes.size(); ++i) {
            const std::string nome = "AUSENTE_" + std::to_string(i + 1);
            fonteAusente += (i == 0 ? " OR FONGRUPO IN (:" : ", :") + nome;
            fonteAusenteNoIndice += " OR " + FonteNoIndice + " = :" + nome;
            p.set(nome, reparos.fontesAusentes[i]);
        }
        if (!reparos.fontesAusentes.empty()) fonteAusente += ")";
        c.execute("UPDATE CONDIA_TCE SET VINGRUPO=IIF(" + VinculoGeral + ", '110', VINGRUPO), VINCODIGO=IIF(" +
                      VinculoGeral + ", '000', VINCODIGO), FONGRUPO=IIF(" + fonteAusente +
                      ", :FONGRUPO, FONGRUPO) WHERE CONDIA_TCE.UG = :ENTIDADE AND (" + VinculoGeralNoIndice + " OR " +
                      fonteAusenteNoIndice + ")",
                  p);
    });
}

std::string sufixoDoMes(int mes, const char* normal, const char* mes13, const char* mes14)
{
    return mes == 13 ? mes13 : mes == 14 ? mes14 : normal;
}

// The document's root with its namespaces, schema location and Descritor, and its one list of
// current accounts.
void criaDocumento(ContextoContaCorrente& ctx, DocumentoExecucao& documento)
{
    const ContextoExecucao& contexto = ctx.Execucao;
    const int mes = contexto.mes;
    const NomeSchemaAudesp& nomes = contexto.mensal.esquemas;
    auto raiz = documento.inicia<TXMLCCDetalheMovimentoMensal_t>(
        AUDESP_CONTASCORRENTES_2021_A::esquema,
        mes == 13   ? nomes.CONTASCORRENTES_13
        : mes == 14 ? nomes.CONTASCORRENTES_14
                    : nomes.CONTASCORRENTES,
        contexto.pacote +
            sufixoDoMes(mes, "-CONTA-CORRENTE", "-ENCERRAMENTO-13-CONTA-CORRENTE", "-ENCERRAMENTO-14-CONTA-CORRENTE"),
        ctx.Exercicio);
    raiz->GetDescritor()->SetMesExercicio(mes);
    documento.concluiEtapa();
    ctx.ListaContasCorrentes = raiz->GetContasCorrentes()->Add();
}

// The client's switches the builders read.
void leChaves(TdmMensais& dm, ContextoContaCorrente& ctx)
{
    db::TClientDataSet& cliente = dm.DM().QrCliente;
    cliente.close();
    cliente.open();
    const int mes = ctx.Execucao.mes;
    ctx.VerificaSaldo = mes != 1 || (Trim(cliente.field("SEMXML").asText()).empty() &&
                                     cliente.field("CONSIDERA_ANOANT").asText() != "N");
    if (mes >= 10) dm.Conexao().execute("UPDATE CADCLI SET SEMXML=NULL ");
    const db::Field* conversao = cliente.findField("CONVERSAO_DIARIO");
    if (!conversao) {
        // A structure the database lacks: reported as the other missing columns are.
        ctx.ConversaoDiario = false;
        throw std::runtime_error("CADCLI: Field 'CONVERSAO_DIARIO' not found");
    }
    ctx.ConversaoDiario = conversao->asText() == "S";
}

// The builders of the chosen part (0: all), in the order of the table; false after a cancel.
bool executaConstrutores(TdmMensais& dm, ContextoContaCorrente& ctx, int parte)
{
    bool receitasConferidas = false;
    for (const TipoContaCorrente& tipo : TiposContaCorrente()) {
        if (parte != 0 && tipo.parte != parte) continue;
        if (tipo.parte == 1 && !receitasConferidas) {
            VerificaCodigoReceitaAbertura(ctx);
            receitasConferidas = true;
            if (dm.CANCELA()) return false;
        }
        if (ctx.Execucao.mensal.somenteLeitura && !tipo.somenteLeitura) continue;
        const DescritorContaCorrente* descritor = DescritorDoTipo(tipo.numero);
        if (!descritor) continue;
        ConstrutorContaCorrente(dm, ctx, tipo, *descritor).executa();
        if (dm.CANCELA()) return false;
    }
    return true;
}

// The steps of the document once its label is shown: the period of a closing month, the diary's
// repairs and checks, the Descritor, the builders of the chosen part streamed to the file, the save
// and its PCASP_LOG row.
void geraDocumento(TdmMensais& dm, const ContextoExecucao& contexto, ContextoContaCorrente& ctx,
                   DocumentoExecucao& documento, const std::optional<int>& parte)
{
    std::optional<Date> encerramento;
    if (contexto.mes > 12) {
        encerramento = EncerramentoDaExecucao(dm, contexto);
        if (!encerramento) {
            aviso(dm, "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o "
                      "balancete!");
            return;
        }
    }
    PreparaPeriodo(ctx, contexto, encerramento);
    apagaFormasAntigas(contexto);
    reparaDiario(dm, ctx);
    if (!VerificaTravaDiario(ctx)) return;
    if (!parte) {
        aviso(dm, "Marcar apenas 1 parte por vez!");
        return;
    }
    criaDocumento(ctx, documento);
    const std::string tipoEscritor = sufixoDoMes(contexto.mes, "", "_13", "_14");
    documento.gravaAoProduzir(ctx.ListaContasCorrentes, tipoEscritor);
    leChaves(dm, ctx);
    if (!executaConstrutores(dm, ctx, *parte)) return;
    if (contexto.mensal.somenteLeitura) dm.atualizaProgressBar(BarraProgresso::Total, -1, -1, true, false);
    dm.ProcessaMensagens();
    documento.salva(tipoEscritor);
    dm.DM().GravaLogPcasp(MesComDoisDigitos(contexto), "XML_CORRENTE");
}

// A failure of the document's steps, told once: a missing field through VER_ERRO, one its place
// already told (FalhaRelatada) not again, anything else as "ERRO: " + its text in the memo and a
// message box.
void reportaFalha(TdmMensais& dm, const std::exception& e)
{
    if (dynamic_cast<const FalhaRelatada*>(&e)) return;
    const std::string original = e.what();
    if (original.find("Field") != std::string::npos && Maiusculas(original).find("NOT FOUND") != std::string::npos) {
        dm.VER_ERRO(original);
        return;
    }
    const std::string texto = TextoDaFalha(e);
    dm.adicionaLinhaMemo("ERRO: " + texto);
    aviso(dm, texto);
}

}  // namespace

void PreparaPeriodo(ContextoContaCorrente& ctx, const ContextoExecucao& execucao,
                    const std::optional<Date>& encerramento)
{
    ctx.Execucao = execucao;
    const int mes = execucao.mes;
    const int ano = StrToInt(ctx.Exercicio);
    if (mes <= 12) {
        ctx.Inicio = InicioDoMovimentoDoMes(mes, ano);
        ctx.Fim = UltimoDiaDoMes(mes, ano);
        ctx.DataInicial = ctx.Inicio.toDDMMYYYYPontos();
        ctx.DataFinal = ctx.Fim.toDDMMYYYYPontos();
    } else {
        if (!encerramento) throw std::logic_error("Mês de encerramento sem a data do encerramento");
        ctx.Fim = *encerramento;
        ctx.Inicio = ctx.Fim.addDays(1);
        ctx.DataInicial = FormatDateTime("mm/dd/yyyy", ctx.Inicio);
        ctx.DataFinal = FormatDateTime("mm/dd/yyyy", ctx.Fim);
    }
    ctx.FiltroPeriodo = mes == 1 || mes > 12 ? " AND CONDIA_TCE.DATAE<=:DATAFINAL "
                                             : " AND CONDIA_TCE.DATAE>=:DATAINICIAL  AND CONDIA_TCE.DATAE<=:DATAFINAL ";
    ctx.MovimentoDesdeOInicio = !(mes == 1 || mes > 12);
    ctx.IeSaldoAnterior = mes == 14 ? "CONDIA_TCE.IE<=33" : "CONDIA_TCE.IE<32";
    ctx.IeMovimento =
        sufixoDoMes(mes, "CONDIA_TCE.IE<32", "(CONDIA_TCE.IE>=32 AND CONDIA_TCE.IE<=33)", "(CONDIA_TCE.IE<=34)");
    ctx.FiltroSaldoAnterior = " AND " + ctx.IeSaldoAnterior + " ";
    ctx.FiltroMovimento = " AND " + ctx.IeMovimento + " ";
    ctx.FiltroEntidade.clear();
    ctx.FiltroVerificacao = sufixoDoMes(mes, " AND CONDIA_TCE.IE NOT IN ('32','33','34') ",
                                        " AND CONDIA_TCE.IE IN ('32','33') ", " AND CONDIA_TCE.IE IN ('34') ");
    ctx.FiltroConta = mes == 14 ? "AND COALESCE(CONPLA_TCE.DETALHA_14, 'S') = 'S'  " : "";
    ctx.FiltroDetalhamento.clear();
    if (execucao.entidade != 0) {
        const std::string entidade =
            " AND " + NaEntidadeOuNoCodigo(execucao.porCodigoAudesp, "CONDIA_TCE.UG", ":ENTIDADE", ":CODAUDESP") + " ";
        ctx.FiltroVerificacao += entidade;
        ctx.FiltroDetalhamento = entidade + "AND CONDIA_TCE.IE <= 33 ";
        ctx.FiltroSaldoAnterior += entidade;
        ctx.FiltroMovimento += entidade;
        ctx.FiltroEntidade = entidade;
    }
    if (mes == 14) ctx.FiltroDetalhamento += ctx.FiltroConta;
    const auto& codigo = execucao.mensal.codigoAudesp;
    ctx.Parametros =
        db::Params{{"ENTIDADE", execucao.entidade == 0 ? db::Value{} : db::Value{std::int64_t{execucao.entidade}}},
                   {"CODAUDESP", codigo ? db::Value{*codigo} : db::Value{}},
                   {"DATAINICIAL", ctx.Inicio},
                   {"DATAFINAL", ctx.Fim}};
}

std::string NomeArquivoContasCorrentes(const ContextoExecucao& contexto)
{
    return contexto.pacote + "_" + contexto.anoLayout + "_" + MesComDoisDigitos(contexto) + "_" + contexto.periodo +
           "_CONTAS-CORRENTES_A.XML";
}

std::optional<int> ParteEscolhida(const ContextoExecucao& contexto)
{
    int marcadas = 0;
    int parte = 0;
    for (int n = 1; n <= 7; ++n)
        if (contexto.mensal.partes[static_cast<std::size_t>(n - 1)]) {
            ++marcadas;
            parte = n;
        }
    if (marcadas == 7) return 0;
    if (marcadas == 1) return parte;
    return std::nullopt;
}

void ContasCorrentes::contasCorrentes(TdmMensais& dm, const ContextoExecucao& contexto)
{
    ContextoContaCorrente ctx;
    ctx.Mensais = &dm;
    leCliente(dm, ctx, contexto);
    if (contexto.periodo.empty()) {
        aviso(dm, "Informe o mês de referência!");
        return;
    }
    const std::string nome = NomeArquivoContasCorrentes(contexto);
    const std::optional<int> parte = ParteEscolhida(contexto);
    DocumentoExecucao documento(contexto, dm.ponte(),
                                nome + (parte.value_or(0) == 0 ? std::string() : "_Parte" + std::to_string(*parte)),
                                dm.DM().Autoria);
    documento.rotulo(nome);
    documento.mantemEstadoDasEtapas();
    documento.relataFalhas([&dm](const std::exception& e) { reportaFalha(dm, e); });
    documento.gera([&] {
        dm.atualizaProgressBar(BarraProgresso::Etapa, 0, 1, false, false);
        geraDocumento(dm, contexto, ctx, documento, parte);
    });
}

}  // namespace audesp::contascorrentes
