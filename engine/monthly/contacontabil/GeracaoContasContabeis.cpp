#include "monthly/contacontabil/GeracaoContasContabeis.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/FieldConvert.h"
#include "monthly/TdmMensais.h"
#include "monthly/contacontabil/AbreFormBalancete.h"
#include "monthly/contacontabil/FiltroContasEncerramento.h"
#include "monthly/contacontabil/MovimentoContabil.h"
#include "monthly/contacontabil/PacoteContasContabeis.h"
#include "run/DocumentoExecucao.h"
#include "trialbalance/DataDoEncerramento.h"
#include "xml/tribunal/UContasContabeis.h"

namespace audesp {

namespace {

namespace cb = UContasContabeis;

constexpr const char* Atencao = "Atenção";
const std::string CR = QuebraLinha();

db::Params juntos(db::Params destino, const db::Params& origem)
{
    for (const auto& [nome, valor] : origem.items()) destino.set(nome, valor);
    return destino;
}

// The postings of the diary (alias CT, within `escopo`) up to :FIM or without a date that the
// trial balance cannot take, each with the number of its fault: 1 to 4 for a missing amount,
// account, date or kind of entry, 5 for an account the chart does not know. The incomplete ones come
// through the diary's index of its incomplete postings. An account the chart does not know lies
// between two of the chart's accounts in their order (or below the first or above the last), so the
// diary's account index is probed once per gap in the chart instead of the chart once per posting.
std::string LancamentosComFalha(bool planoVazio, const std::string& escopo)
{
    const std::string incompleto =
        "IIF(CT.DEBIT IS NULL OR CT.CREDI IS NULL OR CT.BALCO IS NULL OR TRIM(CT.BALCO) = '' OR CT.DATAE IS NULL OR "
        "CT.IE IS NULL, 1, NULL)";
    const std::string ateOFim = " (CT.DATAE IS NULL OR CT.DATAE + 0 <= :FIM)" + escopo;
    const std::string colunas = "SELECT CT.SEQUENCIA, CT.UG, CT.BALCO, CT.DATAE, ";
    const std::string completo = " AND " + incompleto + " IS NULL AND" + ateOFim;
    std::string sql = colunas +
                      "CASE WHEN CT.DEBIT IS NULL OR CT.CREDI IS NULL THEN 1 WHEN CT.BALCO IS NULL OR TRIM(CT.BALCO) = "
                      "'' THEN 2 WHEN CT.DATAE IS NULL THEN 3 ELSE 4 END FALHA FROM CONDIA_TCE CT WHERE " +
                      incompleto + " = 1 AND" + ateOFim + " UNION ALL " + colunas + "5 FROM ";
    if (planoVazio) return sql + "CONDIA_TCE CT WHERE 1 = 1" + completo;
    return sql +
           "(SELECT P.BALCO AS DE, (SELECT MIN(Q.BALCO) FROM CONPLA_TCE Q WHERE Q.BALCO > P.BALCO) AS ATE FROM "
           "(SELECT DISTINCT BALCO FROM CONPLA_TCE) P) G INNER JOIN CONDIA_TCE CT ON CT.BALCO > G.DE AND CT.BALCO < "
           "G.ATE WHERE 1 = 1" +
           completo + " UNION ALL " + colunas +
           "5 FROM CONDIA_TCE CT WHERE (CT.BALCO < (SELECT MIN(P.BALCO) FROM CONPLA_TCE P) OR CT.BALCO > (SELECT "
           "MAX(P.BALCO) FROM CONPLA_TCE P))" +
           completo;
}

// One trial-balance document: the working values of one call.
class DocumentoContasContabeis {
public:
    DocumentoContasContabeis(TdmMensais& dm, const ContextoExecucao& contexto) : dm_(dm), contexto_(contexto) {}

