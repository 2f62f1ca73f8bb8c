/*
 * Builds the month's bank reconciliation document and marks the accounts that agree as sent.
 * Balances and pending items are first staged per account in ADP_CONCILIA and ADP_CONCILIAMOV,
 * then read back summed by bank group, each group becoming one Conciliacao. The steps share the
 * datasets of dm_, and qrAux and qrAux3 hold other queries once staging is over, so their order
 * matters. An optional transaction is handed from step to step: staging commits it, and a new one
 * then holds the marks until the file is saved.
 */
#include "monthly/conciliacao/ConciliacaoBancaria.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "monthly/TdmMensais.h"
#include "monthly/conciliacao/DadosConciliacao.h"
#include "run/DocumentoExecucao.h"
#include "xml/tribunal/AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A.h"

namespace audesp {

namespace {

namespace con = AUDESP_CONCILIACOESBANCARIASMENSAIS_2013_A;

const char* const TipoMensal = "Conciliações Bancárias Mensais";
const char* const TipoComplemento = "Complemento de Conciliações Bancárias";
const char* const ErroAoGerar = "Erro ao Gerar o XML!!!!";

// The accounts of the run's entity (or of every entity of its court code in the grouped mode) that
// this document may take: none whose ledger account begins with 3111. `D` is DESCON.
std::string condicaoContas(bool agrupado)
{
    // The grouped mode goes from the run's entity to its CODAUDESP and back to all entities that
    // share it, so the same :ENTIDADE parameter serves both modes.
    const std::string entidade = agrupado ? "D.EMPRESA IN (SELECT E.EMPRESA FROM TABEMPRESA E WHERE E.CODAUDESP = "
                                            "(SELECT R.CODAUDESP FROM TABEMPRESA R WHERE R.EMPRESA = :ENTIDADE))"
                                          : "D.EMPRESA = :ENTIDADE";
    // The COALESCE keeps accounts with no BALCO: NOT STARTING WITH on a null is unknown in SQL,
    // and the row would be dropped.
    return entidade + " AND COALESCE(D.BALCO, '') NOT STARTING WITH '3111'";
}

// The same accounts with a DESCON_CONCILIA row of the month in the state `sit`.
std::string condicaoSituacao(const char* sit)
{
    // Refers to D.CONTA, so it can stand only inside a query that names DESCON as D.
    return std::string(
               "EXISTS (SELECT 1 FROM DESCON_CONCILIA S WHERE S.CONTA = D.CONTA AND S.MES = :MES AND S.SIT = '") +
           sit + "')";
}

// The staging rows `A` (ADP_CONCILIA) of the month's selected accounts.
std::string condicaoSelecionadas(bool agrupado)
{
    // Depends on state "S", so an account leaves this selection as soon as marcaEnviada sets it to
    // "E", even inside the same transaction.
    return "A.EXERC = :EXERC AND A.MES = :MES AND A.CONTA_KOVA IN (SELECT D.CONTA FROM DESCON D WHERE " +
           condicaoContas(agrupado) + " AND " + condicaoSituacao("S") + ")";
}

// The five identifiers of a bank group, compared trimmed, so a blank check digit matches an empty or
// absent column.
const char* const ColunasDoGrupo[] = {"BANCO", "AGENCIA_XML", "DV_AGENCIA_XML", "CONTA_XML", "DV_CONTA_XML"};

// Each column is compared with a parameter of its own name, which parametrosDoGrupo fills. The
// expression has to stay the same as the one escreveConciliacoes groups by; otherwise a group
// could miss its own rows.
std::string condicaoDoGrupo()
{
    std::string condicao;
    for (const char* coluna : ColunasDoGrupo)
        condicao += std::string(" AND COALESCE(TRIM(A.") + coluna + "), '') = :" + coluna;
    return condicao;
}

// A value that is neither a Decimal nor an integer, such as the null of an absent balance, gives
// the default Decimal.
Decimal decimalDe(const db::Value& valor)
{
    if (const auto* d = std::get_if<Decimal>(&valor)) return *d;
    if (const auto* n = std::get_if<std::int64_t>(&valor)) return Decimal(*n);
    return Decimal();
}

class GeracaoConciliacao {
public:
    GeracaoConciliacao(TdmMensais& dm, const ContextoExecucao& contexto)
        : dm_(dm), contexto_(contexto), fim_(FimDoMes(contexto)), mes_(MesComDoisDigitos(contexto)),
          exercicio_(contexto.ano()), agrupado_(contexto.porCodigoAudesp)
    {
    }

