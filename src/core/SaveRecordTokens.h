#pragma once
// The tokens of the save record: a writer that puts each value followed by one space, and a
// reader that takes them back in order and throws SaveRecordError, naming the token, for anything
// that is missing or not in the expected form.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/util/Decimal.h"

namespace gs {

class SaveRecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SaveRecordWriter {
  public:
    void Int(long long value);
    void Dec(const Decimal& value);
    void Float(float value);
    void Token(std::string_view text);
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

class SaveRecordReader {
  public:
    // Tokens are the stretches between `separator`s, as a plain split finds them (empty ones too).
    SaveRecordReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    std::string_view Token();
    int Int();
    Decimal Dec();
    float Float();
    // A count from 0 to `limit`; `what` names it in the error ("soldier types").
    int Count(int limit, std::string_view what);
    // Tokens not taken yet, the next one included.
    int TokensLeft() const;

  private:
    [[noreturn]] void Fail(std::string_view token, std::string_view problem) const;

    std::string_view text_;
    char separator_;
    size_t pos_ = 0;
    int tokenNumber_ = 0;  // 1-based number of the token last taken
    bool ended_ = false;
};

}  // namespace gs
