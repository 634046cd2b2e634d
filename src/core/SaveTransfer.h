#pragma once
// The save's text form for moving it between machines (a file, the clipboard, a chat message):
// the preference store's XML document in Base64, wrapped at 76 characters a line.
#include <optional>
#include <string>
#include <string_view>

namespace gs {

// The store as it is now, in its text form.
std::string ExportSaveText();

// Why `text` cannot replace the store (not Base64, not the store's XML, a key of the wrong type,
// a save record that does not read), as one line; nullopt when it can. Changes nothing.
std::optional<std::string> FindSaveTextProblem(std::string_view text);

// Checks the whole text first; when it passes, backs up the current store, replaces it and
// flushes it. Returns why nothing was changed, or nullopt when the store was replaced. The
// progress state in memory is not reloaded.
std::optional<std::string> ImportSaveText(std::string_view text);

// Replaces the store by `xml`, which FindStoreProblem passed, after backing up the current store
// with `reason`; flushes it. Returns why nothing was changed, or nullopt.
std::optional<std::string> ReplaceCheckedStore(std::string_view xml, std::string_view reason);

}  // namespace gs
