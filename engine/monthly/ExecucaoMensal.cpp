/*
 * Runs the monthly documents of one request: it takes the month for this run, hands the table of
 * kinds and the ticked ones to ExecucaoDocumentos, and serves as the family whose hooks that
 * engine calls back. The hooks decide the order, skip a document when the error memo has lines,
 * drop the earlier booking of a written document, and finally book the written ones in DESCRITOR
 * together with the move of the daily lock. State passes between the hooks through feitos_,
 * emDocumentos_ and travaAlterada_, and through the module's memo. The bookings and the lock share
 * one transaction, so they take effect together or not at all.
 */
#include "monthly/ExecucaoMensal.h"

#include <algorithm>
#include <stdexcept>

#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/DbError.h"
#include "monthly/ExclusividadeDoMes.h"
#include "monthly/TdmMensais.h"
#include "monthly/VerificacaoMensal.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"
#include "settings/ConfiguracaoAudesp.h"

namespace audesp {

namespace {

// The registration tables whose resend mark (REENVIO) holds the month to resend.
const char* const TabelasReenvio[] = {
    "DESFOR", "DESCON", "VINCODIGO", "CONTRATOS", "CADCONV", "CONTRATOSADITAMENTO", "CADCONVADITAMENTO", "DESPES"};

// The counterpart of the equity changes details no account balance: the final closing stores it,
// its check does not read it.
constexpr int TipoContrapartida = 36;

// Closes the chart-of-accounts connection and the code caches after a document, also on failure.
class FechaCodigos {
public:
    // With caches false the guard closes the chart-of-accounts connection alone and leaves the
    // revenue and expense lookups open.
    FechaCodigos(TdmMensais& dm, bool caches) : dm_(dm), caches_(caches) {}
    ~FechaCodigos()
    {
        // The destructor may run while a generator's exception is unwinding, and a second
        // exception leaving it would end the program, so failures to close are swallowed.
        try {
            dm_.DM().ConexaoPCASP.close();
            if (!caches_) return;
            dm_.CdsLocReceita.close();
            dm_.CdsLocDespesa.close();
        } catch (...) {
        }
    }
    FechaCodigos(const FechaCodigos&) = delete;
    FechaCodigos& operator=(const FechaCodigos&) = delete;

private:
    TdmMensais& dm_;
    bool caches_;
};

// A kind's generator as the monthly run calls it: the registrations with their resend on request,
// the code caches closed after the current accounts and the conciliation, the pension documents in
// their order.
class GeradorDoTipo : public Gerador {
public:
    // Keeps references to the run and the module without owning them, so a table row with this
    // generator must not outlive either.
    GeradorDoTipo(ExecucaoMensal& execucao, TdmMensais& dm, DocumentoMensal documento)
        : execucao_(execucao), dm_(dm), documento_(documento)
    {
    }
    void gera(const ContextoExecucao& contexto, PonteTela& ponte) override;

private:
    ExecucaoMensal& execucao_;
    TdmMensais& dm_;
    DocumentoMensal documento_;
};

// Whether the database still answers the module after one of its errors.
bool bancoResponde(db::Connection& conexao)
{
    // RDB$DATABASE is Firebird's system table with a single row, so the query needs no table of
    // the application. Any database error here counts as no answer.
    try {
        conexao.scalar("SELECT 1 FROM RDB$DATABASE");
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// The order in which the pension documents are built, whatever the order in which they were
// ticked.
const DocumentoPrevidencia OrdemPrevidencia[] = {
    DocumentoPrevidencia::FundoInvestCad, DocumentoPrevidencia::FundoInvestMov, DocumentoPrevidencia::RecFundoInvest,
    DocumentoPrevidencia::Rentabilidade,  DocumentoPrevidencia::CadParcRPPS,    DocumentoPrevidencia::MovParcRPPS};

}  // namespace

std::vector<std::string> TabelasContaCorrenteDoEncerramento()
{
    std::vector<std::string> tabelas;
    for (const auto& tipo : contascorrentes::TiposContaCorrente())
        if (tipo.numero != TipoContrapartida) tabelas.emplace_back(tipo.tabela);
    return tabelas;
}

// The request is moved into pedido_ and the context is then built from that member, not from the
// emptied parameter. Members are initialised in declaration order, so pedido_ must be declared
// before contexto_.
ExecucaoMensal::ExecucaoMensal(TdmMensais& dm, PedidoMensal pedido)
    : dm_(dm), pedido_(std::move(pedido)), contexto_(ContextoDoPedido(pedido_, dm.sessaoDoModulo()))
{
}

bool ExecucaoMensal::marcado(DocumentoMensal documento) const
{
    // A kind that was asked for but has no generator is left out without a message.
    return pedido_.pede(documento) && dm_.Etapas.disponivel(documento);
}

bool ExecucaoMensal::marcado(DocumentoPrevidencia documento) const
{
    return pedido_.pede(documento) && dm_.Etapas.disponivel(documento);
}

std::vector<TipoDocumento> ExecucaoMensal::tabela()
{
    // Works on a copy, because the shared table carries no generators and these belong to this
    // run. A kind that is not available keeps its null generator.
    std::vector<TipoDocumento> tabela(TiposMensais().begin(), TiposMensais().end());
    for (TipoDocumento& tipo : tabela) {
        const DocumentoMensal d = documento(tipo);
        if (dm_.Etapas.disponivel(d)) tipo.gerador = std::make_shared<GeradorDoTipo>(*this, dm_, d);
    }
    return tabela;
}

DocumentoMensal ExecucaoMensal::documento(const TipoDocumento& tipo) const
{
    // Compares the kind's text and not the row's address, since the rows of a run are copies from
    // tabela(). The texts must therefore stay distinct between rows.
    for (int d = 0; d < QuantidadeDocumentosMensais; ++d)
        if (TiposMensais()[static_cast<std::size_t>(d)].tipo == tipo.tipo) return static_cast<DocumentoMensal>(d);
    throw std::logic_error("Tipo de documento mensal desconhecido: " + tipo.tipo);
}

std::vector<DocumentoGerado> ExecucaoMensal::executa()
{
    const std::vector<TipoDocumento> tipos = tabela();
    std::vector<std::string> marcados;
    for (int d = 0; d < QuantidadeDocumentosMensais; ++d)
        if (marcado(static_cast<DocumentoMensal>(d))) marcados.push_back(tipos[static_cast<std::size_t>(d)].tipo);
    const auto mesDaExecucao = TomaMesDaExecucao(dm_, contexto_);  // held until the run ends
    // Another run holds the month and the user has already been told, so the run ends with an
    // empty result before any check or document.
    if (!mesDaExecucao) return {};
    PonteTela& ponte = dm_.ponte();
    ExecucaoDocumentos execucao(*this, ponte);
    // Cleared at the start so that a second call on the same object does not judge the documents
    // of the first.
    feitos_.clear();
    emDocumentos_ = false;
    try {
        return execucao.executa(tipos, marcados);
    } catch (const db::DbError& e) {
        // A check's error, and one the database survived, pass on with nothing booked; a database
        // lost once the documents began (a dropped connection) ends the run as a failed run ends,
        // judged on what was done.
        if (!emDocumentos_ || bancoResponde(dm_.Conexao())) throw;
        ponte.avisaErro(MensagemDoErro(e));
        // The interrupted document never reached depois, so the files it wrote and those it failed
        // to generate are taken from the bridge into an entry without a kind. They then count in
        // the judgement beside the finished documents.
        feitos_.push_back({nullptr, false, ponte.retiraArquivosGravados(), false, ponte.retiraNaoGerados()});
        execucao.julga(feitos_);
        return feitos_;
    }
}

bool ExecucaoMensal::verifica(PonteTela& ponte)
{
    // A configuration error becomes a warning and a failed check; other exceptions go on to the
    // caller.
    try {
        return VerificacaoMensal(dm_, *this, contexto_).executa();
    } catch (const ErroConfiguracao& e) {
        ponte.mensagem(e.what(), "Atenção", TipoDialogo::mtWarning);
        return false;
    }
}

ContextoExecucao ExecucaoMensal::contexto() { return contexto_; }

std::vector<const TipoDocumento*> ExecucaoMensal::ordem(std::span<const TipoDocumento> tabela,
                                                        const std::vector<std::string>& marcados)
{
    std::vector<const TipoDocumento*> ordem = FamiliaDocumentos::ordem(tabela, marcados);
    if (contexto_.mes != 14) return ordem;
    // In the final closing the current accounts come before the trial balance.
    const auto posicao = [&](DocumentoMensal d) {
        return std::find_if(ordem.begin(), ordem.end(), [&](const TipoDocumento* t) { return documento(*t) == d; });
    };
    const auto contabil = posicao(DocumentoMensal::ContaContabil);
    const auto corrente = posicao(DocumentoMensal::ContaCorrente);
    // Swaps the two positions and leaves the others alone: registrations, trial balance, current
    // accounts becomes registrations, current accounts, trial balance. With one of the two absent
    // there is nothing to reorder.
    if (contabil != ordem.end() && corrente != ordem.end()) std::iter_swap(contabil, corrente);
    return ordem;
}

void ExecucaoMensal::iniciaControles(PonteTela&)
{
    // From here on executa treats a lost database as a failure in the middle of the documents and
    // no longer as the error of a check.
    emDocumentos_ = true;
    dm_.TimerAtivo(true);
    dm_.mostraBotaoGerar(false);
}

void ExecucaoMensal::restauraControles(PonteTela&)
{
    // emDocumentos_ is not cleared here, because executa may still need it when it handles an
    // error; the next run resets it.
    dm_.TimerAtivo(false);
    dm_.mostraBotaoGerar(true);
}

std::optional<DocumentoPulado> ExecucaoMensal::antes(const TipoDocumento& tipo, PonteTela&)
{
    // The registrations go ahead even with lines in the memo. The other kinds end in pulaComErros,
    // so a line left there by an earlier step holds them back.
    switch (documento(tipo)) {
    case DocumentoMensal::Cadastros:
        return std::nullopt;
    case DocumentoMensal::ContaContabil:
        dm_.reabreCliente();
        // Must come before pulaComErros: an entity listed here adds a line to the memo, and that
        // line is what stops the joint document.
        if (contexto_.conjunto) listaEntidadesSemArquivo("CONTABIL", "XML Conta-Contábil Isolado da Entidade ", false);
        return pulaComErros(tipo);
    case DocumentoMensal::ContaCorrente:
        dm_.reabreCliente();
        if (faltaAnoAnterior()) {
            const std::string texto =
                "Existem XMLs (Conta-Corrente) da Entidade referente ao exercício anterior que não foram carregados!";
            dm_.MsgDialog(texto, "Atenção", TipoDialogo::mtWarning);
            // The load does not resume this document. It is skipped in this run even when the load
            // succeeds, and the next run checks again.
            if (dm_.Etapas.cargaAnoAnterior) dm_.Etapas.cargaAnoAnterior->carrega(dm_);
            return DocumentoPulado{"O arquivo " + tipo.titulo + " não foi gerado: " + texto};
        }
        if (contexto_.conjunto) listaEntidadesSemArquivo("CORRENTE", "XML Conta-Corrente Isolado da Entidade ", true);
        return pulaComErros(tipo);
    case DocumentoMensal::Conciliacao:
    case DocumentoMensal::Previdencia:
        dm_.reabreCliente();
        return pulaComErros(tipo);
    }
    return std::nullopt;
}

void ExecucaoMensal::depois(const DocumentoGerado& gerado, PonteTela&)
{
    // Recorded before the test below, so that documents without a written file are also judged if
    // the database is lost later.
    feitos_.push_back(gerado);
    if (gerado.tipo == nullptr || !gerado.gravado()) return;
    // The month's earlier booking of the kind goes once its new file is on disk: the registrations
    // and the trial balance of every entity of the AUDESP code in the by-code mode, the others of
    // the chosen entity only.
    const DocumentoMensal d = documento(*gerado.tipo);
    apagaDescritor(gerado.tipo->chaveRegistro, d == DocumentoMensal::Cadastros || d == DocumentoMensal::ContaContabil);
}

void GeradorDoTipo::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    switch (documento_) {
    case DocumentoMensal::Cadastros:
        dm_.Etapas.gerador(documento_)(dm_, contexto);
        // The resend comes after the normal registrations. The conditions are tested in this order
        // so that without a resend generator there is no query and no question.
        if (dm_.Etapas.reenvioCadastros && execucao_.temReenvioPerguntado()) dm_.Etapas.reenvioCadastros(dm_, contexto);
        return;
    case DocumentoMensal::ContaContabil:
        dm_.Etapas.gerador(documento_)(dm_, contexto);
        return;
    case DocumentoMensal::ContaCorrente:
    case DocumentoMensal::Conciliacao: {
        // Declared before the call so that the connection and the code caches are closed when the
        // scope ends, whether the generator returns or throws.
        FechaCodigos fecha(dm_, true);
        dm_.Etapas.gerador(documento_)(dm_, contexto);
        return;
    }
    case DocumentoMensal::Previdencia: {
        FechaCodigos fecha(dm_, false);
        bool primeiro = true;
        for (DocumentoPrevidencia d : OrdemPrevidencia) {
            if (!execucao_.marcado(d)) continue;
            // Cancelling is checked between two documents, never before the first one built. With
            // the first and fourth ticked, the check happens once, before the fourth. Documents
            // already built are kept.
            if (!primeiro && CanceladoEntreDocumentos(ponte)) return;
            primeiro = false;
            dm_.Etapas.etapa(d)(dm_, contexto);
        }
        return;
    }
    }
}

bool ExecucaoMensal::temReenvioPerguntado()
{
    // The query runs first, so the user is asked only when some registration is marked for this
    // month.
    return temReenvio() &&
           dm_.PerguntaDialog("Deseja Gerar o Arquivo de Reenvio dos Cadastros Contábeis referente ao Mês de " +
                                  contexto_.periodo + "?",
                              "Atenção") == ResultadoModal::mrYes;
}

void ExecucaoMensal::conclui(const std::vector<DocumentoGerado>&, PonteTela&)
{
    // The result is not used: what the check finds reaches the user as lines in the memo and does
    // not stop the run here.
    if (marcado(DocumentoMensal::ContaContabil) || marcado(DocumentoMensal::ContaCorrente))
        verificaDetalhamentoEncerramento();
}

bool ExecucaoMensal::registra(const std::vector<DocumentoGerado>& gerados, PonteTela&)
{
    return gravaDescritor(gerados);
}

void ExecucaoMensal::aposSucesso(const std::vector<DocumentoGerado>&, PonteTela&)
{
    // The date is set only after the booking was committed, and is cleared once announced so that
    // it is not announced again.
    if (travaAlterada_) dm_.AvisaTravaAlterada(*travaAlterada_);
    travaAlterada_.reset();
}

bool ExecucaoMensal::moveATrava(const std::vector<DocumentoGerado>& gerados) const
{
    // A single written trial balance or current-accounts file is enough to move the lock; the
    // other kinds never do.
    return std::any_of(gerados.begin(), gerados.end(), [this](const DocumentoGerado& g) {
        const DocumentoMensal d = documento(*g.tipo);
        return g.gravado() && (d == DocumentoMensal::ContaContabil || d == DocumentoMensal::ContaCorrente);
    });
}

std::optional<DocumentoPulado> ExecucaoMensal::pulaComErros(const TipoDocumento& tipo)
{
    // Any line in the memo blocks the document, whichever step wrote it.
    if (dm_.MemoVazio()) return std::nullopt;
    dm_.ControlaAba(1);
    return DocumentoPulado{"O arquivo " + tipo.titulo +
                           " não foi gerado, pois os erros acima no \"Log Erros\" devem ser corrigidos antes."};
}

void ExecucaoMensal::apagaDescritor(const std::string& tipo, bool todasDoCodigo)
{
    db::Params p{{"TIPO", tipo}, {"MES", MesComDoisDigitos(contexto_)}, {"ANO", contexto_.ano()}};
    TSQLQuery& q = dm_.sqlAtualiza;
    q.close();
    q.setCommandText("DELETE FROM DESCRITOR WHERE TIPO = :TIPO AND MES = :MES AND EXERC = :ANO AND " +
                     CondicaoEntidades(contexto_, "ENTIDADE_KOVA", p, todasDoCodigo));
    // CondicaoEntidades also receives p while the text is built, so the parameters are handed to
    // the query only afterwards.
    q.params() = p;
    q.ExecSQL();
}

bool ExecucaoMensal::temReenvio()
{
    // One query covers the eight tables. RDB$DATABASE has one row, so the count is 1 when any
    // table has a marked record and 0 otherwise.
    std::string sql = "SELECT COUNT(*) FROM RDB$DATABASE WHERE ";
    for (const char* tabela : TabelasReenvio) {
        // Compares pointers, which is enough to recognise the first element and leave out the OR
        // before it.
        if (tabela != TabelasReenvio[0]) sql += " OR ";
        sql += "EXISTS (SELECT 1 FROM " + std::string(tabela) + " WHERE TRIM(REENVIO) = :MES)";
    }
    // The mark is compared with the month without a leading zero, "5" for May, unlike the
    // two-digit MES of DESCRITOR.
    return data::inteiroDe(dm_.Conexao().scalar(sql, db::Params{{"MES", std::to_string(contexto_.mes)}})) > 0;
}

void ExecucaoMensal::listaEntidadesSemArquivo(const std::string& tipo, const std::string& rotulo, bool incluiSemCodigo)
{
    db::Params p{
        {"FIM", FimDoMes(contexto_)}, {"TIPO", tipo}, {"MES", MesComDoisDigitos(contexto_)}, {"ANO", contexto_.ano()}};
    std::string codigo;
    if (contexto_.porCodigoAudesp) {
        // In SQL a comparison with a null code is not true, so entities without a code drop out of
        // the plain condition. The current accounts ask for them explicitly; the trial balance
        // does not.
        codigo = incluiSemCodigo ? " AND (E.CODAUDESP <> :CODAUDESP OR E.CODAUDESP IS NULL)"
                                 : " AND E.CODAUDESP <> :CODAUDESP";
        p.set("CODAUDESP", CodigoAudespDoContexto(contexto_));
    }
    // Lists the entities other than the client's own that are not of type 1, had not ended before
    // the last day of the month and have no booking of this kind. IS DISTINCT FROM treats null as
    // a value, so an empty CADCLI excludes no entity.
    const auto r = dm_.Conexao().query(
        "SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E WHERE COALESCE(E.TIPO, 0) <> 1 AND E.EMPRESA IS DISTINCT FROM "
        "(SELECT CADCLI.EMPRESA FROM CADCLI) AND (E.DATA_EXT IS NULL OR E.DATA_EXT >= :FIM)" +
            codigo +
            " AND NOT EXISTS (SELECT 1 FROM DESCRITOR D WHERE D.ENTIDADE_KOVA = E.EMPRESA AND D.TIPO = :TIPO AND "
            "D.MES = :MES AND D.EXERC = :ANO) ORDER BY E.EMPRESA",
        p);
    for (const auto& linha : r.rows)
        dm_.adicionaLinhaMemo(rotulo + data::textoDe(linha[0]) + "-" + data::textoDe(linha[1]) +
                              " não foi gerado para o Mês de Referencia");
}

bool ExecucaoMensal::faltaAnoAnterior()
{
    // A client record with "N" switches the requirement off before any query.
    if (dm_.DM().QrCliente.field("CONSIDERA_ANOANT").asText() == "N") return false;
    // For exercise 2022 this looks for a booking of month 14 in 2021. Any kind booked by the
    // entity satisfies it, as TIPO is not part of the condition.
    const std::string anterior = std::to_string(contexto_.exercicio - 1);
    const auto quantos = dm_.Conexao().scalar(
        "SELECT COUNT(*) FROM DESCRITOR WHERE ENTIDADE_KOVA = :ENTIDADE AND EXERC = :ANTERIOR AND MES = '14'",
        db::Params{{"ENTIDADE", std::int64_t{contexto_.entidade}}, {"ANTERIOR", anterior}});
    return data::inteiroDe(quantos) == 0;
}

bool ExecucaoMensal::verificaDetalhamentoEncerramento()
{
    // Looks for accounts whose movements of the year cancel out while their stored detail for
    // month 13 still has a balance. It applies to month 13 alone.
    if (contexto_.mes != 13) return false;
    db::Params p{{"ANO", std::int64_t{contexto_.exercicio}}};
    // The sums are made in exact decimals with two places, so debits of 100.10 against credits of
    // 100.10 give exactly zero; in floating point the test for equality could fail.
    const auto zeradas =
        dm_.Conexao().query("SELECT BALCO, UG FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM DATAE) = :ANO AND IE < 34 AND " +
                                CondicaoEntidades(contexto_, "UG", p, false) +
                                " GROUP BY BALCO, UG HAVING SUM(CAST(COALESCE(DEBIT, 0) AS NUMERIC(18,2))) - "
                                "SUM(CAST(COALESCE(CREDI, 0) AS NUMERIC(18,2))) = 0 ORDER BY BALCO, UG",
                            p);
    const std::string regua(126, '=');
    bool achou = false;
    db::TClientDataSet& detalhe = dm_.cds.cdsAux;
    for (const std::string& tabela : TabelasContaCorrenteDoEncerramento()) {
        // A detail table that the database does not have is passed over, since querying it would
        // raise an error.
        if (!dm_.Conexao().relationExists(tabela)) continue;
        detalhe.close();
        detalhe.setIndexFieldNames("");
        detalhe.setCommandText("SELECT CONTACONTABIL, ENTIDADE_KOVA FROM " + tabela +
                               " WHERE MES = '13' AND EXERC = :ANO AND CAST(SALDOFINAL AS DOUBLE PRECISION) <> 0 AND "
                               "ENTIDADE_KOVA = :ENTIDADE");
        detalhe.params() = db::Params{{"ANO", contexto_.ano()}, {"ENTIDADE", std::int64_t{contexto_.entidade}}};
        detalhe.open();
        // findKey searches by this index, and its two fields must match the order of account and
        // entity in the key below. The index of the previous table is dropped before the new
        // command is set.
        detalhe.setIndexFieldNames("CONTACONTABIL;ENTIDADE_KOVA");
        for (const auto& conta : zeradas.rows) {
            if (!detalhe.findKey({conta[0], conta[1]})) continue;
            // The ruler opens the list before the first account found in any of the tables, and
            // the one after the loop closes it. With no finding neither is written.
            if (!achou) dm_.adicionaLinhaMemo(regua);
            achou = true;
            dm_.adicionaLinhaMemo("CONTA CONTÁBIL " + data::textoDe(conta[0]) +
                                  " COM SALDO 0.00 POSSUI DETALHAMENTO COM SALDO QUE DEVE SER ZERADA ANTES DE "
                                  "ENVIAR O ENCERRAMENTO 13. ");
        }
        detalhe.close();
    }
    if (achou) dm_.adicionaLinhaMemo(regua);
    return achou;
}

int ExecucaoMensal::gravaDescritorDoTipo(const std::string& tipo)
{
    std::vector<std::int64_t> entidades;
    // In the by-code mode one written file is booked for every entity that shares the AUDESP code;
    // otherwise for the chosen entity alone.
    if (contexto_.porCodigoAudesp) {
        const auto r =
            dm_.Conexao().query("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = :CODAUDESP ORDER BY EMPRESA",
                                db::Params{{"CODAUDESP", CodigoAudespDoContexto(contexto_)}});
        for (const auto& linha : r.rows) entidades.push_back(data::inteiroDe(linha[0]));
    } else {
        entidades.push_back(contexto_.entidade);
    }
    int recusadas = 0;
    db::TClientDataSet& descritor = dm_.CdsDescritor;
    for (std::int64_t entidade : entidades) {
        descritor.close();
        descritor.setCommandText("SELECT * FROM DESCRITOR WHERE ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND "
                                 "EXERC = :ANO AND TIPO = :TIPO");
        descritor.params() = db::Params{
            {"ENTIDADE", entidade}, {"MES", MesComDoisDigitos(contexto_)}, {"ANO", contexto_.ano()}, {"TIPO", tipo}};
        descritor.open();
        // An existing row is kept as it is, so booking twice adds no duplicate. A kind generated
        // again gets a new row where depois has removed the old one.
        if (!descritor.isEmpty()) continue;
        descritor.append();
        descritor.field("PK_DESCRITOR").setInteger(-1);
        descritor.field("ENTIDADE_KOVA").setInteger(entidade);
        descritor.field("MES").setText(MesComDoisDigitos(contexto_));
        descritor.field("EXERC").setText(contexto_.ano());
        descritor.field("TIPO").setText(tipo);
        if (tipo == "CONTABIL" || tipo == "CORRENTE") descritor.field("ARMAZENADO").setText("N");
        descritor.post();
        // Refused rows are added up and not thrown; gravaLinhasDescritor turns any count above
        // zero into a failure.
        recusadas += descritor.applyUpdates(-1);
    }
    descritor.close();
    return recusadas;
}

bool ExecucaoMensal::gravaLinhasDescritor(const std::vector<DocumentoGerado>& gerados)
{
    // Any exception becomes a plain false, which makes gravaDescritor leave its transaction
    // uncommitted. Documents without a written file are passed over, so a run that wrote nothing
    // succeeds with no rows.
    try {
        int recusadas = 0;
        for (const DocumentoGerado& g : gerados)
            if (g.gravado()) recusadas += gravaDescritorDoTipo(g.tipo->chaveRegistro);
        return recusadas == 0;
    } catch (const std::exception&) {
        dm_.CdsDescritor.close();
        return false;
    }
}

bool ExecucaoMensal::gravaDescritor(const std::vector<DocumentoGerado>& gerados)
{
    // Forgets the date of an earlier booking, so that a refusal now cannot leave an old one to be
    // announced.
    travaAlterada_.reset();
    // The rows and the lock move in one transaction of the booking's own, rolled back when the scope
    // ends uncommitted: a month is never booked with its lock unmoved. The refusal is told after.
    std::optional<std::string> recusa;
    std::string titulo;
    {
        db::TransactionScope transacao(dm_.Conexao());
        if (!gravaLinhasDescritor(gerados)) {
            recusa = "Erro ao Gravar a Tabela Descritor!";
            titulo = "Erro";
        } else {
            try {
                const std::optional<Date> trava = moveATrava(gerados) ? dm_.MoveTravaDiario(contexto_) : std::nullopt;
                transacao.commit();
                // Set after the commit, because a date kept earlier could announce a lock that was
                // then rolled back.
                travaAlterada_ = trava;
            } catch (const ErroTravaDiario& e) {
                // The commit was not reached, so the DESCRITOR rows just written are undone along
                // with the lock. Other exceptions leave the method and roll back in the same way.
                recusa = e.what();
                titulo = "SEGURANÇA AUDESP";
            }
        }
    }
    if (!recusa) return true;
    // Shown outside the scope above, so the transaction does not stay open while the dialog waits
    // for the user.
    dm_.MsgDialog(*recusa, titulo, TipoDialogo::mtError);
    return false;
}

}  // namespace audesp