    void executa()
    {
        // Has to run before the document is created, because the file name and the label depend on
        // complemento_.
        prepara();
        DocumentoExecucao documento(contexto_, dm_.ponte(), nomeDoArquivo(), dm_.DM().Autoria);
        documento.rotulo(complemento_ ? "Complemento de Conciliação Bancária" : "Conciliações Bancárias Mensais");
        documento.mantemEstadoDasEtapas();
        // Points to a local of this method, so the steps may use it only while gera runs.
        documento_ = &documento;
        documento.gera([this] {
            // descon() reuses the dataset when it is open, so closing it here makes this run read
            // DESCON afresh.
            dm_.CdsDescon.close();
            montaDescritor();
            // The step's transaction: a cancel or an error rolls back what it holds as the steps end,
            // before the failure is told.
            std::optional<db::TransactionScope> transacao;
            if (!leContasDoMes(transacao)) return;
            // With no account selected there is nothing to stage, but the document is still
            // written; escreveConciliacoes then decides whether it is a negative declaration.
            if (dm_.cds.QRGERAL.isEmpty()) {
                dm_.alteraStatusXML(static_cast<int>(StatusArquivo::Concluido));
            } else if (!gravaStaging(transacao)) {
                return;
            }
            if (!escreveConciliacoes(transacao)) return;
            salvaEConclui(transacao);
        });
    }

private:
    TdmMensais& dm_;
    const ContextoExecucao& contexto_;
    // The date given to the database procedures as :DTFIM, and also the lock date that
    // marcaEnviada writes.
    const Date fim_;
    // Two-digit text, used in the file name and in the MES values written and compared.
    const std::string mes_;
    const std::string exercicio_;
    const bool agrupado_;  // the by-code mode: the accounts of every entity of the court code
    bool complemento_ = false;
    // Set by registraErro and not cleared again: one logged error is enough for salvaEConclui to
    // undo the marks.
    bool erro_ = false;
    int statusFinal_ = static_cast<int>(StatusArquivo::Concluido);
    DocumentoExecucao* documento_ = nullptr;  // the document while it is built
    // Created by montaDescritor; later steps add to it, so they cannot run before it.
    con::IXMLConciliacoesBancarias_t raiz_;

    // One set for the queries of several steps, each naming only the parameters it needs; the
    // count in prepara, for instance, uses ENTIDADE and MES.
    db::Params parametros() const
    {
        return db::Params{
            {"ENTIDADE", std::int64_t{contexto_.entidade}}, {"MES", mes_}, {"EXERC", exercicio_}, {"DTFIM", fim_}};
    }

    bool cancelado() { return dm_.CANCELA(); }

    // Records the error without stopping, so one run can list the problems of several accounts.
    void registraErro(const std::string& linha)
    {
        dm_.adicionaLinhaMemo(linha);
        statusFinal_ = static_cast<int>(StatusArquivo::Erro);
        erro_ = true;
    }

    // 1. Complement or not.
    void prepara()
    {
        // One account of the scope already in state "E" for the month is enough to make this run a
        // complement. Since a successful run sets that state, a later run for accounts still at
        // "S" takes the complement's file name and descriptor type.
        complemento_ =
            data::inteiroDe(dm_.Conexao().scalar("SELECT COUNT(*) FROM DESCON D WHERE " + condicaoContas(agrupado_) +
                                                     " AND " + condicaoSituacao("E"),
                                                 parametros())) > 0;
    }

    std::string nomeDoArquivo() const
    {
        // For entity 1 in March 2024 this gives "AUDESP_CONCILIACAO_2024_03_ENT_1.XML".
        return (complemento_ ? "AUDESP_CONCILIACAO_COMPLEMENTO_" : "AUDESP_CONCILIACAO_") + contexto_.ano() + "_" +
               mes_ + "_ENT_" + std::to_string(contexto_.entidade) + ".XML";
    }

