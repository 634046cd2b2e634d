#pragma once
// A cloud save's preference file (the store's XML form, root `map`): checked as a whole before
// anything of it is written, then applied; and read for the summary of the cloud panel.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gs::online {

// One entry a restore writes: an int or a string value.
struct CloudStoreEntry {
    std::string key;
    std::variant<int, std::string> value;
};

// What checking a file found. `refused` is empty when the whole file may be applied.
struct CloudStoreCheck {
    std::vector<CloudStoreEntry> entries;  // in document order
    std::vector<std::string> kept;         // keys of the skip list found in the file
    std::string refused;                   // why nothing of the file may be applied
    bool implausible = false;              // refused by the plausibility check
};

// The four values of a save summary.
struct StoreSummary {
    int dollar = 0;
    int gemTotal = 0;
    std::string goldTotal;  // Decimal text; empty when absent
    int metal = 0;
};

// Keys a restore never takes from the cloud: the local timers, the offline-reward timestamp and
// the enciphered record.
bool KeptLocally(std::string_view key);

// Reads every entry: int elements whose value reads as a 32-bit integer and string elements with
// a key; other elements and unreadable int values are left out. A document that does not parse,
// or a "GEM_TOTAL" above the plausible limit, refuses the whole file.
CloudStoreCheck CheckCloudStore(std::string_view xml);
// Writes the entries into the preference store and flushes it.
void ApplyCloudStore(const std::vector<CloudStoreEntry>& entries);

// "dollar", "GEM_TOTAL" and "TOTAL_METAL" (int values; 0 when missing) and "GOLD_TOTAL" (text)
// of a cloud file; a file that does not parse gives the empty summary.
StoreSummary ReadCloudSummary(std::string_view xml);
// The same four values from the local store.
StoreSummary ReadLocalSummary();

}  // namespace gs::online
