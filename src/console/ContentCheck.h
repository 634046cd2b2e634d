#pragma once
// What the game needs of its content before it may start, shared by `check-data` and the game's
// start-up: the tables and what they name (templates, unit types) and, for the data check, the
// stored progress against the tables.
#include <string>
#include <vector>

namespace gs {

// Loads the tables and every template the tables name; returns the problems, empty when the game
// can run this content. Settings and the component types must be in place. Throws what loading
// throws (DataError, ContentError) for a file that cannot be read at all.
std::vector<std::string> FindContentProblems();
// The tables against the progress stored in the open preference store: rows a save counts on
// that the tables no longer have.
std::vector<std::string> FindSaveProblems();

}  // namespace gs
