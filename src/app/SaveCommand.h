#pragma once
// `gildedspires save export FILE | import FILE | backups | restore NAME`: the preference store of
// the data folder moved to and from its text form, and its backups listed and restored, without
// starting the game (the data folder is locked meanwhile, so a running game refuses).
#include <iosfwd>
#include <string>

namespace gs {

struct SaveOptions {
    std::string verb;      // export, import, backups, restore
    std::string argument;  // FILE or NAME
};

// Prints what it did on `out` and a problem on `err`; returns the exit status.
int RunSaveCommand(const SaveOptions& options, std::ostream& out, std::ostream& err);

}  // namespace gs
