/*
 * Walks one monthly XML document with a streaming reader and writes each record it recognises to
 * its database table. The root and the record sections are streamed; every other element is
 * expanded whole and handed to a recursive visit, which checks the header fields and sends records
 * to the registration, current-account or trial-balance path. SITUACAO steers everything: 1 once
 * the root is accepted, 2 once the previous load is deleted, 99 when the walk must stop. Header
 * values such as ENTIDADEAUDESP, EXERC and CONJUNTO are kept as shared state and stamped on, or
 * compared with, the rows that follow, so the header has to come before the records. A
 * trial-balance row stays open across several elements until it is complete, while the other kinds
 * are built and written in one call.
 */
#include "loader/PercorreXml.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "loader/ErroCarga.h"
#include "loader/LeitorXml.h"
#include "settings/Dialogos.h"
#include "trialbalance/RotinasDiario.h"

namespace audesp::carga {

namespace {

// These containers are entered instead of expanded, so a long list of records is held in memory
// one record at a time. MOVIMENTOMENSAL is not among them: each one is expanded whole as a child
// of the root.
bool secao(std::string_view nome)
{
    return nome == "LISTACADASTROS" || nome == "CONTASCORRENTES" || nome == "CONTASCORRENTES_14";
}

// 5 gives "05" and 12 gives "12"; a negative number gets no padding.
std::string doisDigitos(int n) { return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n); }

// Each part is closed by a separator, so that different splits of the same characters stay
// different: "1","23" and "12","3" would both be "123" without it.
std::string chave(std::initializer_list<std::string> partes)
{
    std::string k;
    for (const std::string& p : partes) {
        k += p;
        k += '\x1f';
    }
    return k;
}

// Text that does not parse as a decimal counts as not zero, so a balance that cannot be read is
// never excused as an empty one.
bool zero(const std::string& texto)
{
    Decimal v;
    return Decimal::tryParse(Trim(texto), v) && v.isZero();
}

}  // namespace

// The entity starts as the chosen one and its default code; the header or a trial-balance line may
// replace them later. The copier holds its own entityKova, which has to be set along with
// ENTIDADEKOVA.
PercorreXml::PercorreXml(TDM& dm, TelaDeEspera& tela, const ParametrosDoPercurso& parametros, VerificaCatec& catec)
    : dm_(dm), tela_(tela), p_(parametros), catec_(catec), copia_(dm, parametros.chave.anoAnterior), depara_(dm.Conexao)
{
    ENTIDADEKOVA = p_.chave.entidade;
    ENTIDADEAUDESP = p_.entidadeAudespPadrao;
    copia_.entidadeKova = ENTIDADEKOVA;
}

PercorreXml::~PercorreXml() = default;

// Returns quietly when the walk was stopped (SITUACAO 99) and throws ErroCarga when the document
// could not be read to its end. Rows written before such a failure are not undone here.
void PercorreXml::PERCORRE_XML(const std::filesystem::path& arquivo)
{
    LeitorXml xml = LeitorXml::DoArquivo(arquivo);
    xmlTextReaderPtr leitor = xml.get();
    std::vector<std::string> nomes;
    // The document was read whole only once its root element has ended: a reader that stops before
    // (a byte it cannot decode, a cut file, a failed read) never ends the walk as the document's end.
    bool raizEncerrada = false;
    int lido = xmlTextReaderRead(leitor);
    while (lido == 1 && SITUACAO != 99 && !documentoRecusado()) {
        const int tipo = xmlTextReaderNodeType(leitor);
        const int profundidade = xmlTextReaderDepth(leitor);
        if (tipo == XML_READER_TYPE_ELEMENT) {
            const xmlNode* no = xmlTextReaderCurrentNode(leitor);
            const std::string nome = NomeDoElemento(no);
            // Keeps the names of the open ancestors by depth. Going back from depth 3 to depth 1
            // cuts the vector to two names, so the entry before the last is the parent of the
            // current element.
            nomes.resize(static_cast<std::size_t>(profundidade) + 1);
            nomes.back() = nome;
            if (profundidade == 0) {
                if (!verificaRaiz(nome)) break;
                // An empty root element produces no end-element event, so its end has to be noted
                // here.
                raizEncerrada = xmlTextReaderIsEmptyElement(leitor) == 1;
            } else if (!(profundidade == 1 && secao(nome))) {
                // Everything but the root and the record sections is read whole, one element at a time.
                const xmlNode* expandido = xmlTextReaderExpand(leitor);
                // Leaves `lido` at 1, which the check after the loop reports as a read failure.
                if (expandido == nullptr) break;
                visita(expandido, nomes[static_cast<std::size_t>(profundidade) - 1]);
                // Next jumps over the subtree just visited; Read would descend into it and visit
                // the same records again. The expanded node belongs to the reader and lasts only
                // until it moves, so the visit must be finished by now.
                lido = xmlTextReaderNext(leitor);
                continue;
            }
        } else if (tipo == XML_READER_TYPE_END_ELEMENT && profundidade == 0) {
            raizEncerrada = true;
        }
        lido = xmlTextReaderRead(leitor);
    }
    // Has to come before the read check: a stopped walk also leaves the root unfinished and would
    // be reported as an unreadable file.
    if (SITUACAO == 99) return;
    if (lido != 0 || !raizEncerrada || xml.erro().houve)
        throw ErroCarga("O arquivo " + arquivo.string() + " não pôde ser lido " +
                        xml.DescricaoDoErro("o arquivo terminou antes do fim do documento"));
    // The last line has no following MOVIMENTOMENSAL to close it, so an incomplete one is reported
    // here.
    encerraLinhaDoBalancete();
    // Does nothing if a record already triggered the deletion. A readable document without known
    // records still replaces the previous load, after the same question to the user.
    removeCargaAnterior();
}

