/*
 * Writes three bids of the town hall and the rows that hang on them. PreencheLicitacoes first
 * inserts the shared records (budget sheet, products, suppliers and their partners), then the
 * bids, and then items, quotations, bidders, work data and funding, through one helper for each
 * repeated group. The rows find each other by fixed numbers: NUMLIC 1 to 3, session 1, sheet 9101,
 * products LIC001 to LIC004 and suppliers 8101 to 8106. A number changed in one statement must be
 * changed wherever it is repeated. Quantities, prices, results and funding are also chosen to
 * agree with one another.
 */
#include "DemoLicitacoes.h"

#include <string>

namespace audesp::demo {

namespace {

// The rows common to every bid: the bid, its row of the town hall, its one session and its funding.
void licitacao(db::Connection& c, int numlic, int exercicio, const std::string& objeto, const std::string& tipoObjeto,
               const std::string& julgamento, const std::string& descricao)
{
    // Several values are built from the bid number and the year. Bid 3 of 2024 gets PROCLIC
    // '0003/2024', PROCESSO '103', NUMPRO '3/2024' and CODTCE 202406291003. The year is widened to
    // 64 bits before it is multiplied, since the product does not fit in 32. The padding takes the
    // number's length from 4 in unsigned arithmetic, so a bid number may have at most four digits.
    // The validity is a text date, one year after the approval of 10 February.
    c.execute("INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, CARONA, CODTCE, PROCESSO, PROCESSO_ANO,"
              " CONTROLE_ATA_RP, DTHOM, DISCR10, NOME_ORGAO_CARONA_RP, NUMPRO, DTAUTORIZA_CARONA_RP, DISCR,"
              " JUSTIFCONTRATACAOTCE, PERMITE_SUBCONTRATACAOTCE, TIPOOBJETOTCE, OBJETOLICTCE, DISCR7, LRF_ESPECIE_TCE,"
              " PARECER, AUDIENCIAPUBLIC_TCE, AMOSTRAS_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, POSSUI_PARTICIPANTES_TCE,"
              " COMPTI_FINALIDADE_TCE, COMPTI_COMPATIBLIDADE_TCE, COMPTI_SUBSTITUICAO_TCE, COMPTI_MARCAS_TCE,"
              " COMPTI_DESCTECNICA_TCE, COMPTI_SOFTWARE_TCE, COMPTI_MANUAIS_TCE, COMPTI_HOMOLOGACAO_TCE, VISITATEC_TCE,"
              " VISITATEC_QTDEMP_TCE, VISITATEC_TOPICOITEM_TCE, VISITATEC_PRAZO_TCE, VISITATEC_CURRICULO_TCE,"
              " VISITATEC_CREA_TCE)"
              " VALUES (:NUMLIC, :PROCLIC, 1, :ANO, '3', 'S', :CODTCE, :PROCESSO, :ANOTEXTO, :ATA, :DTHOM, :VALIDADE,"
              " 'CONSÓRCIO INTERMUNICIPAL DO VALE', :NUMPRO, :AUTORIZA, :DESCRICAO, 'Economia de escala e prazo',"
              " 'N', :TIPOOBJETO, :OBJETO, :JULGAMENTO, 'Não se enquadra nas anteriores', 'S', 'N', 'N',"
              " 'Não se aplica', 'S', 'S', 'S', 'S', 'N', 'N', 'S', 'N', 'S', 'S', 'S', '3', '12', '5', 'N', 'S')",
              db::Params{{"NUMLIC", std::int64_t{numlic}},
                         {"PROCLIC", std::to_string(numlic).insert(0, 4 - std::to_string(numlic).size(), '0') + "/" +
                                         std::to_string(exercicio)},
                         {"ANO", std::int64_t{exercicio}},
                         {"CODTCE", std::int64_t{exercicio} * 100000000 + 6291000 + numlic},
                         {"PROCESSO", std::to_string(100 + numlic)},
                         {"ANOTEXTO", std::to_string(exercicio)},
                         {"ATA", std::to_string(numlic)},
                         {"DTHOM", Date(exercicio, 2, 10)},
                         {"VALIDADE", "10/02/" + std::to_string(exercicio + 1)},
                         {"NUMPRO", std::to_string(numlic) + "/" + std::to_string(exercicio)},
                         {"AUTORIZA", Date(exercicio, 3, 1)},
                         {"DESCRICAO", descricao},
                         {"TIPOOBJETO", tipoObjeto},
                         {"OBJETO", objeto},
                         {"JULGAMENTO", julgamento}});
    // NLICITACAO and NUMLIC share one parameter, so the two numbers of a bid are equal.
    c.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (:N, :N, 1, :ANO, 'X')",
              db::Params{{"N", std::int64_t{numlic}}, {"ANO", std::int64_t{exercicio}}});
    // The status, bidder and result rows name session 1 as a literal and rely on this row.
    c.execute("INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (:N, 1)", db::Params{{"N", std::int64_t{numlic}}});
}

// The quantity stays text up to the database, which converts it to the type of the column.
struct Item {
    int numlic;
    int item;
    const char* produto;
    const char* quantidade;
    const char* execucao;
};

// Element 30, breakdown 16 and sheet 9101 repeat the DESDIS and TABCATEC rows of
// PreencheLicitacoes. The items of bid 3 carry work code 1 and location code 1, the keys of its
// INFOBRAS rows; the other bids leave both NULL.
void item(db::Connection& c, const Item& i)
{
    c.execute("INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO,"
              " COD_INFOBRAS, COD_LATLNG) VALUES (:N, :I, :P, :Q, '30', '16', 9101, :E, :OBRA, :OBRA)",
              db::Params{{"N", std::int64_t{i.numlic}},
                         {"I", std::int64_t{i.item}},
                         {"P", std::string(i.produto)},
                         {"Q", std::string(i.quantidade)},
                         {"E", std::string(i.execucao)},
                         {"OBRA", i.numlic == 3 ? db::Value{std::int64_t{1}} : db::Value{}}});
}

// A supplier's price for an item, in the item's quotation request (one per item: 100 * NUMLIC + ITEM).
void cotacao(db::Connection& c, int numlic, int item, int codif, const char* preco, const Date& preenchimento)
{
    // Item 2 of bid 3 gives request 302. Item numbers must stay below 100: item 101 of bid 3 would
    // share request 401 with item 1 of bid 4.
    const std::int64_t pedido = 100 * numlic + item;
    // A second supplier for the same item comes back to the same request, so a plain INSERT would
    // add it twice. The date of the last call stays: request 301 ends with 22 January, not 20
    // January.
    c.execute("UPDATE OR INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (:ID, :DATA) MATCHING (ID_CADORC)",
              db::Params{{"ID", pedido}, {"DATA", preenchimento}});
    // Supplier 8106 in request 302 gets key 3028106, which is unique as long as supplier codes
    // stay below 10000.
    c.execute(
        "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (:PK, :ID, :CODIF, :DATA)",
        db::Params{
            {"PK", pedido * 10000 + codif}, {"ID", pedido}, {"CODIF", std::int64_t{codif}}, {"DATA", preenchimento}});
    // A request holds a single item, so its number there is 1, whatever the item's number in the
    // bid; ITEMORC below repeats that 1.
    c.execute("INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (:ID, 1, :CODIF, :PRECO)",
              db::Params{{"ID", pedido}, {"CODIF", std::int64_t{codif}}, {"PRECO", std::string(preco)}});
    // Matching on all four columns keeps one link per item and request, however many suppliers
    // quote.
    c.execute("UPDATE OR INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC)"
              " VALUES (:N, :I, :ID, 1) MATCHING (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC)",
              db::Params{{"N", std::int64_t{numlic}}, {"I", std::int64_t{item}}, {"ID", pedido}});
}

// A bidder of the session and, when it won the lot, its final result.
void licitante(db::Connection& c, int numlic, int codif, const char* porte, int itemp, int classificacao,
               const char* valor)
{
    // Each call writes both the bidder and its result, so a supplier is passed once per bid.
    c.execute("INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, TIPO_EMPRESA, USA_PREFERENCIA) VALUES (:N, 1, :CODIF, "
              ":PORTE, 'S')",
              db::Params{{"N", std::int64_t{numlic}}, {"CODIF", std::int64_t{codif}}, {"PORTE", std::string(porte)}});
    // SUBEM holds the place: in bid 2 supplier 8102 gets 1 and supplier 8104 gets 2. ITEMP must
    // repeat a value given in CADPRO_STATUS.
    c.execute("INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF)"
              " VALUES (:N, 1, :ITEMP, :CODIF, 'C', :SUBEM, :VALOR)",
              db::Params{{"N", std::int64_t{numlic}},
                         {"ITEMP", std::int64_t{itemp}},
                         {"CODIF", std::int64_t{codif}},
                         {"SUBEM", std::int64_t{classificacao}},
                         {"VALOR", std::string(valor)}});
}

}  // namespace

