// One procurement lot of 50 records of each of four kinds - price-registry adhesion bids, contract
// instruments, commitments of a sent contract and payments - on a generated town, against the same
// selections and writes of the same rows through the Firebird client interface itself. The project's
// side is the kind's generator whole: its main selection, the reads of each record, the document, and
// in one transaction the lot number, the marks (one UPDATE per table and record), the audit rows (one
// per column) and the archive rows with the file's text. The baseline runs in one transaction, each
// statement prepared once and run per record as a hand-written loop would: the main selection, the
// record's reads, the lot number, the UPDATE of each table, the audit rows and the archive rows of
// the same file. Before each side the records are marked for sending again and what the previous run
// wrote (audit, archive, files) is emptied, untimed.
//
// The schema scripts are read from db/schema beside this file, or from $AUDESP_SOURCE_DIR/db/schema.

#include "BancoDoBench.h"
#include "Comparacao.h"
#include "TelaMensalMuda.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "data/Valores.h"
#include "procurement/DocumentosContrato.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/TAUDESP_LicSQL.h"
#include "procurement/TiposLicitacao.h"
#include "settings/Sessao.h"

namespace {

namespace fs = std::filesystem;
using namespace audesp;

constexpr int Registros = 50;

// What every kind stands on: two entities, the budget line 100, the product and the service, the
// supplier (a company with its partner), the quotation, and the sent bid 900 whose contract phase the
// contract, commitment and payment kinds read.
const char* const Base[] = {
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1234, 'S')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (2, 'CAMARA MUNICIPAL', 5678, 'S')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE, FONGRUPO)"
    " VALUES (1, 100, 1, 'N', '3', '3', '90', '110')",
    "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)"
    " VALUES (1, '3', '3', '90', '30', '16')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('001', 'PAPEL A4', 'CX', 'P')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('002', 'MANUTENCAO DE IMPRESSORAS', 'SV', 'S')",
    "INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (10, '2023-01-15')",
    "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (1, 10, 5, '2023-01-16')",
    "INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (10, 1, 5, 25.5)",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, INSMF, AUDESP_NUMERO) VALUES (5, '01', 'PAPELARIA PAULISTA"
    " LTDA', 'PAPELARIA PAULISTA LTDA', '12.345.678/0001-99', '12345678000199')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (6, '02', 'JOSE DA SILVA', '12345678909')",
    "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (5, 6)",
    "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (5, 6)",
    "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, TIPOOBJETOTCE) VALUES (900, '0900/2023', 1, 2023, '3',"
    " 'Compras e Serviços')",
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, PROCLIC, CODTCE, ENVIOU_TCE) VALUES (900, 900, 1,"
    " 2023, '0900/2023', 202300000900, 'S')",
    "INSERT INTO CADPRO (NUMLIC, CADPRO, ITEM, ITEMP, CODIF, SUBEM) VALUES (900, '002', 1, 1, 5, 1)",
    // The sent contract instrument whose commitments and payments the last two kinds send.
    "INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU)"
    " VALUES (2000, 2023000002000, 900, 1, 'C', 'S')",
    "INSERT INTO CONTRATOS (CODIGO, ANO, EMPRESA, CODIF, NUMLIC, AJUSTE_AUDESP, OBJETO_COMPLETO, VALCON, DTASSI,"
    " VIGENI, VIGENF, ELEMENTO) VALUES ('2000/2023', '2023', 1, 5, 900, 2000, 'Manutencao das impressoras', 500000,"
    " '2023-04-02', '2023-04-02', '2023-12-31', '33903900')",
};

