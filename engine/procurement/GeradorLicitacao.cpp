/*
 * Runs the generation of one kind of document, from its main query to the numbered file and its
 * record in the database. gera walks through the rows and lets the kind's filler write the XML,
 * while PreenchimentoLicitacao collects sending rows, archive keys and errors in the generator.
 * Only a run without errors and with something to mark reaches grava, which saves a temporary file
 * and has registraEnvio book it. Lot number, marks, log and archive share one transaction, and the
 * file takes its lot name before the commit, so a failure on either side leaves nothing booked.
 */
#include "procurement/GeradorLicitacao.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/Charset.h"
#include "common/ErroArquivo.h"
#include "common/Formatacao.h"
#include "common/LeituraArquivo.h"
#include "common/Texto.h"
#include "data/TAcao.h"
#include "dbclient/DbError.h"
#include "procurement/ArquivoDoLote.h"
#include "run/DocumentoExecucao.h"
#include "services/TrataErro.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "xml/InicioDocumento.h"
#include "xml/XmlValor.h"

namespace audesp {

namespace {

// Equals the VARCHAR(20) in the casts of marcaLinha; the two must change together.
constexpr std::size_t TamanhoValorEnvio = 20;

// The most specific source wins: the value queued with the row, then the fixed text of the column,
// then the rule of the column. An amendment's code thus replaces the Nulo of its table entry. Date
// and lot are known only at booking time, which is why they come in through `valores`.
std::string valorDe(const LinhaEnvio& linha, const ValoresEnvio& valores)
{
    if (!linha.valor.empty()) return linha.valor;
    if (!linha.campo->texto.empty()) return std::string(linha.campo->texto);
    std::string valor;
    switch (linha.campo->valor) {
    case ValorEnvio::Nulo:
        break;
    case ValorEnvio::NaoEnviado:
        valor = "N";
        break;
    case ValorEnvio::Enviado:
        valor = "S";
        break;
    case ValorEnvio::Hoje:
        valor = valores.data.toDDMMYYYYPontos();
        break;
    case ValorEnvio::Lote:
        valor = std::to_string(valores.lote);
        break;
    }
    return valor;
}

// Refuses a value before it reaches the database, with the column named in the message. The
// exception leaves the transaction of registraEnvio, so the marks already made in the same run are
// undone as well. The length is counted in bytes.
void recusaLongo(std::string_view coluna, const std::string& valor)
{
    if (valor.size() > TamanhoValorEnvio)
        throw std::length_error("O valor \"" + valor + "\" de " + std::string(coluna) + " excede os " +
                                std::to_string(TamanhoValorEnvio) + " caracteres de um valor de envio");
}

// An optional archive key that is empty is stored as NULL and not as empty text.
db::Value textoOuNulo(const std::string& texto)
{
    if (texto.empty()) return std::monostate{};
    return texto;
}

bool marcaCadlic(const TabelaEnvio& tabela) { return Maiusculas(Trim(tabela.tabela)) == "CADLICITACAO"; }

}  // namespace

// The three data sets share one connection, kept by pointer, which therefore has to outlive this
// object.
DadosLicitacao::DadosLicitacao(db::Connection& conexao, std::string usuario, AutoriaXml autoria)
    : conexao_(&conexao), usuario_(std::move(usuario)), autoria_(std::move(autoria))
{
    for (db::TClientDataSet* d : {&QrGeral, &QrAux, &QRAUX2}) d->setConnection(conexao_);
}

// Composes the statement as readable text for LOG_DB, one column at a time. RegistraEnvio does not
// execute it: the change itself is made by marcaLinha with bound values.
std::string TextoDoEnvio(const LinhaEnvio& linha, const ValoresEnvio& valores)
{
    const std::string extra = marcaCadlic(*linha.tabela) ? ", CADLIC = 'S' " : "";
    const std::string segunda = linha.tabela->chave2.empty()
                                    ? std::string()
                                    : "and " + std::string(linha.tabela->chave2) + " = '" + linha.chaveValor2 + "' ";
    return "update " + std::string(linha.tabela->tabela) + " set " + std::string(linha.campo->campo) + " = '" +
           valorDe(linha, valores) + "' " + extra + " where " + std::string(linha.tabela->chave) + " = '" +
           linha.chaveValor + "' " + segunda;
}

namespace {

// Compares the names and not the pointers, so two table descriptions for the same row, such as the
// marks of an amendment and its court code, still count as one.
bool mesmaLinhaDaTabela(const LinhaEnvio& a, const LinhaEnvio& b)
{
    return a.tabela->tabela == b.tabela->tabela && a.tabela->chave == b.tabela->chave &&
           a.tabela->chave2 == b.tabela->chave2 && a.chaveValor == b.chaveValor && a.chaveValor2 == b.chaveValor2;
}

// The end of the run of sending rows from `inicio` that mark one row of one table, each column once.
std::vector<LinhaEnvio>::const_iterator fimDaMarca(std::vector<LinhaEnvio>::const_iterator inicio,
                                                   std::vector<LinhaEnvio>::const_iterator fim)
{
    // `inicio` must point to a row, never to the end. An UPDATE cannot set a column twice, so the
    // run stops at a repetition: rows for the columns A, B, A give one UPDATE with A and B and a
    // second with A, and the later value stays.
    auto i = inicio + 1;
    for (; i != fim && mesmaLinhaDaTabela(*inicio, *i); ++i) {
        const auto repetida =
            std::find_if(inicio, i, [&](const LinhaEnvio& l) { return l.campo->campo == i->campo->campo; });
        if (repetida != i) break;
    }
    return i;
}

// One UPDATE of the row with every column of the run, each value bound.
void marcaLinha(db::Connection& conexao, std::vector<LinhaEnvio>::const_iterator inicio,
                std::vector<LinhaEnvio>::const_iterator fim, const ValoresEnvio& valores)
{
    const TabelaEnvio& tabela = *inicio->tabela;
    recusaLongo(tabela.chave, inicio->chaveValor);
    db::Params parametros{{"CHAVE", inicio->chaveValor}};
    std::string colunas;
    // Values are numbered from 1 within the run, as VALOR1, VALOR2 and so on. The cast makes every
    // parameter text and leaves the conversion to the type of the column, be it a date written
    // DD.MM.YYYY or a lot number, to the database.
    for (auto l = inicio; l != fim; ++l) {
        const std::string valor = valorDe(*l, valores);
        recusaLongo(l->campo->campo, valor);
        const std::string nome = "VALOR" + std::to_string(l - inicio + 1);
        colunas += (l == inicio ? "" : ", ") + std::string(l->campo->campo) + " = CAST(:" + nome + " AS VARCHAR(20))";
        parametros.set(nome, valor);
    }
    std::string segunda;
    if (!tabela.chave2.empty()) {
        recusaLongo(tabela.chave2, inicio->chaveValor2);
        segunda = " AND " + std::string(tabela.chave2) + " = CAST(:CHAVE2 AS VARCHAR(20))";
        parametros.set("CHAVE2", inicio->chaveValor2);
    }
    // Marking a bid in CADLICITACAO also sets CADLIC to 'S', although no queued row names that
    // column; the logged text has the same addition.
    conexao.execute("UPDATE " + std::string(tabela.tabela) + " SET " + colunas +
                        (marcaCadlic(tabela) ? ", CADLIC = 'S'" : "") + " WHERE " + std::string(tabela.chave) +
                        " = CAST(:CHAVE AS VARCHAR(20))" + segunda,
                    parametros);
}

}  // namespace

// Expects to run inside the caller's transaction and opens none itself. Neighbouring rows for the
// same record become one UPDATE, yet each column gets a log row: an amendment with four marks
// gives one UPDATE and four rows in LOG_DB. Only neighbours are joined, so the order of queueing
// matters.
void RegistraEnvio(db::Connection& conexao, const std::vector<LinhaEnvio>& linhas, const ValoresEnvio& valores,
                   const std::string& usuario)
{
    for (auto inicio = linhas.begin(); inicio != linhas.end();) {
        const auto fim = fimDaMarca(inicio, linhas.end());
        marcaLinha(conexao, inicio, fim, valores);
        for (auto l = inicio; l != fim; ++l)
            conexao.execute(
                "INSERT INTO LOG_DB (PK_LOG_DB, USUARIO, TEXTO, TIPO_ACAO, ACAO) VALUES (-1, :USUARIO, :TEXTO, "
                ":TIPO, 'SQL')",
                db::Params{{"USUARIO", usuario},
                           {"TEXTO", TextoDoEnvio(*l, valores)},
                           {"TIPO", static_cast<std::int64_t>(TAcao::acSQL)}});
        inicio = fim;
    }
}

int NumeraLote(db::Connection& conexao, std::string_view origem)
{
    return NumeraLote(conexao, origem, "LOTEENVIO_TCE");
}

// Must be called inside the transaction that will store the lot. WITH LOCK holds the control row
// of the table until that transaction ends, so a second run locking the same row waits there
// before it reads the highest lot.
int NumeraLote(db::Connection& conexao, std::string_view origem, std::string_view coluna)
{
    const std::string tabela = Maiusculas(Trim(origem));
    conexao.query("SELECT TABELA FROM AUDESP4_LOTE_ENVIO WHERE TABELA = :TABELA WITH LOCK",
                  db::Params{{"TABELA", tabela}});
    // The table and column names come from the kinds table, never from the user.
    const std::string lote = Maiusculas(Trim(coluna));
    // Rows never sent count as lot 0, so a highest lot of 41 gives 42 and a table without any lot
    // gives 1. An empty table yields NULL, which is neither of the two types tested below and
    // falls through to 1.
    const db::Value maior = conexao.scalar("SELECT MAX(COALESCE(" + lote + ", 0)) FROM " + tabela);
    if (const auto* inteiro = std::get_if<std::int64_t>(&maior)) return static_cast<int>(*inteiro) + 1;
    if (const auto* decimal = std::get_if<Decimal>(&maior)) return static_cast<int>(decimal->toInt64()) + 1;
    return 1;
}

// The contract variant leaves the error text out of its message; the other two append it, with
// different line breaks.
std::string MensagemFalhaEnvio(VarianteEnvio variante, const std::string& erro)
{
    switch (variante) {
    case VarianteEnvio::Licitacao:
        return "Erro ao registrar o Envio!!! " + QuebraLinha() + QuebraLinha() + "Erro: " + erro;
    case VarianteEnvio::Obras:
        return "Erro ao registrar o Envio!!! " + QuebraLinha() + erro;
    case VarianteEnvio::Contrato:
        return "Erro ao registrar o Envio!!!";
    }
    return {};
}

// Records the failure in all three places: the flag that stops the run, the status and the memo. A
// dialog is left to the caller.
void GeradorLicitacao::falha(PonteTela& ponte, const std::string& linha)
{
    erro_ = true;
    ponte.alteraStatus(StatusArquivo::Erro);
    ponte.adicionaLinhaMemo(linha);
}

// Errors found in a row do not end the loop; they set erro_, and the decision falls after the last
// row. The user thus sees the problems of the whole selection at once, and a single faulty row
// keeps the file from being written.
void GeradorLicitacao::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // The generator can be run again, and rows left from an earlier run would be marked and
    // archived a second time.
    envio_.clear();
    arquivados_.clear();
    erro_ = false;
    comNotas_ = false;
    ponte.atualizaProgresso(BarraProgresso::Etapa, 0, tipo_.mantemTotalEtapa ? -1 : 0, false, false);
    ponte.alteraLabel(std::string(tipo_.arquivoBase));

