/*
 * Converts arguments to doubles in order and stops at the first bad one, leaving earlier values
 * already written.
 */
#include "arguments.h"

#include <cwchar>

namespace e2e {

bool ParseNumbers(wchar_t** args, int count, double* numbers) {
    for (int i = 0; i < count; ++i) {
        wchar_t* end = nullptr;
        numbers[i] = std::wcstod(args[i], &end);
        if (end == args[i] || *end != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace e2e