    // 2. The root with its namespaces and schema, and the Descritor.
    void montaDescritor()
    {
        raiz_ = documento_->inicia<con::TXMLConciliacoesBancarias_t>(
            con::esquema, documentos::ConciliacoesBancarias.NomeSchema(contexto_.mensal.esquemas),
            complemento_ ? TipoComplemento : TipoMensal, exercicio_);
        raiz_->GetDescritor()->SetMesExercicio(contexto_.mes);
        documento_->concluiEtapa();
    }

    // 3. The selected accounts the procedure returns for the month, and their balances. False when
    // the step ends here (a cancel, or the accounts could not be read: the bridge logged it).
    bool leContasDoMes(std::optional<db::TransactionScope>& transacao)
    {
        // Opened before the first read and handed back through the reference, so the reading and
        // the staging belong to one transaction.
        transacao.emplace(dm_.Conexao());
        dm_.sql("DomicilioBancario",
                "SELECT DISTINCT C.CONTA FROM CONCILIA(:DTFIM) C INNER JOIN DESCON D ON D.CONTA = C.CONTA WHERE " +
                    condicaoContas(agrupado_) + " AND " + condicaoSituacao("S") + " ORDER BY C.CONTA",
                parametros());
        // The result is read from QRGERAL; a query that failed leaves it inactive.
        if (!dm_.cds.QRGERAL.active()) return false;
        db::TClientDataSet& saldos = dm_.cds.qrAux;
        saldos.close();
        // qrAux is shared with other queries, so an index left by one of them is cleared before
        // the new command, which may lack those fields.
        saldos.setIndexFieldNames("");
        saldos.setCommandText(
            "SELECT C.CONTA, C.GRUPO, SUM(CAST(C.SALDO AS NUMERIC(18,2))) AS SALDO FROM CONCILIA(:DTFIM) C "
            "INNER JOIN DESCON D ON D.CONTA = C.CONTA WHERE " +
            condicaoContas(agrupado_) + " AND C.GRUPO IN (0, 5) GROUP BY C.CONTA, C.GRUPO");
        // Group 0 becomes the bank balance and group 5 the ledger balance in stagingDaConta. The
        // query is not limited to state "S", which does no harm because saldo looks up only the
        // accounts being staged.
        saldos.params() = parametros();
        saldos.open();
        dm_.ProcessaMensagens();
        return !cancelado();
    }

    // Both callers filter by EXERC = -1, which no exercise year matches: the dataset opens with
    // the table's columns but no rows, ready for appends that applyUpdates later sends.
    void abreVazio(db::TClientDataSet& conjunto, const char* sql)
    {
        conjunto.close();
        conjunto.setCommandText(sql);
        conjunto.params() = {};
        conjunto.open();
    }

    // Opened at first use and then shared. The CONTA index is what findKey searches, and findKey
    // also moves the current record, so code that reads fields from here relies on the last
    // successful search.
    db::TClientDataSet& descon()
    {
        db::TClientDataSet& d = dm_.CdsDescon;
        if (!d.active()) {
            d.setCommandText("SELECT * FROM DESCON");
            d.params() = {};
            d.open();
            d.setIndexFieldNames("CONTA");
        }
        return d;
    }

    Decimal saldo(const std::string& conta, int grupo)
    {
        // The values have to follow the order of the fields in "CONTA;GRUPO".
        const db::Value chave[] = {conta, std::int64_t{grupo}};
        return decimalDe(dm_.cds.qrAux.lookup("CONTA;GRUPO", chave, "SALDO"));
    }

