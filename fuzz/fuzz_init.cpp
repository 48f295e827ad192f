// Start-up shared by every fuzz target: the same x87 precision as the program.
#include "numbers/numbers.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    kladomer::setExtendedPrecision();
    return 0;
}
