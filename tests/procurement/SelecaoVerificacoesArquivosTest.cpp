/*
 * Checks how archived files are found by kind and keys, and how their stored text is decoded for
 * display. The database tests insert rows into AUDESP4_ARQUIVOS with arquiva and read them back
 * with codigos, which opens the shared list and returns the codes in the order found. The
 * TextoArquivado tests need no database: they build the text as the archive would hold it and
 * compare the result with the readable one.
 */
#include "SelecaoTeste.h"
#include "common/Charset.h"
#include "procurement/ArquivosArmazenados.h"

namespace audesp::teste {

namespace {

class ArquivosArmazenados : public SelecaoTeste {
protected:
    void arquiva(int codigo, const std::string& tabela, const std::string& chave, const std::string& chave2,
                 const std::string& chave3, Date data, const std::string& arquivo = "<x/>")
    {
        conexao().execute("INSERT INTO AUDESP4_ARQUIVOS (CODIGO, TABELA, CHAVE, CHAVE2, CHAVE3, USUARIO, DATA, HORA, "
                          "ARQUIVO) VALUES (:C, :T, :K1, :K2, :K3, 'DEMO', :D, '10:00:00', :A)",
                          db::Params{{"C", std::int64_t{codigo}},
                                     {"T", tabela},
                                     {"K1", chave},
                                     {"K2", chave2},
                                     {"K3", chave3},
                                     {"D", data},
                                     {"A", arquivo}});
    }
    // Returns {-99} when the list isn't opened, a code no test stores, so that a refused kind
    // differs from a known kind with no files, which gives an empty vector.
    std::vector<std::int64_t> codigos(const std::string& tipo, const std::string& k1, const std::string& k2 = {},
                                      const std::string& k3 = {})
    {
        std::vector<std::int64_t> lidos;
        if (!AbreArquivosArmazenados(lista, conexao(), tipo, k1, k2, k3)) return {-99};
        for (lista.first(); !lista.eof(); lista.next()) lidos.push_back(lista.field("CODIGO").asInt64());
        return lidos;
    }
    // A member and not a local, so that a test can still ask whether the last lookup left it open.
    db::TClientDataSet lista;
};

TEST_F(ArquivosArmazenados, EachKindListsItsRecordOldestFirst)
{
    // Code 1 has the later date, so the expected order {2, 1} proves that the date decides and not
    // the code or the order of insertion. Code 3 has the same key under another table, which only
    // the kind OBRA may return.
    arquiva(1, "AJUSTE_AUDESP", "7", "", "", Date(2024, 5, 2));
    arquiva(2, "AJUSTE_AUDESP", "7", "", "", Date(2024, 3, 1));
    arquiva(3, "AJUSTE_AUDESP(OBRA)", "7", "", "", Date(2024, 3, 1));
    arquiva(4, "CONTRATOSADITAMENTO", "0100/24", "15.03.2023", "01/24", Date(2024, 3, 1));
    arquiva(5, "CONTRATOSADITAMENTO", "0100/24", "15/03/2023", "01/24", Date(2024, 3, 1));
    arquiva(6, "VIEWLIQ", "9100", "1", "", Date(2024, 3, 1));
    arquiva(7, "VIEWLIQ", "9100", "2", "", Date(2024, 3, 1));
    arquiva(8, "DESSUB", "9100", "-1", "", Date(2024, 3, 1));

    EXPECT_EQ(codigos("AJUSTE", "7"), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(codigos("OBRA", "7"), (std::vector<std::int64_t>{3}));
    // The date is asked for with slashes and matched with dots: "15/03/2023" finds code 4, stored
    // as "15.03.2023", and not code 5, stored with slashes.
    EXPECT_EQ(codigos("ADITIVO", "0100/24", "15/03/2023", "01/24"), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(codigos("DOCFISCAL", "9100", "2"), (std::vector<std::int64_t>{7}));
    // An empty key is looked up as "-1".
    EXPECT_EQ(codigos("PAGAMENTO", "9100", "  "), (std::vector<std::int64_t>{8}));
    // A known kind without files opens an empty list; it doesn't give the -99 of an unknown one.
    EXPECT_TRUE(codigos("LICITACAO", "").empty());
    // Kinds are compared with case: nothing is read, the list stays closed.
    EXPECT_EQ(codigos("ajuste", "7"), (std::vector<std::int64_t>{-99}));
    EXPECT_FALSE(lista.active());
}

// The "ç" of a UTF-8 file is the bytes C3 A7. Read as Windows-1252 they become the two letters
// "Ã§", and the declaration tells TextoArquivado to undo that. A Latin-1 file was already read
// correctly by the archive, so its text must come back unchanged.
TEST(TextoArquivado, FileDeclaredUtf8IsReadAsUtf8AndLatin1AsStored)
{
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Licitação</a>";
    // The archive read the UTF-8 bytes as the suite's code page.
    EXPECT_EQ(TextoArquivado(win1252ToUtf8(utf8)), utf8);
    const std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Licitação</a>";
    EXPECT_EQ(TextoArquivado(latin), latin);
}

TEST(TextoArquivado, EachFileIsDecodedByItsOwnDeclaration)
{
    // What the archive stores: the file's bytes read in the suite's code page.
    const auto arquivado = [](const std::string& bytes) { return win1252ToUtf8(bytes); };
    const std::string acentos = "<a>Prorrogação do prazo</a>";
    // In Latin-1 "çã" is the bytes E7 E3. E7 opens a three-byte sequence in UTF-8 and E3 can't
    // continue it, so these bytes are not valid UTF-8. That is what sets the Latin-1 cases apart
    // from the UTF-8 ones when the declaration is absent or wrong.
    const std::string latin1 = utf8ToLatin1(acentos);
    // bytes is the file as written and mostrado the text expected on screen, in UTF-8. The
    // declaration itself is never rewritten, even where the text was converted.
    const struct {
        const char* nome;
        std::string bytes;
        std::string mostrado;
    } casos[] = {
        {"UTF-8 em minúsculas", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + acentos,
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + acentos},
        {"UTF8 sem hífen", "<?xml version='1.0' encoding='UTF8'?>" + acentos,
         "<?xml version='1.0' encoding='UTF8'?>" + acentos},
        {"sem declaração, em UTF-8", acentos, acentos},
        {"sem declaração, em Latin-1", latin1, acentos},
        {"Latin-1 declarado", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + latin1,
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + acentos},
        // Declared UTF-8 but written in Latin-1: its bytes are no UTF-8, shown as the archive read them.
        {"UTF-8 declarado com bytes Latin-1", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + latin1,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + acentos},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoArquivado(arquivado(c.bytes)), c.mostrado) << c.nome;
}

}  // namespace

}  // namespace audesp::teste