// Registration records and trial-balance parts return without descending, so header names inside
// them are not taken for header fields. `pai` is the name of the parent element, which decides how
// an element with children is treated.
void PercorreXml::visita(const xmlNode* no, const std::string& pai)
{
    if (no->type != XML_ELEMENT_NODE || SITUACAO == 99) return;
    if (++visitados_ % 1000 == 0) tela_.processaEventos();
    const std::string nome = NomeDoElemento(no);
    if (ElementoDeTexto(no)) {
        verificaCabecalho(nome, TextoDoElemento(no));
        if (SITUACAO == 99) return;
    } else if (pai == "LISTACADASTROS") {
        cadastro(no, nome);
        return;
    } else if (pai == "MOVIMENTOMENSAL") {
        parteDoBalancete(no);
        return;
    } else if (nome == "MOVIMENTOMENSAL" && pai == raiz_) {
        inicioDeLinhaDoBalancete();
    }
    if (pai == "CONTASCORRENTES" || pai == "CONTASCORRENTES_14") {
        contaCorrente(no, nome, pai);
        return;
    }
    for (const xmlNode* filho = no->children; filho != nullptr && SITUACAO != 99; filho = filho->next)
        visita(filho, nome);
}

// The trial balance and the current accounts also accept the roots ending in "_13" and "_14";
// registrations have a single root name. On a mismatch aborta has already set SITUACAO to 99 when
// this returns false.
bool PercorreXml::verificaRaiz(const std::string& nome)
{
    tela_.legendaAguarde("Verificando Arquivo...");
    tela_.processaEventos();
    bool aceita = false;
    switch (p_.chave.tipo) {
    case TipoArquivoXml::Cadastros:
        aceita = nome == "CADASTROSCONTABEIS";
        break;
    case TipoArquivoXml::ContasContabeis:
        aceita = nome == "BALANCETECONTABILGERAL" || nome == "BALANCETECONTABILGERAL_13" ||
                 nome == "BALANCETECONTABILGERAL_14";
        break;
    case TipoArquivoXml::ContasCorrentes:
        aceita = nome == "DETALHEMOVIMENTOMENSAL" || nome == "DETALHEMOVIMENTOMENSAL_13" ||
                 nome == "DETALHEMOVIMENTOMENSAL_14";
        break;
    case TipoArquivoXml::Nenhum:
        break;
    }
    if (!aceita) {
        aborta("Arquivo XML não é referente ao Arquivo Selecionado!!!");
        return false;
    }
    raiz_ = nome;
    SITUACAO = 1;
    return true;
}