    // 4. The staging of every account of the month, committed as a whole. False when the step ends.
    bool gravaStaging(std::optional<db::TransactionScope>& transacao)
    {
        abreVazio(dm_.CdsConcilia, "SELECT * FROM ADP_CONCILIA WHERE EXERC = -1");
        abreVazio(dm_.CdsConciliaMov, "SELECT * FROM ADP_CONCILIAMOV WHERE EXERC = -1");
        descon();
        abrePendencias();
        db::TClientDataSet& contas = dm_.cds.QRGERAL;
        for (contas.first(); !contas.eof() && !cancelado(); contas.next()) {
            dm_.ProcessaMensagens();
            const std::string conta = contas.field("CONTA").asText();
            // Runs before the search in DESCON, so an account no longer found there loses its old
            // staging rows too. The deletions are executed at once, while the new rows wait in the
            // datasets until applyUpdates.
            apagaStaging(conta);
            if (descon().findKey({db::Value{conta}})) {
                stagingDaConta(conta);
                dm_.ProcessaMensagens();
                if (cancelado()) return false;
                pendenciasDaConta(conta);
            }
            dm_.atualizaProgressBar(BarraProgresso::Etapa, -1, -1, true, false);
        }
        // qrAux3 still carries the filter of the last account; it is removed once the loop ends,
        // by cancel or not.
        dm_.cds.qrAux3.setFiltered(false);
        // The loop also ends on a cancel, so this second test keeps a half-filled staging from
        // being applied.
        if (cancelado()) return false;
        const int recusados = dm_.CdsConcilia.applyUpdates(-1) + dm_.CdsConciliaMov.applyUpdates(-1);
        // A single refused row in either table undoes both, the deletions included.
        if (recusados > 0) {
            transacao.reset();  // rolled back
            falhou();
            return false;
        }
        // The staging is kept from here on, whatever happens to the document. Resetting the scope
        // makes escreveConciliacoes open a new transaction, so undoing the marks does not undo the
        // staging.
        transacao->commit();
        transacao.reset();
        return true;
    }

    void apagaStaging(const std::string& conta)
    {
        const db::Params p{{"CONTA", conta}, {"EXERC", exercicio_}, {"MES", mes_}};
        // Clears what an earlier run staged for the same account, exercise and month. Without
        // this, a second run would add another row and the sums by bank group would double.
        for (const char* tabela : {"ADP_CONCILIAMOV", "ADP_CONCILIA"}) {
            TSQLQuery& q = dm_.sqlAtualiza;
            q.close();
            q.setCommandText(std::string("DELETE FROM ") + tabela +
                             " WHERE CONTA_KOVA = :CONTA AND EXERC = :EXERC AND MES = :MES");
            q.params() = p;
            q.ExecSQL();
        }
    }

    void stagingDaConta(const std::string& conta)
    {
        // Reads the current record of DESCON, so the caller must have found the account with
        // findKey just before.
        const db::TClientDataSet& d = descon();
        std::string banco = d.field("BANCO").asText();
        // An invalid bank does not drop the account: it is staged under "999" and the run goes on,
        // but the logged error means that no account is marked sent at the end.
        if (!dm_.VALIDA_BANCO(banco)) {
            registraErro("ERRO: MÓDULO CONTAS - CONTA CORRENTE - " + d.field("CONTA").asText() + " BANCO INVÁLIDO->" +
                         banco);
            dm_.alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
            banco = "999";
        }
        const auto ids = conciliacao::IdentificadoresDaConta(
            d.field("CONTA").asText(), d.field("AGENCIA").asText(), d.field("CONTA_XML").asText(),
            d.field("DV_CONTA_XML").asText(), d.field("AGENCIA_XML").asText(), d.field("DVAGENCIA_XML").asText());
        db::TClientDataSet& c = dm_.CdsConcilia;
        c.append();
        c.field("CONTA_KOVA").setText(conta);
        c.field("EXERC").setText(exercicio_);
        c.field("MES").setText(mes_);
        c.field("BANCO").setText(banco);
        c.field("CONTA_XML").setText(ids.contaXml);
        c.field("DV_CONTA_XML").setText(ids.dvContaXml);
        c.field("AGENCIA_XML").setText(ids.agenciaXml);
        c.field("DV_AGENCIA_XML").setText(ids.dvAgenciaXml);
        c.field("SALDO_BANCO").setDecimal(saldo(conta, 0));
        c.field("SALDO_CONTABIL").setDecimal(saldo(conta, 5));
        c.post();
    }