    void gera()
    {
        if (!temMes()) return;
        inicioDoPeriodo_ = inicioDoMes();
        if (contexto_.mes >= 13 && !encerramento()) return;
        removeNomesAntigos();
        DocumentoExecucao documento(contexto_, dm_.ponte(), nomeDoArquivo(), dm_.DM().Autoria);
        documento.mantemEstadoDasEtapas();
        documento_ = &documento;
        documento.gera([this] { geraDocumento(); });
    }

private:
    // --- before any file is touched ---

    bool temMes()
    {
        if (!Trim(contexto_.periodo).empty()) return true;
        dm_.MsgDialog("Informe o mês de referência!", Atencao, TipoDialogo::mtWarning);
        return false;
    }

    Date inicioDoMes() const
    {
        const int ano = contexto_.exercicio;
        const int mes = contexto_.mes;
        if (mes > 12) return Date(ano, 12, 31);
        return InicioDoMovimentoDoMes(mes, ano);
    }

    // The closing entries of the package's entities: the period starts the day after the latest
    // finalisation, and finalisations made with the events the court has since changed must be redone.
    bool encerramento()
    {
        const CondicaoSql escopo = pacote().escopo().noDiario("A");
        const std::optional<Date> finalizacao = DataDoEncerramento(dm_.Conexao(), pacote().escopo(), dm_.DM().CADCLI());
        if (!finalizacao) {
            dm_.MsgDialog("Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o "
                          "balancete!",
                          Atencao, TipoDialogo::mtWarning);
            return false;
        }
        inicioDoPeriodo_ = finalizacao->addDays(1);
        if (finalizacaoARefazer(escopo) == 0) return true;
        const std::string regua(74, '-');
        for (const char* linha :
             {regua.c_str(), "ATENÇÃO: DEVIDO ALGUNS AJUSTES FEITOS PELO TCE-SP NOS BALANCETES DE FINALIZAÇÃO ",
              "         OS LANÇAMENTOS DE FINALIZAÇÃO DEVEM SER EFETUADOS NOVAMENTE",
              "SOLUÇÃO: FINALIZE O DIÁRIO E RECALCULE O BALANCETE DE VERIFICAÇÃO NOVAMENTE",
              "         CASO ESSA MENSAGEM NÃO DESAPARECER APÓS A FINALIZAÇÃO DO DIÁRIO E RECALCULO DO BALANCETE DE "
              "VERIFICAÇÃO SERÁ NECESSÁRIO ATUALIZAR O PELTRU E FINALIZAR NOVAMENTE",
              regua.c_str()})
            dm_.adicionaLinhaMemo(linha);
        dm_.ControlaAba(1);
        return false;
    }

    std::int64_t finalizacaoARefazer(const CondicaoSql& escopo)
    {
        try {
            return data::inteiroDe(dm_.Conexao().scalar("SELECT COUNT(A.SEQUENCIA) QUANTOS FROM CONDIA_TCE A WHERE "
                                                        "A.IE = 34 AND A.EVENTO = '4.0.0.2'" +
                                                            escopo.texto,
                                                        escopo.parametros));
        } catch (const std::exception& e) {
            dm_.MsgDialog("O seguinte erro ocorreu:" + MensagemDoErro(e), "", TipoDialogo::mtError);
            throw;
        }
    }

    const PacoteContasContabeis& pacote()
    {
        if (!pacote_) pacote_ = PacoteContasContabeis::DaExecucao(contexto_);
        return *pacote_;
    }

    // --- the files ---

    std::string nomeDoArquivo() const
    {
        return contexto_.pacote + "_" + contexto_.anoLayout + "_" + MesComDoisDigitos(contexto_) + "_" +
               contexto_.periodo + "_CONTA-CONTABIL_A.XML";
    }

