// Every text id the code or the designers' list of screen captions asks for exists in the text
// table, in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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

void CollectMatches(const std::string& text, const std::regex& pattern, std::set<std::string>& ids) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        ids.insert((*it)[1].str());
    }
}

// Literal ids passed to GetText anywhere in the game's sources.
std::set<std::string> IdsAskedForByTheCode() {
    const std::regex call(R"(GetText\(\s*"([a-z0-9_]+)\")");
    std::set<std::string> ids;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GS_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") CollectMatches(ReadFile(entry.path()), call, ids);
    }
    return ids;
}

// The ids the screens use, as listed for designers in the data folder's README.
std::set<std::string> IdsListedForTheScreens() {
    const std::string readme = ReadFile(fs::path(GS_SOURCE_DIR) / "content/DataBase/README.md");
    const size_t start = readme.find("## Text ids");
    const size_t end = readme.find("\n## ", start + 1);
    const std::regex quoted("`([a-z][a-z0-9_]+)`");
    std::set<std::string> ids;
    CollectMatches(readme.substr(start, end - start), quoted, ids);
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