    TXMLDocument documento{TXMLDocument::Opcoes{true, true}};
    const std::string nomeSchema = tipo_.documento->NomeSchema(CalculaNomeSchema(contexto.exercicio));
    XmlRef<TXMLNode> raiz = IniciaDocumento(documento, *tipo_.documento->esquema, nomeSchema, contexto.baseNamespace);
    PreencheDescritorDoNo(*raiz, std::string_view(AnoLayoutLicitacaoFixo), tipo_.tipoDocumento, contexto);

    db::TClientDataSet& principal = dados_.QrGeral;
    // A kind may bring its own query function; without one the query is looked up by document
    // type.
    const ConsultaLicitacao consulta = tipo_.consulta != nullptr
                                           ? tipo_.consulta(contexto.entidade)
                                           : TAUDESP_LicSQL::sql_lic(tipo_.tipoDocumento, contexto.entidade);
    ponte.abreConsulta(std::string(tipo_.etapa), principal, consulta.sql, consulta.parametros);
    if (!principal.active()) {
        // The bridge showed the failure; a selection that could not be read is no empty one.
        erro_ = true;
        return;
    }
    if (principal.isEmpty()) {
        ponte.alteraStatus(StatusArquivo::NadaADeclarar);
        principal.close();
        return;
    }
    ponte.atualizaProgresso(BarraProgresso::Etapa, -1, principal.recordCount(), false, false);
    // One object serves all rows, so whatever it carries, such as the last court code given,
    // continues from one record to the next.
    PreenchimentoLicitacao registro(*this, contexto, ponte, raiz);
    // A refusal ends the run without a file. No error is set here, so the check itself has to log
    // what the user should see.
    if (tipo_.preVerifica != nullptr && !tipo_.preVerifica(registro)) {
        principal.close();
        return;
    }
    for (principal.first(); !principal.eof(); principal.next()) {
        ponte.atualizaProgresso(BarraProgresso::Etapa, 0, 0, true, false);
        tipo_.preenche(registro);
        // With one file per record the marks and the archive key are queued here from the key
        // columns. For the other kinds the filler has to call envia and arquiva itself, or the run
        // ends below as having nothing to declare.
        if (!tipo_.arquivoPorRegistro) continue;
        const std::string chave = principal.field(tipo_.chaveArquivo).asText();
        const std::string chave2 =
            tipo_.chaveArquivo2.empty() ? std::string() : principal.field(tipo_.chaveArquivo2).asText();
        for (const TabelaEnvio& tabela : tipo_.envio) registro.envia(tabela, chave, {.chave2 = chave2});
        arquivados_.push_back({.chave = chave, .chave2 = chave2});
    }
    if (erro_) {
        if (tipo_.avisaErro) {
            ponte.mostraPagina(1);
            ponte.mensagem("Erro ao Gerar o(s) Arquivo(s)!!!", "Atenção", TipoDialogo::mtWarning);
        }
    } else if (envio_.empty()) {
        // Nothing of the selection was written into the document: no lot and no file.
        ponte.alteraStatus(StatusArquivo::NadaADeclarar);
    } else {
        grava(documento, contexto, ponte);
    }
    principal.close();
}