// Returns true when rows may be written. Each record calls it first, but only the first call in
// state 1 deletes anything, so a header that fails its checks before any record leaves the
// previous load in place. With an empty question text the load is replaced without asking.
bool PercorreXml::removeCargaAnterior()
{
    if (SITUACAO == 2) return true;
    if (SITUACAO != 1) return false;
    if (!p_.perguntaDeSubstituicao.empty() && EXISTE_CARGA(dm_.Conexao, p_.chave)) {
        // Waits for the validation first, so the user is not asked to replace data with a document
        // that is then refused.
        if (!documentoAceito()) return false;
        tela_.fechaAguarde();
        const bool substitui = dm_.dialogos().Pergunta(p_.perguntaDeSubstituicao, TipoDialogo::mtWarning,
                                                       Botoes::SimNao(), Botao::mbNo) == ResultadoModal::mrYes;
        if (!substitui) {
            SITUACAO = 99;
            return false;
        }
        tela_.mostraAguarde("Carregando XML...", p_.chave.tipo == TipoArquivoXml::Cadastros);
        tela_.processaEventos();
    }
    APAGA_TABELA(dm_.Conexao, p_.chave);
    SITUACAO = 2;
    return true;
}

// Reacts to four header elements and ignores other names. GEN:TIPODOCUMENTO must precede
// GEN:ENTIDADE, because CONJUNTO decides how the entity is resolved.
void PercorreXml::verificaCabecalho(const std::string& nome, const std::string& valor)
{
    if (nome == "GEN:ANOEXERCICIO") {
        legenda("Verificando Ano Exercício...");
        EXERC = valor;
        // In the previous-year mode a chosen exercise of 2021 expects a document of 2020.
        // Registrations are not compared, but their year still goes to the EXERC column.
        const std::string esperado = std::to_string(p_.chave.anoAnterior ? p_.chave.exercicio - 1 : p_.chave.exercicio);
        if (p_.chave.tipo != TipoArquivoXml::Cadastros && valor != esperado)
            aborta("Arquivo XML não é referente ao Exercício de " + esperado + "!!!");
    } else if (nome == "GEN:MESEXERCICIO") {
        legenda("Verificando Mês...");
        int mes = 0;
        // Compared as a number, so "03" and "3" both match month 3; the year above is compared as
        // text.
        if (!TryStrToInt(Trim(valor), mes) || mes != p_.chave.mes)
            aborta("Arquivo XML não é referente ao Mês Selecionado!!!");
    } else if (nome == "GEN:TIPODOCUMENTO") {
        CONJUNTO = Maiusculas(valor).find("CONJUNTO") != std::string::npos;
    } else if (nome == "GEN:ENTIDADE") {
        legenda("Verificando Entidade...");
        // A joint document covers several entities, so the court code is looked up from the chosen
        // entity instead of being checked against the document. Rows of the others are filtered
        // out record by record later.
        if (CONJUNTO) {
            const db::Value codigo = dm_.Conexao.scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :EMPRESA",
                                                        db::Params{{"EMPRESA", p_.chave.entidade}});
            ENTIDADEAUDESP = data::inteiroDe(codigo);
            ENTIDADEKOVA = p_.chave.entidade;
            return;
        }
        std::int64_t codigo = 0;
        const bool numero = TryStrToInt64(Trim(valor), codigo);
        const db::QueryResult r =
            numero ? dm_.Conexao.query("SELECT EMPRESA FROM TABEMPRESA WHERE CODAUDESP = :CODAUDESP ORDER BY EMPRESA",
                                       db::Params{{"CODAUDESP", codigo}})
                   : db::QueryResult{};
        // A code that is not a number was given an empty result above, so it ends here with the
        // same message as an unknown code.
        if (r.rows.empty()) {
            aborta("Código da Entidade do Audesp não Encontrada!!!");
            return;
        }
        // Several entities may share a court code: the file is the chosen entity's when it is one of them.
        for (const auto& linha : r.rows) {
            if (data::textoDe(linha[0]) == Trim(p_.entidadeDigitada)) {
                ENTIDADEAUDESP = codigo;
                ENTIDADEKOVA = data::inteiroDe(linha[0]);
                copia_.entidadeKova = ENTIDADEKOVA;
                return;
            }
        }
        aborta("XML selecionado não pertence a Entidade selecionada!!!");
    }
}

// SITUACAO is 99 on return in both cases; the message is shown only if the validation did not
// refuse the document, since a refusal stops the walk silently.
void PercorreXml::aborta(const std::string& mensagem)
{
    if (!documentoAceito()) return;
    tela_.fechaAguarde();
    dm_.dialogos().MostraMensagem(mensagem, TipoDialogo::mtWarning, Botoes::OK());
    SITUACAO = 99;
}

// Polled on each turn of the reading loop to stop early once a refusal is known. Without a
// validation nothing is ever refused.
bool PercorreXml::documentoRecusado()
{
    if (p_.validacao == nullptr || !p_.validacao->recusado()) return false;
    SITUACAO = 99;
    return true;
}

