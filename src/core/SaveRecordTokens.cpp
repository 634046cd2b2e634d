/*
 * Writes values as space-closed tokens and cuts the text back into typed values. On the reading
 * side each typed call takes one token through Token(), which advances the position and the
 * running token number, so reads must follow the order of the writes. A token that does not parse
 * ends in Fail, which throws with that number.
 */
#include "core/SaveRecordTokens.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/util/NumberFormat.h"

namespace gs {

void SaveRecordWriter::Int(long long value) {
    const fmt::format_int text(value);
    Token(std::string_view(text.data(), text.size()));
}

void SaveRecordWriter::Dec(const Decimal& value) { Token(value.ToString()); }

void SaveRecordWriter::Float(float value) { Token(FloatToString(value)); }

void SaveRecordWriter::Token(std::string_view text) {
    text_ += text;
    text_ += ' ';
}

// The returned view points into the text the reader was given, so that text must outlive it.
std::string_view SaveRecordReader::Token() {
    // Counted before the end check, so the error names the token that was asked for.
    ++tokenNumber_;
    if (ended_) throw SaveRecordError(fmt::format("the record ends before token {}", tokenNumber_));
    const size_t end = text_.find(separator_, pos_);
    // The rest is the last token, even when empty: "5 7 " gives "5", "7" and "", and the fourth
    // request throws.
    if (end == std::string_view::npos) {
        ended_ = true;
        return text_.substr(pos_);
    }
    const std::string_view token = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return token;
}

int SaveRecordReader::Int() {
    const std::string_view token = Token();
    const auto value = ParseInt(token);
    if (!value) Fail(token, "is not a 32-bit whole number");
    return *value;
}

Decimal SaveRecordReader::Dec() {
    const std::string_view token = Token();
    const auto value = Decimal::TryParse(token);
    // The separate empty test refuses an empty token whatever TryParse makes of it.
    if (!value || token.empty()) Fail(token, "is not a decimal number");
    return *value;
}

float SaveRecordReader::Float() {
    const std::string_view token = Token();
    const auto value = ParseFloat(token);
    if (!value) Fail(token, "is not a float");
    return *value;
}

int SaveRecordReader::Count(int limit, std::string_view what) {
    const std::string_view token = Token();
    const auto value = ParseInt(token);
    if (!value || *value < 0 || *value > limit) {
        Fail(token, fmt::format("is not a count of {} from 0 to {}", what, limit));
    }
    return *value;
}

int SaveRecordReader::TokensLeft() const {
    if (ended_) return 0;
    const std::string_view rest = text_.substr(pos_);
    // One token more than separators: with "7 " left this gives 2, the empty closing one included.
    const auto separators = static_cast<size_t>(std::count(rest.begin(), rest.end(), separator_));
    return static_cast<int>(std::min<size_t>(separators + 1, std::numeric_limits<int>::max()));
}

void SaveRecordReader::Fail(std::string_view token, std::string_view problem) const {
    // Quote at most a short stretch: a damaged record can hold one huge token.
    constexpr size_t kQuoted = 40;
    const std::string shown(token.substr(0, kQuoted));
    throw SaveRecordError(fmt::format("token {} \"{}{}\" {}", tokenNumber_, shown,
                                      token.size() > kQuoted ? "..." : "", problem));
}

}  // namespace gs
