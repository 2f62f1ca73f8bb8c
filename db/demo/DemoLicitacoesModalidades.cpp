/*
 * Turns the Licitacoes table into seven complete bids spread over six modalities.
 * PreencheLicitacoesModalidades inserts what the bids share (modalities, commission, suppliers,
 * products, budget sheet) and then calls licitacao for each row, which writes the main record,
 * calls itens and licitantes, and adds funding, commission and index. What differs between bids is
 * worked out from the few fields of Licitacao: modality, state, kind of object, value and
 * judgement. Shared rows must come first, because the bids refer to them by fixed codes.
 */
#include "DemoLicitacoesModalidades.h"

#include <string>

namespace audesp::demo {

namespace {

// The code is the link: codmod in Licitacoes has to be one of these.
struct Modalidade {
    int codmod;
    const char* descricao;
};

const Modalidade Modalidades[] = {{20, "CONCORRÊNCIA"},      {21, "TOMADA DE PREÇOS"},  {22, "CONVITE"},
                                  {23, "PREGÃO PRESENCIAL"}, {24, "PREGÃO ELETRÔNICO"}, {25, "LEILÃO"}};

// How a bid is judged: one proposal for everything, one per lot, one per item.
enum class Julgamento { Global, Lote, Item };

// The fields from which the other helpers derive dates, flags, quantities and prices of a bid. The
// number must be at least 20, because the notice is numbered numlic - 19, and have at most four
// digits for processo.
struct Licitacao {
    int numlic;
    int codmod;
    const char* comp;  // '3' closed, '5' deserted
    const char* objeto;
    const char* tipoObjeto;
    // Total of the bid; a hundredth of it serves as unit price, final result and guarantee amount.
    double valor;
    Julgamento julgamento;
};

// The rows are chosen to reach the branches below. Bid 20 is the one above 1000000, which switches
// on the rules for large works; bids 21 and 23 are judged by lot; bid 24 has the foreign winner;
// bid 26 uses modality 21 a second time and is the deserted one. The hundredth of bid 23 is
// 3125.0075, which needs more than two decimal places.
const Licitacao Licitacoes[] = {
    {20, 20, "3", "Construção da creche do Jardim Primavera", "Obras e Serviços de Engenharia", 1850000,
     Julgamento::Global},
    {21, 21, "3", "Reforma da Unidade Básica de Saúde Central", "Obras e Serviços de Engenharia", 420000,
     Julgamento::Lote},
    {22, 22, "3", "Aquisição de uniformes escolares", "Compras e Serviços", 68000, Julgamento::Item},
    {23, 23, "3", "Aquisição de gêneros alimentícios para a merenda", "Compras e Serviços", 312500.75,
     Julgamento::Lote},
    {24, 24, "3", "Aquisição de computadores para as escolas", "Compras e Serviços de TI", 198000, Julgamento::Item},
    {25, 25, "3", "Alienação de veículos inservíveis", "Compras e Serviços", 45000, Julgamento::Global},
    {26, 21, "5", "Recapeamento da Avenida Brasil", "Obras e Serviços de Engenharia", 730000, Julgamento::Global},
};

// The suppliers of the bids: persons, companies with their partners and administrators, and a
// foreign company; the products of the items and the budget line that pays for them.
const char* const Cadastros[] = {
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (8201, '01', 'CONSTRUTORA HORIZONTE LTDA',"
    " 'CONSTRUTORA HORIZONTE LTDA', '04252011000110')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (8202, '01', 'OBRAS E PROJETOS SERRA S/A',"
    " 'OBRAS E PROJETOS SERRA S/A', '07526557000100')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (8203, '02', 'PAULO ROBERTO LIMA',"
    " 'PAULO ROBERTO LIMA', '39053344705')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (8204, '02', 'ANA LUCIA FERREIRA',"
    " 'ANA LUCIA FERREIRA', '86288366757')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, AUDESP_NUMERO) VALUES (8205, '01', 'CONFECÇÕES ALVORADA LTDA',"
    " 'CONFECÇÕES ALVORADA LTDA', '11222333000181')",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, NOMEFOR, ESTRANGEIRO, ESTRANGEIRO_DOC) VALUES (8206, '03',"
    " 'TECNOLOGIA DEL SUR S.A.', 'TECNOLOGIA DEL SUR S.A.', 'S', 'AR-30-71234567-9')",
    "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8201, 8203)",
    "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8201, 8202)",
    "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (8201, 8203)",
    "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8205, 8204)",
    "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (8205, 8204)",
    "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (8206, 8204)",
    "INSERT INTO DESFOR_ADMIN (CODIF, CODIF_ADMIN) VALUES (8206, 8204)",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('MOD001', 'EXECUÇÃO DE OBRA CIVIL', 'UN')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('MOD002', 'CAMISETA ESCOLAR DE ALGODÃO', 'UN')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('MOD003', 'ARROZ AGULHINHA TIPO 1', 'KG')",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('MOD004', 'MICROCOMPUTADOR PORTÁTIL', 'UN')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE) VALUES (9201, 9201, 1, 'N', "
    "'3',"
    " '3', '90')",
    "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (9201, '3', '3', '90',"
    " '30', '16')",
};

// The test compares the whole text, so the label here and in Licitacoes must be spelled alike; a
// row with another spelling would lose its work and location rows. Converting to std::string makes
// it compare characters, not pointers.
bool obra(const Licitacao& l) { return std::string(l.tipoObjeto) == "Obras e Serviços de Engenharia"; }

// Works are tested first, so bids 20, 21 and 26 get MOD001 whatever their modality. Modalities
// without a branch of their own, such as 23, fall through to MOD003.
const char* produto(const Licitacao& l)
{
    if (obra(l)) return "MOD001";
    if (l.codmod == 22) return "MOD002";
    if (l.codmod == 24) return "MOD004";
    return "MOD003";
}

// The items: two of each bid (in one lot when judged by lot), each with a quotation request quoted by
// two suppliers.
void itens(db::Connection& c, const Licitacao& l, int exercicio)
{
    // Widened once, so that the keys below are computed in 64 bits and can be passed as parameters
    // without a cast.
    const std::int64_t numlic = l.numlic;
    // The lot goes in before the items that name it as LOTELIC 1; in bids judged otherwise that
    // column stays NULL.
    if (l.julgamento == Julgamento::Lote)
        c.execute("INSERT INTO CADLOTELIC (NUMLIC, LOTELIC, DESCR) VALUES (:N, 1, 'Lote único')",
                  db::Params{{"N", numlic}});
    for (std::int64_t item = 1; item <= 2; ++item) {
        // Bid 20 has requests 92201 and 92202, bid 26 has 92261 and 92262. The factor 10 leaves
        // room for item numbers up to 9.
        const std::int64_t orcamento = 92000 + numlic * 10 + item;
        // A work has quantity 1 for each item; other bids have 50 for item 1 and 100 for item 2.
        // For works the item number doubles as work code and location code, the keys of the
        // INFOBRAS rows inserted at the end of the loop. Sheet 9201, element 30 and breakdown 16
        // repeat the rows in Cadastros.
        c.execute(
            "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO, LOTELIC,"
            " COD_INFOBRAS, COD_LATLNG) VALUES (:N, :I, :P, :Q, '30', '16', 9201, 'Execução direta', :LOTE, :OBRA,"
            " :OBRA)",
            db::Params{{"N", numlic},
                       {"I", item},
                       {"P", std::string(produto(l))},
                       {"Q", std::int64_t{obra(l) ? 1 : 50 * item}},
                       {"LOTE", l.julgamento == Julgamento::Lote ? db::Value{std::int64_t{1}} : db::Value{}},
                       {"OBRA", obra(l) ? db::Value{item} : db::Value{}}});
        // ITEMP equals ITEM under each kind of judgement here, and licitantes counts on that when
        // it writes results for ITEMP 1 and 2.
        c.execute("INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC) VALUES (:N, 1, :I, :I, :LOTE)",
                  db::Params{{"N", numlic},
                             {"I", item},
                             {"LOTE", l.julgamento == Julgamento::Lote ? db::Value{std::int64_t{1}} : db::Value{}}});
        // A plain INSERT is enough, because each request is created once, before its two suppliers
        // are added.
        c.execute("INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (:ID, :DATA)",
                  db::Params{{"ID", orcamento}, {"DATA", Date(exercicio, 2, static_cast<int>(item))}});
        c.execute("INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (:N, :I, :ID, 1)",
                  db::Params{{"N", numlic}, {"I", item}, {"ID", orcamento}});
        // Supplier 8202 gives quotations but is not among the bidders of licitantes.
        const std::int64_t cotantes[] = {8201, 8202};
        for (std::int64_t k = 0; k < 2; ++k) {
            // Request 92201 gives keys 922010 and 922011. The suppliers answer on 11 and 12
            // February for item 1, on 12 and 13 February for item 2, later than the request's own
            // date.
            c.execute(
                "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (:PK, :ID, :F, :DATA)",
                db::Params{{"PK", orcamento * 10 + k},
                           {"ID", orcamento},
                           {"F", cotantes[k]},
                           {"DATA", Date(exercicio, 2, static_cast<int>(10 + item + k))}});
            // The second supplier asks 5% more than the first: for bid 22, 68000 / 100 = 680 and
            // then 714. Five decimal places keep the whole price of bid 23.
            c.execute(
                "INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (:ID, 1, :F, :PRECO)",
                db::Params{{"ID", orcamento},
                           {"F", cotantes[k]},
                           {"PRECO", Decimal::fromDouble(l.valor / 100 * (1 + 0.05 * static_cast<double>(k)), 5)}});
        }
        // Bids that are not works skip this block, which matches the NULL codes in their CADPROLIC
        // rows.
        if (obra(l)) {
            // Item 1 is the building under its topic heading; item 2 is the executive design,
            // whose topic is NULL.
            c.execute("INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, DESCTOPICO_INFOBRAS_TP,"
                      " DESC_INFOBRAS_TP, COD_INFOBRAS_TP_TCE) VALUES (:N, :I, :I, :TOPICO, :DESCRICAO, :CODIGO)",
                      db::Params{{"N", numlic},
                                 {"I", item},
                                 {"TOPICO", item == 1 ? db::Value{std::string("Construção, reforma ou ampliação de:")}
                                                      : db::Value{}},
                                 {"DESCRICAO", std::string(item == 1 ? "Edificação" : "Projeto executivo")},
                                 {"CODIGO", std::string(item == 1 ? "1" : "5")}});
            // Each item has a place of its own, found through COD_LATLNG, which equals the item
            // number.
            c.execute(
                "INSERT INTO INFOBRAS_LATLNG_LIC (NUMLIC, COD_LATLNG, DESC_LATLNG, LATITUDE_LATLNG, LONGITUDE_LATLNG)"
                " VALUES (:N, :I, :LOCAL, :LAT, :LNG)",
                db::Params{{"N", numlic},
                           {"I", item},
                           {"LOCAL", std::string(item == 1 ? "Rua das Flores, 100 - Centro" : "Avenida Brasil, 2000")},
                           {"LAT", std::string(item == 1 ? "-22,9056" : "-22,9101")},
                           {"LNG", std::string(item == 1 ? "-47,0608" : "-47,0653")}});
        }
    }
}

// The bidders of a closed bid: the invitation's three identifications, a person and companies, the
// first company (the foreign one in the electronic auction) winning every item; the others' proposals
// classified second or disqualified.
void licitantes(db::Connection& c, const Licitacao& l)
{
    // The deserted bid 26 ends here without bidders or results, in step with the 'N' that
    // licitacao writes for its participants. Its items and quotations exist all the same.
    if (std::string(l.comp) != "3") return;
    const std::int64_t numlic = l.numlic;
    struct Licitante {
        std::int64_t codif;
        const char* identificacao;
    };
    // The winner must also be in the list below, or no result would get place 1; the two
    // conditions on modality 24 therefore belong together.
    const std::int64_t vencedor = l.codmod == 24 ? 8206 : 8201;
    const Licitante participantes[] = {{8201, "Convidado e participante"},
                                       {8203, "Não convidado e participante"},
                                       {l.codmod == 24 ? 8206 : 8205, "Convidado e não participante"}};
    for (const Licitante& p : participantes) {
        // The person, supplier 8203, enters as 'me' and the companies as 'demais'.
        c.execute("INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF, TIPO_EMPRESA, USA_PREFERENCIA, IDENTIFIC)"
                  " VALUES (:N, 1, :F, :TIPO, 'S', :ID)",
                  db::Params{{"N", numlic},
                             {"F", p.codif},
                             {"TIPO", std::string(p.codif == 8203 ? "me" : "demais")},
                             {"ID", std::string(p.identificacao)}});
        // Place and status decide the outcome, not the price, since each proposal carries the same
        // hundredth of the bid's value. Usually 8201 gets 'C' with place 1, 8203 'C' with place 2
        // and 8205 'D' with place 2. In modality 24 the winner is 8206, and 8201 becomes the
        // disqualified one.
        for (std::int64_t item = 1; item <= 2; ++item)
            c.execute("INSERT INTO CADPRO_FINAL (NUMLIC, ULT_SESSAO, ITEMP, CODIF, STATUS, SUBEM, VAUNF, VATOF)"
                      " VALUES (:N, 1, :I, :F, :STATUS, :SUBEM, :VALOR, :VALOR)",
                      db::Params{{"N", numlic},
                                 {"I", item},
                                 {"F", p.codif},
                                 {"STATUS", std::string(p.codif == vencedor || p.codif == 8203 ? "C" : "D")},
                                 {"SUBEM", std::int64_t{p.codif == vencedor ? 1 : 2}},
                                 {"VALOR", Decimal::fromDouble(l.valor / 100, 2)}});
    }
}

// Pads the number to four digits: 20 in 2024 gives '0020/2024'. The count of zeros is unsigned, so
// a number of five digits would wrap around to a huge count and make insert throw.
std::string processo(int numlic, int exercicio)
{
    std::string n = std::to_string(numlic);
    return n.insert(0, 4 - n.size(), '0') + "/" + std::to_string(exercicio);
}

// Writes one bid from its table row, the main record first and the rows that refer to it after. A
// value above 1000000 sets article 16, the public hearing with its date and the guarantee, and for
// a work the technical visit too. Modalities 23 and 24 set the inversion of phases, and modality
// 22 asks for samples. Only judgement by item is recorded as lowest unit price; by lot and global
// share the other text.
void licitacao(db::Connection& c, const Licitacao& l, int exercicio)
{
    const std::int64_t numlic = l.numlic;
    // Bid 20 of 2024 gets CODTCE 202406292020, PROCESSO '220' and '1/2024' as both NUMPRO and
    // notice number. The year is widened before the multiplication, which would overflow 32 bits.
    // ANO fills ANOMOD as well, so that year and CODMOD meet the MODLICANO row. The guarantee
    // amount is the 1 percent stated beside it, 18500.00 for bid 20, and is written even where the
    // guarantee flag is 'N'.
    c.execute(
        "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
        " PROCESSO_ANO, NUMPRO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, MICROEMPRESA,"
        " LRF_ESPECIE_TCE, LRF_ESTIMATIVA_TCE, LRF_ADEQUACAO_TCE, PARECER, AUDIENCIAPUBLIC_TCE,"
        " DTAUDIENCIAPUBLIC_TCE, DTENV, DATAE, DTREAL, TRIBUTOS_FEDERAL_TCE, TRIBUTOS_ESTADUAL_TCE,"
        " TRIBUTOS_MUNICIPAL_TCE, LEI_INVERTFASESTCE, JULGAMENTO_DOC_TCE, JULGAMENTO_DTDOC_TCE,"
        " COMPARA_PROPOSTAS_TCE, SESSAO_PUBLICA_TCE, HOUVEPUBLIC_HOM_TCE, DTHOMPUBLIC_TCE, HOUVEPUBLIC_ADJ_TCE,"
        " DTADJPUBLIC_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, DTENC, POSSUI_PARTICIPANTES_TCE,"
        " PERMITE_SUBCONTRATACAOTCE, OBJETOLICTCE, NUMERO, NATUREZATCE, GARANTIA_TCE, GARANTIA_TOPICOITEM_TCE,"
        " GARANTIA_VALOR_TCE, GARANTIA_PERC_VALOR_TCE, AMOSTRAS_TCE, AMOSTRAS_TOPICOITEM_TCE, COMPTI_FINALIDADE_TCE,"
        " COMPTI_COMPATIBLIDADE_TCE, COMPTI_SUBSTITUICAO_TCE, COMPTI_MARCAS_TCE, COMPTI_DESCTECNICA_TCE,"
        " COMPTI_SOFTWARE_TCE, COMPTI_MANUAIS_TCE, COMPTI_HOMOLOGACAO_TCE, VISITATEC_TCE, VISITATEC_QTDEMP_TCE,"
        " VISITATEC_TOPICOITEM_TCE, VISITATEC_PRAZO_TCE, VISITATEC_CURRICULO_TCE, VISITATEC_CREA_TCE)"
        " VALUES (:NUMLIC, :PROCLIC, 1, :ANO, :ANO, :CODMOD, :COMP, 'N', :CODTCE, :PROCESSO, :ANOTEXTO, :NUMPRO,"
        " :OBJETO, 'Atendimento à demanda da rede municipal', :VALOR, :JULGAMENTO, :TIPOOBJETO, '2',"
        " :LRF, 'S', 'S', 'S', :AUDIENCIA, :DTAUDIENCIA, :DTENV, :DATAE, :DTREAL, 'S', 'N', 'S', :INVERTE, 'S',"
        " :DTENV, 'S', 'S', 'S', :DTHOM, 'S', :DTHOM, 'Não se aplica', 'S', :DTENC, :PARTICIPANTES, 'N',"
        " :OBJETOTCE, :EDITAL, '1', :GARANTIA, '12.1', :GARANTIAVALOR, 1, :AMOSTRAS, '9.3', 'S', 'S', 'N', 'N', 'S',"
        " 'N', 'S', 'S', :VISITA, '4', '7.2', '5', 'N', 'S')",
        db::Params{{"NUMLIC", numlic},
                   {"PROCLIC", processo(l.numlic, exercicio)},
                   {"ANO", std::int64_t{exercicio}},
                   {"CODMOD", std::int64_t{l.codmod}},
                   {"COMP", std::string(l.comp)},
                   {"CODTCE", std::int64_t{exercicio} * 100000000 + 6292000 + numlic},
                   {"PROCESSO", std::to_string(200 + l.numlic)},
                   {"ANOTEXTO", std::to_string(exercicio)},
                   {"NUMPRO", std::to_string(l.numlic - 19) + "/" + std::to_string(exercicio)},
                   {"OBJETO", std::string(l.objeto)},
                   {"VALOR", Decimal::fromDouble(l.valor, 2)},
                   {"TIPOOBJETO", std::string(l.tipoObjeto)},
                   // The large works answer article 16; the others fall under neither article.
                   {"LRF", std::string(l.valor > 1000000 ? "Art. 16" : "Não se enquadra nas anteriores")},
                   {"AUDIENCIA", std::string(l.valor > 1000000 ? "S" : "N")},
                   {"DTAUDIENCIA", l.valor > 1000000 ? db::Value{Date(exercicio, 2, 1)} : db::Value{}},
                   {"DTENV", Date(exercicio, 3, 20)},
                   {"DATAE", Date(exercicio, 3, 1)},
                   {"DTREAL", Date(exercicio, 3, 22)},
                   {"INVERTE", std::string(l.codmod == 23 || l.codmod == 24 ? "S" : "N")},
                   {"DTHOM", Date(exercicio, 4, 5)},
                   {"DTENC", Date(exercicio, 4, 10)},
                   {"PARTICIPANTES", std::string(std::string(l.comp) == "5" ? "N" : "S")},
                   {"JULGAMENTO",
                    std::string(l.julgamento == Julgamento::Item ? "Menor Preco Unitario" : "Menor Preco Global")},
                   {"OBJETOTCE", std::string(obra(l) ? "3" : "1")},
                   {"EDITAL", std::to_string(l.numlic - 19) + "/" + std::to_string(exercicio)},
                   // The large works ask for a guarantee and a technical visit, the uniforms for samples.
                   {"GARANTIA", std::string(l.valor > 1000000 ? "S" : "N")},
                   {"GARANTIAVALOR", Decimal::fromDouble(l.valor / 100, 2)},
                   {"AMOSTRAS", std::string(l.codmod == 22 ? "S" : "N")},
                   {"VISITA", std::string(obra(l) && l.valor > 1000000 ? "S" : "N")}});
    // Publication falls on the day after DATAE, 1 March, and before the 20 and 22 March of DTENV
    // and DTREAL.
    c.execute("INSERT INTO PUBLICLIC (NUMLIC, CODPUBL, DTPUB, TIPOPUBL, NOMPUBL, TIPOPUBL_ATO_OFICIAL)"
              " VALUES (:N, 1, :DATA, 'Diário Oficial do Estado', 'Diário Oficial do Estado de São Paulo', 'S')",
              db::Params{{"N", numlic}, {"DATA", Date(exercicio, 3, 2)}});
    // One parameter fills both numbers, so NLICITACAO and NUMLIC are equal for each bid.
    c.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (:N, :N, 1, :ANO, 'X')",
              db::Params{{"N", numlic}, {"ANO", std::int64_t{exercicio}}});
    // Session 1 is the one that the status, bidder and result rows name as a literal.
    c.execute("INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (:N, 1)", db::Params{{"N", numlic}});
    // Items go in before bidders, whose results refer to them through ITEMP.
    itens(c, l, exercicio);
    licitantes(c, l);
    // A single resource covers the whole value of the bid, the deserted one included.
    c.execute(
        "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR) VALUES (:N, 1, 'S', :DATA, :VALOR)",
        db::Params{{"N", numlic}, {"DATA", Date(exercicio, 2, 15)}, {"VALOR", Decimal::fromDouble(l.valor, 2)}});
    // Commission 20 is inserted by PreencheLicitacoesModalidades before the first bid.
    c.execute("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (:N, 20, NULL)", db::Params{{"N", numlic}});
    c.execute("INSERT INTO INDICESLIC (NUMLIC, CODINDICE, TOPICOITEM, TPINDICE, VALOR) VALUES (:N, 1, '8.2', 'Liquidez "
              "Geral', 1)",
              db::Params{{"N", numlic}});
}

}  // namespace

// Runs plain inserts with fixed keys and looks nothing up first, so it expects a database without
// these rows. The numbers keep clear of those in PreencheLicitacoes (bids 1 to 3, suppliers 8101
// to 8106, sheet 9101), and so both can fill the same database.
void PreencheLicitacoesModalidades(db::Connection& conexao, int exercicio)
{
    // The one description fills both the name of the modality and its name in law.
    for (const Modalidade& m : Modalidades) {
        conexao.execute("INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (:C, :D, :D)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"D", std::string(m.descricao)}});
        // The bids carry the same year in ANOMOD, so each modality needs its row for the exercise.
        conexao.execute("INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (:C, 1, :ANO)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"ANO", std::int64_t{exercicio}}});
    }
    // DATA receives just the year, as text, while the publication of the appointment has a full
    // date, 12 January.
    conexao.execute("INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO, PUBLIC_ATODESIG, DTPUBLIC_ATODESIG)"
                    " VALUES (20, '015', :ANO, '2', 'S', :DATA)",
                    db::Params{{"ANO", std::to_string(exercicio)}, {"DATA", Date(exercicio, 1, 12)}});
    // CODCOMISS 20 ties the members to the commission and CODIGO numbers them within it, the
    // president as 1.
    conexao.execute("INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGOTP, CARGO_ENTIDADE)"
                    " VALUES (20, 1, '529.982.247-25', 'MARIA APARECIDA SOUZA', 'Presidente', 'Servidor Efetivo', "
                    "'Diretora de Compras')");
    conexao.execute("INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGOTP, CARGO_ENTIDADE)"
                    " VALUES (20, 2, '111.444.777-35', 'ANTONIO CARLOS PEREIRA', 'Membro', 'Servidor Efetivo', 'Agente "
                    "Administrativo')");
    // Suppliers, products and the budget sheet have to exist before the loop below, whose rows
    // name them by code.
    for (const char* sql : Cadastros) conexao.execute(sql);
    for (const Licitacao& l : Licitacoes) licitacao(conexao, l, exercicio);
}

}  // namespace audesp::demo
