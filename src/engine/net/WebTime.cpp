/*
 * Sends a web request and turns its result into a WebTimeReading for the callback. Failures travel
 * in the reading's outcome and error, so the callback has one path for success and failure.
 */
#include "engine/net/WebTime.h"

#include <utility>

#include "engine/net/HttpDate.h"
#include "engine/util/Settings.h"

namespace gs {

namespace {

WebTimeReading ReadDate(const HttpResult& result) {
    WebTimeReading reading;
    // The outcome stays at its default, RequestFailed.
    if (!result.Ok()) {
        reading.error = result.Error();
        return reading;
    }
    const auto header = result.Value().headers.Find("Date");
    if (!header) {
        reading.outcome = WebTimeReading::Outcome::NoDateHeader;
        reading.error = "the response has no Date header";
        return reading;
    }
    // Stored before parsing, so that an Unparsable reading still shows the text received.
    reading.dateHeader = *header;
    const auto time = FormattingGMT(*header);
    if (!time.Ok()) {
        reading.outcome = WebTimeReading::Outcome::Unparsable;
        reading.error = time.Error();
        return reading;
    }
    reading.outcome = WebTimeReading::Outcome::Read;
    reading.time = time.Value();
    return reading;
}

}  // namespace

HttpHandle WebTime::Fetch(HttpClient& client, WebTimeCallback onDone) {
    HttpRequest request;
    request.url = Settings::String("net.web_time_url");
    // Only the headers are read; a server that goes on sending is cut off after them.
    request.maxBodyBytes = static_cast<size_t>(Settings::Int("net.web_time_max_body_bytes"));
    // onDone is called without a check, so it must hold a function.
    return client.Send(std::move(request), [onDone = std::move(onDone)](const HttpResult& result) {
        onDone(ReadDate(result));
    });
}

}  // namespace gs