    // The names earlier versions gave the same document.
    void removeNomesAntigos()
    {
        for (const std::string& antigo :
             {contexto_.pacote + "_CONTASCONTABEIS_" + contexto_.anoLayout + "_A_" + contexto_.periodo + ".XML",
              contexto_.pacote + "_" + contexto_.anoLayout + "_" + contexto_.periodo + "_CONTA-CONTABIL_A.XML"}) {
            std::error_code erro;
            std::filesystem::remove(std::filesystem::path(contexto_.pastaSaida) / antigo, erro);
        }
    }

    // --- the document ---

    void geraDocumento()
    {
        montaCabecalho();
        documento_->concluiEtapa();
        if (!dm_.CONTINUA()) return;
        if (!balanceteDoMes()) return;
        confereLancamentos();
        confereTotais();
        const CondicaoSql filtro = contexto_.mes == 14 ? FiltroContasEncerramento(dm_, pacote()) : CondicaoSql{};
        consultaBalancete(filtro);
        if (!itens()) return;
        dm_.alteraStatusXML(static_cast<int>(erro_ ? StatusArquivo::Erro : StatusArquivo::Concluido));
        documento_->salva(tipoDoArquivo());
        dm_.DM().GravaLogPcasp(MesComDoisDigitos(contexto_), "XML_CONTABIL");
    }

    const std::string& nomeDoEsquema() const
    {
        const NomeSchemaAudesp& nomes = contexto_.mensal.esquemas;
        switch (contexto_.mes) {
        case 13:
            return nomes.CONTASCONTABEIS_13;
        case 14:
            return nomes.CONTASCONTABEIS_14;
        default:
            return nomes.CONTASCONTABEIS;
        }
    }

    std::string tipoDoDocumento() const
    {
        switch (contexto_.mes) {
        case 13:
            return contexto_.pacote + "-ENCERRAMENTO-13-CONTA-CONTABIL";
        case 14:
            return contexto_.pacote + "-ENCERRAMENTO-14-CONTA-CONTABIL";
        default:
            return contexto_.pacote + "-CONTA-CONTABIL";
        }
    }

    void montaCabecalho()
    {
        raiz_ = documento_->inicia<cb::TXMLBalanceteContabilGeral_t>(cb::esquema, nomeDoEsquema(), tipoDoDocumento(),
                                                                     contexto_.ano());
        raiz_->GetDescritor()->SetMesExercicio(contexto_.mes);
    }

    // --- the balance of the month ---

    // The calculation a package asks for: the consolidated package recalculates its own entity and
    // takes the other entities' rows from their loaded files.
    int tipoDoCalculo() const { return contexto_.conjunto ? 0 : contexto_.indicePacote; }

    bool balanceteDoMes()
    {
        const int mes = contexto_.mes;
        if (!ExisteBalancete(dm_.Conexao(), mes, pacote().escopo())) {
            // A refused calculation leaves the month without rows: no empty document is written.
            if (!abreFormBalancete(dm_, mes, tipoDoCalculo(), std::to_string(contexto_.entidade))) return false;
            if (!contexto_.conjunto) return true;
            return faltaImportar("Não foi encontrado os Lançamentos das Entidades no Balancete, é necessário efetuar a "
                                 "importação do arquivo XML das Contas Contábeis referente ao Mês de " +
                                     contexto_.periodo,
                                 false);
        }
        if (dm_.PerguntaDialog("Deseja recalcular o balancete?" + CR +
                                   "Já foi encontrado um arquivo contendo o calculo do " + contexto_.pacote +
                                   " do mês de " + contexto_.periodo + "!" + CR +
                                   "Deseja recalcular antes de gerar o arquivo XML ?",
                               "Recalcular Balancete?") == ResultadoModal::mrYes)
            abreFormBalancete(dm_, mes, tipoDoCalculo(), std::to_string(contexto_.entidade));
        return !contexto_.conjunto || entidadesComBalancete();
    }

