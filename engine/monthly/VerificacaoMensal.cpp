#include "monthly/VerificacaoMensal.h"

#include <limits>
#include <optional>

#include "common/DataHora.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/TravaDiario.h"
#include "data/Valores.h"
#include "monthly/ExecucaoMensal.h"
#include "monthly/MesesArmazenados.h"
#include "monthly/TdmMensais.h"
#include "run/VerificacoesExecucao.h"
#include "settings/ConfiguracaoAudesp.h"

namespace audesp {

namespace {

const std::string CR = QuebraLinha();

// The first day of the run's month (after the closing months, the first day after the exercise):
// with one exercise per database, the diary's rows of the earlier months are those dated before it.
Date inicioDoMes(const ContextoExecucao& contexto)
{
    const int ano = contexto.exercicio;
    return contexto.mes <= 12 ? Date(ano, contexto.mes, 1) : Date(ano + 1, 1, 1);
}

std::string texto(const db::QueryResult& r, std::size_t linha, std::size_t coluna)
{
    return data::textoDe(r.rows[linha][coluna]);
}

// The integer of a text of digits; none for an empty text, anything else or too many digits.
std::optional<std::int64_t> numero(const std::string& t)
{
    const std::string s = Trim(t);
    if (s.empty() || s.size() > 18 || SoNumeros(s) != s) return std::nullopt;
    return std::stoll(s);
}

bool mesmoNumero(const std::string& a, const std::string& b)
{
    const auto x = numero(a);
    const auto y = numero(b);
    return x && y && *x == *y;
}

// Whether a detail code of the diary disagrees with its resource link (groups 264 to 269 carry the
// code with a leading "2" or "0", group 260 codes 701 and 702 the details 7001 and 7002, the other
// groups the link's AUDESP detail or the code itself).
bool detalhamentoErrado(const std::string& grupoTexto, const std::string& codigo, const std::string& detalhe,
                        const std::string& detalhaAudesp)
{
    const auto grupo = numero(grupoTexto);
    const auto cod = numero(codigo);
    const bool fundeb = grupo && *grupo >= 264 && *grupo <= 269;
    const bool grupo260 = grupo && *grupo == 260 && cod && (*cod == 701 || *cod == 702);
    if (grupo260) return Trim(detalhe) != (*cod == 701 ? "7001" : "7002");
    const std::string detalha = Trim(detalhaAudesp);
    if (!fundeb) return !mesmoNumero(detalha.empty() ? codigo : detalha, detalhe);
    const std::string c = Trim(codigo);
    if (c.empty() || (c[0] != '0' && c[0] != '1' && c[0] != '2')) return true;
    if (cod && *cod == 0 && numero(detalhe) && *numero(detalhe) == 0) return false;
    const std::string d = Trim(detalhe);
    return d != (detalha.empty() ? "2" + c : detalha) && d != (detalha.empty() ? "0" + c : detalha);
}

}  // namespace

bool VerificacaoMensal::executa()
{
    dm_.reabreCliente();
    if (!entidade()) return false;
    identificaEntidade();
    if (!versoesDosLancamentos()) return false;
    leExercicio();
    removeEncerramentosForaDeData();
    const db::Field* carrega = dm_.DM().QrCliente.findField("CARREGA_XML");
    contexto_.mensal.carregaXml = carrega && carrega->asText() == "S";
    preparaBarraTotal();
    if (!codigosAudesp() || !configuracoes()) return false;
    dm_.limpaTela();
    if (!pacote() || !encerramentoDeDezembro()) return false;
    contexto_.mensal.verificaDetalhamento = contexto_.mes > 12;
    if (!contasContabeisOuCorrentes()) return true;
    return lancamentosDoMes() && armazenamento();
}

bool VerificacaoMensal::contasContabeisOuCorrentes() const
{
    return execucao_.marcado(DocumentoMensal::ContaContabil) || execucao_.marcado(DocumentoMensal::ContaCorrente);
}

bool VerificacaoMensal::para(const std::string& mensagem)
{
    dm_.MsgDialog(mensagem, "Atenção", TipoDialogo::mtWarning);
    return false;
}

bool VerificacaoMensal::paraInformando(const std::string& mensagem)
{
    dm_.MsgDialog(mensagem, "Informação", TipoDialogo::mtInformation);
    return false;
}

bool VerificacaoMensal::confirma(const std::string& pergunta)
{
    return dm_.PerguntaDialog(pergunta, "Atenção") == ResultadoModal::mrYes;
}

std::int64_t VerificacaoMensal::conta(const std::string& sql, const db::Params& params)
{
    return data::inteiroDe(dm_.Conexao().scalar(sql, params));
}

bool VerificacaoMensal::existe(const std::string& deOnde, const db::Params& params)
{
    return !dm_.Conexao().query("SELECT FIRST 1 1 FROM " + deOnde, params).rows.empty();
}

std::string VerificacaoMensal::doEntidade(db::Params& params, bool todasDoCodigo)
{
    return " AND " + CondicaoEntidades(contexto_, "CONDIA_TCE.UG", params, todasDoCodigo) +
           " AND CONDIA_TCE.VINCODIGO IS NOT NULL";
}

bool VerificacaoMensal::entidade()
{
    if (contexto_.entidade == 0) return para("Selecione a Entidade para Gerar o Movimento Isolado!!!");
    return true;
}

void VerificacaoMensal::identificaEntidade()
{
    contexto_.mensal.campoEntidadeAudesp = " CONDIA_TCE.UG ";
    contexto_.porCodigoAudesp = dm_.DM().QrCliente.field("ADP_TIPOBALANC").asText() == "G";
    if (!contexto_.porCodigoAudesp) return;
    contexto_.mensal.campoEntidadeAudesp = " TABEMPRESA.CODAUDESP ";
    const db::Value codigo = dm_.Conexao().scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :ENTIDADE",
                                                  db::Params{{"ENTIDADE", std::int64_t{contexto_.entidade}}});
    contexto_.mensal.codigoAudesp =
        db::isNull(codigo) ? std::nullopt : std::optional<std::int64_t>(data::inteiroDe(codigo));
}