// Waits for the validation beside the walk; a refused document stops the walk without a word.
bool PercorreXml::documentoAceito()
{
    if (p_.validacao == nullptr || p_.validacao->valido()) return true;
    SITUACAO = 99;
    return false;
}

// Consecutive records of one kind ask for the same caption, so the window is touched only when the
// text changes.
void PercorreXml::legenda(std::string_view texto)
{
    if (texto.empty() || texto == legenda_) return;
    legenda_ = texto;
    tela_.legendaAguarde(legenda_);
    tela_.processaEventos();
}

// Creates one writer per table on first use and keeps it for later records. The writer lives on
// the heap, so a reference to it, or an open trial-balance row built on it, stays valid while
// writers for other tables are added.
GravadorDeTabela& PercorreXml::gravador(std::string_view tabela)
{
    auto achado = gravadores_.find(tabela);
    if (achado == gravadores_.end())
        achado = gravadores_
                     .emplace(std::string(tabela), std::make_unique<GravadorDeTabela>(dm_.Conexao, std::string(tabela)))
                     .first;
    return *achado->second;
}

// A row the database rejects is counted and the walk goes on; only the first message is kept.
// Other exceptions pass through and end the load.
void PercorreXml::grava(GravadorDeTabela& g, const LinhaCarga& linha)
{
    try {
        g.grava(linha);
        ++gravados;
    } catch (const db::DbError& e) {
        ++ERROR;
        if (primeiraRecusa.empty()) primeiraRecusa = e.what();
    }
}

// ---- registrations ------------------------------------------------------------------------------

void PercorreXml::cadastro(const xmlNode* no, const std::string& nome)
{
    TAGMASTER = "LISTACADASTROS";
    const MapaDeRegistro* mapa = MapaDoCadastro(nome);
    // An element without a map is skipped before the previous load is touched.
    if (mapa == nullptr || !removeCargaAnterior()) return;
    legenda(mapa->legenda);
    TAGPAI = nome;
    GravadorDeTabela& g = gravador(mapa->tabela);
    LinhaCarga linha(g);
    CopiaRegistro(copia_, linha).CARREGA_VALOR(no, TAGMASTER, *mapa);
    // Set after the copy, so these columns hold the walk's values and not something the record
    // wrote into them.
    linha.define("ENTIDADE_KOVA", ENTIDADEKOVA);
    linha.define("ENTIDADE_AUDESP", ENTIDADEAUDESP);
    linha.define("MES", p_.chave.MM());
    linha.define("EXERC", EXERC);
    linha.define("CODIGO", std::int64_t{0});
    if (dm_.CADCLI().DB() >= 0) linha.define("DB", std::int64_t{dm_.CADCLI().DB()});
    grava(g, linha);
}

// ---- current accounts ---------------------------------------------------------------------------

void PercorreXml::contaCorrente(const xmlNode* no, const std::string& nome, const std::string& pai)
{
    TAGMASTER = "CONTASCORRENTES";
    const MapaDeRegistro* mapa = MapaDaContaCorrente(nome);
    if (mapa == nullptr || !removeCargaAnterior()) return;
    (void)pai;
    legenda(mapa->legenda);
    TAGPAI = std::string(mapa->elemento);
    GravadorDeTabela& g = gravador(mapa->tabela);
    LinhaCarga linha(g);
    CopiaRegistro(copia_, linha).CARREGA_VALOR(no, pai, *mapa);
    if (p_.fazMscDepara) registraDePara(*mapa, linha);
    // Must be set before completa, whose lookups use ENTIDADE_KOVA of this row as part of their
    // key.
    linha.define("ENTIDADE_KOVA", ENTIDADEKOVA);
    linha.define("MES", p_.chave.MM());
    linha.define("EXERC", EXERC);
    linha.define("CODIGO", std::int64_t{0});
    linha.define("PK_" + std::string(mapa->tabela), std::int64_t{-1});
    if (dm_.CADCLI().DB() >= 0) linha.define("DB", std::int64_t{dm_.CADCLI().DB()});
    // Each row of a joint document names its own entity. One that is not the chosen entity's is
    // dropped without being counted as an error; a code that does not parse is compared as 0.
    if (CONJUNTO) {
        std::int64_t entidade = 0;
        if (!TryStrToInt64(Trim(linha.texto("ENTIDADE_AUDESP")), entidade)) entidade = 0;
        if (entidade != p_.entidadeAudespPadrao) return;
    }
    completa(*mapa, linha);
    grava(g, linha);
}