    // The entities with budget or bank data, not of type 1 and not extinct before the period, must
    // each have rows of the month (loaded from their own trial-balance files).
    bool entidadesComBalancete()
    {
        const auto entidades = dm_.Conexao().query(
            "SELECT TABEMPRESA.EMPRESA, TABEMPRESA.NOME FROM TABEMPRESA WHERE (TABEMPRESA.EMPRESA IN (SELECT DISTINCT "
            "DESDIS.EMPRESA FROM DESDIS) OR TABEMPRESA.EMPRESA IN (SELECT DISTINCT RECDIS.EMPRESA FROM RECDIS) OR "
            "TABEMPRESA.EMPRESA IN (SELECT DISTINCT DESORC.EMPRESA FROM DESORC) OR TABEMPRESA.EMPRESA IN (SELECT "
            "DISTINCT RECORC.EMPRESA FROM RECORC) OR TABEMPRESA.EMPRESA IN (SELECT DISTINCT DESCON.EMPRESA FROM "
            "DESCON)) AND TABEMPRESA.TIPO <> 1 AND (TABEMPRESA.DATA_EXT IS NULL OR TABEMPRESA.DATA_EXT >= :INICIO) "
            "ORDER BY TABEMPRESA.EMPRESA ASCENDING",
            db::Params{{"INICIO", inicioDoPeriodo_}});
        for (const auto& entidade : entidades.rows) {
            const std::int64_t empresa = data::inteiroDe(entidade[0]);
            if (ExisteBalancete(dm_.Conexao(), contexto_.mes, EscopoBalancete::DaEntidade(empresa))) continue;
            if (!faltaImportar("Não foi encontrado os Lançamentos da Entidade " + std::to_string(empresa) + "-" +
                                   data::textoDe(entidade[1]) +
                                   " no Balancete, é necessário efetuar a importação do arquivo XML das Contas "
                                   "Contábeis referente ao Mês de " +
                                   contexto_.periodo,
                               true))
                return false;
        }
        return true;
    }

    // A memo line (and an empty one after it for an entity) and the question whether to go on.
    bool faltaImportar(const std::string& frase, bool linhaEmBranco)
    {
        dm_.adicionaLinhaMemo(frase + ".");
        if (linhaEmBranco) dm_.adicionaLinhaMemo("");
        erro_ = true;
        return dm_.PerguntaDialog(frase + "!!!" + CR + "Deseja continuar mesmo assim?", Atencao) ==
               ResultadoModal::mrYes;
    }

    // The diary's postings up to the month's end (and those without a date) that the calculation
    // cannot take as they are: without an amount, an account, a date or a kind of entry (IE), or on
    // an account the chart does not know, which drops out of the trial balance. Each is a memo line
    // naming it, so the month is not booked on a balance that leaves it out.
    void confereLancamentos()
    {
        const CondicaoSql escopo = pacote().escopo().noDiario("CT");
        const bool planoVazio = dm_.Conexao().query("SELECT FIRST 1 1 FROM CONPLA_TCE").rows.empty();
        const auto r =
            dm_.Conexao().query("SELECT FIRST " + std::to_string(MaximoDeLancamentosListados + 1) +
                                    " X.SEQUENCIA, X.UG, X.BALCO, X.DATAE, X.FALHA FROM (" +
                                    LancamentosComFalha(planoVazio, escopo.texto) + ") X ORDER BY X.SEQUENCIA",
                                juntos(db::Params{{"FIM", FimDoMes(contexto_)}}, escopo.parametros));
        static const char* const Falhas[] = {"sem valor de débito ou de crédito", "sem conta contábil", "sem data",
                                             "sem o tipo de lançamento (IE)",
                                             "em conta contábil que não existe no plano de contas"};
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            const auto& l = r.rows[i];
            if (i == MaximoDeLancamentosListados) {
                dm_.adicionaLinhaMemo("... e outros lançamentos do diário com falhas.");
                break;
            }
            const auto data = data::dataDe(l[3]);
            const auto falha = static_cast<std::size_t>(data::inteiroDe(l[4]));
            dm_.adicionaLinhaMemo("Lançamento " + data::textoDe(l[0]) + " do diário (entidade " + data::textoDe(l[1]) +
                                  ", conta " + Trim(data::textoDe(l[2])) + ", data " +
                                  (data ? FormatDateTime("dd/mm/yyyy", *data) : std::string()) + ") " +
                                  Falhas[falha - 1] + ": corrija o lançamento e gere o arquivo novamente.");
            erro_ = true;
        }
    }