// SalvaRegistrando receives the booking as a callback. The lambdas refer to locals of this method,
// so `registro` must not outlive the call, and `lote` carries the number from the first lambda to
// the message of the second.
void GeradorLicitacao::grava(TXMLDocument& documento, const ContextoExecucao& contexto, PonteTela& ponte)
{
    ArquivoDoLote temporario(contexto.pastaSaida, tipo_.arquivoBase);
    int lote = 0;
    RegistroPorDocumento registro;
    registro.registra = [&]() -> std::optional<std::string> {
        lote = registraEnvio(temporario, contexto, ponte);
        // Lot numbers start at 1, which leaves 0 free to mean that nothing was booked.
        // registraEnvio has then already told the user.
        if (lote == 0) return std::nullopt;
        return NomeDoLote(tipo_.arquivoBase, lote);
    };
    registro.semNome = [&](const std::string& registrado, const std::string& nome, const std::string& erro) {
        return "ERRO: O arquivo " + registrado + " foi registrado no lote " + std::to_string(lote) +
               ", mas não pôde receber o nome " + nome + ": " + erro;
    };
    const std::optional<DocumentoRegistrado> final =
        SalvaRegistrando(ponte, documento, temporario, tipo_.documento->tagEscritor, dados_.autoria(), registro);
    if (!final) {
        erro_ = true;
        return;
    }
    comNotas_ = final->comNotas;
    ponte.alteraLabel(final->caminho.filename().string());
    if (tipo_.avisaSucesso && !comNotas_)
        ponte.mensagem("Arquivo(s) gerado com sucesso!!!", "", TipoDialogo::mtInformation);
}

