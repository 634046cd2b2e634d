#pragma once
#include "console/Console.h"

namespace gs {
// `dec OP A [B]`: Decimal arithmetic.
ConsoleReply DecCommand(const ConsoleArgs& args);
// `fmt FORMAT VALUE`: number formatting.
ConsoleReply FmtCommand(const ConsoleArgs& args);
}  // namespace gs
