// Date headers and raw header lines come from any web server: reading them must never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/HttpDate.h"
#include "engine/net/HttpHeaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)gs::FormattingGMT(text);
    gs::HttpHeaders headers;
    headers.AddRawLine(text);
    (void)headers.Find("Date");
    return 0;
}
