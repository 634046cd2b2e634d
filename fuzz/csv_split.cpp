// The table reader's cell splitting on arbitrary text: no crash, no endless loop.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/CCSV.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)gs::CCSV::SplitExludeQuotes(text, ',', '\n');
    return 0;
}
