#pragma once
// How many soldier types and heroes the stored save record lists, so the data check can tell a
// table that lost rows the progress still counts on.
#include <optional>

namespace gs {

struct SavedListSizes {
    int soldiers = 0;
    int heroes = 0;
};

// From the enciphered record in the open preference store; none when there is no record or its
// leading fields cannot be read.
std::optional<SavedListSizes> ReadSavedListSizes();

}  // namespace gs
