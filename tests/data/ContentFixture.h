#pragma once
// A private copy of the data fixtures as the content root, so a test can change or remove files.
#include <filesystem>
#include <string>
#include <string_view>

namespace gs::test {

class ContentFixture {
  public:
    ContentFixture();
    ~ContentFixture();
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    // Writes `text` as it stands to the resource `name` ("DataBase/tower" -> DataBase/tower.csv).
    void Write(std::string_view name, std::string_view text) const;
    void Remove(std::string_view name) const;
    // The text of a fixture file, to derive a variant of it.
    std::string Read(std::string_view name) const;

  private:
    std::filesystem::path File(std::string_view name) const;

    std::filesystem::path root_;
    std::string previousRoot_;
};

// The line `line` (0-based) of `text`, without its line break.
std::string LineOf(const std::string& text, int line);
// `text` with line `line` (0-based) replaced by `replacement`.
std::string WithLine(const std::string& text, int line, const std::string& replacement);

}  // namespace gs::test
