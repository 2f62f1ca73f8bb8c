#include <gtest/gtest.h>

#include "dbclient/FieldConvert.h"
#include "support/LocaleDoProcesso.h"

namespace {

using audesp::db::FieldConvert;
using audesp::db::Value;

// strtod and printf follow the process locale: on a Brazilian desktop a field's "1234.56" read as
// 1234 and a double was written "0,7".
TEST(FieldConvertSobLocaleBrasileiro, NumbersFollowedTheProcessLocale)
{
    audesp::teste::LocaleDoProcesso brasileiro(audesp::teste::LocaleBrasileiro);
    if (!brasileiro.ativo()) GTEST_SKIP() << "no pt_BR.UTF-8 locale here (localedef -i pt_BR -f UTF-8 pt_BR.UTF-8)";
    EXPECT_EQ(FieldConvert::toDouble(Value{std::string("1234.56")}), 1234.56);
    EXPECT_EQ(FieldConvert::toDouble(Value{std::string(" 1234,56 ")}), 1234.56);
    EXPECT_EQ(FieldConvert::toDouble(Value{audesp::Decimal::parse("1234.56")}), 1234.56);
    EXPECT_EQ(FieldConvert::toText(Value{0.7}), "0.7");
    EXPECT_EQ(FieldConvert::toText(Value{-1234.5}), "-1234.5");
}

}  // namespace