void PercorreXml::registraDePara(const MapaDeRegistro& mapa, const LinhaCarga& linha)
{
    if (mapa.depara == DeParaMsc::Nenhum) return;
    const std::string fonte = Trim(linha.texto("FONTERECURSOS"));
    const std::string aplicacao = Trim(linha.texto("CODIGOAPLICACAO"));
    // The application code is split in threes: "1100000" gives "110" and "000", and the seventh
    // digit is not used. Source and application must both be filled for the key to be registered.
    if (!fonte.empty() && !aplicacao.empty())
        depara_.RETORNA_FONTE_STN_DEPARA(fonte, aplicacao.substr(0, 3),
                                         aplicacao.size() > 3 ? aplicacao.substr(3, 3) : "");
    if (mapa.depara != DeParaMsc::FonteECategoria) return;
    const std::string c = Trim(linha.texto("CLASSIFICACAO"));
    if (c.empty()) return;
    const auto parte = [&c](std::size_t de, std::size_t n) { return de < c.size() ? c.substr(de, n) : std::string(); };
    // "33903000" becomes "3.3.90.30.00". `parte` yields empty text past the end, where substr
    // would throw, so a shorter "339030" becomes "3.3.90.30.".
    depara_.RETORNA_CATEC_STN(parte(0, 1) + "." + parte(1, 1) + "." + parte(2, 2) + "." + parte(4, 2) + "." +
                              parte(6, 2));
}

// Fills gaps the document left, according to the kind's map. It runs after the fixed columns are
// set and before the row is written.
void PercorreXml::completa(const MapaDeRegistro& mapa, LinhaCarga& linha)
{
    switch (mapa.completamento) {
    case Completamento::Nenhum:
        break;
    case Completamento::Empenho:
        completaEmpenho(linha);
        break;
    case Completamento::TipoConvenio:
        if (copia_.exercicio() == 2020 && Trim(linha.texto("TIPOCONVENIO")).empty())
            linha.define("TIPOCONVENIO", std::string("00"));
        break;
    case Completamento::Convenio:
        if (p_.chave.anoAnterior && copia_.exercicio() == 2021 && Trim(linha.texto("FONTERECURSOS")).empty())
            completaConvenio(linha);
        break;
    }
}

// Types present in the document are kept. For 2020, blank ones come from the carried-over
// commitment in the previous-year mode, and otherwise fall back to "00" for the agreement and "99"
// for the contract.
void PercorreXml::completaEmpenho(LinhaCarga& linha)
{
    if (copia_.exercicio() == 2020) {
        if (Trim(linha.texto("TIPOCONVENIO")).empty()) {
            const Resto* r = p_.chave.anoAnterior ? resto(linha) : nullptr;
            if (r != nullptr && !r->convenioTipo.empty())
                linha.define("TIPOCONVENIO",
                             ConverteTipoConvenio(r->convenioTipo, copia_.estado(), copia_.exercicio()));
            // Tested again because there may be no commitment, or the conversion may give blank
            // text.
            if (Trim(linha.texto("TIPOCONVENIO")).empty()) linha.define("TIPOCONVENIO", std::string("00"));
        }
        if (Trim(linha.texto("TIPOCONTRATO")).empty()) {
            const Resto* r = p_.chave.anoAnterior ? resto(linha) : nullptr;
            const std::string digitos = r != nullptr ? SoNumeros(r->contratoTipo) : std::string();
            // A stored type "5" is written as "05"; one without digits leaves the column to the
            // fallback below.
            if (!digitos.empty()) linha.define("TIPOCONTRATO", doisDigitos(StrToInt(digitos)));
            if (Trim(linha.texto("TIPOCONTRATO")).empty()) linha.define("TIPOCONTRATO", std::string("99"));
        }
    }
    // Applies in every exercise: a classification that VERIFICA_CATEC does not accept is replaced
    // by the digits of the commitment's previous category, and stays as read when no commitment
    // matches.
    if (!catec_.VERIFICA_CATEC(linha.texto("CLASSIFICACAO")))
        if (const Resto* r = resto(linha)) linha.define("CLASSIFICACAO", SoNumeros(r->catecAnt));
}

