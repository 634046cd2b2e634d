/*
 * Turns date text into a UTC instant in two stages: a reader matches the layout and fills
 * DateFields, then ToInstant checks the values and does the arithmetic. FormattingGMT picks the
 * reader from marks in the text, and ReadGeneral tries several in turn when there is no such mark.
 * The readers share a DateCursor that moves through the text, so their calls must follow the order
 * of the format. Both stages report failure as a value, with the original text quoted in the
 * error.
 */
#include "engine/net/HttpDate.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/net/AsciiText.h"
#include "engine/net/DateCursor.h"

namespace gs {

namespace {

using std::chrono::sys_seconds;

struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
    std::optional<int> weekday;  // 0 = Sunday, when the text names one
    int hour = 0;
    int minute = 0;
    int second = 0;
    int offsetMinutes = 0;  // east of UTC
};

using FormatReader = void (*)(DateCursor&, DateFields&);

// Checks the digit counts only; a value such as 99 passes here and is refused by ToInstant.
void ReadClock(DateCursor& cursor, DateFields& fields) {
    fields.hour = cursor.Digits(2, 2);
    cursor.Expect(":");
    fields.minute = cursor.Digits(2, 2);
    cursor.Expect(":");
    fields.second = cursor.Digits(2, 2);
}

// "ddd, dd MMM yyyy HH:mm:ss " with a day of dayDigits to 2 digits; the zone follows.
void ReadRfc1123Stem(DateCursor& cursor, DateFields& fields, size_t dayDigits) {
    fields.weekday = cursor.DayName();
    cursor.Expect(", ");
    fields.day = cursor.Digits(dayDigits, 2);
    cursor.Expect(" ");
    fields.month = cursor.MonthName();
    cursor.Expect(" ");
    fields.year = cursor.Digits(4, 4);
    cursor.Expect(" ");
    ReadClock(cursor, fields);
    cursor.Expect(" ");
}

void ReadRfc1123Offset(DateCursor& cursor, DateFields& fields) {
    ReadRfc1123Stem(cursor, fields, 2);
    fields.offsetMinutes = cursor.OffsetMinutes();
}

void ReadRfc1123Gmt(DateCursor& cursor, DateFields& fields) {
    ReadRfc1123Stem(cursor, fields, 2);
    cursor.Expect("GMT");
}

void ReadUtcOrOffset(DateCursor& cursor, DateFields& fields) {
    // With "UTC" or "Z" the offset keeps its initial 0; any other text has to read as an offset.
    if (!cursor.Accept("UTC") && !cursor.Accept("Z")) fields.offsetMinutes = cursor.OffsetMinutes();
}

void ReadRfc1123AnyZone(DateCursor& cursor, DateFields& fields) {
    ReadRfc1123Stem(cursor, fields, 1);
    ReadUtcOrOffset(cursor, fields);
}

// "ddd MMM d HH:mm:ss yyyy", the day padded with a space or a zero.
void ReadAsctime(DateCursor& cursor, DateFields& fields) {
    fields.weekday = cursor.DayName();
    cursor.Expect(" ");
    fields.month = cursor.MonthName();
    cursor.Expect(" ");
    // Takes the padding before a one-digit day: in "Nov  6" the first blank is expected, the
    // second accepted here, and Digits reads 6. "Nov 06" and "Nov 16" have no second blank and
    // read two digits.
    cursor.Accept(" ");
    fields.day = cursor.Digits(1, 2);
    cursor.Expect(" ");
    ReadClock(cursor, fields);
    cursor.Expect(" ");
    fields.year = cursor.Digits(4, 4);
}

void ReadIso8601(DateCursor& cursor, DateFields& fields) {
    fields.year = cursor.Digits(4, 4);
    cursor.Expect("-");
    fields.month = cursor.Digits(2, 2);
    cursor.Expect("-");
    fields.day = cursor.Digits(2, 2);
    cursor.Expect("T");
    ReadClock(cursor, fields);
    // The fraction must have 1 to 9 digits, but its value is dropped, so 08:49:37.9 gives second
    // 37.
    if (cursor.Accept(".")) cursor.Digits(1, 9);
    ReadUtcOrOffset(cursor, fields);
}

// Readers return nothing, so AtEnd is the only test of success, and text left over after a full
// match is refused too.
std::optional<DateFields> ReadWith(FormatReader reader, std::string_view text) {
    DateCursor cursor(text);
    DateFields fields;
    reader(cursor, fields);
    if (!cursor.AtEnd()) return std::nullopt;
    return fields;
}

std::optional<DateFields> ReadGeneral(std::string_view text) {
    text = TrimBlanks(text);
    // Each attempt gets a new cursor and new fields, so values from a reader that failed halfway
    // do not leak into the next one.
    for (const FormatReader reader : {&ReadRfc1123AnyZone, &ReadAsctime, &ReadIso8601}) {
        if (auto fields = ReadWith(reader, text)) return fields;
    }
    return std::nullopt;
}

NetResult<sys_seconds> ToInstant(const DateFields& fields, std::string_view text) {
    using namespace std::chrono;
    const year_month_day date{year(fields.year), month(static_cast<unsigned>(fields.month)),
                              day(static_cast<unsigned>(fields.day))};
    // Year 0 is valid to chrono and needs its own test; ok() refuses days such as 31 February.
    // This comes before the conversion to sys_days, whose result is unspecified for an invalid
    // date.
    if (fields.year < 1 || !date.ok()) return NetError{fmt::format("no such date in \"{}\"", text)};
    if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) {
        return NetError{fmt::format("no such time of day in \"{}\"", text)};
    }
    const sys_days days(date);
    // Compared before the offset is applied, because the day name belongs to the local date in the
    // text, which can differ from the UTC date.
    if (fields.weekday && weekday(days).c_encoding() != static_cast<unsigned>(*fields.weekday)) {
        return NetError{fmt::format("the day name does not match the date in \"{}\"", text)};
    }
    // Subtracting the offset goes from local time to UTC, and the sum may go negative or cross
    // midnight. For 16:49:37 +0800 the offset is 480, so the minutes are 49 - 480 = -431, and 16
    // hours less 431 minutes is 08:49:37.
    return sys_seconds(days) + hours(fields.hour) + minutes(fields.minute - fields.offsetMinutes) +
           seconds(fields.second);
}

std::string WithoutGmt(std::string_view text) {
    std::string result(text);
    // The search resumes at the same position because erasing moves the following text there.
    // "16:49:37 GMT+0800" becomes "16:49:37 +0800".
    for (size_t at = result.find("GMT"); at != result.npos; at = result.find("GMT", at)) {
        result.erase(at, 3);
    }
    return result;
}

}  // namespace

NetResult<sys_seconds> FormattingGMT(std::string_view gmt) {
    std::optional<DateFields> fields;
    // Tested before "GMT" because text such as "GMT+0800" holds both, and the strict GMT reader
    // would refuse it for its trailing offset.
    if (gmt.find("+0") != gmt.npos) {
        fields = ReadWith(&ReadRfc1123Offset, WithoutGmt(gmt));
    } else if (ContainsIgnoreCase(gmt, "GMT")) {
        fields = ReadWith(&ReadRfc1123Gmt, gmt);
    } else {
        fields = ReadGeneral(gmt);
    }
    if (!fields) return NetError{fmt::format("unrecognised date \"{}\"", gmt)};
    return ToInstant(*fields, gmt);
}

}  // namespace gs
