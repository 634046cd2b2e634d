/*
 * Moves the whole preference store out as wrapped Base64 and back in. An import decodes the text,
 * checks it, backs up the current store and only then replaces it, so a refused text or a failed
 * backup leaves the store alone. Functions that can fail return the reason as text, and nullopt
 * means success.
 */
#include "core/SaveTransfer.h"

#include "core/SaveBackups.h"
#include "core/StoreCheck.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Base64.h"

namespace gs {
namespace {

constexpr size_t kLineLength = 76;

std::optional<std::string> DecodeText(std::string_view text) {
    const std::optional<std::vector<uint8_t>> bytes = Base64Decode(text);
    // Empty input counts as undecodable, so later steps get at least one byte.
    if (!bytes || bytes->empty()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::string ExportSaveText() {
    const std::string base64 = Base64Encode(PlayerPrefs::ExportXml());
    std::string wrapped;
    // Room for the text and its line ends: 100 characters reserve 100 + 1 + 1 = 102, which is two
    // lines with a newline each.
    wrapped.reserve(base64.size() + base64.size() / kLineLength + 1);
    for (size_t at = 0; at < base64.size(); at += kLineLength) {
        wrapped.append(base64, at, kLineLength);
        wrapped += '\n';
    }
    return wrapped;
}

std::optional<std::string> FindSaveTextProblem(std::string_view text) {
    const std::optional<std::string> xml = DecodeText(text);
    if (!xml) return "the text is not a saved game (not Base64)";
    return FindStoreXmlProblem(*xml);
}

std::optional<std::string> ImportSaveText(std::string_view text) {
    if (std::optional<std::string> problem = FindSaveTextProblem(text)) return problem;
    // The check has already decoded this text, so the second decode holds a value.
    return ReplaceCheckedStore(*DecodeText(text), "before-import");
}

std::optional<std::string> ReplaceCheckedStore(std::string_view xml, std::string_view reason) {
    const StoreBackupResult backup = BackupStore(reason);
    if (!backup.Ok()) return "the current store could not be backed up: " + backup.error;
    // Kept in memory to put the old store back if the flush fails.
    const std::string before = PlayerPrefs::ExportXml();
    PlayerPrefs::ImportXml(xml);
    // The store is now one that reads: a hold kept for an unreadable one no longer applies.
    PlayerPrefs::HoldWrites(false);
    // Written at once, not left to the coalesced flush: a failure must restore the old store.
    PlayerPrefs::Save();
    if (PlayerPrefs::Flush()) return std::nullopt;
    PlayerPrefs::ImportXml(before);
    return "the store could not be written (it stays as it was; its backup is " + backup.path + ")";
}

}  // namespace gs
