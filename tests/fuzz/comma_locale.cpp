// Every target runs in a Russian locale, whose C library writes and reads a decimal comma, as the native
// program's toolkit sets it from a Russian desktop: no number of the ruler may depend on it.

#include <clocale>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
        std::fprintf(stderr, "the locale ru_RU.UTF-8 is missing (scripts/install-deps.sh generates it)\n");
        std::abort();
    }
    return 0;
}