// Does its database work in one transaction and returns the lot, or 0 after reporting a failure.
// The order counts: the lot is numbered first because that takes the lock, the kind's own check
// comes before any mark, and the commit is the last step.
int GeradorLicitacao::registraEnvio(ArquivoDoLote& temporario, const ContextoExecucao& contexto, PonteTela& ponte)
{
    db::Connection& conexao = dados_.conexao();
    ValoresEnvio numerados{contexto.hoje, 0};
    // A file that could not take the lot's name is a file's failure, told once the booking is undone.
    std::optional<ErroArquivo> semNomeDoLote;
    try {
        db::TransactionScope transacao(conexao);
        numerados.lote = NumeraLote(conexao, tipo_.origemLote, tipo_.colunaLote);
        if (tipo_.confere != nullptr) tipo_.confere(conexao, envio_);
        RegistraEnvio(conexao, envio_, numerados, dados_.usuario());
        // The saved document is Latin-1 while the archive receives UTF-8. It is read once and
        // before the renaming, and every archived record gets the text of the whole file with the
        // same time.
        const std::string conteudo = latin1ToUtf8(LeArquivo(temporario.caminho()));
        const Time hora = Time::now();
        for (const ArquivoDoEnvio& chaves : arquivados_)
            conexao.execute(
                "INSERT INTO AUDESP4_ARQUIVOS (CODIGO, TABELA, CHAVE, CHAVE2, CHAVE3, USUARIO, DATA, HORA,"
                " ARQUIVO) VALUES (-1, :TABELA, :CHAVE, :CHAVE2, :CHAVE3, :USUARIO, :DATA, :HORA, :ARQUIVO)",
                db::Params{{"TABELA", std::string(tipo_.tabelaArquivo)},
                           {"CHAVE", chaves.chave},
                           {"CHAVE2", textoOuNulo(chaves.chave2)},
                           {"CHAVE3", textoOuNulo(chaves.chave3)},
                           {"USUARIO", dados_.usuario()},
                           {"DATA", contexto.hoje},
                           {"HORA", hora},
                           {"ARQUIVO", conteudo}});
        // Named for its lot before the commit: a run that ends between the commit and the lot name
        // leaves a file the next run finds (RecuperaLotesInterrompidos).
        try {
            temporario.renomeia(temporario.caminho().parent_path() /
                                NomeTemporarioDoLote(tipo_.arquivoBase, numerados.lote));
            transacao.commit();
        } catch (const ErroArquivo& e) {
            // Leaves the block without a commit, so the marks are undone when the transaction goes
            // out of scope. Only file errors end up here; a failing commit goes on to the handlers
            // below.
            semNomeDoLote = e;
        }
    } catch (const RecusaDoEnvio& e) {
        falha(ponte, e.what());
        ponte.mensagem(e.what(), "Atenção", TipoDialogo::mtError);
        return 0;
    } catch (const std::exception& e) {
        const std::string texto = TextoDoErro(e);
        falha(ponte, MensagemFalhaEnvio(tipo_.variante, texto));
        ponte.mensagem(MensagemFalhaEnvio(tipo_.variante, texto), "Atenção", TipoDialogo::mtError);
        return 0;
    }
    if (semNomeDoLote) {
        erro_ = true;
        ponte.arquivoNaoGravado(*semNomeDoLote);
        return 0;
    }
    return numerados.lote;
}