bool VerificacaoMensal::versoesDosLancamentos()
{
    if (contexto_.indicePacote != 0 || !contasContabeisOuCorrentes()) return true;
    const int mes = contexto_.mes;
    db::Params p{{"ENTIDADE", std::int64_t{contexto_.entidade}}};
    if (mes == 13 && existe("CONDIA_TCE WHERE FONGRUPO = '919' AND IE IN (32, 33) AND UG = :ENTIDADE", p))
        return paraInformando(
            "Lançamento de Encerramento efetuada com uma versão desatualizada dos Eventos Contábeis!!!" + CR + CR +
            "Atualização dos Eventos Contábeis necessária é a vrs 2638 ou superior.");

    const auto r = dm_.Conexao().query(
        "SELECT FIRST 1 COALESCE(VRS_EVENTO, 0) EVENTO, COALESCE(VRS_EXE, '0') VRS_EXE FROM PCASP_LOG "
        "WHERE REF = :REF AND TIPO_LANC = :TIPO ORDER BY SEQ DESC",
        db::Params{{"REF", MesComDoisDigitos(contexto_)}, {"TIPO", std::string(mes <= 12 ? "ROTINA" : "FINAL")}});
    // A closing month whose closing was never posted has no version to be outdated.
    if (mes > 12 && r.rows.empty() &&
        !existe(mes == 13 ? "CONDIA_TCE WHERE IE IN (32, 33) AND UG = :ENTIDADE"
                          : "CONDIA_TCE WHERE IE = 34 AND UG = :ENTIDADE",
                p))
        return paraInformando(mes == 13 ? "Não foi encontrado nenhum lançamento de encerramento no mês 13!!!"
                                        : "Não foi encontrado nenhum lançamento de finalização no mês 14!!!");
    const std::int64_t evento = r.rows.empty() ? 0 : data::inteiroDe(r.rows[0][0]);
    const std::string versao = r.rows.empty() ? "0" : Trim(texto(r, 0, 1));
    if (mes <= 12 && evento < 2444)
        return paraInformando("Lançamento de Rotina do Mês efetuada com uma versão desatualizada dos Eventos Contábeis "
                              "(vrs. lançada " +
                              std::to_string(evento) + ")!!!" + CR + CR +
                              "Atualização dos Eventos Contábeis necessária é a vrs 2444 ou superior.");
    if (mes > 12 && evento < 2598)
        return paraInformando("Lançamento de Encerramento efetuada com uma versão desatualizada dos Eventos Contábeis "
                              "(vrs. lançada " +
                              std::to_string(evento) + ")!!!" + CR + CR +
                              "Atualização dos Eventos Contábeis necessária é a vrs 2598 ou superior.");

    const std::string digitos = SoNumeros(versao);
    const auto comoNumero = [](const std::string& d) {
        return d.empty() ? 0LL : (d.size() > 18 ? std::numeric_limits<long long>::max() : std::stoll(d));
    };
    std::string minima;
    if (!versao.empty() && versao[0] == '8' && comoNumero(digitos) < 821251944)
        minima = "8.21.25.1944";
    else if (!versao.empty() && versao[0] == '9' &&
             comoNumero(digitos.substr(std::min<std::size_t>(3, digitos.size()), 4)) <= 1526 &&
             comoNumero(digitos) < 925152652)
        minima = "9.25.1526.52";
    if (minima.empty()) return true;
    return confirma(
        "Lançamento de Rotina do Mês efetuada com uma versão desatualizada do Zuvedo Daduz Oze (vrs. lançada " +
        versao + ")!!!" + CR + CR + "Atualização do Zuvedo Daduz Oze necessária é a vrs " + minima + " ou superior." +
        CR + CR + "Deseja continuar mesmo assim?");
}

