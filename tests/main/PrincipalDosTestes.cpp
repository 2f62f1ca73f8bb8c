// The main function of every test program. The program itself takes the C library's locale from
// the environment (Qt does so when the application object is created, before any of our code
// runs), so the tests do the same: a run under LC_ALL=pt_BR.UTF-8 meets the conversions the way a
// Brazilian desktop does.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
