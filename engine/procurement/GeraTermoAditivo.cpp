/*
 * Builds the amendment document one amendment at a time and queues the database marks that record
 * its sending. SelecaoTermoAditivo yields the rows, PreencheTermoAditivo adds one element per row
 * and lets an Aditivo fill it, running sub-queries for commitments, publications and signers.
 * Nothing is stored while filling: marks and archive keys wait in the generator until the whole
 * document is ready. Court codes numbered during the filling are not reserved, so
 * ConfereCodigosDosAditivos checks them again when the marks are about to be written.
 */
#include "procurement/GeraTermoAditivo.h"

#include <optional>
#include <string>

#include "common/Charset.h"
#include "common/Formatacao.h"
#include "common/Texto.h"
#include "procurement/DocumentosContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "settings/NomeSchema.h"
#include "xml/tribunal/AUDESP4_TERMOADITIVO_2021_A.h"

namespace audesp {

namespace {

namespace tad = AUDESP4_TERMOADITIVO_2021_A;

constexpr std::string_view SolucaoAditamentos =
    "Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba Aditamentos e informe!";
constexpr std::string_view SolucaoCiencia =
    "Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na "
    "aba Aditamentos em seguida clique no botão \"Termo de Ciência\" e informe!";

const Aviso SemDescricao{"Termo Aditivo: Descrição do Termo Aditivo não informado: - Contrato: ", SolucaoAditamentos,
                         true};
const Aviso SemTipo{"Termo Aditivo: Tipo do Termo Aditivo não informado: - Contrato: ", SolucaoAditamentos, true};
const Aviso SemInicio{"Termo Aditivo: Data de Início de Vigência do Termo Aditivo não informado: - Contrato: ",
                      SolucaoAditamentos};
const Aviso SemFim{"Termo Aditivo: Data do Fim da Vigência do Termo Aditivo não informado: - Contrato: ",
                   SolucaoAditamentos};
const Aviso SemContratantes{"Termo Aditivo: Não foi informado os dados dos Assinantes do Termo Aditivo por parte do "
                            "Contratante. - Contrato: ",
                            SolucaoCiencia};
const Aviso SemContratados{"Termo Aditivo: Não foi informado os dados dos Assinantes do Termo Aditivo por parte do "
                           "Contratado. - Contrato: ",
                           SolucaoCiencia};
const Aviso NumeroInvalido{"Termo Aditivo: Os cinco primeiros caracteres do Termo não formam o número do Termo "
                           "Aditivo: - Contrato: ",
                           SolucaoAditamentos, true};

// The kind outside the court's code list, written as TAditivoOutros of kind 14.
constexpr int TipoOutros = 99;

// Queued sending rows point to this table and its columns until they are written, so it has to
// live at namespace scope and not inside a method.
const TabelaEnvio EnvioAditamento{
    "CONTRATOSADITAMENTO",
    "CODIGO",
    {{"DTENVIO_TCE", ValorEnvio::Hoje}, {"ENVIOU_TCE", ValorEnvio::Enviado}, {"LOTEENVIO_TCE", ValorEnvio::Lote}}};
// The court code of each amendment, its own value.
const TabelaEnvio CodigoDoAditamento{"CONTRATOSADITAMENTO", "CODIGO", {{"CODTCE", ValorEnvio::Nulo}}};

// Commitment value less its cancellations: 1000.00 with ANULA 250.00 gives 750.00, and a null
// ANULA counts as zero. It serves both as a column and as a filter in notasDoAditivo, so the two
// cannot drift apart.
constexpr std::string_view ValorLiquido = "CAST(A.VADEM - COALESCE(A.ANULA, 0) AS NUMERIC(14,2))";

// CODTCE is cast to BIGINT so that MAX compares numbers and not text. The LIKE keeps only codes
// that begin with the layout year; without a match the query still gives one row, whose CODTCE is
// null.
ConsultaLicitacao maiorCodigo(int entidade)
{
    return {"SELECT MAX(CAST(A.CODTCE AS BIGINT)) AS CODTCE FROM CONTRATOSADITAMENTO A"
            " JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO JOIN AJUSTE_AUDESP C ON C.CODAJUSTE = B.AJUSTE_AUDESP"
            " JOIN CADLICITACAO D ON D.NLICITACAO = C.NLICITACAO"
            " WHERE B.EMPRESA = :EMPRESA AND C.ENVIOU = 'S' AND A.CODTCE LIKE :ANO AND D.ENVIOU_TCE = 'S'",
            db::Params{{"EMPRESA", std::int64_t{entidade}}, {"ANO", std::string(AnoLayoutLicitacaoFixo) + "%"}}};
}

// Takes the commitments of this contract and term that are not yet sent, while the amendment
// itself is still marked 'X' and the bid is sent. A commitment cancelled in full has a net value
// of zero and drops out. FONGRUPO comes from the commitment's own FRG and, when that is null, from
// its budget fiche in DESDIS.
ConsultaLicitacao notasDoAditivo(const std::string& contrato, const std::string& termo, int entidade)
{
    return {"SELECT A.PKEMP, A.NEMPG AS NUMNOTAEMPENHO, A.DATAE AS NOTAEMPENHODT, " + std::string(ValorLiquido) +
                " AS NOTAEMPENHOVALOR, COALESCE(A.FRG, B.FONGRUPO) AS FONGRUPO"
                " FROM DESPES A JOIN CONTRATOS D ON D.CODIGO = A.CONTRATO"
                " JOIN DESDIS B ON B.FICHA = A.FICHA AND B.EMPRESA = D.EMPRESA"
                " JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC"
                " JOIN CONTRATOSADITAMENTO E ON E.CONTRATO = A.CONTRATO AND E.TERMO = A.TERMO"
                " JOIN AJUSTE_AUDESP F ON F.CODAJUSTE = D.AJUSTE_AUDESP"
                " WHERE COALESCE(A.ENVIOU_TCE, 'N') = 'N' AND COALESCE(C.ENVIOU_TCE, 'N') = 'S'"
                " AND COALESCE(E.ENVIOU_TCE, 'N') = 'X' AND " +
                std::string(ValorLiquido) +
                " > 0 AND A.CONTRATO = :CONTRATO AND A.TERMO = :TERMO AND D.EMPRESA = :EMPRESA ORDER BY A.NEMPG",
            db::Params{{"CONTRATO", contrato}, {"TERMO", termo}, {"EMPRESA", std::int64_t{entidade}}}};
}

// CODADIT holds the amendment's CODIGO, not its term; TIPO 'A' narrows the rows to those of
// amendments.
ConsultaLicitacao publicacoesDoAditivo(const std::string& contrato, const std::string& codigo)
{
    return {"SELECT VEICPUB AS VEICULOPUBLICACAO, DTPUB AS PUBLICACAODATA, DESCR AS PUBLICACAODESCRICAO,"
            " PUBVEIOFICIAL AS PUBLICACAOOFICIAL FROM CONTRATOS_PUBLICACOES"
            " WHERE CONTRATO = :CONTRATO AND CODADIT = :CODADIT AND TIPO = 'A' ORDER BY ID",
            db::Params{{"CONTRATO", contrato}, {"CODADIT", codigo}}};
}

// Both parties by the amendment's key as the suite stores it in CODADIT.
ConsultaLicitacao assinantesDoAditivo(const std::string& contrato, const std::string& codigo, std::string_view lado)
{
    return {"SELECT CPF, NOME, EMAILPRO AS EMAILPROFISSIONAL, EMAILPES AS EMAILPESSOAL, ASSINATURA AS ASSINOUCONTRATO"
            " FROM CPFCONTRATOS WHERE TIPOASSINATURA = :LADO AND TIPO = 'A' AND CONTRATO = :CONTRATO"
            " AND CODADIT = :CODADIT ORDER BY ID",
            db::Params{{"LADO", std::string(lado)}, {"CONTRATO", contrato}, {"CODADIT", codigo}}};
}

// A text of the amendment as the court takes it: at most `tamanho` characters of the suite's code
// page, without accents and symbols.
std::string textoSemAcentos(std::string_view texto, std::size_t tamanho)
{
    return RemoveAcentos(win1252ToUtf8(utf8ToWin1252(PrimeirosCaracteres(texto, tamanho))));
}

// The number of the amendment: the first five characters of its term, when they are a number.
std::optional<int> numeroDoTermo(std::string_view termo)
{
    // A term "00012/2021" gives "00012" and so 12, while "12/2021" gives "12/20", which is no
    // number. A plain "12" is accepted as it is.
    int numero = 0;
    if (!TryStrToInt(Trim(PrimeirosCaracteres(termo, 5)), numero)) return std::nullopt;
    return numero;
}

// Fills one amendment from the current row of the main query. It is made anew for each row and
// copies the row's keys, while the data sets and the last number given belong to the run and are
// shared by all amendments.
class Aditivo {
public:
    // The initializers depend on the declaration order of the members: campo reads through q_, and
    // chave_ is put together from contrato_ and termo_. Moving a field below would read members
    // not yet built.
    explicit Aditivo(PreenchimentoLicitacao& r)
        : r_(r), q_(r.principal()), contrato_(campo("CONTRATO")), termo_(campo("TERMO")), codigo_(campo("CODIGOTERMO")),
          chave_(contrato_ + " - Termo: " + termo_)
    {
    }