    // The pending items of the month's accounts, opened once and filtered per account.
    void abrePendencias()
    {
        db::TClientDataSet& p = dm_.cds.qrAux3;
        p.close();
        p.setFiltered(false);
        p.setIndexFieldNames("");
        // Read once for all the accounts of the scope. The LEFT JOINs keep items without a payment
        // order or a transfer, whose columns then come back null. Lines equal in all the grouped
        // columns are summed into one.
        p.setCommandText(
            "SELECT A.CONTA, A.GRUPO, A.DTLAN, A.CHEQN, A.NOME, A.NOMEGRUPO, A.ORDPG, A.NTRANSF, F.INSMF, P.ORDPGSEQ, "
            "T.CONTAORIGEM, O.CONTA_XML AS CONTA_XML_ORIGEM, T.CONTADESTINO, X.CONTA_XML AS CONTA_XML_DESTINO, "
            "SUM(CAST(COALESCE(A.CREDI, 0) AS NUMERIC(18,2))) AS CREDI, "
            "SUM(CAST(COALESCE(A.DEBIT, 0) AS NUMERIC(18,2))) AS DEBIT "
            "FROM CONCILIA_AUDESP(:DTFIM) A INNER JOIN DESCON D ON D.CONTA = A.CONTA "
            "LEFT JOIN ORDPAG P ON P.ORDPG = A.ORDPG LEFT JOIN DESFOR F ON F.CODIF = P.CODIF "
            "LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = A.NTRANSF LEFT JOIN DESCON O ON O.CONTA = T.CONTAORIGEM "
            "LEFT JOIN DESCON X ON X.CONTA = T.CONTADESTINO WHERE A.GRUPO IN (1, 2, 3, 4) AND " +
            condicaoContas(agrupado_) +
            " GROUP BY A.CONTA, A.GRUPO, A.NOME, A.NOMEGRUPO, A.DTLAN, A.CHEQN, A.ORDPG, F.INSMF, T.CONTAORIGEM, "
            "T.CONTADESTINO, O.CONTA_XML, X.CONTA_XML, A.NTRANSF, P.ORDPGSEQ ORDER BY A.CONTA, A.GRUPO, A.DTLAN");
        p.params() = parametros();
        p.open();
    }

    void pendenciasDaConta(const std::string& conta)
    {
        db::TClientDataSet& p = dm_.cds.qrAux3;
        // Narrows the shared dataset to one account. Each call replaces the filter of the call
        // before, and gravaStaging removes the last one.
        p.setFilter(db::Filter::equals("CONTA", conta));
        p.setFiltered(true);
        for (p.first(); !p.eof() && !cancelado(); p.next()) {
            dm_.ProcessaMensagens();
            const auto pendencia = conciliacao::ValorDaPendencia(
                p.field("GRUPO").asInteger(), p.field("CREDI").asDecimal(), p.field("DEBIT").asDecimal());
            // No value means that the item is not a pending one to report, so nothing is staged
            // for it.
            if (!pendencia) continue;
            conciliacao::DocumentoPendencia documento;
            documento.numero = p.field("CHEQN").asText();
            documento.nome = p.field("NOME").asText();
            documento.nomeGrupo = p.field("NOMEGRUPO").asText();
            documento.ntransf = p.field("NTRANSF").asInt64();
            documento.ordpg = p.field("ORDPG").asInt64();
            documento.contaOrigem = p.field("CONTAORIGEM").asText();
            documento.contaXmlOrigem = p.field("CONTA_XML_ORIGEM").asText();
            documento.contaDestino = p.field("CONTADESTINO").asText();
            documento.contaXmlDestino = p.field("CONTA_XML_DESTINO").asText();
            documento.documentoFornecedor = p.field("INSMF").asText();
            documento.sequenciaOrdem = p.field("ORDPGSEQ").asText();
            db::TClientDataSet& m = dm_.CdsConciliaMov;
            m.append();
            m.field("CODMOV").setInteger(0);
            m.field("CONTA_KOVA").setText(conta);
            m.field("EXERC").setText(exercicio_);
            m.field("MES").setText(mes_);
            // This tag later picks both the XML element and the total that the value is added to.
            m.field("TIPO_TAG").setInteger(pendencia->tipoTag);
            m.field("DATA").setValue(p.field("DTLAN").value());
            m.field("HISTORICO").setText(conciliacao::HistoricoDaPendencia(documento));
            m.field("VALOR").setDecimal(pendencia->valor);
            m.post();
        }
    }

