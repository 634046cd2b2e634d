/*
 * Copies the fixture tables into a temporary directory, makes that the content root, and on
 * destruction restores the old root and deletes the copy. Tests rewrite files in the copy, often
 * with text derived by Read, LineOf and WithLine, before they load it.
 */
#include "data/ContentFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"

namespace gs::test {
namespace fs = std::filesystem;

// The old root is read in the initializer list, before the body replaces it.
ContentFixture::ContentFixture() : previousRoot_(ContentPaths::ContentRoot()) {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, the counter keeps fixtures
    // within one process apart.
    root_ = fs::temp_directory_path() /
            ("gs_data_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so a run that was cut short may have left a directory of this name.
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(GS_SOURCE_DIR) / "tests/data/fixtures", root_, fs::copy_options::recursive);
    ContentPaths::SetContentRoot(root_.string());
    // Settings come from the source tree, so changes to the copy do not affect them.
    Settings::Load((fs::path(GS_SOURCE_DIR) / "content/settings.toml").string(), "");
}

// The root is restored before its directory goes. The error code overload keeps a failed delete
// from throwing, which in a destructor would end the process.
ContentFixture::~ContentFixture() {
    ContentPaths::SetContentRoot(previousRoot_);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path ContentFixture::File(std::string_view name) const {
    return root_ / (std::string(name) + ".csv");
}

// Binary mode keeps line ends and byte-order marks exactly as the test gives them.
void ContentFixture::Write(std::string_view name, std::string_view text) const {
    fs::create_directories(File(name).parent_path());
    std::ofstream(File(name), std::ios::binary) << text;
}

void ContentFixture::Remove(std::string_view name) const { fs::remove(File(name)); }

std::string ContentFixture::Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LineOf(const std::string& text, int line) {
    std::istringstream in(text);
    std::string current;
    for (int i = 0; i <= line; ++i) std::getline(in, current);
    return current;
}

// Counts plain line breaks and knows nothing of quotes, so a quoted break makes two lines. The
// result ends every line with a break, even if the last had none, and a replacement that contains
// a break adds a line.
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
    std::istringstream in(text);
    std::string result;
    std::string current;
    for (int i = 0; std::getline(in, current); ++i)
        result += (i == line ? replacement : current) + "\n";
    return result;
}

}  // namespace gs::test
