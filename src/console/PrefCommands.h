/*
 * Declares the handler that runs the `pref` console command's verbs.
 */
#pragma once
#include "console/Console.h"

namespace gs {
ConsoleReply PrefCommand(const ConsoleArgs& args);
}