    // Missing data does not stop the filling: a placeholder is written where one is needed and a
    // warning carries chave_, so that one run reports the problems of all its amendments. The
    // sending and archive rows are queued last, after the sub-queries have been read.
    void preenche(tad::IXMLArrayTermoAditivo_t e)
    {
        e->SetCodigoAjuste(StrToInt64(Trim(campo("NUMAJUSTE"))));
        const std::int64_t codigoTce = codigoDoTribunal();
        e->SetTermoAditivoCodigo(codigoTce);
        if (const auto numero = numeroDoTermo(termo_)) {
            // Passing through int drops leading zeros, so "00012" is written as "12".
            e->SetTermoAditivoNumero(std::to_string(*numero));
        } else {
            e->SetTermoAditivoNumero("0");
            avisa(NumeroInvalido);
        }
        e->SetTermoAditivoAno(q_.field("TERMOADITIVOANO").asInteger());
        // The selection has already applied ABS and COALESCE: a reduction of 500.00 arrives as
        // 500.00 without its sign, and a null value as zero.
        e->SetTermoAditivoValor(ValorDoCampo(q_.field("TERMOADITIVOVALOR")), RegraDoValor);
        e->SetTermoAditivoObjeto(textoSemAcentos(campo("TERMOADITIVOOBJETIVO"), 1000));
        if (Trim(campo("TERMOADITIVOOBJETIVO")).empty()) avisa(SemDescricao);
        tipo(e->GetTermoAditivoTipo()->Add());
        // Exactly one of the two alternatives is written, and the "Sim" node is asked for only
        // inside its own branch. Guarantee and authorization below are answered in a like way:
        // whatever is not exactly "S", null included, counts as "N".
        if (!Trim(campo("TADITIVOJUSTIFICATIVA")).empty()) {
            auto j = e->GetTermoAditivoJustificativaSim();
            j->SetJustificativaSim("S");
            j->SetJustificativaApresentada(textoSemAcentos(campo("TADITIVOJUSTIFICATIVA"), 100));
        } else {
            e->SetTermoAditivoJustificativaNao("N");
        }
        datas(e);
        notas(e);
        e->SetPossuiExigenciaGarantia(campo("POSSUIGARANTIA") == "S" ? "S" : "N");
        if (campo("POSSUIAUTORIZTERMO") == "S") {
            auto a = e->GetAutorizacaoAssinaturaSim();
            a->SetAutorizacaoSim("S");
            data("TADITIVOAUTORIZACAODT", "TermoAditivoAutorizacaoDt",
                 [&](const std::string& d) { a->SetTermoAditivoAutorizacaoDt(d); });
        } else {
            e->SetAutorizacaoAssinaturaNao("N");
        }
        publicacoes(e);
        assinantes("E", SemContratantes, [&] { return e->GetTermoCienciaContratantes()->Add(); });
        assinantes("F", SemContratados, [&] { return e->GetTermoCienciaContratados()->Add(); });
        r_.envia(EnvioAditamento, codigo_);
        // The code is queued as a value of its own, which takes precedence over the Nulo of the
        // table entry. It follows the marks of the same table and key directly, so RegistraEnvio
        // joins the four columns into one UPDATE. A code that was already stored is queued again
        // unchanged.
        r_.envia(CodigoDoAditamento, codigo_, {.valor = std::to_string(codigoTce)});
        // The archive row keeps the contract, the date as DD.MM.YYYY and the term, in that order.
        const db::Field& data = q_.field("DTTERMO");
        r_.arquiva({contrato_, data.isNull() ? std::string() : data.asDate().toDDMMYYYYPontos(), termo_});
    }

private:
    std::string campo(std::string_view coluna) { return TextoDoCampo(q_.field(coluna)); }
    void avisa(const Aviso& aviso) { Avisa(r_, aviso, chave_); }
    // For dates whose absence is reported under the name of the XML element; the validity dates in
    // datas have warnings with wording of their own.
    template <class Grava>
    void data(std::string_view coluna, std::string_view elemento, Grava grava)
    {
        DataObrigatoria(r_, q_.field(coluna), grava, DataNaoInformada("Termo Aditivo", elemento, "Contrato", chave_));
    }

