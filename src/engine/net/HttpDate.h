#pragma once
// Reads the Date header of a web response as a UTC instant, locale-free.
//   - holding "+0": "GMT" is removed and the rest must be "ddd, dd MMM yyyy HH:mm:ss zzz"
//     (zone "+hh:mm" or "+hhmm"), e.g. "Sun, 06 Nov 1994 16:49:37 +0800";
//   - else holding "GMT" (any case): exactly "ddd, dd MMM yyyy HH:mm:ss GMT",
//     e.g. "Sun, 06 Nov 1994 08:49:37 GMT";
//   - else (neither "+0" nor "GMT" in it) one of the general forms: the same with a zone of "UTC",
//   "Z" or an offset such as
//     "-0500" or "+1000", and a day of one or two digits; the C asctime form "Sun Nov  6 08:49:37
//     1994" (taken as UTC); or ISO 8601 "1994-11-06T08:49:37Z" (or with a zone offset, fractions of
//     a second ignored).
// A day name that does not match the date, an impossible date or time, or any other text is
// an error.
#include <chrono>
#include <string_view>

#include "engine/net/NetResult.h"

namespace gs {

NetResult<std::chrono::sys_seconds> FormattingGMT(std::string_view gmt);

}  // namespace gs