// The records of the four kinds, I from 1 to Registros, made inside the server.
const char* const PorRegistro =
    // The price-registry adhesion bid I, complete (as the bid documents' tests know it).
    "    INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, CARONA, CODTCE, PROCESSO, PROCESSO_ANO,"
    " CONTROLE_ATA_RP, DTHOM, DISCR10, NOME_ORGAO_CARONA_RP, NUMPRO, DTAUTORIZA_CARONA_RP, DISCR,"
    " JUSTIFCONTRATACAOTCE, PERMITE_SUBCONTRATACAOTCE, TIPOOBJETOTCE, OBJETOLICTCE, DISCR7, LRF_ESPECIE_TCE,"
    " PARECER, AUDIENCIAPUBLIC_TCE, AMOSTRAS_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, POSSUI_PARTICIPANTES_TCE)"
    " VALUES (:I, LPAD(:I, 4, '0') || '/2023', 1, 2023, '3', 'S', 202300010000 + :I, '1234', '2023', '7',"
    " '2023-03-01', '01/03/2024', 'Prefeitura de Campinas', '12/2023', '2023-03-10', 'Aquisição de papel',"
    " 'Economia de escala', 'N', 'Compras e Serviços', '1', 'Menor Preco Unitario',"
    " 'Não se enquadra nas anteriores', 'S', 'N', 'N', 'Não se aplica', 'S', 'S');\n"
    "    INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (:I, :I, 1, 2023, 'X');\n"
    "    INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (:I, 1);\n"
    "    INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO)"
    " VALUES (:I, 1, '001', 10, '30', '16', 100, 'Execução direta');\n"
    "    INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (:I, 1, 1, 1);\n"
    "    INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (:I, 1, 10, 1);\n"
    "    INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, TIPO_EMPRESA, USA_PREFERENCIA) VALUES (:I, 1, 5, 'ME', 'S');\n"
    "    INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF, VATOF)"
    " VALUES (:I, 1, 1, 5, 'C', 1, 25.5, 255);\n"
    "    INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR)"
    " VALUES (:I, 1, 'S', '2023-02-01', 255);\n"
    // The contract instrument 1000 + I of bid 900: one service contract, its signers and its commitment.
    "    INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU)"
    " VALUES (1000 + :I, 2023000001000 + :I, 900, 1, 'C', 'X');\n"
    "    INSERT INTO CONTRATOS (CODIGO, ANO, EMPRESA, CODIF, NUMLIC, AJUSTE_AUDESP, OBJETO_COMPLETO, VALCON, DTASSI,"
    " VIGENI, VIGENF, ELEMENTO) VALUES ((1000 + :I) || '/2023', '2023', 1, 5, 900, 1000 + :I,"
    " 'Manutencao das impressoras', 500, '2023-04-02', '2023-04-02', '2023-12-31', '33903900');\n"
    "    INSERT INTO CONTRATOSITEMLICIT (CONTRATO, CADPRO, ITEM) VALUES ((1000 + :I) || '/2023', '002', 1);\n"
    "    INSERT INTO CPFCONTRATOS (CONTRATO, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES ((1000 + :I) || '/2023', 'C', 'E', '111.444.777-35', 'MARIA GESTORA', 'S');\n"
    "    INSERT INTO CPFCONTRATOS (CONTRATO, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES ((1000 + :I) || '/2023', 'C', 'F', '123.456.789-09', 'JOSE DA SILVA', 'S');\n"
    "    INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, ENVIOU_TCE)"
    " VALUES (10000 + :I, 100, 10000 + :I, '2023-04-10', 500, 0, 5, (1000 + :I) || '/2023', 900, 'X');\n"
    // The commitment 20000 + I of the sent contract, marked for sending.
    "    INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, ENVIOU_TCE)"
    " VALUES (20000 + :I, 100, 20000 + :I, '2023-05-01', 1000, 0, 5, '2000/2023', 900, 'X');\n"
    // The sent commitment 30000 + I, liquidated, its invoice sent, and its payment 11 marked for sending.
    "    INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, ENVIOU_TCE,"
    " ENVIO_TIPO_TCE) VALUES (30000 + :I, 100, 30000 + :I, '2023-03-01', 1500, 0, 5, '2000/2023', 900, 'S', 'C');\n"
    "    INSERT INTO LIQUIDACAO (PKEMP, NUMSUB, DATAE, VADEM, ANULA, ENVIOU_TCE, ENVIOU_DOC_TCE)"
    " VALUES (30000 + :I, 1, '2023-04-01', 1500, 0, 'S', 'S');\n"
    "    INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, DTLAN, VALOR, UF_ORIGEM)"
    " VALUES (:I, 30000 + :I, 1, 'NF-' || :I, '2023-04-02', 1500, 'SP');\n"
    "    INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, NUMLIQ, VAPAG, DTPAG, ENVIOU_TCE)"
    " VALUES (:I, 30000 + :I, 11, 1, 1500, '2023-05-10', 'X');\n"
    "    INSERT INTO ORDPAG (ORDPG, ORDPGSEQ) VALUES (:I, :I);\n"
    "    INSERT INTO SUBORD (PK_SUBORD, ORDPG, PKEMP, NUMSUB) VALUES (:I, :I, 30000 + :I, 11);\n";

