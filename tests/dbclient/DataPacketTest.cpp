/*
 * Checks the XML packet format that datasets save and load: its exact bytes, round trips through
 * files, memory and a database blob, and the refusal of input or field names it can't represent.
 * The usual path is to define fields, create the dataset, post rows, save, then load into a second
 * dataset and compare. Two parameterized suites carry the bulk of the edge cases, one for packets
 * that must be refused and one for values that must come back equal. Some tests skip the dataset
 * and call DataPacket's toXml and fromXml directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "common/Charset.h"
#include "dbclient/DataPacket.h"
#include "dbclient/Dataset.h"
#include "support/DatasetTestSupport.h"
#include "support/PastaTemporaria.h"
#include "support/TestDatabase.h"

using namespace audesp;
using namespace audesp::db;
using namespace audesp::teste;

namespace {

// Binary mode keeps line endings as given, and the temporary stream is closed at the end of the
// statement, so the file is complete when the function returns.
void grava(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

}  // namespace

TEST(DataPacket, WritesThePlatformPacketByteForByte)
{
    Dataset ds("CdsRecente");
    ds.setFieldDefs({FieldDef::text("ARQUIVO", 255), FieldDef::of("DATAHORA", FieldType::DateTime),
                     FieldDef::decimal("VALOR", 18, 2), FieldDef::of("QTD", FieldType::Int32, true),
                     FieldDef::of("DIA", FieldType::Date), FieldDef::of("OK", FieldType::Boolean),
                     FieldDef::of("OBS", FieldType::Memo)});
    ds.createDataSet();
    ds.append();
    ds.field("ARQUIVO").setText("Balancete \"Março\" & <cia>");
    // The last argument is in ten-thousandths of a second, so 1230 is 123 milliseconds and ends
    // the attribute as 09123, with no separator after the seconds.
    ds.field("DATAHORA").setDateTime(DateTime{Date(2022, 3, 31), Time(14, 5, 9, 1230)});
    ds.field("VALOR").setText("-1234.5");
    ds.field("QTD").setInteger(3);
    ds.field("DIA").setDate(Date(2022, 1, 2));
    ds.field("OK").setBoolean(true);
    // Although the field is declared bin.hex, the memo goes out as base64 of its UTF-8 bytes: C3
    // A7 C3 A3 6F becomes w6fDo28=.
    ds.field("OBS").setText("ção");
    ds.post();
    ds.append();
    // Zero is a value, so QTD is written, while the six fields left null get no attribute at all.
    // That absence is how a reader recognizes a null.
    ds.field("QTD").setInteger(0);
    ds.post();
    // The whole packet is compared as one string, so attribute order, escaping, the missing zero
    // padding in -1234.5 and the final newline are all part of the contract.
    EXPECT_EQ(ds.saveToBytes().data,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
              "<FIELD attrname=\"ARQUIVO\" fieldtype=\"string\" WIDTH=\"255\"/>"
              "<FIELD attrname=\"DATAHORA\" fieldtype=\"dateTime\"/>"
              "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"18\"/>"
              "<FIELD attrname=\"QTD\" fieldtype=\"i4\" required=\"true\"/>"
              "<FIELD attrname=\"DIA\" fieldtype=\"date\"/>"
              "<FIELD attrname=\"OK\" fieldtype=\"boolean\"/>"
              "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
              "</FIELDS><PARAMS/></METADATA><ROWDATA>"
              "<ROW ARQUIVO=\"Balancete &quot;Março&quot; &amp; &lt;cia&gt;\" DATAHORA=\"20220331T14:05:09123\" "
              "VALOR=\"-1234.5\" QTD=\"3\" DIA=\"20220102\" OK=\"TRUE\" OBS=\"w6fDo28=\"/>"
              "<ROW QTD=\"0\"/>"
              "</ROWDATA></DATAPACKET>\n");
}

TEST(DataPacket, FileRoundTripKeepsTypesNullsAndBinaryContent)
{
    const auto pasta = teste::TestDatabase::newTempFolder("ds-packet");
    Dataset origem("CdsOrigem");
    // The values posted below sit at awkward sizes: PK_X needs more than 32 bits, and D uses all
    // 20 of its digits, more than a double or a 64-bit scaled integer can hold.
    origem.setFieldDefs({FieldDef::text("NOME", 20), FieldDef::of("PK_X", FieldType::Int64),
                         FieldDef::of("V", FieldType::Float), FieldDef::of("B", FieldType::Blob),
                         FieldDef::of("H", FieldType::Time), FieldDef::decimal("D", 20, 2)});
    origem.createDataSet();
    origem.append();
    origem.field("NOME").setText("linha\nnova\tção");
    origem.field("PK_X").setInteger(-9000000000LL);
    origem.field("V").setFloat(0.1);
    // The explicit length of 4 is needed because the content starts with a zero byte, where a
    // plain C string would end.
    origem.field("B").setValue(Bytes{std::string("\0\xff\x01<", 4)});
    origem.field("H").setValue(Time(23, 59, 58));
    origem.field("D").setText("123456789012345678.99");
    origem.post();
    origem.append();
    // This second row is posted with nothing set, to check that an all-null row is still written
    // and counted.
    origem.post();
    origem.saveToFile(pasta / "a.xml");

    Dataset copia("CdsCopia");
    copia.loadFromFile(pasta / "a.xml");
    ASSERT_EQ(copia.recordCount(), 2);
    copia.first();
    EXPECT_EQ(copia.field("NOME").asText(), "linha\nnova\tção");
    EXPECT_EQ(copia.field("PK_X").asInt64(), -9000000000LL);
    // Exact equality is intended: the text written for a double must carry enough digits to give
    // back the same bits.
    EXPECT_EQ(copia.field("V").asFloat(), 0.1);
    EXPECT_EQ(std::get<Bytes>(copia.field("B").value()).data, std::string("\0\xff\x01<", 4));
    EXPECT_EQ(copia.field("H").asTime(), Time(23, 59, 58));
    EXPECT_EQ(copia.field("D").asDecimal(), Decimal::parse("123456789012345678.99"));
    EXPECT_EQ(copia.fieldDef(copia.fieldIndex("NOME")).size, 20);
    copia.next();
    for (int i = 0; i < copia.fieldCount(); ++i) EXPECT_TRUE(copia.fieldAt(i).isNull());
    // Loaded rows are the starting state of the dataset, not pending edits.
    EXPECT_EQ(copia.changeCount(), 0);
    std::filesystem::remove_all(pasta);
}

TEST(DataPacket, ReadsFilesOfOtherModulesInTheirEncoding)
{
    // Written by another module: Windows-1252 bytes, no encoding declaration, unknown attributes and
    // a change-log packet (RowState) with a changed and a deleted row.
    const std::string semDeclaracao =
        utf8ToWin1252("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                      "<FIELD attrname=\"CODMETA\" fieldtype=\"i4\" extra=\"x\"/>"
                      "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string.uni\" WIDTH=\"200\"/>"
                      "<FIELD attrname=\"VALOR\" fieldtype=\"fixedFMT\" DECIMALS=\"2\" WIDTH=\"20\"/>"
                      "</FIELDS><PARAMS LCID=\"1046\" CHANGE_LOG=\"1 0 4\"/></METADATA><ROWDATA>"
                      "<ROW RowState=\"4\" CODMETA=\"1\" DESCRICAO=\"Educação\" VALOR=\"10.50\" desconhecido=\"1\"/>"
                      "<ROW RowState=\"8\" DESCRICAO=\"Educação básica\"/>"
                      "<ROW RowState=\"2\" CODMETA=\"2\" DESCRICAO=\"apagada\"/>"
                      "<ROW CODMETA=\"3\"/>"
                      "</ROWDATA></DATAPACKET>");
    auto p = DataPacket::fromXml(semDeclaracao);
    // Four ROW elements give two rows. The RowState 8 element holds just the changed columns and
    // is laid over the RowState 4 element before it, the RowState 2 element is dropped as deleted,
    // and the one without a state is kept as it is.
    ASSERT_EQ(p.rows.size(), 2u);
    // For string.uni the width counts two bytes per character, so 200 becomes a size of 100.
    EXPECT_EQ(p.fields[1].size, 100);
    EXPECT_EQ(std::get<std::string>(p.rows[0][1]), "Educação básica");
    // CODMETA is absent from the changed element, so this 1 comes from the original one. A missing
    // attribute there means unchanged, not null.
    EXPECT_EQ(std::get<std::int64_t>(p.rows[0][0]), 1);
    EXPECT_EQ(std::get<Decimal>(p.rows[0][2]), Decimal::parse("10.5"));
    EXPECT_TRUE(isNull(p.rows[1][1]));

    const std::string declarado =
        utf8ToWin1252("<?xml version=\"1.0\" encoding=\"windows-1252\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                      "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"30\"/></FIELDS><PARAMS/></METADATA>"
                      "<ROWDATA><ROW NOME=\"Ação\"/></ROWDATA></DATAPACKET>");
    EXPECT_EQ(std::get<std::string>(DataPacket::fromXml(declarado).rows[0][0]), "Ação");
}

// One refused input: xml is written to a file, and mensagem is the start of the expected error.
// PrintTo is found by gtest through the argument's type and makes a failure show the case name
// instead of the struct's raw bytes.
struct CasoQuebrado {
    const char* nome;
    const char* xml;
    const char* mensagem;
    friend void PrintTo(const CasoQuebrado& caso, std::ostream* saida) { *saida << caso.nome; }
};

class DataPacketBroken : public testing::TestWithParam<CasoQuebrado> {};

TEST_P(DataPacketBroken, IsRefusedAndTheDatasetStaysAsItWas)
{
    const auto pasta = teste::TestDatabase::newTempFolder("ds-packet");
    grava(pasta / "ruim.xml", GetParam().xml);
    Dataset ds("CdsConta");
    defineContas(ds);
    // This row exists before the failed load, so the test can tell a dataset left alone from one
    // that was cleared or half filled.
    addConta(ds, 1, "fica");
    auto e = erroDe([&] { ds.loadFromFile(pasta / "ruim.xml"); });
    // rfind with position 0 succeeds only at the start of the text, which makes this a prefix
    // check. A case can then leave out the tail, as Truncado does for the details after the colon.
    EXPECT_EQ(std::string(e.what()).rfind(GetParam().mensagem, 0), 0u) << e.what();
    EXPECT_TRUE(ds.active());
    EXPECT_EQ(walk(ds, "NOME"), "fica");
    std::filesystem::remove_all(pasta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DataPacketBroken,
    testing::Values(
        CasoQuebrado{"Vazio", "", "Arquivo de dados inválido: arquivo vazio"},
        CasoQuebrado{"Truncado", "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>", "Arquivo de dados inválido: "},
        CasoQuebrado{"OutroDocumento", "<html/>",
                     "Arquivo de dados inválido: o elemento DATAPACKET não foi encontrado"},
        CasoQuebrado{"SemCampos", "<DATAPACKET/>", "Arquivo de dados inválido: a lista de campos"},
        CasoQuebrado{"TipoDesconhecido",
                     "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"X\" "
                     "fieldtype=\"nested\"/></FIELDS></METADATA></DATAPACKET>",
                     "Arquivo de dados inválido: tipo de campo desconhecido 'nested' no campo X (linha 1)"},
        CasoQuebrado{"DoctypeComEntidadeNosAtributos",
                     "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAPACKET [<!ENTITY a \"aaaaaaaaaa\">"
                     "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                     "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                     "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/>"
                     "</FIELDS></METADATA><ROWDATA><ROW NOME=\"&e;\"/></ROWDATA></DATAPACKET>",
                     "Arquivo de dados inválido: declaração DOCTYPE não é aceita (linha 2)"},
        CasoQuebrado{"DoctypeExterno",
                     "<!DOCTYPE DATAPACKET SYSTEM "
                     "\"file:///etc/passwd\"><DATAPACKET><METADATA><FIELDS/></METADATA></DATAPACKET>",
                     "Arquivo de dados inválido: declaração DOCTYPE não é aceita (linha 1)"},
        CasoQuebrado{"ValorRuim",
                     "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"D\" fieldtype=\"date\"/></FIELDS></METADATA>\n"
                     "<ROWDATA><ROW D=\"2022-02-30\"/></ROWDATA></DATAPACKET>",
                     "Arquivo de dados inválido: valor '2022-02-30' do campo D (linha 2)"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DataPacket, AFieldNameThatCannotBeAnAttributeIsRefusedBeforeWriting)
{
    const auto pasta = teste::TestDatabase::newTempFolder("ds-packet");
    Dataset ds("Cds");
    ds.setFieldDefs({FieldDef::text("SALDO ANT", 10)});
    ds.createDataSet();
    EXPECT_EQ(std::string(erroDe([&] { ds.saveToFile(pasta / "x.xml"); }).what()),
              "O campo 'SALDO ANT' tem um nome que não pode ser gravado no arquivo de dados");
    // The name has to be checked before the file is opened, otherwise a refused save would leave
    // an empty or partial file behind, or destroy an earlier one.
    EXPECT_FALSE(std::filesystem::exists(pasta / "x.xml"));
    std::filesystem::remove_all(pasta);
}

TEST(DataPacket, MissingFileGivesAPortugueseMessage)
{
    Dataset vazio("CdsVazio");
    vazio.setFieldDefs({FieldDef::text("A", 1)});
    // The dataset must be open, so that the missing folder is the reason for the failure.
    vazio.createDataSet();
    EXPECT_EQ(std::string(erroDe([&] { vazio.saveToFile("/nao/existe/x.xml"); }).what())
                  .rfind("Não foi possível gravar o arquivo /nao/existe/x.xml", 0),
              0u);

    Dataset ds("Cds");
    EXPECT_EQ(std::string(erroDe([&] { ds.loadFromFile("/nao/existe.xml"); }).what()),
              "Não foi possível abrir o arquivo /nao/existe.xml");
    // A load that fails on a dataset never opened leaves it closed.
    EXPECT_FALSE(ds.active());
}

TEST(DataPacket, DataCopiesIntoAnotherDatasetKeepingItsCalculatedFields)
{
    Dataset origem("A");
    defineContas(origem);
    addConta(origem, 1, "um", "1.5");
    addConta(origem, 2, "dois", "2");
    Dataset destino("B");
    FieldDef dobro = FieldDef::decimal("DOBRO", 18, 2);
    dobro.kind = FieldKind::Calculated;
    // DOBRO is defined on the target before the data arrives and doesn't exist in the source, so
    // setData has to merge the incoming fields with it instead of replacing the whole list.
    destino.addFieldDef(dobro);
    destino.onCalcFields = [](Dataset& d) {
        d.field("DOBRO").setDecimal(d.field("SALDO").asDecimal() + d.field("SALDO").asDecimal());
    };
    destino.setData(origem.data());
    // The callback adds SALDO to itself: 1.5 gives 3 and 2 gives 4, and walk joins the texts with
    // commas.
    EXPECT_EQ(walk(destino, "DOBRO"), "3,4");
    EXPECT_EQ(destino.changeCount(), 0);
}

TEST(DataPacket, StoredInABlobOfXmlForFilesAndReadBack)
{
    teste::TestDatabase banco;
    Dataset bg("cdsBG");
    bg.setFieldDefs(
        {FieldDef::text("LINHA_NUMERO", 10), FieldDef::text("DESCRICAO", 100), FieldDef::decimal("VALOR", 20, 2)});
    bg.createDataSet();
    bg.append();
    bg.field("LINHA_NUMERO").setText("1");
    bg.field("DESCRICAO").setText("Receitas Orçamentárias");
    bg.field("VALOR").setText("1234567.89");
    bg.post();
    // The packet is bound as Bytes, not text, so its UTF-8 content reaches the blob column without
    // passing through a character conversion.
    banco.connection().execute(
        "INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOME, DADOS) VALUES (1, 'BG_XML_35.XML', :DADOS)",
        {{"DADOS", bg.saveToBytes()}});
    const Value lido = banco.connection().scalar("SELECT DADOS FROM XMLFORFILES WHERE NOME = 'BG_XML_35.XML'");
    Dataset copia("cdsBG2");
    // std::get throws if the column came back as any other alternative, so this line also checks
    // that the blob is read as bytes.
    copia.loadFromBytes(std::get<Bytes>(lido));
    copia.first();
    EXPECT_EQ(copia.field("DESCRICAO").asText(), "Receitas Orçamentárias");
    EXPECT_EQ(copia.field("VALOR").asDecimal(), Decimal::parse("1234567.89"));
}

TEST(DataPacket, ADoctypeIsRefusedWithoutExpandingItsEntities)
{
    // Nine levels of ten: a billion characters in one attribute if anything expanded them.
    std::string entidades = "<!ENTITY e0 \"aaaaaaaaaa\">";
    // Each level refers ten times to the one below, so e1 is &e0; repeated ten times. The document
    // itself stays under a kilobyte, and only expansion would make it huge.
    for (int nivel = 1; nivel <= 9; ++nivel) {
        std::string corpo;
        for (int i = 0; i < 10; ++i) corpo += "&e" + std::to_string(nivel - 1) + ";";
        entidades += "<!ENTITY e" + std::to_string(nivel) + " \"" + corpo + "\">";
    }
    const std::string xml = "<!DOCTYPE DATAPACKET [" + entidades +
                            "]><DATAPACKET><METADATA><FIELDS>"
                            "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS></METADATA>"
                            "<ROWDATA><ROW NOME=\"&e9;&e9;\"/></ROWDATA></DATAPACKET>";
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(std::string(erroDe([&] { DataPacket::fromXml(xml); }).what()),
              "Arquivo de dados inválido: declaração DOCTYPE não é aceita (linha 1)");
    // The right message alone could still come after a costly expansion, so the time is bounded
    // too. steady_clock doesn't jump when the system time is changed.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
}

// Values and field names that were written but did not read back: each must come back equal, in
// a row between two others that must stay as they were.
struct CasoIdaEVolta {
    // Field and value are held as functions, so a large value such as textoGrande is built when
    // its test runs, not when the suite is registered.
    const char* nome;
    std::function<FieldDef()> campo;
    std::function<Value()> valor;
    friend void PrintTo(const CasoIdaEVolta& caso, std::ostream* saida) { *saida << caso.nome; }
};

class DataPacketIdaEVolta : public testing::TestWithParam<CasoIdaEVolta> {};

TEST_P(DataPacketIdaEVolta, EveryPacketWrittenLoadsBackEqual)
{
    const FieldDef campo = GetParam().campo();
    const Value valor = GetParam().valor();
    PastaTemporaria pasta;
    Dataset origem("CdsOrigem");
    origem.setFieldDefs({FieldDef::of("ID", FieldType::Int32), campo, FieldDef::text("DEPOIS", 10)});
    origem.createDataSet();
    for (int id = 1; id <= 3; ++id) {
        origem.append();
        origem.field("ID").setInteger(id);
        // Rows 1 and 3 leave the tested field null, while ID and DEPOIS around it show whether a
        // badly written value spills into its neighbours.
        if (id == 2) origem.field(campo.name).setValue(valor);
        origem.field("DEPOIS").setText("fim " + std::to_string(id));
        origem.post();
    }
    ASSERT_EQ(origem.recordCount(), 3);
    origem.saveToFile(pasta / "ida.xml");

    Dataset copia("CdsCopia");
    copia.loadFromFile(pasta / "ida.xml");
    ASSERT_EQ(copia.fieldCount(), 3);
    // The field is looked up by position, so a name altered in the file and not restored on
    // reading fails here.
    EXPECT_EQ(copia.fieldAt(1).name(), campo.name);
    EXPECT_EQ(copia.fieldDef(1).type, campo.type);
    ASSERT_EQ(copia.recordCount(), 3);
    copia.first();
    for (int id = 1; id <= 3; ++id, copia.next()) {
        EXPECT_EQ(copia.field("ID").asInteger(), id);
        EXPECT_EQ(copia.field("DEPOIS").asText(), "fim " + std::to_string(id));
        // Variant equality needs the same alternative as well as the same content, so an empty
        // text that came back null would fail. Testing the comparison as a boolean also keeps a
        // failure from printing megabytes of content.
        if (id == 2)
            EXPECT_TRUE(copia.fieldAt(1).value() == valor) << "o valor voltou diferente";
        else
            EXPECT_TRUE(copia.fieldAt(1).isNull());
    }
    // Saving the copy must give the same bytes, which also covers what the checks above pass over,
    // such as field widths.
    EXPECT_EQ(copia.saveToBytes().data, origem.saveToBytes().data);
}

namespace {

std::function<FieldDef()> texto(const char* nome = "TEXTO", int tamanho = 0)
{
    // The lambda copies the pointer, not the characters, so nome must outlive it, as string
    // literals do. Size 0 is also used for the 11 MB text, so it must not act as a limit.
    return [=] { return FieldDef::text(nome, tamanho); };
}

std::function<FieldDef()> campoDe(FieldType tipo, const char* nome = "CAMPO")
{
    return [=] { return FieldDef::of(nome, tipo); };
}

std::function<Value()> valor(Value v)
{
    // The value is captured once and each call returns a fresh copy.
    return [v] { return v; };
}

// More than the 10 MB that an XML parser takes in one value by default, with accents.
std::string textoGrande()
{
    // The loop stops at the first size of 11,000,000 bytes or more. Each line carries the length
    // reached so far, so no two lines are equal and a lost or repeated piece would show.
    std::string s;
    while (s.size() < 11'000'000) s += "Relação de empenhos número " + std::to_string(s.size()) + "\n";
    return s;
}

std::string todosOsBytes(std::size_t tamanho)
{
    std::string s(tamanho, '\0');
    // 7 and 256 share no factor, so every run of 256 positions holds each byte value once: 0, 7,
    // 14 up to 252, then 3.
    for (std::size_t i = 0; i < tamanho; ++i) s[i] = static_cast<char>(i * 7 % 256);
    return s;
}

}  // namespace

// Literals with zero bytes pass an explicit length, and those where a hex escape meets a letter
// like b are split in two, because \x01b would be read as one escape. The 8,000,000-byte blob
// passes ten million characters only once encoded: base64 makes it 10,666,668. DecimalNoLimite
// fills all 32 digits, 26 before the point and 6 after.
INSTANTIATE_TEST_SUITE_P(
    Casos, DataPacketIdaEVolta,
    testing::Values(
        CasoIdaEVolta{"CaracteresDeControle", texto(),
                      valor(std::string("a\x01"
                                        "b\x1f"
                                        "c\x7f"
                                        "d\x0b"))},
        CasoIdaEVolta{"ByteNulo", texto("NOME", 10), valor(std::string("ab\0cd", 5))},
        CasoIdaEVolta{"Utf8Invalido", texto(), valor(std::string("Jo\xe3o \xc3\x28 \xff"))},
        CasoIdaEVolta{"Utf8SobrelongoESurrogate", texto(), valor(std::string("\xc0\xaf \xed\xa0\x80"))},
        CasoIdaEVolta{"NaoCaractereFFFE", texto(),
                      valor(std::string("a\xef\xbf\xbe"
                                        "b"))},
        CasoIdaEVolta{"ControleEmCampoDeTamanhoFixo",
                      [] {
                          // The definition starts as plain text of size 4 and then changes type.
                          // The three-character value must come back without a padding blank.
                          FieldDef d = FieldDef::text("SIGLA", 4);
                          d.type = FieldType::FixedText;
                          return d;
                      },
                      valor(std::string("S\x02P"))},
        CasoIdaEVolta{"BrancosQuebrasETabulacao", texto(), valor(std::string("  a\r\nb\tc\rd  "))},
        CasoIdaEVolta{"TextoVazio", texto(), valor(std::string())},
        CasoIdaEVolta{"TextoDeMaisDe10MB", texto(), textoGrande},
        CasoIdaEVolta{"MemoDeMaisDe10MB", campoDe(FieldType::Memo), textoGrande},
        CasoIdaEVolta{"MemoComControleEUtf8Invalido", campoDe(FieldType::Memo), valor(std::string("x\x01\xff\0y", 5))},
        CasoIdaEVolta{"BlobDeMaisDe10MB", campoDe(FieldType::Blob),
                      [] { return Value(Bytes{todosOsBytes(8'000'000)}); }},
        CasoIdaEVolta{"CampoRowState", texto("RowState"), valor(std::string("2"))},
        CasoIdaEVolta{"CampoRowStateInteiro", campoDe(FieldType::Int32, "RowState"), valor(std::int64_t{8})},
        CasoIdaEVolta{"CampoXmlns", texto("xmlns"), valor(std::string("http://www.tce.sp.gov.br/audesp"))},
        CasoIdaEVolta{"HoraComDecimosDeMilesimo", campoDe(FieldType::Time), valor(Time(23, 59, 59, 9999))},
        CasoIdaEVolta{"DataEHoraComDecimosDeMilesimo", campoDe(FieldType::DateTime),
                      valor(DateTime{Date(2024, 2, 29), Time(0, 0, 0, 1)})},
        CasoIdaEVolta{"RealExtremo", campoDe(FieldType::Float), valor(std::numeric_limits<double>::denorm_min())},
        CasoIdaEVolta{"RealInfinito", campoDe(FieldType::Float), valor(-std::numeric_limits<double>::infinity())},
        CasoIdaEVolta{"DecimalNoLimite", [] { return FieldDef::decimal("VALOR", 32, 6); },
                      valor(Decimal::parse("-99999999999999999999999999.999999"))}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DataPacket, ReservedNamesKeepTheirFieldBesideAnotherOfTheFreeName)
{
    DataPacket p;
    // RowState already marks a row's change state and xmlns declares a namespace, so neither can
    // serve as a plain attribute name. RowState_1 is there to make sure that whatever replaces
    // RowState doesn't collide with a real field.
    p.fields = {FieldDef::text("RowState", 5), FieldDef::text("RowState_1", 5), FieldDef::text("xmlns", 5)};
    p.rows = {{std::string("a"), std::string("b"), std::string("c")}};
    const DataPacket lido = DataPacket::fromXml(p.toXml());
    ASSERT_EQ(lido.fields.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lido.fields[i].name, p.fields[i].name);
        // Different texts in the three fields make a swap between them visible, and at() turns a
        // missing row or column into an exception.
        EXPECT_EQ(lido.rows.at(0).at(i), p.rows[0][i]);
    }
}

TEST(DataPacket, FieldNamesThatCannotBeWrittenAreRefusedBeforeWriting)
{
    // These names break XML naming in different ways: a space, a namespace colon, a leading digit,
    // a symbol that isn't a name character, a byte that isn't valid UTF-8, and no name at all.
    for (const std::string& nome : {std::string("SALDO ANT"), std::string("A:B"), std::string("1ANO"),
                                    std::string("Nº"), std::string("C\xff"), std::string()}) {
        DataPacket p;
        p.fields = {FieldDef::text(nome, 5)};
        EXPECT_EQ(std::string(erroDe([&] { p.toXml(); }).what()),
                  "O campo '" + nome + "' tem um nome que não pode ser gravado no arquivo de dados");
    }
    DataPacket dobrado;
    // A repeated name is refused even when the types differ, since an XML element can't carry the
    // same attribute twice.
    dobrado.fields = {FieldDef::text("ID", 5), FieldDef::of("ID", FieldType::Int32)};
    EXPECT_EQ(std::string(erroDe([&] { dobrado.toXml(); }).what()),
              "O campo 'ID' aparece mais de uma vez e não pode ser gravado no arquivo de dados");
    DataPacket acentuado;
    // Accented letters are valid in XML names, and names are case-sensitive, so id and ID count as
    // two fields and the packet is accepted.
    acentuado.fields = {FieldDef::text("DESCRIÇÃO", 5), FieldDef::text("id", 5), FieldDef::text("ID", 5)};
    EXPECT_EQ(DataPacket::fromXml(acentuado.toXml()).fields[0].name, "DESCRIÇÃO");
}
