#pragma once
// Reads a date text piece by piece, locale-free. A piece that does not match marks the cursor
// failed and reads as 0, so a format is a straight list of reads checked once at the end.
#include <cstddef>
#include <span>
#include <string_view>

namespace gs {

class DateCursor {
  public:
    explicit DateCursor(std::string_view text) : rest_(text) {}

    // True when every read matched and nothing is left.
    bool AtEnd() const { return ok_ && rest_.empty(); }

    // The exact text; letters compare without regard to ASCII case.
    void Expect(std::string_view text);
    // True (and consumed) when the text comes next; otherwise nothing changes.
    bool Accept(std::string_view text);
    // An unsigned number of minDigits to maxDigits digits (as many as there are, up to max).
    int Digits(size_t minDigits, size_t maxDigits);
    // Three-letter English day name: 0 for Sunday to 6 for Saturday.
    int DayName();
    // Three-letter English month name: 1 to 12.
    int MonthName();
    // A zone offset "+hh:mm", "+hhmm" or "+h:mm" (or with "-") in minutes east of UTC, at
    // most 14 hours.
    int OffsetMinutes();

  private:
    void Fail() { ok_ = false; }
    // Index of the name that comes next, among three-letter names.
    int ReadName(std::span<const std::string_view> names);

    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace gs
