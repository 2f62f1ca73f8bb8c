#include <gtest/gtest.h>

#include "common/ErroConversao.h"
#include "common/Formatacao.h"
#include "data/Valores.h"
#include "dbclient/Dataset.h"
#include "support/ErroEsperado.h"

namespace audesp::teste {
namespace {

// The readers of an integer text (the common one, the data modules' value reader, a dataset field)
// used to be three parsers with three exception types; they now share one grammar and one message.
TEST(IntegerTexts, EveryReaderGivesTheOneMessageAndTheDataReaderTheOneType)
{
    db::Dataset ds("Cds");
    ds.setFieldDefs({db::FieldDef::of("N", db::FieldType::Int32)});
    ds.createDataSet();
    ds.append();
    for (const char* texto : {"12a", "", "4.2", "99999999999999999999"}) {
        const std::string esperado = std::string("'") + texto + "' is not a valid integer value";
        try {
            data::inteiroDe(db::Value{std::string(texto)});
            ADD_FAILURE() << "no error for '" << texto << "'";
        } catch (const ErroConversao& e) {
            EXPECT_EQ(e.what(), esperado);
        }
        EXPECT_THROW(StrToInt64(texto), ErroConversao) << texto;
        if (*texto) {
            EXPECT_EQ(erroDe([&] { ds.field("N").setText(texto); }).what(), esperado);
        }
    }
    EXPECT_EQ(data::inteiroDe(db::Value{std::string("\t 42\r\n")}), 42) << "blanks and control characters around";
    ds.field("N").setText("\t 42\r\n");
    EXPECT_EQ(ds.field("N").asInteger(), 42);
}

}  // namespace
}  // namespace audesp::teste
