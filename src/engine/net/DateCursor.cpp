/*
 * Consumes date text from the front, one read at a time. Accept matches fixed text and names,
 * Digits reads numbers, and each advances rest_ only on success. Once a read fails, ok_ stays
 * false and later reads consume nothing, so the returned values count only if AtEnd is true after
 * the last read.
 */
#include "engine/net/DateCursor.h"

#include "engine/net/AsciiText.h"

namespace gs {

namespace {

constexpr std::string_view kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Zone offsets run from -14:00 to +14:00.
constexpr int kMaxOffsetMinutes = 14 * 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void DateCursor::Expect(std::string_view text) {
    if (!Accept(text)) Fail();
}

bool DateCursor::Accept(std::string_view text) {
    if (!ok_ || rest_.size() < text.size() ||
        !EqualsIgnoreCase(rest_.substr(0, text.size()), text)) {
        return false;
    }
    rest_.remove_prefix(text.size());
    return true;
}

int DateCursor::Digits(size_t minDigits, size_t maxDigits) {
    size_t count = 0;
    int value = 0;
    while (ok_ && count < maxDigits && count < rest_.size() && IsDigit(rest_[count])) {
        value = value * 10 + (rest_[count] - '0');
        ++count;
    }
    if (count < minDigits) {
        Fail();
        return 0;
    }
    rest_.remove_prefix(count);
    return value;
}

int DateCursor::DayName() { return ReadName(kDayNames); }

int DateCursor::MonthName() { return ReadName(kMonthNames) + 1; }

int DateCursor::ReadName(std::span<const std::string_view> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        // A miss leaves the text untouched, so the names can be tried in turn.
        if (Accept(names[i])) return static_cast<int>(i);
    }
    Fail();
    return 0;
}

int DateCursor::OffsetMinutes() {
    int sign = 1;
    if (!Accept("+")) {
        if (!Accept("-")) Fail();
        sign = -1;
    }
    // Takes two digits when there are two: "+0530" gives 5 and 30, so 330 minutes, as does
    // "+5:30". "+530" reads 53 as the hours and then fails for want of a second minute digit.
    const int hours = Digits(1, 2);
    Accept(":");
    const int minutes = Digits(2, 2);
    const int total = hours * 60 + minutes;
    // 14:00 makes 840 and passes; 14:01 fails.
    if (minutes >= 60 || total > kMaxOffsetMinutes) Fail();
    return sign * total;
}

}  // namespace gs