void criaCidade(db::Connection& c)
{
    for (const char* comando : Base) c.execute(comando);
    bench::RepeteNoServidor(c, 1, Registros + 1, "", "", PorRegistro);
}

// A sending mark of the records of a kind: its table and the record's keys.
struct Marca {
    const TabelaEnvio* tabela;
    std::function<std::string(int)> chave;
    std::function<std::string(int)> chave2 = {};
};

// One kind of the lot: its row of the kinds table, how its records are marked for sending again,
// and what a hand-written loop reads and writes for record I: the reads, the marks the kind's
// generator writes beside those of its row's own tables (which every record gets), and the archive
// row's keys.
struct Tipo {
    const char* nome;
    int linha;
    std::vector<std::string> remarca;
    std::function<std::vector<ConsultaLicitacao>(int)> leituras;
    std::vector<Marca> marcas;
    std::function<ArquivoDoEnvio(int)> arquivo;
};

std::string texto(int i) { return std::to_string(i); }

// The hand-written reads of a contract: the instrument's contracts, then of its contract the items,
// their kinds, the commitments, the publications and the signers of both sides.
std::vector<ConsultaLicitacao> leiturasDoAjuste(int i)
{
    const db::Params ajuste{{"AJUSTE", std::int64_t{1000 + i}}};
    const db::Params contrato{{"CONTRATO", texto(1000 + i) + "/2023"}};
    const auto assinantes = [&](const char* lado) {
        db::Params p = contrato;
        p.set("LADO", std::string(lado));
        return ConsultaLicitacao{"SELECT CPF, NOME, EMAILPRO, EMAILPES, ASSINATURA FROM CPFCONTRATOS"
                                 " WHERE CONTRATO = :CONTRATO AND TIPO = 'C' AND TIPOASSINATURA = :LADO",
                                 p};
    };
    return {
        {"SELECT K.CODIGO, K.ANO, K.VALCON, K.OBJETO_COMPLETO, K.DTASSI, K.VIGENI, K.VIGENF, K.ELEMENTO, F.INSMF,"
         " F.NOME FROM CONTRATOS K JOIN DESFOR F ON F.CODIF = K.CODIF WHERE K.AJUSTE_AUDESP = :AJUSTE",
         ajuste},
        {"SELECT P.ITEM FROM CONTRATOSITEMLICIT I JOIN CONTRATOS K ON K.CODIGO = I.CONTRATO"
         " JOIN CADPRO P ON P.NUMLIC = K.NUMLIC AND P.CADPRO = I.CADPRO WHERE I.CONTRATO = :CONTRATO",
         contrato},
        {"SELECT E.TIPOPRO FROM CONTRATOSITEMLICIT I LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO"
         " WHERE I.CONTRATO = :CONTRATO",
         contrato},
        {"SELECT E.PKEMP, E.NEMPG, E.DATAE, E.VADEM, E.ANULA, E.FRG, D.FONGRUPO FROM DESPES E"
         " JOIN DESDIS D ON D.FICHA = E.FICHA WHERE E.CONTRATO = :CONTRATO",
         contrato},
        {"SELECT VEICPUB, DTPUB, DESCR, PUBVEIOFICIAL FROM CONTRATOS_PUBLICACOES WHERE CONTRATO = :CONTRATO"
         " AND TIPO = 'C'",
         contrato},
        assinantes("E"),
        assinantes("F"),
    };
}

