#include "monthly/ExecucaoMensal.h"

#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "monthly/TdmMensais.h"

namespace audesp {

namespace {

// The kind of each document in DESCRITOR, in the order of the rows.
const std::pair<DocumentoMensal, const char*> TiposDescritor[] = {{DocumentoMensal::Cadastros, "CADASTRO"},
                                                                  {DocumentoMensal::ContaContabil, "CONTABIL"},
                                                                  {DocumentoMensal::ContaCorrente, "CORRENTE"},
                                                                  {DocumentoMensal::Conciliacao, "CONCILIA"},
                                                                  {DocumentoMensal::Previdencia, "FUNDOINV"}};

// The registration tables whose resend mark (REENVIO) holds the month to resend.
const char* const TabelasReenvio[] = {"DESFOR",   "DESCON",  "VINCODIGO",           "CONTRATOS",
                                      "CADCONV",  "CONTRATOSADITAMENTO", "CADCONVADITAMENTO", "DESPES"};

// The current-account tables, in the order the final-closing check reads them.
const char* const TabelasContaCorrente[] = {
    "ADP_CCR_DISPONIBILIDADE",  "ADP_CCR_BANCARIO",        "ADP_CCR_FORNECEDOR",        "ADP_CCR_IDENTRECEITA",
    "ADP_CCR_ARRECRECEITA",     "ADP_CCR_PREVRECORC",      "ADP_CCR_DOTACAOORC",        "ADP_CCR_ALTERACAODOTACAO",
    "ADP_CCR_EMISSAOEMPENHO",   "ADP_CCR_REFORCOEMPENHO",  "ADP_CCR_ANULACAOEMPENHO",   "ADP_CCR_CRODES",
    "ADP_CCR_VENCIMENTOEMPENHO", "ADP_CCR_RPNPROCESSADO",  "ADP_CCR_PAGEMPENHO",        "ADP_CCR_CANCELRP",
    "ADP_CCR_ARRECADACAODIARIA", "ADP_CCR_CONCESSAOCONVENIO", "ADP_CCR_UTILADIANTAMENTO", "ADP_CCR_DEVOLADIANTAMENTO",
    "ADP_CCR_CONCADIANTAMENTO", "ADP_CCR_RECEBCONVENIO",   "ADP_CCR_QUITACAOCONVENIO",  "ADP_CCR_CONTRATOS",
    "ADP_CCR_PREEMPENHO",       "ADP_CCR_DOTACAOUTILIZADA", "ADP_CCR_EMPENHOEMITIDO",   "ADP_CCR_LIQUIDACAOEMPENHO",
    "ADP_CCR_ORGAORECEBEDOR",   "ADP_CCR_TRANSFPREVIDENC", "ADP_CCR_ORGAOCONCESSOR",    "ADP_CCR_CROTRANFIN",
    "ADP_CCR_CROTRANPREV",      "ADP_CCR_ANTECRECEITA"};

const DocumentoPrevidencia OrdemPrevidencia[] = {
    DocumentoPrevidencia::FundoInvestCad, DocumentoPrevidencia::FundoInvestMov, DocumentoPrevidencia::RecFundoInvest,
    DocumentoPrevidencia::Rentabilidade,  DocumentoPrevidencia::CadParcRPPS,    DocumentoPrevidencia::MovParcRPPS};

// Puts the window's controls back when the run ends, however it ends.
class RestauraControles {
public:
    explicit RestauraControles(TdmMensais& dm) : dm_(dm) {}
    ~RestauraControles()
    {
        try {
            dm_.TimerAtivo(false);
            dm_.mostraBotaoGerar(true);
        } catch (...) {
        }
    }
    RestauraControles(const RestauraControles&) = delete;
    RestauraControles& operator=(const RestauraControles&) = delete;

private:
    TdmMensais& dm_;
};

// Closes the chart-of-accounts connection and the code caches after a document, also on failure.
class FechaCodigos {
public:
    FechaCodigos(TdmMensais& dm, bool caches) : dm_(dm), caches_(caches) {}
    ~FechaCodigos()
    {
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

} // namespace

std::span<const char* const> TabelasContaCorrenteDoEncerramento() { return TabelasContaCorrente; }

void ExecucaoMensal::executa()
{
    dm_.TimerAtivo(true);
    dm_.mostraBotaoGerar(false);
    RestauraControles restaura(dm_);

    if (pendente(DocumentoMensal::Cadastros)) geraCadastros();
    dm_.reabreCliente();
    if (dm_.Mes() == 14) {
        if (pendente(DocumentoMensal::ContaCorrente)) geraContaCorrente();
        if (pendente(DocumentoMensal::ContaContabil)) geraContaContabil();
    } else {
        if (pendente(DocumentoMensal::ContaContabil)) geraContaContabil();
        if (pendente(DocumentoMensal::ContaCorrente)) geraContaCorrente();
    }
    if (pendente(DocumentoMensal::Conciliacao)) geraConciliacao();
    if (pendente(DocumentoMensal::Previdencia)) geraPrevidencia();
    if (dm_.Marcado(DocumentoMensal::ContaContabil) || dm_.Marcado(DocumentoMensal::ContaCorrente))
        verificaDetalhamentoEncerramento();
    conclui();
}

bool ExecucaoMensal::pendente(DocumentoMensal documento)
{
    if (!dm_.Marcado(documento)) return false;
    dm_.ProcessaMensagens();  // a press of "Cancelar" between two documents counts before the next one
    return !dm_.CANCELA();
}

bool ExecucaoMensal::memoComErros()
{
    if (dm_.MemoVazio()) return false;
    dm_.ControlaAba(1);
    return true;
}

void ExecucaoMensal::apagaDescritor(const std::string& tipo, bool todasDoCodigo)
{
    db::Params p{{"TIPO", tipo}, {"MES", dm_.MM()}, {"ANO", dm_.Ano}};
    TSQLQuery& q = dm_.sqlAtualiza;
    q.close();
    q.setCommandText("DELETE FROM DESCRITOR WHERE TIPO = :TIPO AND MES = :MES AND EXERC = :ANO AND " +
                     dm_.condicaoEntidades("ENTIDADE_KOVA", p, todasDoCodigo));
    q.params() = p;
    q.ExecSQL();
}

bool ExecucaoMensal::temReenvio()
{
    std::string sql = "SELECT COUNT(*) FROM RDB$DATABASE WHERE ";
    for (const char* tabela : TabelasReenvio) {
        if (tabela != TabelasReenvio[0]) sql += " OR ";
        sql += "EXISTS (SELECT 1 FROM " + std::string(tabela) + " WHERE TRIM(REENVIO) = :MES)";
    }
    return data::inteiroDe(dm_.Conexao().scalar(sql, db::Params{{"MES", std::to_string(dm_.Mes())}})) > 0;
}

void ExecucaoMensal::geraCadastros()
{
    apagaDescritor("CADASTRO", true);
    dm_.Etapas.cadastros->cadastros(dm_, false);
    construiu(DocumentoMensal::Cadastros);
    if (temReenvio() &&
        dm_.PerguntaDialog("Deseja Gerar o Arquivo de Reenvio dos Cadastros Contábeis referente ao Mês de " +
                               dm_.ComboMesText + "?",
                           "Atenção") == ResultadoModal::mrYes)
        dm_.Etapas.cadastros->cadastros(dm_, true);
}

void ExecucaoMensal::listaEntidadesSemArquivo(const std::string& tipo, const std::string& rotulo, bool incluiSemCodigo)
{
    db::Params p{{"FIM", dm_.fimDoMes()}, {"TIPO", tipo}, {"MES", dm_.MM()}, {"ANO", dm_.Ano}};
    std::string codigo;
    if (dm_.GERA_CODIGO_AUDESP) {
        codigo = incluiSemCodigo ? " AND (E.CODAUDESP <> :CODAUDESP OR E.CODAUDESP IS NULL)" : " AND E.CODAUDESP <> :CODAUDESP";
        p.set("CODAUDESP", dm_.valorCodAudesp());
    }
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

void ExecucaoMensal::geraContaContabil()
{
    dm_.reabreCliente();
    if (dm_.CONJUNTO) listaEntidadesSemArquivo("CONTABIL", "XML Conta-Contábil Isolado da Entidade ", false);
    if (memoComErros()) return;
    apagaDescritor("CONTABIL", true);
    dm_.Etapas.contasContabeis->ContasContabeis(dm_);
    construiu(DocumentoMensal::ContaContabil);
}

bool ExecucaoMensal::faltaAnoAnterior()
{
    if (dm_.DM().QrCliente.field("CONSIDERA_ANOANT").asText() == "N") return false;
    const std::string anterior = std::to_string(StrToInt(dm_.Ano) - 1);
    const auto quantos = dm_.Conexao().scalar(
        "SELECT COUNT(*) FROM DESCRITOR WHERE ENTIDADE_KOVA = :ENTIDADE AND EXERC = :ANTERIOR AND MES = '14'",
        db::Params{{"ENTIDADE", *dm_.codigoEntidade()}, {"ANTERIOR", anterior}});
    return data::inteiroDe(quantos) == 0;
}

void ExecucaoMensal::geraContaCorrente()
{
    dm_.reabreCliente();
    if (faltaAnoAnterior()) {
        dm_.MsgDialog("Existem XMLs (Conta-Corrente) da Entidade referente ao exercício anterior que não foram carregados!",
                      "Atenção", TipoDialogo::mtWarning);
        if (dm_.Etapas.cargaAnoAnterior) dm_.Etapas.cargaAnoAnterior->carrega(dm_);
        return;
    }
    if (dm_.CONJUNTO) listaEntidadesSemArquivo("CORRENTE", "XML Conta-Corrente Isolado da Entidade ", true);
    if (memoComErros()) return;
    apagaDescritor("CORRENTE", false);
    {
        FechaCodigos fecha(dm_, true);
        dm_.Etapas.contasCorrentes->contasCorrentes(dm_);
    }
    construiu(DocumentoMensal::ContaCorrente);
}

void ExecucaoMensal::geraConciliacao()
{
    dm_.reabreCliente();
    if (memoComErros()) return;
    apagaDescritor("CONCILIA", false);
    {
        FechaCodigos fecha(dm_, true);
        dm_.Etapas.conciliacao->Conciliacao(dm_, dm_.fimDoMes().toDDMMYYYYPontos());
    }
    construiu(DocumentoMensal::Conciliacao);
}

void ExecucaoMensal::geraPrevidencia()
{
    dm_.reabreCliente();
    if (memoComErros()) return;
    apagaDescritor("FUNDOINV", false);
    FechaCodigos fecha(dm_, false);
    for (DocumentoPrevidencia documento : OrdemPrevidencia) {
        if (!dm_.Marcado(documento)) continue;
        dm_.Etapas.etapa(documento)->gera(dm_, dm_.MM(), dm_.Ano);
        construiu(DocumentoMensal::Previdencia);
    }
}

bool ExecucaoMensal::verificaDetalhamentoEncerramento()
{
    if (dm_.Mes() != 13) return false;
    db::Params p{{"ANO", std::int64_t{StrToInt(dm_.Ano)}}};
    const auto zeradas = dm_.Conexao().query(
        "SELECT BALCO, UG FROM CONDIA_TCE WHERE EXTRACT(YEAR FROM DATAE) = :ANO AND IE < 34 AND " +
            dm_.condicaoEntidades("UG", p, false) +
            " GROUP BY BALCO, UG HAVING SUM(CAST(COALESCE(DEBIT, 0) AS NUMERIC(18,2))) - "
            "SUM(CAST(COALESCE(CREDI, 0) AS NUMERIC(18,2))) = 0 ORDER BY BALCO, UG",
        p);
    const std::string regua(126, '=');
    bool achou = false;
    db::TClientDataSet& detalhe = dm_.cds.cdsAux;
    for (const char* tabela : TabelasContaCorrente) {
        if (!dm_.Conexao().relationExists(tabela)) continue;
        detalhe.close();
        detalhe.setIndexFieldNames("");
        detalhe.setCommandText("SELECT CONTACONTABIL, ENTIDADE_KOVA FROM " + std::string(tabela) +
                               " WHERE MES = '13' AND EXERC = :ANO AND CAST(SALDOFINAL AS DOUBLE PRECISION) <> 0 AND "
                               "ENTIDADE_KOVA = :ENTIDADE");
        detalhe.params() = db::Params{{"ANO", dm_.Ano}, {"ENTIDADE", *dm_.codigoEntidade()}};
        detalhe.open();
        detalhe.setIndexFieldNames("CONTACONTABIL;ENTIDADE_KOVA");
        for (const auto& conta : zeradas.rows) {
            if (!detalhe.findKey({conta[0], conta[1]})) continue;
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

void ExecucaoMensal::conclui()
{
    if (dm_.CANCELA()) {
        dm_.MsgDialog("Operação cancelada pelo usuário!", "Atenção", TipoDialogo::mtWarning);
        return;
    }
    if (!dm_.MemoVazio()) {
        dm_.MsgDialog("Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!", "Atenção",
                      TipoDialogo::mtWarning);
        dm_.ControlaAba(1);
        dm_.LIBERA_TRAVA();
        return;
    }
    if (!gravaDescritor()) return;
    dm_.MsgDialog("Arquivos gerados com sucesso!", "Atenção", TipoDialogo::mtWarning);
    if (construido(DocumentoMensal::ContaContabil) || construido(DocumentoMensal::ContaCorrente))
        dm_.TRAVA_DIARIO_ENTIDADE(dm_.ENTIDADE);
}

void ExecucaoMensal::gravaDescritorDoTipo(const std::string& tipo)
{
    std::vector<std::int64_t> entidades;
    if (dm_.GERA_CODIGO_AUDESP) {
        const auto r = dm_.Conexao().query("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = :CODAUDESP ORDER BY EMPRESA",
                                           db::Params{{"CODAUDESP", dm_.valorCodAudesp()}});
        for (const auto& linha : r.rows) entidades.push_back(data::inteiroDe(linha[0]));
    } else {
        entidades.push_back(*dm_.codigoEntidade());
    }
    db::TClientDataSet& descritor = dm_.CdsDescritor;
    for (std::int64_t entidade : entidades) {
        descritor.close();
        descritor.setCommandText("SELECT * FROM DESCRITOR WHERE ENTIDADE_KOVA = :ENTIDADE AND MES = :MES AND "
                                 "EXERC = :ANO AND TIPO = :TIPO");
        descritor.params() =
            db::Params{{"ENTIDADE", entidade}, {"MES", dm_.MM()}, {"ANO", dm_.Ano}, {"TIPO", tipo}};
        descritor.open();
        if (!descritor.isEmpty()) continue;
        if (!dm_.TD.Ativa()) dm_.TD.Inicia(dm_.Conexao());
        descritor.append();
        descritor.field("PK_DESCRITOR").setInteger(-1);
        descritor.field("ENTIDADE_KOVA").setInteger(entidade);
        descritor.field("MES").setText(dm_.MM());
        descritor.field("EXERC").setText(dm_.Ano);
        descritor.field("TIPO").setText(tipo);
        if (tipo == "CONTABIL" || tipo == "CORRENTE") descritor.field("ARMAZENADO").setText("N");
        descritor.post();
        dm_.ERROR += descritor.applyUpdates(-1);
    }
    descritor.close();
}

bool ExecucaoMensal::gravaDescritor()
{
    dm_.ERROR = 0;
    try {
        for (const auto& [documento, tipo] : TiposDescritor)
            if (construido(documento)) gravaDescritorDoTipo(tipo);
    } catch (const std::exception&) {
        ++dm_.ERROR;
    }
    if (dm_.ERROR != 0) {
        try {
            dm_.TD.Rollback();
        } catch (...) {
        }
        dm_.CdsDescritor.close();
        dm_.MsgDialog("Erro ao Gravar a Tabela Descritor!", "Erro", TipoDialogo::mtError);
        return false;
    }
    dm_.TD.Commit();
    return true;
}

} // namespace audesp