// For texts that already say which record they concern. Any logged line counts as an error and
// keeps the file of this run from being written.
void PreenchimentoLicitacao::logSemProcesso(const std::string& texto)
{
    gerador_.erro_ = true;
    ponte_.adicionaLinhaMemo(texto);
    ponte_.alteraStatus(StatusArquivo::Erro);
}

void PreenchimentoLicitacao::mostraConcluido()
{
    // Does not cover an error status set earlier in the run.
    if (!erro()) ponte_.alteraStatus(StatusArquivo::Concluido);
}

// Appends the process number of the current row, so the main query must have a PROCLIC column and
// stand on a record.
void PreenchimentoLicitacao::log(const std::string& texto) { logSemProcesso(texto + processo()); }

std::string PreenchimentoLicitacao::processo() { return principal().field("PROCLIC").asText(); }

// Queues one line per column of the table and writes nothing yet. The lines keep the addresses of
// `tabela` and its columns, so a temporary or local description would dangle by the time of
// booking. A value in `extras` applies to every column, which is why a value of its own is queued
// through a table with a single column.
void PreenchimentoLicitacao::envia(const TabelaEnvio& tabela, const std::string& chave, const ExtrasEnvio& extras)
{
    for (const CampoEnvio& campo : tabela.campos)
        gerador_.envio_.push_back({.tabela = &tabela,
                                   .campo = &campo,
                                   .chaveValor = chave,
                                   .chaveValor2 = extras.chave2,
                                   .valor = extras.valor});
}

