#include <gtest/gtest.h>

#include "common/DataHora.h"

namespace audesp::teste {
namespace {

// Built before main, in whatever order the program's files are initialised.
const Date DataDeUmaConstante(2022, 1, 31);

TEST(DataHora, DateOfANamespaceScopeConstantCameOut25569DaysEarly)
{
    EXPECT_EQ(DataDeUmaConstante.year(), 2022);
    EXPECT_EQ(DataDeUmaConstante, Date(2022, 1, 31));
}

}  // namespace
}  // namespace audesp::teste