    // The totals of the analytic accounts must be zero; the first that is not gives its message.
    void confereTotais()
    {
        const CondicaoSql escopo = pacote().escopo().noBalancete("A");
        const auto r = dm_.Conexao().query(
            "SELECT CAST(SUM(A.SALDO_INICIAL) AS NUMERIC(14,2)) SALDO_INICIAL, CAST(SUM(A.CREDI) - SUM(A.DEBIT) AS "
            "NUMERIC(14,2)) MOVIMENTO, CAST(SUM(A.SALDO_FINAL) AS NUMERIC(14,2)) SALDO_FINAL FROM CONPLA_TCE_MES A "
            "INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO WHERE A.MES = :MES AND B.TIPO = 'A'" +
                escopo.texto,
            juntos(db::Params{{"MES", std::int64_t{contexto_.mes}}}, escopo.parametros));
        if (r.rows.empty()) return;
        static const char* const Mensagens[] = {
            "O total do Saldo inicial do balancete está diferente de zero! Entre no diário audesp, anexos, e confira o "
            "balancete!",
            "O total do movimento de crédito não confere com o total de movimento de débito! Entre no diário audesp, "
            "anexos, e confira o balancete!",
            "O total do Saldo Final do balancete está diferente de zero! Entre no diário audesp, anexos, e confira o "
            "balancete!"};
        for (std::size_t total = 0; total < 3; ++total) {
            if (db::FieldConvert::toDecimal(r.rows[0][total]).isZero()) continue;
            dm_.MsgDialog(Mensagens[total], "BALANCETE COM ERROS!!!", TipoDialogo::mtError);
            erro_ = true;
            return;
        }
    }

    // The rows of the document, by account and then AUDESP code, into the step query of the run.
    void consultaBalancete(const CondicaoSql& filtro)
    {
        const std::string F = filtro.texto;
        std::string sql;
        db::Params p{{"MES", std::int64_t{contexto_.mes}}};
        const PacoteContasContabeis& pct = pacote();
        const std::string somas = "SUM(A.SALDO_INICIAL) AS SALDO_INICIAL, SUM(A.CREDI) AS CREDI, SUM(A.DEBIT) AS "
                                  "DEBIT, SUM(A.SALDO_FINAL) AS SALDO_FINAL, B.D_C, B.TITCO ";
        const std::string deUmaEntidade = "FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO ";
        if (pct.porCodigoAudesp()) {
            sql = "SELECT A.MES, C.CODAUDESP, A.BALCO, " + somas + deUmaEntidade +
                  "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.UG WHERE A.MES = :MES AND EXISTS (SELECT Z.EMPRESA FROM "
                  "TABEMPRESA Z WHERE Z.EMPRESA = A.UG AND Z.CODAUDESP = :CODAUDESP)" +
                  F + " GROUP BY A.MES, C.CODAUDESP, A.BALCO, B.D_C, B.TITCO ORDER BY A.BALCO, C.CODAUDESP";
            p.set("CODAUDESP", pct.codigo());
        } else if (!pct.todasAsEntidades()) {
            sql = "SELECT A.*, TABEMPRESA.CODAUDESP, B.D_C, B.TITCO " + deUmaEntidade +
                  "LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = A.UG WHERE A.MES = :MES AND A.UG = :ENTIDADE" + F +
                  " ORDER BY A.BALCO, TABEMPRESA.CODAUDESP";
            p.set("ENTIDADE", pct.entidade);
        } else {
            const std::string comEntidades = "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ";
            const std::string dasEntidades = "WHERE A.MES = :MES AND A.UG <> 0" + F;
            if (pct.geraCodigoAudesp)
                sql = "SELECT A.MES, C.CODAUDESP, A.BALCO, " + somas + deUmaEntidade + comEntidades + dasEntidades +
                      " GROUP BY A.MES, C.CODAUDESP, A.BALCO, B.D_C, B.TITCO ";
            else
                sql = "SELECT A.MES, C.CODAUDESP, A.BALCO, A.SALDO_INICIAL, A.CREDI, A.DEBIT, A.SALDO_FINAL, B.D_C, "
                      "B.TITCO " +
                      deUmaEntidade + comEntidades + dasEntidades + " ";
            sql += "UNION ALL SELECT A.MES, CAST(0 AS INTEGER), A.BALCO, SUM(A.SALDO_INICIAL), SUM(A.CREDI), "
                   "SUM(A.DEBIT), SUM(A.SALDO_FINAL), B.D_C, B.TITCO " +
                   deUmaEntidade + (pct.geraCodigoAudesp ? std::string() : comEntidades) + dasEntidades +
                   " GROUP BY A.MES, A.BALCO, B.D_C, B.TITCO ORDER BY 3, 2";
        }
        dm_.sql("ContaContabil", sql, juntos(std::move(p), filtro.parametros));
    }