void PreencheLicitacoes(db::Connection& c, int exercicio)
{
    // Suppliers stand before the partner and administrator rows that refer to them by CODIF.
    // Supplier 8105 is partner and administrator of both 8101 and 8102, while 8103 has a person
    // and a company as partners. Nothing here depends on the exercise, so the statements take no
    // parameters.
    const char* const cadastros[] = {
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE) VALUES (9101, 9101, 1, "
        "'N', '3', '3', '90')",
        "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (9101, '3', '3', "
        "'90', '30', '16')",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('LIC001', 'PAPEL SULFITE A4 75G', 'CX')",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('LIC002', 'MICROCOMPUTADOR DE MESA', 'UN')",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('LIC003', 'PAVIMENTAÇÃO ASFÁLTICA', 'M2')",
        "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('LIC004', 'SINALIZAÇÃO VIÁRIA', 'M')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, INSMF, AUDESP_NUMERO) VALUES (8101, '01', 'PAPELARIA "
        "CENTRAL LTDA', 'PAPELARIA CENTRAL LTDA', '11444777000161', '11444777000161')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, INSMF, AUDESP_NUMERO) VALUES (8102, '01', 'INFORMÁTICA DO "
        "VALE LTDA', 'INFORMÁTICA DO VALE LTDA', '45723174000110', '45723174000110')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, INSMF, AUDESP_NUMERO) VALUES (8103, '01', 'CONSTRUTORA "
        "PAULISTA S/A', 'CONSTRUTORA PAULISTA S/A', '60701190000104', '60701190000104')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, INSMF, AUDESP_NUMERO) VALUES (8104, '02', 'MARIA APARECIDA "
        "SOUZA', 'MARIA APARECIDA SOUZA', '52998224725', '52998224725')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, INSMF, AUDESP_NUMERO) VALUES (8105, '02', 'ANTONIO CARLOS "
        "PEREIRA', 'ANTONIO CARLOS PEREIRA', '11144477735', '11144477735')",
        "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, INSMF, AUDESP_NUMERO) VALUES (8106, '01', 'ENGENHARIA ALFA "
        "LTDA', 'ENGENHARIA ALFA LTDA', '33000167000101', '33000167000101')",
        "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8101, 8105)",
        "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (8101, 8105)",
        "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8102, 8105)",
        "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (8102, 8105)",
        "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8103, 8104)",
        "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8103, 8106)",
        "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (8103, 8104)",
    };
    for (const char* sql : cadastros) c.execute(sql);

    licitacao(c, 1, exercicio, "1", "Compras e Serviços", "Menor Preco Unitario",
              "Registro de preços de papel sulfite para as escolas municipais");
    licitacao(c, 2, exercicio, "2", "Compras e Serviços de TI", "Menor Preco Unitario",
              "Registro de preços de microcomputadores para a rede de saúde");
    // The global judgement is the reason why this bid has one status row and one result for its
    // two items.
    licitacao(c, 3, exercicio, "1", "Obras e Serviços de Engenharia", "Menor Preco Global",
              "Recapeamento asfáltico das vias do Jardim das Flores");

    // Quantity times winning price gives the funding further down: 500 x 21.90 = 10950 for bid 1
    // and 40 x 4350.00 = 174000 for bid 2.
    for (const Item& i : {Item{1, 1, "LIC001", "500", "Execução direta"}, Item{2, 1, "LIC002", "40", "Execução direta"},
                          Item{3, 1, "LIC003", "12000", "Empreitada por preço global"},
                          Item{3, 2, "LIC004", "3000", "Empreitada por preço global"}})
        item(c, i);
    c.execute("INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (1, 1, 1, 1)");
    c.execute("INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (2, 1, 1, 1)");
    // ITEM is left out because ITEMP 1 stands for the whole lot, items 1 and 2 together.
    c.execute("INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP) VALUES (3, 1, 1)");

    // In bids 1 and 2 the quoted price is also the winner's final price.
    cotacao(c, 1, 1, 8101, "21.90", Date(exercicio, 1, 12));
    cotacao(c, 2, 1, 8102, "4350.00", Date(exercicio, 1, 14));
    // The work: two suppliers quote both items; each is one quotation of the whole lot.
    cotacao(c, 3, 1, 8103, "48.70", Date(exercicio, 1, 20));
    cotacao(c, 3, 2, 8103, "12.15", Date(exercicio, 1, 20));
    // Supplier 8106 is cheaper on item 2 but dearer on the whole: 12000 x 51.20 + 3000 x 11.80 =
    // 649800, against 12000 x 48.70 + 3000 x 12.15 = 620850 for supplier 8103, which therefore
    // wins the global judgement.
    cotacao(c, 3, 1, 8106, "51.20", Date(exercicio, 1, 22));
    cotacao(c, 3, 2, 8106, "11.80", Date(exercicio, 1, 22));

    // Bids 1 and 2 are given unit prices, bid 3 the total of the lot.
    licitante(c, 1, 8101, "ME", 1, 1, "21.90");
    licitante(c, 2, 8102, "EPP", 1, 1, "4350.00");
    licitante(c, 2, 8104, "", 1, 2, "4390.00");
    licitante(c, 3, 8103, "", 1, 1, "620850.00");

    // Work code 1 is the one that item() puts on both items of bid 3.
    c.execute(
        "INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, DESCTOPICO_INFOBRAS_TP, DESC_INFOBRAS_TP,"
        " COD_INFOBRAS_TP_TCE) VALUES (3, 1, 1, 'Construção, reforma ou ampliação de:', 'Vias urbanas', '3')");
    // Latitude and longitude are text with a decimal comma.
    c.execute("INSERT INTO INFOBRAS_LATLNG_LIC (NUMLIC, COD_LATLNG, DESC_LATLNG, LATITUDE_LATLNG, LONGITUDE_LATLNG)"
              " VALUES (3, 1, 'Rua das Margaridas, do número 1 ao 480', '-22,9064', '-47,0616')");

    // The amounts repeat the totals of the winning proposals, so a new quantity or price has to be
    // carried over here. Bid 3 alone has TRANSFCONV_EST 'S', which goes with the agreement row
    // inserted below.
    const char* const recursos[] = {
        "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, TRANSFCONV_EST, DTDECLARACAO, VALOR) VALUES (1, 1, 'S', "
        "'N', :DATA, 10950)",
        "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, TRANSFCONV_EST, DTDECLARACAO, VALOR) VALUES (2, 1, 'S', "
        "'N', :DATA, 174000)",
        "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, TRANSFCONV_EST, DTDECLARACAO, VALOR) VALUES (3, 1, 'S', "
        "'S', :DATA, 620850)",
    };
    for (const char* sql : recursos) c.execute(sql, db::Params{{"DATA", Date(exercicio, 1, 5)}});
    // Transfer and counterpart add up to the funding of bid 3: 500000 + 120850 = 620850. NUMLIC 3
    // and CODRECURSO 1 tie the agreement to that funding row.
    c.execute("INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, CONVENIO, NUMCONV, ANOCONV, VALORREPASSE,"
              " VALORCONTRAP) VALUES (1, 3, 1, 'E', 'PROGRAMA ASFALTO NOVO', '0417', :ANO, 500000, 120850)",
              db::Params{{"ANO", std::to_string(exercicio)}});
}

}  // namespace audesp::demo