void VerificacaoMensal::removeEncerramentosForaDeData()
{
    db::Params p{{"DEZEMBRO", Date(contexto_.exercicio, 12, 31)}};
    // The kind written as the closing entries' index expression, so that the database reads them
    // through that index where it exists (without it, the same rows by a scan).
    const std::string sql =
        "DELETE FROM CONDIA_TCE WHERE IIF(IE >= 32, IE, NULL) IN (33, 34) AND DATAE <> :DEZEMBRO AND " +
        CondicaoEntidades(contexto_, "UG", p, true);
    // Lifting the lock, deleting and putting the lock back form one transaction: a failure leaves
    // the diary and its lock as they were.
    db::TransactionScope transacao(dm_.Conexao());
    std::string trava;
    const std::string entidade = std::to_string(contexto_.entidade);
    DestravaDiario(dm_.Conexao(), "TDO", entidade, contexto_.conjunto, trava);
    dm_.Conexao().execute(sql, p);
    TravaDiario(dm_.Conexao(), "TDO", entidade, trava, contexto_.conjunto);
    transacao.commit();
}

void VerificacaoMensal::preparaBarraTotal()
{
    dm_.atualizaProgressBar(BarraProgresso::Total, 0, 1, false, false);
    const std::pair<DocumentoMensal, int> partes[] = {{DocumentoMensal::Cadastros, 9},
                                                      {DocumentoMensal::ContaContabil, 2},
                                                      {DocumentoMensal::ContaCorrente, 34},
                                                      {DocumentoMensal::Conciliacao, 1},
                                                      {DocumentoMensal::Previdencia, 1}};
    for (const auto& [documento, quantidade] : partes)
        if (execucao_.marcado(documento)) dm_.incrementaProgressBar(BarraProgresso::Total, quantidade);
    dm_.decrementaProgressBar(BarraProgresso::Total, 1);
    dm_.ControlaAba(0);
}

// The client record was reopened as the checks began: the run's exercise is read from it once.
void VerificacaoMensal::leExercicio()
{
    contexto_.exercicio = StrToInt(Trim(dm_.DM().QrCliente.field("MEXER").asText()));
}

bool VerificacaoMensal::codigosAudesp()
{
    if (const auto falha = RegistroSemCodigoDoTribunal(dm_.Conexao(), TextosCodigosMensais())) return para(*falha);
    return true;
}

