/*
 * Creates three direct contractings, 200 to 202, with their modalities, suppliers, products,
 * quotations and funding. Constant tables hold the cases, and two routines turn them into rows,
 * one for the contracting and one for each of its items. Keys are fixed or computed from the
 * contracting number, so rows can refer to each other without being read back. Modalities and
 * registers go in first, then the contractings, then the items that point to them.
 */
#include "DemoDispensas.h"

#include <string>

namespace audesp::demo {

namespace {

struct Modalidade {
    int codmod;
    const char* descricao;
};

// Contratacoes refers to these codes in codmod, so a contracting of a new modality needs its row
// here too.
const Modalidade Modalidades[] = {{2000, "DISPENSA"}, {2001, "INEXIGIBILIDADE"}, {2002, "DISPENSA ELETRÔNICA"}};

struct Contratacao {
    int numlic;
    int codmod;
    const char* objeto;
    const char* tipoObjeto;
    const char* artigo;
    const char* justificativa;
    // Turned into a Decimal with two places when stored, so 96350.4 becomes 96350.40.
    double valor;
};

// The 16500 of contracting 200 is the 12000 and 4500 of the agreement row written at the end, and
// the 84000 of 201 is its 12 units at 7000; change them together.
const Contratacao Contratacoes[] = {
    {200, 2000, "Aquisição de medicamentos para a farmácia municipal", "Compras e Serviços", "Art. 24, II, Lei 8666/93",
     "Valor abaixo do limite legal", 16500},
    {201, 2001, "Licença do sistema de gestão da saúde", "Compras e Serviços de TI", "art. 74, i, lei 14.133/2021",
     "Fornecedor exclusivo do sistema", 84000},
    {202, 2002, "Reparo emergencial da ponte do Ribeirão", "Obras e Serviços de Engenharia",
     "Emergência - calamidade pública", "Risco à segurança dos moradores", 96350.4},
};

// The suppliers who quoted, the products and the budget line that pays for them.
const char* const Cadastros[] = {
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (2001, '01', 'DROGARIA SÃO BENTO LTDA',"
    " 'DROGARIA SÃO BENTO LTDA', '60701190000104')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (2002, '01', 'SAÚDE SISTEMAS LTDA',"
    " 'SAÚDE SISTEMAS LTDA', '33000167000101')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (2003, '02', 'MARCOS ANTONIO REIS',"
    " 'MARCOS ANTONIO REIS', '52998224725')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('DSP001', 'DIPIRONA SÓDICA 500 MG', 'CX')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('DSP002', 'AMOXICILINA 500 MG', 'CX')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('DSP003', 'LICENÇA ANUAL DO SISTEMA DE SAÚDE', 'UN')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('DSP004', 'RECUPERAÇÃO ESTRUTURAL DE PONTE', 'UN')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE) VALUES (2000, 2000, 1, 'N', "
    "'3',"
    " '3', '90')",
    "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (2000, '3', '3', '90',"
    " '30', '16')",
};

// One item of a direct contracting: its product, quantity and the unit prices of the suppliers who
// quoted it (0: none).
struct Item {
    int numlic;
    int item;
    const char* produto;
    int quantidade;
    // Position k belongs to supplier 2001 + k, so 7000 in the second place is a quotation of
    // supplier 2002.
    double precos[3];
};

const Item Itens[] = {
    {200, 1, "DSP001", 300, {18.9, 19.75, 0}},
    {200, 2, "DSP002", 200, {24.3, 0, 0}},
    {201, 1, "DSP003", 12, {0, 7000, 0}},
    {202, 1, "DSP004", 1, {0, 0, 96350.4}},
};

// Contracting 202 is the only work here; a second one would have to be added to this test.
bool obra(int numlic) { return numlic == 202; }

// Writes an item, its session status, its quotation request and one answer for each supplier with
// a price. A work also gets its type and coordinates, under the item number that CADPROLIC carries
// in COD_INFOBRAS and COD_LATLNG; other items have NULL there.
void item(db::Connection& c, const Item& i, int exercicio)
{
    const std::int64_t numlic = i.numlic;
    const std::int64_t item = i.item;
    // Each contracting has a block of ten numbers: item 2 of 200 gives 2002 and item 1 of 201
    // gives 2011. An eleventh item of 200 would also give 2011.
    const std::int64_t orcamento = 2000 + (numlic - 200) * 10 + item;
    c.execute(
        "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO, COD_INFOBRAS,"
        " COD_LATLNG) VALUES (:N, :I, :P, :Q, '30', '16', 2000, :EXECUCAO, :OBRA, :OBRA)",
        db::Params{{"N", numlic},
                   {"I", item},
                   {"P", std::string(i.produto)},
                   {"Q", std::int64_t{i.quantidade}},
                   {"EXECUCAO", std::string(obra(i.numlic) ? "Empreitada por preço global" : "Execução direta")},
                   {"OBRA", obra(i.numlic) ? db::Value{item} : db::Value{}}});
    // Session 1 is the one that contratacao writes to CADLIC_SESSAO.
    c.execute("INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (:N, 1, :I, :I)",
              db::Params{{"N", numlic}, {"I", item}});
    c.execute("INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (:ID, :DATA)",
              db::Params{{"ID", orcamento}, {"DATA", Date(exercicio, 4, 3)}});
    c.execute("INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (:N, :I, :ID, 1)",
              db::Params{{"N", numlic}, {"I", item}, {"ID", orcamento}});
    for (std::int64_t k = 0; k < 3; ++k) {
        // A supplier who did not quote gets neither an answer nor a price row.
        if (i.precos[k] <= 0) continue;
        // Each request has three keys, one for each supplier: request 2011 with k = 1 gives 2500 +
        // 11 * 3 + 1 = 2534. The factor must not fall below the number of prices, or the keys of
        // neighbouring requests would meet.
        c.execute("INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (:PK, :ID, :F, :DATA)",
                  db::Params{{"PK", 2500 + (orcamento - 2000) * 3 + k},
                             {"ID", orcamento},
                             {"F", 2001 + k},
                             {"DATA", Date(exercicio, 4, static_cast<int>(5 + k))}});
        // ITEM is 1 because each request holds a single item, the same 1 as ITEMORC in
        // CADPROLIC_DETALHE.
        c.execute("INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (:ID, 1, :F, :PRECO)",
                  db::Params{{"ID", orcamento}, {"F", 2001 + k}, {"PRECO", Decimal::fromDouble(i.precos[k], 5)}});
    }
    if (!obra(i.numlic)) return;
    c.execute("INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, DESCTOPICO_INFOBRAS_TP,"
              " DESC_INFOBRAS_TP, COD_INFOBRAS_TP_TCE) VALUES (:N, :I, :I, 'Conservação, reparação ou manutenção de:',"
              " 'Ponte', '3')",
              db::Params{{"N", numlic}, {"I", item}});
    c.execute("INSERT INTO INFOBRAS_LATLNG_LIC (NUMLIC, COD_LATLNG, DESC_LATLNG, LATITUDE_LATLNG, LONGITUDE_LATLNG)"
              " VALUES (:N, :I, 'Ponte do Ribeirão, Estrada Municipal 040', '-22,8874', '-47,1025')",
              db::Params{{"N", numlic}, {"I", item}});
}

// Gives 0200/2023 for contracting 200 in 2023; the single zero makes four digits only for
// three-digit numbers.
std::string processo(int numlic, int exercicio)
{
    return "0" + std::to_string(numlic) + "/" + std::to_string(exercicio);
}

// Writes the contracting in CADLIC and the rows around it: publication, session, sending record
// and funding. NLICITACAO takes the same number as NUMLIC. Whatever is not bound as a parameter is
// the same for the three contractings.
void contratacao(db::Connection& c, const Contratacao& d, int exercicio)
{
    // CODTCE needs 64 bits: exercise 2023 and number 200 give 202300000000 + 6293200 =
    // 202306293200, so exercicio is widened before it is multiplied.
    const std::int64_t numlic = d.numlic;
    c.execute("INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
              " PROCESSO_ANO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, LRF_ESPECIE_TCE, PARECER,"
              " AUDIENCIAPUBLIC_TCE, HOUVEPUBLIC_RATIF_TCE, DTRATIF_PUBLIC_TCE, DTENC, ARTIGO_INCISO,"
              " TCONTRATFUNDART3_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, PERMITE_SUBCONTRATACAOTCE, OBJETOLICTCE,"
              " COMPTI_FINALIDADE_TCE, COMPTI_COMPATIBLIDADE_TCE, COMPTI_SUBSTITUICAO_TCE, COMPTI_MARCAS_TCE,"
              " COMPTI_DESCTECNICA_TCE, COMPTI_SOFTWARE_TCE, COMPTI_MANUAIS_TCE, COMPTI_HOMOLOGACAO_TCE)"
              " VALUES (:NUMLIC, :PROCLIC, 1, :ANO, :ANO, :CODMOD, '3', 'N', :CODTCE, :PROCESSO, :ANOTEXTO, :OBJETO,"
              " :JUSTIFICATIVA, :VALOR, :JULGAMENTO, :TIPOOBJETO, 'Não se enquadra nas anteriores', 'S', 'N',"
              " :RATIFICADA, :DTRATIF, :DTENC, :ARTIGO, 'S', 'Não se aplica', 'S', 'N', :OBJETOTCE, 'S', 'S', 'N', 'N',"
              " 'S', 'S', 'S', 'N')",
              db::Params{{"NUMLIC", numlic},
                         {"PROCLIC", processo(d.numlic, exercicio)},
                         {"ANO", std::int64_t{exercicio}},
                         {"CODMOD", std::int64_t{d.codmod}},
                         {"CODTCE", std::int64_t{exercicio} * 100000000 + 6293000 + numlic},
                         {"PROCESSO", std::to_string(500 + d.numlic)},
                         {"ANOTEXTO", std::to_string(exercicio)},
                         {"OBJETO", std::string(d.objeto)},
                         {"JUSTIFICATIVA", std::string(d.justificativa)},
                         {"VALOR", Decimal::fromDouble(d.valor, 2)},
                         {"TIPOOBJETO", std::string(d.tipoObjeto)},
                         // The emergency works were not ratified in the press: the process end date stands.
                         {"RATIFICADA", std::string(d.numlic == 202 ? "N" : "S")},
                         {"DTRATIF", Date(exercicio, 5, 8)},
                         {"DTENC", Date(exercicio, 5, 12)},
                         {"ARTIGO", std::string(d.artigo)},
                         // The medicines are priced item by item, the licence and the works as a whole.
                         {"JULGAMENTO", std::string(d.numlic == 200 ? "Menor Preco Unitario" : "Menor Preco Global")},
                         {"OBJETOTCE", std::string(obra(d.numlic) ? "3" : "1")}});
    // Published on 8 May, the same day as DTRATIF above.
    c.execute("INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, DTPUB, TIPOPUBL, NOMPUBL, TIPOPUBL_ATO_OFICIAL)"
              " VALUES (:N, 1, :DATA, 'Diário Oficial do Município', 'Diário Oficial do Município', 'S')",
              db::Params{{"N", numlic}, {"DATA", Date(exercicio, 5, 8)}});
    c.execute("INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (:N, 1)", db::Params{{"N", numlic}});
    c.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (:N, :N, 1, :ANO, 'X')",
              db::Params{{"N", numlic}, {"ANO", std::int64_t{exercicio}}});
    // Only 200 draws on state transfers, which the agreement row at the end of PreencheDispensas
    // details under the same CODRECURSO 1.
    c.execute("INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, TRANSFCONV_EST, DTDECLARACAO, VALOR)"
              " VALUES (:N, 1, 'S', :ESTADUAL, :DATA, :VALOR)",
              db::Params{{"N", numlic},
                         {"ESTADUAL", std::string(d.numlic == 200 ? "S" : "N")},
                         {"DATA", Date(exercicio, 4, 20)},
                         {"VALOR", Decimal::fromDouble(d.valor, 2)}});
}

}  // namespace

void PreencheDispensas(db::Connection& conexao, int exercicio)
{
    for (const Modalidade& m : Modalidades) {
        conexao.execute("INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (:C, :D, :D)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"D", std::string(m.descricao)}});
        conexao.execute("INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (:C, 1, :ANO)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"ANO", std::int64_t{exercicio}}});
    }
    // The items refer to these products, suppliers and budget line, so the registers go in before
    // them.
    for (const char* sql : Cadastros) conexao.execute(sql);
    for (const Contratacao& d : Contratacoes) contratacao(conexao, d, exercicio);
    for (const Item& i : Itens) item(conexao, i, exercicio);
    conexao.execute("INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, CONVENIO, NUMCONV, ANOCONV,"
                    " VALORREPASSE, VALORCONTRAP) VALUES (2000, 200, 1, 'E', 'Farmácia Dose Certa', '0088', :ANO,"
                    " 12000, 4500)",
                    db::Params{{"ANO", std::to_string(exercicio)}});
}

}  // namespace audesp::demo