    // The stored code, else one above the last the run gave, else one above the entity's highest of
    // the layout year.
    std::int64_t codigoDoTribunal()
    {
        // A stored code is returned without touching the run's counter, so sending an amendment
        // again keeps its number and uses up no new one.
        const std::string guardado = Trim(campo("TERMOADITIVOCODIGO"));
        if (!guardado.empty()) return StrToInt64(guardado);
        // A reference into the object shared by all rows of the run: the query for the highest
        // code runs only while it is zero, and later amendments count on from memory. It has to,
        // since the codes just given are not in the database yet. With 2021000000007 as the
        // highest, two new amendments get 2021000000008 and 2021000000009.
        std::int64_t& ultimo = r_.ultimoNumero;
        if (ultimo == 0) {
            db::TClientDataSet& q = r_.aux1();
            r_.abre(q, maiorCodigo(r_.contexto().entidade));
            const db::Field& maior = q.field("CODTCE");
            // With no code for the year yet, counting starts at the year followed by nine zeros,
            // so the increment below gives sequence 1.
            ultimo = maior.isNull() ? StrToInt64(std::string(AnoLayoutLicitacaoFixo) + "000000000") : maior.asInt64();
            q.close();
        }
        return ++ultimo;
    }

    void tipo(tad::IXMLTipoTermoAditivo_t_tag item)
    {
        const std::string tipo = Trim(campo("TIPOTADITIVO"));
        // An empty kind becomes 0, which is written as the placeholder and reported below. Kind 99
        // takes the branch with a description, for which the selection supplies 'Outros' when
        // TIPOHIST is null.
        const int codigo = tipo.empty() ? 0 : StrToInt(tipo);
        if (codigo == TipoOutros) {
            auto outros = item->GetTAditivoOutros();
            outros->SetTipoTAditivoOutros("14");
            outros->SetDescricaoTAditivoOutros(campo("TADITIVOOUTROS"));
        } else {
            item->SetTipoTAditivo(codigo);
        }
        if (tipo.empty()) avisa(SemTipo);
    }

