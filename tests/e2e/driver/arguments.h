#pragma once
// Numbers on the driver's command line.

namespace e2e {

// True when each of the count arguments is a whole decimal number and nothing else; the values go to numbers.
bool ParseNumbers(wchar_t** args, int count, double* numbers);

}  // namespace e2e