// Returns a pointer into the cache, or nullptr when nothing matches. The query runs once, on first
// need, so later rows cost only a lookup.
const PercorreXml::Resto* PercorreXml::resto(const LinhaCarga& linha)
{
    if (!restos_) {
        const db::QueryResult r = dm_.Conexao.query(
            "select coalesce(A.NEMPG_XML, A.NEMPG) NEMPG, coalesce(C.TIPO, '00') as CONVENIO_TIPO, coalesce(D.TIPOCO, "
            "A.CONTRATO_TIPO, '99') as CONTRATO_TIPO, A.ANO_RESTO, B.EMPRESA, A.CATEC_ANT, UO_AUDESP, UE_AUDESP from "
            "DESPES A inner join DESDIS B on B.FICHA = A.FICHA left join CADCONV C on C.CONVENIO = A.CONVENIO left "
            "join "
            "CONTRATOS D on D.CODIGO = A.CONTRATO where B.BALCO like '3211%'");
        restos_.emplace();
        for (const auto& l : r.rows)
            restos_->emplace(chave({data::textoDe(l[0]), data::textoDe(l[3]), data::textoDe(l[6]), data::textoDe(l[7]),
                                    data::textoDe(l[4])}),
                             Resto{Trim(data::textoDe(l[1])), Trim(data::textoDe(l[2])), data::textoDe(l[5])});
    }
    // The parts must follow the order used when filling the cache: number, year, UO, UE, entity.
    // Changing one side alone would make every lookup fail.
    const auto achado = restos_->find(chave({linha.texto("NUMEROEMPENHO"), linha.texto("ANOEMPENHO"), linha.texto("UO"),
                                             linha.texto("UE"), linha.texto("ENTIDADE_KOVA")}));
    return achado == restos_->end() ? nullptr : &achado->second;
}

// An agreement that is not found gets source "01" and application "1100000". For one that is
// found, source group "1" becomes "01", and an application group that is blank or "001" also gives
// "1100000"; other groups are followed by their detail code.
void PercorreXml::completaConvenio(LinhaCarga& linha)
{
    const Convenio* c = convenio(linha);
    if (c == nullptr) {
        linha.define("FONTERECURSOS", std::string("01"));
        linha.define("CODIGOAPLICACAO", std::string("1100000"));
        return;
    }
    linha.define("FONTERECURSOS",
                 Trim(c->fongrupo).empty() ? std::string("01") : doisDigitos(StrToInt(Trim(c->fongrupo))));
    if (Trim(c->vingrupo).empty() || Trim(c->vingrupo) == "001")
        linha.define("CODIGOAPLICACAO", std::string("1100000"));
    else
        linha.define("CODIGOAPLICACAO", c->vingrupo + RetornaDetalhaAudesp(dm_, c->vingrupo, c->vincodigo, false));
}

const PercorreXml::Convenio* PercorreXml::convenio(const LinhaCarga& linha)
{
    if (!convenios_) {
        dm_.AbreCliente();
        // With either setting at "S" the agreement number is matched as stored; otherwise only its
        // digits count, so "12/2020" is looked up as "122020".
        const bool numeroComoEsta =
            dm_.QrCliente.field("CARREGA_XML").asText() == "S" || dm_.QrCliente.field("ADP_CONV").asText() == "S";
        const db::QueryResult r = dm_.Conexao.query("select empresa, convenio, numconv, ano, fongrupo, vingrupo, "
                                                    "vincodigo from cadconv order by convenio asc ");
        convenios_.emplace();
        for (const auto& l : r.rows) {
            const std::string numero = data::textoDe(l[2]);
            convenios_->emplace(
                chave({data::textoDe(l[0]), numeroComoEsta ? numero : SoNumeros(numero), data::textoDe(l[3])}),
                Convenio{data::textoDe(l[4]), data::textoDe(l[5]), data::textoDe(l[6])});
        }
    }
    const auto achado = convenios_->find(
        chave({linha.texto("ENTIDADE_KOVA"), linha.texto("NUMEROCONVENIO"), linha.texto("ANOCONVENIO")}));
    return achado == convenios_->end() ? nullptr : &achado->second;
}

// ---- trial balance ------------------------------------------------------------------------------

void PercorreXml::inicioDeLinhaDoBalancete()
{
    // One MovimentoMensal is one line: a line that did not complete ends here, so that its values
    // never mix into the next line's row.
    encerraLinhaDoBalancete();
    // Tells the next part to open a fresh row.
    GRAVAR = true;
}

// An open row with GRAVAR false still lacks a value, so it is reported before being discarded.
void PercorreXml::encerraLinhaDoBalancete()
{
    if (linhaDoBalancete_ && !GRAVAR) recusaLinha(*linhaDoBalancete_, "LINHA INCOMPLETA");
    linhaDoBalancete_.reset();
}