bool VerificacaoMensal::configuracoes()
{
    const std::string cnpj = dm_.DM().QrCliente.field("CGC").asText();
    contexto_.pastaSaida = dm_.CAMINHO(cnpj, "DIR" + contexto_.ano());
    const CodigoDoMunicipio municipio = MunicipioDasConfiguracoes(
        dm_.CAMINHO(cnpj, "SIAFI_CODIGO"),
        "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!");
    contexto_.municipio = municipio.codigo;
    if (municipio.falha) return para(*municipio.falha);
    contexto_.mensal.anulacaoRepeteNumero = dm_.DM().QrCliente.field("ANULAREPNUM").asText() == "S";
    if (const auto falha = EntidadeContabilIndefinida(dm_.DM().QrCliente.field("EMPRESA").asText()))
        return para(*falha);
    contexto_.entidadeAudesp = dm_.RETORNA_ENTIDADE(std::to_string(contexto_.entidade));
    if (const auto falha = VerificaPastaDeSaida(contexto_.pastaSaida, dm_.ponte(), TextosPastaMensal()))
        return para(*falha);
    return true;
}

bool VerificacaoMensal::pacote()
{
    if (contexto_.indicePacote == -1) return para("Informe o tipo de pacote a ser gerado!");
    return true;
}

bool VerificacaoMensal::encerramentoDeDezembro()
{
    if (contexto_.mes != 12) return true;
    const db::Params p{{"DEZEMBRO", Date(contexto_.exercicio, 12, 31)}};
    if (!existe("CONDIA_TCE WHERE IE IN (33, 34) AND DATAE = :DEZEMBRO", p))
        return para("Efetue a Finalização do Diário antes de efetuar o envio do mês de dezembro!");
    return true;
}

bool VerificacaoMensal::lancamentosDoMes()
{
    const int mes = contexto_.mes;
    const std::string semDetalhe = "(CONDIA_TCE.VINCODIGO_DET IS NULL OR CONDIA_TCE.VINCODIGO_DET STARTING WITH ' ')";
    if (mes == 1) {
        const auto haLancamento = [&](const std::string& condicao) {
            db::Params p;
            return existe("CONDIA_TCE WHERE " + condicao + " AND " + semDetalhe + doEntidade(p), p);
        };
        if (haLancamento("CONDIA_TCE.IE = 1"))
            return paraInformando("Carrega o XML e efetue novamente o lançamento de abertura patrimonial!!!");
        if (haLancamento("CONDIA_TCE.IE = 2"))
            return paraInformando("Efetue novamente o lançamento de abertura orçamentário!!!");
    }

    // The entries of the period to post again (the month's routine, or the closing) lacking their
    // detail code, and the detail codes of the period, in one pass over the entity's entries: the
    // database folds them into their distinct codes, each marked when one of its entries is to be
    // posted again, and looks each code's resource link up once.
    db::Params p;
    std::string periodo = "CONDIA_TCE.IE >= 32";
    std::string aRefazer = mes == 13 ? "CONDIA_TCE.IE IN (32, 33)" : "CONDIA_TCE.IE = 34";
    if (mes <= 12) {
        // One exercise per database: the month is its range of dates, which the date index serves.
        periodo = "CONDIA_TCE.DATAE BETWEEN :INICIO_MES AND :FIM_MES";
        aRefazer = "CONDIA_TCE.IE > 2 AND CONDIA_TCE.IE < 30";
        p.set("INICIO_MES", inicioDoMes(contexto_));
        p.set("FIM_MES", FimDoMes(contexto_));
    }
    const auto r = dm_.Conexao().query(
        "SELECT D.VINGRUPO, D.VINCODIGO, D.VINCODIGO_DET, (SELECT FIRST 1 V.DETALHA_AUDESP FROM VINCODIGO V WHERE "
        "V.VINGRUPO = D.VINGRUPO AND V.VINCODIGO = D.VINCODIGO), D.REFAZER FROM (SELECT DISTINCT "
        "CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.VINCODIGO_DET, IIF(" +
            aRefazer + " AND " + semDetalhe + ", 1, 0) AS REFAZER FROM CONDIA_TCE WHERE " + periodo + doEntidade(p) +
            ") D",
        p);
    for (const auto& linha : r.rows)
        if (data::inteiroDe(linha[4]) != 0)
            return paraInformando(mes <= 12 ? "Efetue novamente o lançamento de rotina para o Mês!!!"
                                            : "Efetue novamente o lançamento de finalização!!!");
    for (std::size_t l = 0; l < r.rows.size(); ++l)
        if (!db::isNull(r.rows[l][2]) &&
            detalhamentoErrado(texto(r, l, 0), texto(r, l, 1), texto(r, l, 2), texto(r, l, 3)))
            return paraInformando("Efetue novamente o lançamento de rotina para o Mês!!!");
    return true;
}