const std::vector<Tipo> Tipos = {
    {"licitação (registro de preço)",
     1,
     {"UPDATE CADLIC SET ENVIOTCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE NUMLIC <= 50",
      "UPDATE CADLICITACAO SET ENVIOU_TCE = 'X', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE NLICITACAO <= 50"},
     // The bid's reads are the bid documents' own catalogue queries.
     [](int i) {
         return std::vector<ConsultaLicitacao>{TAUDESP_LicSQL::sql_tipoLic(i),
                                               TAUDESP_LicSQL::sql_loteItemFicha("ITEM", i),
                                               TAUDESP_LicSQL::sql_loteItemFichaCotacao("S", "ITEM", i, 1),
                                               TAUDESP_LicSQL::sql_forLic(i),
                                               TAUDESP_LicSQL::sql_forSociosAdministradoresLic(i, 5),
                                               TAUDESP_LicSQL::sql_classFinalFor(i, 5)};
     },
     {},
     [](int i) { return ArquivoDoEnvio{.chave = texto(i)}; }},
    {"ajuste (contrato)",
     5,
     {"UPDATE AJUSTE_AUDESP SET ENVIOU = 'X', DTENVIO = NULL, LOTEENVIO_TCE = NULL WHERE CODAJUSTE BETWEEN 1001 AND "
      "1050",
      "UPDATE DESPES SET ENVIOU_TCE = 'X', ENVIO_TIPO_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE PKEMP "
      "BETWEEN 10001 AND 10050"},
     &leiturasDoAjuste,
     {{&EnvioDespesContrato, [](int i) { return texto(10000 + i); }}},
     [](int i) { return ArquivoDoEnvio{.chave = texto(1000 + i)}; }},
    {"empenho",
     7,
     {"UPDATE DESPES SET ENVIOU_TCE = 'X', ENVIO_TIPO_TCE = NULL, DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE PKEMP "
      "BETWEEN 20001 AND 20050"},
     [](int) { return std::vector<ConsultaLicitacao>{}; },
     {},
     [](int i) { return ArquivoDoEnvio{.chave = texto(20000 + i)}; }},
    {"pagamento",
     13,
     {"UPDATE DESSUB SET ENVIOU_TCE = 'X', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE PK_DESSUB BETWEEN 1 AND 50"},
     [](int i) {
         return std::vector<ConsultaLicitacao>{
             {"SELECT FIRST 1 1 FROM DESCSUB A JOIN RECDIS B ON B.FICHA = A.FICHA JOIN EXTRA C ON C.EXTRA ="
              " B.FICHA_EXTRA AND B.EMPRESA = C.EMPRESA WHERE A.COMP = 'S' AND C.BALCO_TCE = :CONTA AND A.PKEMP ="
              " :PKEMP AND A.NUMSUB = :NUMSUB",
              db::Params{{"CONTA", std::string("218830102")},
                         {"PKEMP", std::int64_t{30000 + i}},
                         {"NUMSUB", std::int64_t{11}}}}};
     },
     {},
     [](int i) { return ArquivoDoEnvio{.chave = texto(30000 + i), .chave2 = "11"}; }},
};

// A statement of the engine's form (":NAME" parameters) in the bare client's: each parameter a "?"
// with its value as text, in the order they stand (a name that repeats is bound each time).
struct Posicional {
    std::string sql;
    std::vector<std::string> valores;
};

std::string textoDoValor(const db::Value& v)
{
    if (const auto* d = std::get_if<Date>(&v)) return d->toISO();
    return data::textoDe(v);
}

Posicional posicional(const ConsultaLicitacao& c)
{
    Posicional p;
    bool aspas = false;
    for (std::size_t i = 0; i < c.sql.size(); ++i) {
        const char ch = c.sql[i];
        if (ch == '\'') aspas = !aspas;
        const auto nome = [&](std::size_t j) {
            return j < c.sql.size() && (std::isalnum(static_cast<unsigned char>(c.sql[j])) || c.sql[j] == '_');
        };
        if (aspas || ch != ':' || !nome(i + 1)) {
            p.sql += ch;
            continue;
        }
        std::size_t fim = i + 1;
        while (nome(fim)) ++fim;
        const db::Value* valor = c.parametros.find(c.sql.substr(i + 1, fim - i - 1));
        if (valor == nullptr) throw std::runtime_error("parâmetro sem valor em " + c.sql);
        p.sql += '?';
        p.valores.push_back(textoDoValor(*valor));
        i = fim - 1;
    }
    return p;
}

// The values of the marks as the lot writes them.
std::string valorDaMarca(const CampoEnvio& campo, const ValoresEnvio& valores)
{
    if (!campo.texto.empty()) return std::string(campo.texto);
    switch (campo.valor) {
    case ValorEnvio::Enviado:
        return "S";
    case ValorEnvio::NaoEnviado:
        return "N";
    case ValorEnvio::Hoje:
        return valores.data.toDDMMYYYYPontos();
    case ValorEnvio::Lote:
        return std::to_string(valores.lote);
    case ValorEnvio::Nulo:
        break;
    }
    return {};
}