    // 5. One "Conciliacao" per bank group of the staging and its checks; the marks of the agreeing
    // accounts wait in the step's transaction. False when the step ends without a file (a cancel).
    bool escreveConciliacoes(std::optional<db::TransactionScope>& transacao)
    {
        // Only the status starts again here. An error logged during staging stays in erro_, so the
        // marks are still undone at the end.
        statusFinal_ = static_cast<int>(StatusArquivo::Concluido);
        dm_.ProcessaMensagens();
        if (cancelado()) return false;
        // Replaces the balances that saldo reads from qrAux, so saldo must not be called from here
        // on.
        db::TClientDataSet& grupos = dm_.cds.qrAux;
        grupos.close();
        grupos.setIndexFieldNames("");
        std::string colunas, agrupamento;
        // Builds the select list and the GROUP BY from the same expressions, so null and blank
        // identifiers fall into one group. Two accounts with the same five identifiers and bank
        // balances of 100.00 and 50.00 give one Conciliacao with 150.00.
        for (const char* coluna : ColunasDoGrupo) {
            const std::string expressao = std::string("COALESCE(TRIM(A.") + coluna + "), '')";
            colunas += expressao + " AS " + coluna + ", ";
            agrupamento += (agrupamento.empty() ? "" : ", ") + expressao;
        }
        grupos.setCommandText("SELECT " + colunas +
                              "COALESCE(SUM(CAST(A.SALDO_BANCO AS NUMERIC(18,2))), 0) AS SALDO_BANCO, "
                              "COALESCE(SUM(CAST(A.SALDO_CONTABIL AS NUMERIC(18,2))), 0) AS SALDO_CONTABIL "
                              "FROM ADP_CONCILIA A WHERE " +
                              condicaoSelecionadas(agrupado_) + " GROUP BY " + agrupamento + " ORDER BY " +
                              agrupamento);
        grupos.params() = parametros();
        grupos.open();
        if (!transacao) transacao.emplace(dm_.Conexao());  // the marks join the reading's when there was no staging
        int escritas = 0;
        for (grupos.first(); !grupos.eof() && !cancelado(); grupos.next()) {
            dm_.ProcessaMensagens();
            escreveGrupo(grupos);
            ++escritas;
        }
        // Tested before the count: a cancel ahead of the first group also leaves escritas at 0 and
        // would otherwise be declared as a month without data.
        if (cancelado()) return false;
        if (escritas == 0) raiz_->SetDeclaracaoNegativa("Nenhum dado a declarar");
        return true;
    }

    // 6. The file, and then the marks of the agreeing accounts: an account is never marked sent
    // without its document on disk. With a memo line of this step the marks are undone.
    void salvaEConclui(std::optional<db::TransactionScope>& transacao)
    {
        // The document is still saved after an error, but without the marks the accounts stay in
        // state "S" and are selected again by the next run.
        if (erro_) {
            transacao.reset();  // rolled back
            dm_.alteraStatusXML(static_cast<int>(StatusArquivo::Erro));
            documento_->salva();
            return;
        }
        documento_->salva();
        try {
            transacao->commit();
        } catch (const std::exception&) {
            // The file is already on disk at this point; the accounts stay unmarked and falhou
            // reports the failure.
            transacao.reset();  // what the commit left is rolled back
            falhou();
            return;
        }
        dm_.alteraStatusXML(statusFinal_);
    }

    // The plain message of a staging or marking the database refused; its memo line keeps the run
    // from recording the document as generated.
    void falhou()
    {
        dm_.MsgDialog(ErroAoGerar, "", TipoDialogo::mtError);
        dm_.adicionaLinhaMemo(ErroAoGerar);
    }