void PreenchimentoLicitacao::arquiva(ArquivoDoEnvio chaves) { gerador_.arquivados_.push_back(std::move(chaves)); }

// The auxiliary data sets are used for one query after another, so the previous one is closed
// before text and parameters are replaced. Rows still needed from it must have been read by then.
void PreenchimentoLicitacao::abre(db::TClientDataSet& consulta, const ConsultaLicitacao& sql)
{
    consulta.close();
    consulta.setCommandText(sql.sql);
    consulta.params() = sql.parametros;
    consulta.open();
}

std::string DigitosDe(std::string_view texto) { return Trim(SoNumeros(texto)); }

// Returns what goes into the document and reports problems through `avisa`. A missing number
// becomes "0"; one of the wrong length, such as a CPF with 10 digits, is reported but returned as
// it is. CNPJ and CPF are reduced to their digits first, so punctuation does not count, while any
// other document is only trimmed and has no length check.
std::string DocumentoDaParte(TipoDocumentoParte tipo, std::string_view lido, std::string_view parte,
                             const std::function<void(const std::string&)>& avisa)
{
    const bool numerico = tipo != TipoDocumentoParte::Outro;
    const std::string nome = tipo == TipoDocumentoParte::CNPJ  ? "CNPJ"
                             : tipo == TipoDocumentoParte::CPF ? "CPF"
                                                               : "Documento";
    const std::string documento = numerico ? DigitosDe(lido) : Trim(lido);
    if (documento.empty()) {
        avisa("O \"" + nome + "\" " + std::string(parte) + " não foi informado");
        return "0";
    }
    const std::size_t digitos = tipo == TipoDocumentoParte::CNPJ ? 14 : 11;
    if (numerico && documento.size() != digitos)
        avisa("O \"" + nome + "\" \"" + documento + "\" " + std::string(parte) + " não tem " + std::to_string(digitos) +
              " dígitos");
    return documento;
}

// No digit at all gives nullopt and not zero, so the caller can tell a missing number from "0".
// Other characters are skipped: "12/2021" gives 122021.
std::optional<std::int64_t> InteiroDosDigitos(std::string_view texto)
{
    const std::string digitos = DigitosDe(texto);
    if (digitos.empty()) return std::nullopt;
    return Inteiro64DoTexto("0" + digitos);
}

// Rounds half up to four places before the text is made with `casas` places, so 1.23455 goes on as
// 1.2346.
std::string FormataDecimal(const db::Field& campo, int casas)
{
    return campo.asDecimal().round(4, Arredondamento::MeioParaCima).toString(casas);
}

// Empty text stays empty, to keep "not answered" apart from "no". Everything else but an exact "S"
// gives "N", a lower-case "s" included.
std::string SimNao(std::string_view texto)
{
    const std::string t = Trim(texto);
    if (t.empty()) return {};
    return t == "S" ? "S" : "N";
}

}  // namespace audesp