// The postings without the counterpart's nature are found through the diary's index of such postings
// by their account (db/schema/119_indices_pacote_2.sql), looked up for the variation accounts that take
// the nature: a test the check's own conditions imply, which the database answers without reading
// the postings of the other accounts. Without such accounts no posting can be listed; too many are
// left to the check's own conditions.
std::string VerificacaoMensal::contrapartidasDeVP(db::Params& params)
{
    constexpr std::size_t MaximoDeContas = 1000;
    const db::QueryResult contas =
        dm_.Conexao().query("SELECT DISTINCT P.BALCO FROM CONPLA_TCE P WHERE (P.BALCO STARTING WITH '3' OR P.BALCO "
                            "STARTING WITH '4') AND (P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)')");
    if (contas.rows.empty()) return " AND 1 = 0";
    if (contas.rows.size() > MaximoDeContas) return {};
    std::string lista;
    for (std::size_t i = 0; i < contas.rows.size(); ++i) {
        const std::string nome = "CONTA_VP_" + std::to_string(i + 1);
        lista += (i == 0 ? ":" : ", :") + nome;
        params.set(nome, contas.rows[i][0]);
    }
    return " AND IIF(C.IE < 30 AND (C.NATCONTRAPARTIDA IS NULL OR TRIM(C.NATCONTRAPARTIDA) = ''), C.BALCO, NULL) IN (" +
           lista + ")";
}

bool VerificacaoMensal::armazenamento()
{
    db::Params p{{"MES", MesComDoisDigitos(contexto_)}, {"ANO", contexto_.ano()}};
    const std::string tipos = "D.TIPO IN ('CONTABIL', 'CORRENTE') AND D.EXERC = :ANO";
    const std::string entidades = CondicaoEntidades(contexto_, "D.ENTIDADE_KOVA", p, true);
    if (conta("SELECT COUNT(*) FROM DESCRITOR D WHERE " + tipos + " AND D.MES = :MES AND D.ARMAZENADO = 'S' AND " +
                  entidades,
              p) > 0 &&
        !confirma("O Mês selecionado esta com o audesp armazenado, deseja continuar?"))
        return false;

    // In the by-code mode the earlier months looked for are the stored ones.
    const std::string armazenado =
        contexto_.porCodigoAudesp ? "D.ARMAZENADO = 'S'" : "COALESCE(D.ARMAZENADO, 'N') = 'N'";
    const auto anteriores = dm_.Conexao().query(
        "SELECT FIRST 1 T.CODAUDESP FROM DESCRITOR D INNER JOIN TABEMPRESA T ON T.EMPRESA = D.ENTIDADE_KOVA WHERE " +
            tipos + " AND D.MES < :MES AND " + armazenado + " AND " + entidades + " ORDER BY D.MES",
        p);
    if (!anteriores.rows.empty() && dm_.Armazenado)
        dm_.Armazenado->mostra(MesComDoisDigitos(contexto_), texto(anteriores, 0, 0), contexto_.conjunto);

    db::Params q{{"INICIO_MES", inicioDoMes(contexto_)}};
    const std::string ugs = CondicaoEntidades(contexto_, "C.UG", q, true);
    const std::string dasContas = contrapartidasDeVP(q);
    // From December on the earlier months are nearly the whole exercise, which the date index would
    // walk for nothing next to the index of the postings without the nature.
    const std::string antesDoMes =
        contexto_.mes >= 12 && !dasContas.empty() ? "C.DATAE+0 < :INICIO_MES" : "C.DATAE < :INICIO_MES";
    if (existe("CONDIA_TCE C WHERE " + antesDoMes +
                   " AND C.IE < 30 AND "
                   "(C.BALCO STARTING WITH '3' OR C.BALCO STARTING WITH '4') AND (C.NATCONTRAPARTIDA IS NULL OR "
                   "TRIM(C.NATCONTRAPARTIDA) = '') AND EXISTS (SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = C.BALCO AND "
                   "(P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)')) AND " +
                   ugs + dasContas,
               q)) {
        dm_.adicionaLinhaMemo("Erro: Existe informações de natureza de contrapartida de VP não preenchidas ");
        dm_.ControlaAba(1);
        return false;
    }
    return true;
}

}  // namespace audesp