// Lines of other entities in a joint document are not reported, as they would not have been loaded
// anyway.
void PercorreXml::recusaLinha(const LinhaCarga& linha, const std::string& motivo)
{
    if (ENTIDADEAUDESP != p_.entidadeAudespPadrao) return;
    const std::string conta = Trim(linha.texto("BALCO"));
    linhasRecusadas.push_back("CONTA " + (conta.empty() ? std::string("(SEM CONTA)") : conta) + ": " + motivo);
}

// Handles one child element of a MOVIMENTOMENSAL. The account, amounts and natures may be spread
// over several of them, so values gather in the member row, and completeness is tested after each
// part.
void PercorreXml::parteDoBalancete(const xmlNode* no)
{
    static constexpr std::string_view Campos[] = {CampoNaturezaInicial, CampoNaturezaFinal, CampoEntidadeDaLinha};
    const MapaDeRegistro& mapa = MapaDoBalancete();
    if (!removeCargaAnterior()) return;
    if (GRAVAR || !linhaDoBalancete_) {
        legenda(mapa.legenda);
        TAGMASTER = TAGPAI = "MOVIMENTOMENSAL";
        linhaDoBalancete_ = std::make_unique<LinhaCarga>(gravador(mapa.tabela), Campos);
    }
    LinhaCarga& linha = *linhaDoBalancete_;
    CopiaRegistro(copia_, linha).CARREGA_VALOR(no, "MOVIMENTOMENSAL", mapa);
    naturezasVazias(no, linha);
    // The entity named by the line replaces the header's one, and stays in force until another
    // line names a different one. It must be set before aceitaLinha and recusaLinha, which compare
    // it with the chosen entity.
    if (!db::isNull(linha.valor(CampoEntidadeDaLinha)))
        ENTIDADEAUDESP = data::inteiroDe(linha.valor(CampoEntidadeDaLinha));
    GRAVAR = linhaCompleta(linha);
    if (!GRAVAR) return;
    // The natures are judged only for lines that would be loaded; a line filtered out here is
    // dropped without a report.
    if (aceitaLinha(linha)) {
        if (const std::string motivo = naturezaQueFalta(linha); !motivo.empty())
            recusaLinha(linha, motivo);
        else
            gravaLinhaDoBalancete(linha);
    }
    linhaDoBalancete_.reset();
}

// The copy reads text elements only: an empty nature element (the program writes one for a zero
// balance) is met here, as an empty nature.
void PercorreXml::naturezasVazias(const xmlNode* no, LinhaCarga& linha)
{
    for (const xmlNode* filho = no->children; filho != nullptr; filho = filho->next) {
        if (filho->type != XML_ELEMENT_NODE) continue;
        const std::string nome = NomeDoElemento(filho);
        const std::string_view campo = nome == "NATINICIAL" ? CampoNaturezaInicial
                                       : nome == "NATFINAL" ? CampoNaturezaFinal
                                                            : std::string_view{};
        // Other elements are searched in depth, since the nature may sit below the part itself.
        if (campo.empty()) {
            naturezasVazias(filho, linha);
        } else if (db::isNull(linha.valor(campo)) && !ElementoDeTexto(filho)) {
            bool temElemento = false;
            for (const xmlNode* f = filho->children; f != nullptr; f = f->next)
                temElemento |= f->type == XML_ELEMENT_NODE;
            // Empty text, unlike null, records that the element was present, which is what
            // linhaCompleta tests. A nature already read is not overwritten.
            if (!temElemento) linha.define(campo, std::string());
        }
    }
}

// Complete when the account, the four amounts and both nature elements were read (a nature element
// may be empty: see naturezaQueFalta).
bool PercorreXml::linhaCompleta(const LinhaCarga& linha) const
{
    for (std::string_view coluna : {"BALCO", "SALDO_INICIAL", "CREDI", "DEBIT", "SALDO_FINAL"})
        if (linha.texto(coluna).empty()) return false;
    return !db::isNull(linha.valor(CampoNaturezaInicial)) && !db::isNull(linha.valor(CampoNaturezaFinal));
}