// What the kind's generator reads and writes, through the bare client in one transaction: the main
// selection, the reads of every record, the lot number, then per record one UPDATE per table with
// its audit rows (the same texts), and the archive rows with `arquivo`.
void loteCru(bench::ClienteCru& cru, const Tipo& tipo, const ContextoExecucao& contexto, const std::string& arquivo,
             const std::string& usuario)
{
    const TipoLicitacao& linha = TiposLicitacao()[static_cast<std::size_t>(tipo.linha)];
    const ConsultaLicitacao principal = linha.consulta != nullptr
                                            ? linha.consulta(contexto.entidade)
                                            : TAUDESP_LicSQL::sql_lic(linha.tipoDocumento, contexto.entidade);
    bench::ClienteCru::Lote lote(cru);
    const auto executa = [&](const ConsultaLicitacao& c) {
        const Posicional p = posicional(c);
        lote.executa(p.sql, p.valores);
    };
    executa(principal);
    for (int i = 1; i <= Registros; ++i)
        for (const ConsultaLicitacao& c : tipo.leituras(i)) executa(c);
    const std::string origem(linha.origemLote);
    lote.executa("SELECT TABELA FROM AUDESP4_LOTE_ENVIO WHERE TABELA = ? WITH LOCK", {origem});
    lote.executa("SELECT MAX(COALESCE(" + std::string(linha.colunaLote) + ", 0)) FROM " + origem);
    const ValoresEnvio valores{contexto.hoje, 1};
    std::vector<Marca> marcas = tipo.marcas;
    for (const TabelaEnvio& t : linha.envio)
        marcas.push_back(
            {&t, [&](int i) { return tipo.arquivo(i).chave; }, [&](int i) { return tipo.arquivo(i).chave2; }});
    for (int i = 1; i <= Registros; ++i)
        for (const Marca& m : marcas) {
            std::string colunas;
            std::vector<std::string> parametros;
            for (const CampoEnvio& c : m.tabela->campos) {
                colunas += (colunas.empty() ? "" : ", ") + std::string(c.campo) + " = ?";
                parametros.push_back(valorDaMarca(c, valores));
            }
            if (m.tabela->tabela == "CADLICITACAO") colunas += ", CADLIC = 'S'";
            std::string onde = std::string(m.tabela->chave) + " = ?";
            parametros.push_back(m.chave(i));
            if (!m.tabela->chave2.empty()) {
                onde += " AND " + std::string(m.tabela->chave2) + " = ?";
                parametros.push_back(m.chave2(i));
            }
            lote.executa("UPDATE " + std::string(m.tabela->tabela) + " SET " + colunas + " WHERE " + onde, parametros);
            for (const CampoEnvio& c : m.tabela->campos)
                lote.executa(
                    "INSERT INTO LOG_DB (PK_LOG_DB, USUARIO, TEXTO, TIPO_ACAO, ACAO) VALUES (-1, ?, ?, 6, 'SQL')",
                    {usuario, TextoDoEnvio({.tabela = m.tabela,
                                            .campo = &c,
                                            .chaveValor = m.chave(i),
                                            .chaveValor2 = m.chave2 ? m.chave2(i) : std::string()},
                                           valores)});
        }
    const std::string data = contexto.hoje.toISO(), hora = Time::now().toString();
    for (int i = 1; i <= Registros; ++i) {
        const ArquivoDoEnvio chaves = tipo.arquivo(i);
        lote.executa(
            "INSERT INTO AUDESP4_ARQUIVOS (CODIGO, TABELA, CHAVE, CHAVE2, CHAVE3, USUARIO, DATA, HORA, ARQUIVO)"
            " VALUES (-1, ?, ?, ?, ?, ?, ?, ?, ?)",
            {std::string(linha.tabelaArquivo), chaves.chave, chaves.chave2, chaves.chave3, usuario, data, hora,
             arquivo});
    }
    lote.confirma();
}

class Cidade {
public:
    Cidade() : pasta_("licitacao-lote")
    {
        conexao_ = bench::CriaBanco(pasta_ / "CIDADE.FDB", "db/schema");
        criaCidade(*conexao_);
        fs::create_directories(saida());
        sessao().dialogos = std::make_shared<bench::DialogosMudos>();
        dados_ = std::make_unique<DadosLicitacao>(*conexao_, "BENCH", AutoriaXml{});
        ponte_ = std::make_unique<PonteTela>(tela_);
    }
    ~Cidade()
    {
        ponte_.reset();
        dados_.reset();
        conexao_.reset();
    }
    fs::path banco() const { return pasta_ / "CIDADE.FDB"; }
    fs::path saida() const { return pasta_ / "xml"; }
    db::Connection& conexao() { return *conexao_; }