    // One "MovimentoMensal" per row of the step query, in its order; false when the user cancelled.
    bool itens()
    {
        db::TClientDataSet& q = dm_.cds.QRGERAL;
        documento_->gravaAoProduzir(raiz_, tipoDoArquivo());
        auto lista = raiz_->GetMovimentoMensal();
        int linha = 0;
        for (q.first(); !q.eof(); q.next()) {
            dm_.ProcessaMensagens();
            if (!dm_.CONTINUA()) return false;
            const std::string balco = q.field("BALCO").asText();
            const db::Field& codigo = q.field("CODAUDESP");
            auto item = lista->Add();
            auto conta = item->GetCodigoContabil();
            conta->SetContaContabil(balco);
            conta->SetEntidadeCtb(codigo.isNull() || Trim(codigo.asText()).empty() ? 0 : codigo.asInteger());
            const ValoresMovimentoContabil v =
                MovimentoDaConta(q.field("D_C").asText(), balco, q.field("SALDO_INICIAL").asDecimal(),
                                 q.field("CREDI").asDecimal(), q.field("DEBIT").asDecimal());
            auto movimento = item->GetMovimentoContabil();
            movimento->SetSaldoInicial(v.SaldoInicial);
            movimento->SetNatInicial(v.NatInicial);
            movimento->SetMovimentoCredito(v.MovimentoCredito);
            movimento->SetMovimentoDebito(v.MovimentoDebito);
            movimento->SetSaldoFinal(v.SaldoFinal);
            movimento->SetNatFinal(v.NatFinal);
            dm_.atualizaProgressBar(BarraProgresso::Etapa, ++linha, -1, false, false);
        }
        return true;
    }

    std::string tipoDoArquivo() const
    {
        const int mes = contexto_.mes;
        return mes == 13 ? "_13" : (mes == 14 ? "_14" : "");
    }

    TdmMensais& dm_;
    const ContextoExecucao& contexto_;
    Date inicioDoPeriodo_;
    std::optional<PacoteContasContabeis> pacote_;
    static constexpr std::size_t MaximoDeLancamentosListados = 100;
    bool erro_ = false;
    DocumentoExecucao* documento_ = nullptr;  // the document while it is built
    cb::IXMLBalanceteContabilGeral_t raiz_;
};

}  // namespace

void GeracaoContasContabeis::ContasContabeis(TdmMensais& dm, const ContextoExecucao& contexto)
{
    DocumentoContasContabeis(dm, contexto).gera();
}

}  // namespace audesp