    db::Params parametrosDoGrupo(const db::TClientDataSet& grupo) const
    {
        db::Params p = parametros();
        // The names match the parameters of condicaoDoGrupo, and the values come already trimmed
        // from the group query.
        for (const char* coluna : ColunasDoGrupo) p.set(coluna, grupo.field(coluna).asText());
        return p;
    }

    // Runs while the caller is still looping over grupo, which is qrAux, so neither this method
    // nor those it calls may reuse that dataset; the items go through qrAux3 instead.
    void escreveGrupo(const db::TClientDataSet& grupo)
    {
        const std::string contaXml = grupo.field("CONTA_XML").asText();
        const std::string dvContaXml = grupo.field("DV_CONTA_XML").asText();
        auto conciliacao = raiz_->GetConciliacao()->Add();
        auto domicilio = conciliacao->GetDomicilioBancario();
        domicilio->SetBanco(grupo.field("BANCO").asText());
        domicilio->SetAgencia(grupo.field("AGENCIA_XML").asText());
        // The two check digits are optional: an empty one leaves its element out rather than
        // writing it blank.
        if (!grupo.field("DV_AGENCIA_XML").asText().empty())
            domicilio->SetDVAgencia(grupo.field("DV_AGENCIA_XML").asText());
        domicilio->SetContaCorrente(contaXml);
        if (!Trim(dvContaXml).empty()) domicilio->SetDVContaCorrente(dvContaXml);
        const Decimal saldoBanco = grupo.field("SALDO_BANCO").asDecimal();
        const Decimal saldoContabil = grupo.field("SALDO_CONTABIL").asDecimal();
        conciliacao->SetSaldoBanco(saldoBanco);
        conciliacao->SetSaldoContabil(saldoContabil);

        const db::Params p = parametrosDoGrupo(grupo);
        const std::array<Decimal, 5> totais = escreveItens(*conciliacao, contaXml, p);
        // Types 1 and 3 add and types 2 and 4 subtract, the first pair on the bank side and the
        // second on the ledger side. A bank balance of 1000.00 with totals of 200.00 and 50.00
        // gives 1150.00; a ledger balance of 1100.00 with 80.00 and 30.00 also gives 1150.00, so
        // the accounts agree.
        const Decimal bancoAjustado = saldoBanco + totais[1] - totais[2];
        const Decimal contabilAjustado = saldoContabil + totais[3] - totais[4];
        verificaContas(p, contaXml, dvContaXml, bancoAjustado, contabilAjustado);
    }

    // The group's pending items, by type; the totals per type (index 1 to 4).
    std::array<Decimal, 5> escreveItens(con::TXMLConciliacao_t& conciliacao, const std::string& contaXml,
                                        const db::Params& p)
    {
        // Five places so that the type tag is the index itself; place 0 stays unused.
        std::array<Decimal, 5> totais{};
        db::TClientDataSet& itens = dm_.cds.qrAux3;
        itens.close();
        itens.setFiltered(false);
        itens.setIndexFieldNames("");
        // EXISTS picks the movements without joining them, so no movement is counted twice. Those
        // with the same type, date and history become one item: two of 25.00 are written as 50.00.
        itens.setCommandText("SELECT M.TIPO_TAG, M.HISTORICO, M.DATA, SUM(M.VALOR) AS VALOR FROM ADP_CONCILIAMOV M "
                             "WHERE M.EXERC = :EXERC AND M.MES = :MES AND EXISTS (SELECT 1 FROM ADP_CONCILIA A WHERE "
                             "A.CONTA_KOVA = M.CONTA_KOVA AND " +
                             condicaoSelecionadas(agrupado_) + condicaoDoGrupo() +
                             ") GROUP BY M.TIPO_TAG, M.DATA, M.HISTORICO ORDER BY M.TIPO_TAG, M.DATA, M.HISTORICO");
        itens.params() = p;
        itens.open();
        const int ano = contexto_.exercicio;
        for (itens.first(); !itens.eof() && !cancelado(); itens.next()) {
            dm_.ProcessaMensagens();
            const conciliacao::TipoPendencia* tipo = conciliacao::TipoDoTag(itens.field("TIPO_TAG").asInteger());
            // A tag without a known type gives no item and enters no total.
            if (!tipo) continue;
            const Decimal valor = itens.field("VALOR").asDecimal();
            const std::string historico = itens.field("HISTORICO").asText();
            // Added before the item is checked, so an item with a bad history or date still counts
            // in the adjusted balances.
            totais[static_cast<std::size_t>(tipo->tipoTag)] += valor;
            // The element is chosen at run time, by the field name kept with the type, so the four
            // types need no branch each.
            auto item = conciliacao.NovoItemDoCampo(conciliacao.Tipo().IndiceDoCampo(tipo->elemento))
                            ->As<con::TXMLEventoAjuste_t>();
            try {
                item->SetHistorico(historico);
                // Thrown here so that a missing date is logged in the same way as a value the
                // setters refuse. After a failure the item stays in the document, still receives
                // its amount, and the loop goes on.
                if (itens.field("DATA").isNull()) throw std::invalid_argument("Data do lançamento não informada");
                item->SetData(itens.field("DATA").asDate());
            } catch (const std::exception& e) {
                const std::string cr = QuebraLinha();
                registraErro("Erro Histórico Conta: " + contaXml + cr + " Histórico: " + historico + cr +
                             "  Erro: " + e.what());
            }
            // Only the year is compared: in exercise 2024, 31 December 2024 passes and 1 January
            // 2025 is logged. The null test is repeated because a missing date also reaches this
            // line.
            if (!itens.field("DATA").isNull() && itens.field("DATA").asDate().year() > ano)
                registraErro("Erro: A data de lançamento não pode ser superior ao exercício (Conta: " + contaXml + ")");
            item->SetValor(valor);
        }
        return totais;
    }

