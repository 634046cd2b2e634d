#pragma once
// The texts of the cloud save panel: remaining waits, store summaries and short numbers.
#include <cstdint>
#include <string>

#include "engine/util/Decimal.h"
#include "online/CloudStoreFile.h"

namespace gs::online {

// "48h 00m until refresh": whole hours modulo 60 and whole minutes modulo 60 (two digits).
std::string WaitText(int64_t seconds);
// The advert points, gems, gold (short form) and medals of a summary, on three lines.
std::string SummaryText(const StoreSummary& summary);
// The short number of the summaries: 1.2M, 1.50K, 999 (the same steps as the money texts).
std::string number_string_convert(const Decimal& n);

}  // namespace gs::online