// An empty nature says nothing of the sign, which only a zero balance can do without: the reason a
// line is refused for it, or empty.
std::string PercorreXml::naturezaQueFalta(const LinhaCarga& linha) const
{
    // An empty nature passes with a balance of "0" but is refused with "150", where debit and
    // credit would give different signs.
    const auto semNatureza = [&linha](std::string_view natureza, std::string_view saldo) {
        return Trim(linha.texto(natureza)).empty() && !zero(linha.texto(saldo));
    };
    if (semNatureza(CampoNaturezaInicial, "SALDO_INICIAL"))
        return "NATUREZA DO SALDO INICIAL (" + Trim(linha.texto("SALDO_INICIAL")) + ") NÃO INFORMADA";
    if (semNatureza(CampoNaturezaFinal, "SALDO_FINAL"))
        return "NATUREZA DO SALDO FINAL (" + Trim(linha.texto("SALDO_FINAL")) + ") NÃO INFORMADA";
    return {};
}

// Keeps only lines of the chosen entity. In the previous-year mode of 2012 and 2013 the previous
// account must be in the chart, not be of type "S", and have a final balance other than zero. In
// later exercises a blank or unknown previous account is accepted and only type "S" is rejected.
bool PercorreXml::aceitaLinha(const LinhaCarga& linha)
{
    const int exercicio = copia_.exercicio();
    const bool daEntidade = ENTIDADEAUDESP == p_.entidadeAudespPadrao;
    const std::string anterior = linha.texto("BALCO_ANTERIOR");
    if (exercicio == 2012 || exercicio == 2013) {
        if (!p_.chave.anoAnterior) return daEntidade;
        const auto tipo = tipoDaConta(anterior);
        return tipo && *tipo != "S" && !zero(linha.texto("SALDO_FINAL")) && daEntidade;
    }
    if (!daEntidade) return false;
    if (Trim(anterior).empty()) return true;
    const auto tipo = tipoDaConta(anterior);
    return !tipo || *tipo != "S";
}

// Gives the account's type, or nullopt when the chart does not have it; callers treat the two
// differently. The chart is read once: for 2013 from the years 2012 and 2013, for an exercise such
// as 2021 from 2020 alone, in another database.
std::optional<std::string> PercorreXml::tipoDaConta(const std::string& conta)
{
    if (!plano_) {
        const int exercicio = copia_.exercicio();
        const bool tce = exercicio == 2012 || exercicio == 2013;
        db::Connection& c = tce ? dm_.ConexaoTCEFDB : dm_.ConexaoPCASP;
        const db::QueryResult r =
            tce ? c.query("select conta, tipo from plano_tce where uf = :UF and ano in (:ANTERIOR, :ANO)",
                          db::Params{{"UF", copia_.estado()},
                                     {"ANTERIOR", std::to_string(exercicio - 1)},
                                     {"ANO", std::to_string(exercicio)}})
                : c.query("select conta, tipo from plano_tce where uf = :UF and ano = :ANTERIOR",
                          db::Params{{"UF", copia_.estado()}, {"ANTERIOR", std::to_string(exercicio - 1)}});
        // The whole result is already in memory and the cache answers later calls, so this
        // connection is no longer needed.
        if (!tce) c.close();
        plano_.emplace();
        for (const auto& l : r.rows) plano_->emplace(data::textoDe(l[0]), Trim(data::textoDe(l[1])));
    }
    const auto achada = plano_->find(conta);
    if (achada == plano_->end()) return std::nullopt;
    return achada->second;
}

void PercorreXml::gravaLinhaDoBalancete(LinhaCarga& linha)
{
    linha.define("UG", ENTIDADEKOVA);
    linha.define("MES", std::stoll(p_.chave.MesDoBalancete()));
    linha.define("PK_CONPLA_TCE_MES", std::int64_t{-1});
    if (dm_.CADCLI().DB() >= 0) linha.define("DB", std::int64_t{dm_.CADCLI().DB()});
    // Balances are stored signed: "150" with nature "C" becomes -150, while "D" leaves it as read.
    // This must run once per row, as a second pass would turn the sign back. CREDI and DEBIT are
    // not changed.
    const auto comSinal = [&linha](std::string_view natureza, std::string_view coluna) {
        Decimal valor;
        if (linha.texto(natureza) == "C" && Decimal::tryParse(Trim(linha.texto(coluna)), valor) && !valor.isZero())
            linha.define(coluna, valor.negate());
    };
    comSinal(CampoNaturezaInicial, "SALDO_INICIAL");
    comSinal(CampoNaturezaFinal, "SALDO_FINAL");
    grava(gravador(MapaDoBalancete().tabela), linha);
}

}  // namespace audesp::carga
