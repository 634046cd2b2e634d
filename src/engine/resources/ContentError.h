#pragma once
// A problem in a content file (template, layer matrix). The message names the file, the place in
// it (a JSON pointer such as /children/0/components/1/fields/speed, or a line and column for a
// syntax error) and what is wrong, e.g.
//   Prefabs/Unit/unit0.json: /components/0/fields/speed: expected a number, found "fast"
#include <stdexcept>
#include <string>

namespace gs {

class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, const std::string& where, const std::string& what)
        : std::runtime_error(file + ": " + (where.empty() ? "" : where + ": ") + what),
          file_(file),
          where_(where) {}

    const std::string& File() const { return file_; }
    const std::string& Where() const { return where_; }

  private:
    std::string file_;
    std::string where_;
};

}  // namespace gs