    ContextoExecucao contexto() const
    {
        ContextoExecucao c;
        c.exercicio = 2023;
        c.entidade = 1;
        c.entidadeAudesp = 1234;
        c.municipio = "1234";
        c.pastaSaida = saida().string() + "/";
        c.hoje = Date(2023, 6, 20);
        return c;
    }

    // The records of `tipo` marked for sending again, and nothing of an earlier run kept.
    void remarca(const Tipo& tipo)
    {
        for (const std::string& comando : tipo.remarca) conexao_->execute(comando);
        conexao_->execute("DELETE FROM LOG_DB");
        conexao_->execute("DELETE FROM AUDESP4_ARQUIVOS");
        for (const auto& arquivo : fs::directory_iterator(saida())) fs::remove(arquivo.path());
    }

    // The audit rows the last run wrote.
    std::int64_t linhasDeAuditoria() { return data::inteiroDe(conexao_->scalar("SELECT COUNT(*) FROM LOG_DB")); }

    // The text of the one file the last run wrote (what its archive rows hold).
    std::string arquivo() const
    {
        for (const auto& a : fs::directory_iterator(saida())) return latin1ToUtf8(LeArquivo(a.path()));
        return {};
    }

    // The kind's generator, once; the run's last memo line or message when it stored nothing.
    std::string gera(const Tipo& tipo)
    {
        GeradorLicitacao gerador(TiposLicitacao()[static_cast<std::size_t>(tipo.linha)], *dados_);
        tela_.ultimaDoMemo.clear();
        gerador.gera(contexto(), *ponte_);
        return gerador.erro() ? (tela_.ultimaDoMemo.empty() ? "erro" : tela_.ultimaDoMemo) : std::string();
    }

private:
    bench::PastaDoBench pasta_;
    std::unique_ptr<db::Connection> conexao_;
    bench::TelaMuda tela_;
    std::unique_ptr<DadosLicitacao> dados_;
    std::unique_ptr<PonteTela> ponte_;
};

}  // namespace

int main()
{
    Cidade cidade;
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade.banco()));
    bench::AssentaTabelas(cru, {"CADLIC",
                                "CADLICITACAO",
                                "CADPROLIC",
                                "CADPRO_STATUS",
                                "CADPROLIC_DETALHE",
                                "PROLICS",
                                "CADPRO_FINAL",
                                "CADPRO",
                                "AJUSTE_AUDESP",
                                "CONTRATOS",
                                "CONTRATOSITEMLICIT",
                                "CPFCONTRATOS",
                                "DESPES",
                                "LIQUIDACAO",
                                "NOTA",
                                "DESSUB",
                                "ORDPAG",
                                "SUBORD",
                                "DESFOR",
                                "DESDIS"});
    for (const Tipo& tipo : Tipos) {
        // A first run, untimed, checks that the lot stores and gives the file text the baseline archives.
        cidade.remarca(tipo);
        if (const std::string erro = cidade.gera(tipo); !erro.empty()) {
            std::fprintf(stderr, "%s: o lote não foi gravado: %s\n", tipo.nome, erro.c_str());
            return 1;
        }
        const std::string arquivo = cidade.arquivo();
        // The baseline does the lot's work once: as many audit rows as the lot wrote.
        const std::int64_t doLote = cidade.linhasDeAuditoria();
        cidade.remarca(tipo);
        loteCru(cru, tipo, cidade.contexto(), arquivo, "BENCH");
        if (const std::int64_t daBase = cidade.linhasDeAuditoria(); daBase != doLote) {
            std::fprintf(stderr, "%s: a base gravou %lld linhas de auditoria, o lote %lld\n", tipo.nome,
                         static_cast<long long>(daBase), static_cast<long long>(doLote));
            return 1;
        }
        bench::Compara(
            std::string("lote de ") + std::to_string(Registros) + " - " + tipo.nome, [&] { cidade.gera(tipo); },
            [&] { loteCru(cru, tipo, cidade.contexto(), arquivo, "BENCH"); }, 3, [&] { cidade.remarca(tipo); });
    }
    return 0;
}