    // The suite accounts of the group: each is marked sent and locked when the adjusted balances
    // agree.
    void verificaContas(const db::Params& p, const std::string& contaXml, const std::string& dvContaXml,
                        const Decimal& bancoAjustado, const Decimal& contabilAjustado)
    {
        // The accounts are read in full before the loop, because marking one takes it out of the
        // very selection this query uses.
        const auto contas =
            dm_.Conexao().query("SELECT DISTINCT A.CONTA_KOVA FROM ADP_CONCILIA A WHERE " +
                                    condicaoSelecionadas(agrupado_) + condicaoDoGrupo() + " ORDER BY A.CONTA_KOVA",
                                p);
        const std::string semContas =
            "Ocorreram erros na verificação da Conta Bancária: " + contaXml + " " + dvContaXml + ".";
        if (contas.rows.empty()) registraErro(semContas);
        for (const auto& linha : contas.rows) {
            const std::string conta = data::textoDe(linha[0]);
            // Besides checking that the account exists, the search places descon() on it, which
            // the message below relies on.
            if (!descon().findKey({db::Value{conta}})) {
                registraErro(semContas);
            } else if (bancoAjustado != contabilAjustado) {
                registraErro("Erro: Existe uma diferença de " + (bancoAjustado - contabilAjustado).toString() +
                             " na Conciliação Bancária da Conta: " + descon().field("CONTA").asText() + ".");
            } else {
                marcaEnviada(conta);
            }
        }
    }

    void marcaEnviada(const std::string& conta)
    {
        // Both updates stay in the step's open transaction and take effect only when salvaEConclui
        // commits. State "E" removes the account from later selections and makes the month's next
        // run a complement.
        dm_.Conexao().execute("UPDATE DESCON_CONCILIA SET SIT = 'E' WHERE CONTA = :CONTA AND MES = :MES",
                              db::Params{{"CONTA", conta}, {"MES", mes_}});
        dm_.Conexao().execute("UPDATE DESCON SET TRAVA_CONCILIA = :FIM WHERE CONTA = :CONTA",
                              db::Params{{"CONTA", conta}, {"FIM", fim_}});
    }
};

}  // namespace

void ConciliacaoBancaria::Conciliacao(TdmMensais& dm, const ContextoExecucao& contexto)
{
    // The object lives for this one call, so flags such as erro_ and complemento_ start afresh on
    // each run.
    GeracaoConciliacao(dm, contexto).executa();
}

}  // namespace audesp
