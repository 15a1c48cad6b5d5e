// The core's tests run in the locale the environment names, as the native program does once its toolkit has
// set it: scripts/test.sh runs them under C.UTF-8 and under ru_RU.UTF-8, whose C library writes a decimal comma.

#include <clocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
