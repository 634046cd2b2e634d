// Every text id the code or the designers' list of screen captions asks for exists in the text
// table, in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "data/CDataBase.h"
#include "engine/util/ContentPaths.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsIdChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// The id that starts at `at` and ends right before `close`, if the text holds one there.
std::optional<std::string> IdAt(const std::string& text, size_t at, char close) {
    size_t end = at;
    while (end < text.size() && IsIdChar(text[end])) ++end;
    if (end == at || end >= text.size() || text[end] != close ||
        !(text[at] >= 'a' && text[at] <= 'z')) {
        return std::nullopt;
    }
    return text.substr(at, end - at);
}

// Every id written as `opener` + id + `close`, e.g. GetText("id" or `id`.
void CollectIds(const std::string& text, const std::string& opener, char close,
                std::set<std::string>& ids) {
    for (size_t at = text.find(opener); at != std::string::npos; at = text.find(opener, at + 1)) {
        if (auto id = IdAt(text, at + opener.size(), close)) ids.insert(*id);
    }
}

// Literal ids passed to GetText anywhere in the game's sources.
std::set<std::string> IdsAskedForByTheCode() {
    std::set<std::string> ids;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GS_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h")
            CollectIds(ReadFile(entry.path()), "GetText(\"", '"', ids);
    }
    return ids;
}

// The ids the screens use, as listed for designers in the data folder's README.
std::set<std::string> IdsListedForTheScreens() {
    const std::string readme = ReadFile(fs::path(GS_SOURCE_DIR) / "content/DataBase/README.md");
    const size_t start = readme.find("## Text ids");
    const size_t end = readme.find("\n## ", start + 1);
    std::set<std::string> ids;
    CollectIds(readme.substr(start, end - start), "`", '`', ids);
    return ids;
}

TEST(TextIdsInUse, ExistInEveryLanguage) {
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    CDataBase::Init();
    std::set<std::string> ids = IdsAskedForByTheCode();
    const std::set<std::string> listed = IdsListedForTheScreens();
    ASSERT_GT(listed.size(), 50u) << "the README's list of screen text ids was not found";
    ids.insert(listed.begin(), listed.end());
    for (const std::string& id : ids) {
        auto it = CDataBase::text().find(id);
        if (it == CDataBase::text().end()) {
            ADD_FAILURE() << "text id \"" << id << "\" is asked for but missing from DataBase/text";
            continue;
        }
        for (size_t language = 0; language < it->second.text.size(); ++language) {
            EXPECT_FALSE(it->second.text[language].empty()) << id << " in language " << language;
        }
    }
}

}  // namespace
}  // namespace gs