    void datas(tad::IXMLArrayTermoAditivo_t e)
    {
        // A missing validity date is written as 0001-01-01 to keep the element filled, and the
        // amendment is reported.
        const auto vigencia = [&](std::string_view coluna, const Aviso& semData, auto grava) {
            const db::Field& f = q_.field(coluna);
            grava(f.isNull() ? std::string("0001-01-01") : f.asDate().toISO());
            if (f.isNull()) avisa(semData);
        };
        vigencia("TADITIVOINICIOVIGENCIA", SemInicio,
                 [&](const std::string& d) { e->SetTermoAditivoInicioVigenciaDt(d); });
        vigencia("TADITIVOFIMVIGENCIA", SemFim, [&](const std::string& d) { e->SetTermoAditivoFimVigenciaDt(d); });
        // The signature date is DTLAN, the same column the selection filters by year, so a row
        // without it is never selected.
        data("TADITIVOASSINATURADT", "TermoAditivoAssinaturaDt",
             [&](const std::string& d) { e->SetTermoAditivoAssinaturaDt(d); });
    }

    void notas(tad::IXMLArrayTermoAditivo_t e)
    {
        // codigoDoTribunal, notas and publicacoes share aux1. Each has to finish with it and close
        // it before the next one opens its own query; the signers use aux2.
        db::TClientDataSet& q = r_.aux1();
        r_.abre(q, notasDoAditivo(contrato_, termo_, r_.contexto().entidade));
        // On an empty result the "Nao" alternative is written and the loop does not run; otherwise
        // there are only "Sim" items.
        if (q.isEmpty()) e->SetNotaEmpenhoDocSimilarNao("N");
        for (q.first(); !q.eof(); q.next()) {
            const std::string numero = TextoDoCampo(q.field("NUMNOTAEMPENHO"));
            PreencheNota(r_, e->GetNotaEmpenhoDocSimilarSim()->Add(), q,
                         {"NUMNOTAEMPENHO", "NOTAEMPENHODT", "NOTAEMPENHOVALOR", "FONGRUPO"},
                         DataNaoInformada("Termo Aditivo", "NotaEmpenhoDt", "Empenho", numero));
            // Each commitment written into the document is also marked as sent, by its own key
            // PKEMP, together with the amendment.
            r_.envia(EnvioDespesAditivo, TextoDoCampo(q.field("PKEMP")));
        }
        q.close();
    }

    void publicacoes(tad::IXMLArrayTermoAditivo_t e)
    {
        db::TClientDataSet& q = r_.aux1();
        r_.abre(q, publicacoesDoAditivo(contrato_, codigo_));
        if (q.isEmpty()) e->SetTermoAditivoPublicacaoNao("N");
        for (q.first(); !q.eof(); q.next())
            PreenchePublicacao(r_, e->GetTermoAditivoPublicacaoSim()->Add(), q,
                               DataNaoInformada("Termo Aditivo", "PublicacaoData", "Contrato", chave_));
        q.close();
    }

    // `lado` picks the signers by TIPOASSINATURA, "E" for the contracting side and "F" for the
    // contracted one. `novo` is a callable, so that an item is added only when it is called and a
    // side without signers need not leave an empty element.
    template <class Novo>
    void assinantes(std::string_view lado, const Aviso& semNenhum, Novo novo)
    {
        PreencheAssinantes(r_, r_.aux2(), assinantesDoAditivo(contrato_, codigo_, lado), novo, semNenhum, chave_);
    }

    PreenchimentoLicitacao& r_;
    db::TClientDataSet& q_;
    std::string contrato_;
    std::string termo_;
    std::string codigo_;
    std::string chave_;
};

}  // namespace

ConsultaLicitacao SelecaoTermoAditivo(int entidade)
{
    // DTLAN serves as the term's date, its year and its signature date, and its year must equal
    // the MEXER of the CADCLI row with the lowest CODIGO. The contract must point to an
    // AJUSTE_AUDESP row of the same bid and entity, both bid and contract already sent. The
    // aliases are the names Aditivo reads.
    return {
        "SELECT A.CODIGO AS CODIGOTERMO, A.CONTRATO, A.TERMO, A.DTLAN AS DTTERMO, D.NUMAJUSTE,"
        " A.CODTCE AS TERMOADITIVOCODIGO, EXTRACT(YEAR FROM A.DTLAN) AS TERMOADITIVOANO,"
        " ABS(COALESCE(CAST(A.VALOR AS NUMERIC(14,2)), 0)) AS TERMOADITIVOVALOR,"
        " A.DESCRICAO AS TERMOADITIVOOBJETIVO, A.TIPO_TCE AS TIPOTADITIVO,"
        " COALESCE(A.TIPOHIST, 'Outros') AS TADITIVOOUTROS, A.JUSTIF AS TADITIVOJUSTIFICATIVA,"
        " A.DATAABERTURA AS TADITIVOINICIOVIGENCIA, A.DATAENCERRAMENTO AS TADITIVOFIMVIGENCIA,"
        " A.DTLAN AS TADITIVOASSINATURADT, A.POSSUIGARANTIA, A.POSSUIAUTORIZTERMO,"
        " A.DTAUTORIZ AS TADITIVOAUTORIZACAODT"
        " FROM CONTRATOSADITAMENTO A JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO"
        " JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC"
        " JOIN AJUSTE_AUDESP D ON D.CODAJUSTE = B.AJUSTE_AUDESP AND D.NLICITACAO = B.NUMLIC"
        " WHERE C.ENVIOU_TCE = 'S' AND D.ENVIOU = 'S' AND B.EMPRESA = D.EMPRESA AND B.EMPRESA = :EMPRESA"
        " AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT FIRST 1 CAST(X.MEXER AS INTEGER) FROM CADCLI X ORDER BY X.CODIGO)"
        " AND COALESCE(A.ENVIOU_TCE, 'N') = 'X' ORDER BY A.CODIGO",
        db::Params{{"EMPRESA", std::int64_t{entidade}}}};
}

void PreencheTermoAditivo(PreenchimentoLicitacao& registro)
{
    auto e = registro.raiz()->As<tad::TXMLTermoAditivo>()->GetArrayTermoAditivo()->Add();
    Aditivo(registro).preenche(e);
}

void ConfereCodigosDosAditivos(db::Connection& conexao, const std::vector<LinhaEnvio>& linhas)
{
    // Runs before the marks are written, so a refusal stops the run while the amendments still
    // have their old codes. Stored codes that are sent again pass through the same check.
    for (const LinhaEnvio& linha : linhas) {
        // The list holds one line per marked column of any table; only the lines for CODTCE carry
        // a court code in `valor` and the amendment's key in `chaveValor`.
        if (linha.campo->campo != "CODTCE") continue;
        const db::Value outros =
            conexao.scalar("SELECT COUNT(*) FROM CONTRATOSADITAMENTO WHERE CODTCE = :CODTCE AND CODIGO <> :CODIGO",
                           db::Params{{"CODTCE", linha.valor}, {"CODIGO", linha.chaveValor}});
        if (std::get<std::int64_t>(outros) > 0)
            throw RecusaDoEnvio("Termo Aditivo: O código " + linha.valor + " dado ao Termo Aditivo " +
                                linha.chaveValor +
                                " já pertence a outro Termo Aditivo, registrado por outra geração enquanto esta "
                                "corria. Nada foi registrado: gere o arquivo novamente.");
    }
}

}  // namespace audesp
