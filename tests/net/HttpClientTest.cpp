/*
 * Runs an HttpClient against a local server and checks the results it delivers: responses,
 * redirects, timeouts, refused requests, downloads, body limits and cancelled requests. A finished
 * request only places its continuation on a MainThreadQueue, and nothing reaches the test until
 * that queue is drained. SendAndWait does both steps for the plain cases, while the tests on
 * threads, handles and client destruction poll or drain the queue themselves. The /slow route
 * blocks until the server is released, which keeps a request in flight for as long as a test
 * needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "NetTestSupport.h"
#include "engine/net/HttpClient.h"

namespace gs {
namespace {

using namespace std::chrono_literals;
using test::DrainUntil;
using testing::HasSubstr;
using testing::Optional;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so callers compare the content and do not rely on an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HttpClientTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { test::LoadNetSettings(); }

    void SetUp() override {
        auto& routes = server_.Routes();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            // 201 differs from the usual 200, so the status a test sees must have come from this
            // reply.
            response.status = 201;
            response.set_header("X-Greeting", "hi there");
            response.set_content("hello body", "text/plain");
        });
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // The content type and the body come back joined by a bar, so one comparison checks
            // both.
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body,
                                 "text/plain");
        });
        routes.Delete("/item", [](const httplib::Request& request, httplib::Response& response) {
            // A 204 reply carries no body, so the method is reported in a header.
            response.status = 204;
            response.set_header("X-Method", request.method);
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
            // This header belongs to the redirect reply alone; finding it in a result would mean
            // that headers of the two replies were mixed.
            response.set_header("X-From-Redirect", "yes");
        });
        routes.Get("/file", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(FileBody(), "application/octet-stream");
        });
        routes.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            // The provider never marks the body as done, so chunks of 64 KiB keep coming until a
            // write fails because the client has gone. Chunked replies state no length, so a
            // client can notice the size only while reading.
            response.set_chunked_content_provider(
                "application/octet-stream", [](size_t, httplib::DataSink& sink) {
                    static const std::string chunk(64 * 1024, 'x');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the handler until the server's Release is called, so a test that does not call
            // it can only see its request end by timeout, cancelling or client destruction.
            server_.WaitForRelease();
            response.set_content("late", "text/plain");
        });
        // The routes are in place before the server starts, so no request can arrive ahead of its
        // handler.
        server_.Start();
    }

    // Builds "0,1,2," and so on up to "19999,": 88890 digits and 20000 commas, 108890 bytes in
    // all. The running numbers make a lost or swapped piece show up in a comparison.
    static std::string FileBody() {
        std::string body;
        for (int i = 0; i < 20000; ++i) body += std::to_string(i) + ",";
        return body;
    }

    // Sends and drains until the continuation ran.
    HttpResult SendAndWait(HttpRequest request) {
        // The continuation writes to this local by reference. The handle is declared after it and
        // so is destroyed first, which drops a late continuation before the variable is gone.
        std::optional<HttpResult> result;
        auto handle = client_.Send(std::move(request), [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(DrainUntil(queue_, [&] { return result.has_value(); }));
        EXPECT_FALSE(handle.Pending());
        // If the wait gave up, the caller gets an error result instead of reading an empty
        // optional. The checks above use EXPECT because ASSERT cannot return from a function that
        // has a result.
        return result.value_or(NetError{"no continuation"});
    }

    // Returns the request unsent, so a test can still change its method, timeout, limit or
    // download path.
    HttpRequest Get(const std::string& path) {
        HttpRequest request;
        request.url = server_.Url(path);
        return request;
    }

    // Members are destroyed in reverse order: the client goes first, while the queue it was given
    // and the server it talks to still exist.
    test::LocalHttpServer server_;
    MainThreadQueue queue_;
    HttpClient client_{queue_};
};

TEST_F(HttpClientTest, ContinuationRunsOnlyWhenTheQueueIsDrainedOnTheDrainingThread) {
    std::optional<std::thread::id> ranOn;
    auto handle = client_.Get(server_.Url("/hello"),
                              [&](const HttpResult&) { ranOn = std::this_thread::get_id(); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Polls Pending instead of calling DrainUntil, which would run the continuation too early for
    // this test. The deadline keeps a lost result from hanging the run.
    while (queue_.Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(queue_.Pending(), 1U);
    EXPECT_FALSE(ranOn.has_value());
    // The handle counts as pending until the continuation has run, even though the response has
    // already arrived.
    EXPECT_TRUE(handle.Pending());
    EXPECT_EQ(queue_.Drain(), 1U);
    EXPECT_THAT(ranOn, Optional(std::this_thread::get_id()));
    EXPECT_FALSE(handle.Pending());
}

TEST_F(HttpClientTest, GetReportsStatusHeadersAndBody) {
    const HttpResult result = SendAndWait(Get("/hello"));
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value().status, 201);
    // Header names are looked up without regard to case, so "x-greeting" finds "X-Greeting".
    EXPECT_THAT(result.Value().headers.Find("x-greeting"), Optional(std::string("hi there")));
    EXPECT_THAT(result.Value().headers.Find("CONTENT-TYPE"), Optional(std::string("text/plain")));
    EXPECT_EQ(result.Value().body, "hello body");
}

TEST_F(HttpClientTest, ErrorStatusIsAResponseNotAFailure) {
    const HttpResult result = SendAndWait(Get("/missing"));
    // Ok means that a response arrived, whatever its status. Callers that need success must look
    // at the status themselves.
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value().status, 404);
    EXPECT_EQ(result.Value().body, "not here");
}

TEST_F(HttpClientTest, PostSendsBodyAndContentType) {
    std::optional<HttpResult> result;
    // The explicit length keeps the zero byte and the "b" after it; a string made from the bare
    // literal would end at "a=1".
    auto handle = client_.Post(server_.Url("/echo"), std::string("a=1\0b", 5), "text/x-test",
                               [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(DrainUntil(queue_, [&] { return result.has_value(); }));
    ASSERT_TRUE(result->Ok()) << result->Error();
    // 17 is 11 for the type, 1 for the bar and 5 for the body.
    EXPECT_EQ(result->Value().body, std::string("text/x-test|a=1\0b", 17));
}

TEST_F(HttpClientTest, DeleteSendsTheDeleteMethod) {
    HttpRequest request = Get("/item");
    request.method = HttpMethod::Delete;
    const HttpResult result = SendAndWait(std::move(request));
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value().status, 204);
    EXPECT_THAT(result.Value().headers.Find("X-Method"), Optional(std::string("DELETE")));
}

TEST_F(HttpClientTest, FollowsRedirectsAndKeepsOnlyTheFinalHeaders) {
    const HttpResult result = SendAndWait(Get("/moved"));
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value().status, 201);
    EXPECT_EQ(result.Value().body, "hello body");
    EXPECT_EQ(result.Value().headers.Find("X-From-Redirect"), std::nullopt);
}

TEST_F(HttpClientTest, SlowServerTimesOutAsAnError) {
    HttpRequest request = Get("/slow");
    request.timeout = 200ms;
    const auto start = std::chrono::steady_clock::now();
    const HttpResult result = SendAndWait(std::move(request));
    // The route is never released here, so only the client's own 200 ms timeout can end the
    // request. The bound of 5 s leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ASSERT_FALSE(result.Ok());
    EXPECT_THAT(result.Error(), HasSubstr("timed out"));
}

TEST_F(HttpClientTest, RefusesOtherSchemesClosedPortsAndHeaderInjection) {
    HttpRequest fileUrl;
    fileUrl.url = "file:///etc/hostname";
    EXPECT_FALSE(SendAndWait(fileUrl).Ok());

    HttpRequest closedPort;
    closedPort.url = "http://127.0.0.1:" + std::to_string(test::UnusedPort(SOCK_STREAM)) + "/";
    // A connection that cannot be made arrives as an error result through the same continuation,
    // not as an exception.
    EXPECT_FALSE(SendAndWait(closedPort).Ok());

    HttpRequest injected = Get("/hello");
    // Sent as it stands, the line break would end this header and begin a second one named X-Evil.
    // The request fails instead, and the error names the header that caused it.
    injected.headers.emplace_back("X-Token", "abc\r\nX-Evil: 1");
    const HttpResult result = SendAndWait(injected);
    ASSERT_FALSE(result.Ok());
    EXPECT_THAT(result.Error(), HasSubstr("X-Token"));
}

TEST_F(HttpClientTest, DownloadWritesTheWholeBodyToThePath) {
    test::TempFolder folder;
    const auto path = folder.Path() / "save.bin";
    std::optional<HttpResult> result;
    auto handle = client_.Download(server_.Url("/file"), path.string(),
                                   [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(DrainUntil(queue_, [&] { return result.has_value(); }));
    ASSERT_TRUE(result->Ok()) << result->Error();
    EXPECT_EQ(result->Value().status, 200);
    // A download puts the body in the file only, so the result carries the status and an empty
    // body.
    EXPECT_TRUE(result->Value().body.empty());
    EXPECT_EQ(ReadFile(path), FileBody());
    // The .part name is gone once the download has succeeded, leaving just the finished file.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST_F(HttpClientTest, FailedDownloadKeepsTheOldFileAndLeavesNoPart) {
    test::TempFolder folder;
    const auto path = folder.Path() / "save.bin";
    std::ofstream(path) << "old save";
    HttpRequest request = Get("/missing");
    request.downloadPath = path.string();
    const HttpResult missing = SendAndWait(request);
    // Unlike a plain request, a download treats an error status as a failure; otherwise the
    // server's error page would replace the old save.
    ASSERT_FALSE(missing.Ok());
    EXPECT_THAT(missing.Error(), HasSubstr("404"));

    request = Get("/slow");
    request.downloadPath = path.string();
    request.timeout = 200ms;
    EXPECT_FALSE(SendAndWait(request).Ok());

    request = Get("/file");
    // The parent folder does not exist, so the target cannot be written, and this too comes back
    // as an error result.
    request.downloadPath = (folder.Path() / "no such folder" / "save.bin").string();
    EXPECT_FALSE(SendAndWait(request).Ok());

    // The first two failures aimed at this path, one by status and one by timeout, and neither
    // touched the old content.
    EXPECT_EQ(ReadFile(path), "old save");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

// Every body is capped: a response or download over its limit is an error (and leaves no file),
// one at the limit arrives whole, and a limit of 0 takes the headers and stops.
TEST_F(HttpClientTest, BodyOverItsLimitIsAnError) {
    struct Case {
        const char* name;
        const char* path;
        size_t limit;
        bool download;
        bool ok;
    };
    // With 108890 bytes, a limit of 108890 passes and 108889 fails, so the limit itself is still
    // allowed.
    const size_t fileSize = FileBody().size();
    const Case cases[] = {
        {"AtTheLimit", "/file", fileSize, false, true},
        {"OneByteOver", "/file", fileSize - 1, false, false},
        {"EndlessBody", "/endless", 1 << 20, false, false},
        {"EndlessDownload", "/endless", 1 << 20, true, false},
        {"DownloadAtTheLimit", "/file", fileSize, true, true},
        {"HeadersOnly", "/hello", 0, false, true},
        {"HeadersOnlyOfEndless", "/endless", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a file left by one cannot be taken for the output of the
        // next.
        const test::TempFolder folder;
        const auto target = folder.Path() / "body.bin";
        HttpRequest request = Get(c.path);
        request.maxBodyBytes = c.limit;
        if (c.download) request.downloadPath = target.string();
        const HttpResult result = SendAndWait(std::move(request));
        ASSERT_EQ(result.Ok(), c.ok) << (result.Ok() ? "" : result.Error());
        if (!c.ok) {
            EXPECT_THAT(result.Error(), HasSubstr("over the limit"));
            EXPECT_FALSE(std::filesystem::exists(target));
            EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
        } else if (c.limit == 0) {
            // A limit of 0 is a success with an empty body, even on /endless, where waiting for
            // the end would never finish.
            EXPECT_TRUE(result.Value().body.empty());
        } else {
            EXPECT_EQ(c.download ? ReadFile(target) : result.Value().body, FileBody());
        }
    }
    // The redirect was followed: the headers are the final response's.
    HttpRequest request = Get("/moved");
    request.maxBodyBytes = 0;
    const HttpResult redirected = SendAndWait(std::move(request));
    ASSERT_TRUE(redirected.Ok());
    // Stopping after the headers must not stop at the redirect itself: 201 and X-Greeting come
    // from /hello.
    EXPECT_EQ(redirected.Value().status, 201);
    EXPECT_THAT(redirected.Value().headers.Find("X-Greeting"), Optional(std::string("hi there")));
}

TEST_F(HttpClientTest, DroppedHandleNeverRunsItsContinuation) {
    // Declared outside the block, so a continuation that wrongly ran after the handle was dropped
    // would still write to a live variable and be noticed.
    bool called = false;
    {
        auto handle = client_.Get(server_.Url("/slow"), [&](const HttpResult&) { called = true; });
        EXPECT_TRUE(handle.Pending());
    }
    server_.Release();
    // A later request on the same client completes, so the worker went past the dropped one.
    const HttpResult later = SendAndWait(Get("/hello"));
    EXPECT_TRUE(later.Ok()) << later.Error();
    // A late continuation gets time to reach the queue, and the drain would then run it and fail
    // the check.
    std::this_thread::sleep_for(200ms);
    queue_.Drain();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CancelAfterTheResultArrivedStillDropsTheContinuation) {
    bool called = false;
    auto handle = client_.Get(server_.Url("/hello"), [&](const HttpResult&) { called = true; });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (queue_.Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    // The result is already queued but not yet drained. Cancelling leaves the entry in place, so
    // Drain still counts 1, but the continuation is skipped.
    handle.Cancel();
    EXPECT_FALSE(handle.Pending());
    EXPECT_EQ(queue_.Drain(), 1U);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsRequestsInFlightWithoutCallingBack) {
    // The queue and the handle outlive the client here, so both can be checked after its
    // destruction.
    MainThreadQueue queue;
    bool called = false;
    HttpHandle handle;
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client(queue);
        handle = client.Get(server_.Url("/slow"), [&](const HttpResult&) { called = true; });
        // Gives the request time to get under way before the client is destroyed.
        std::this_thread::sleep_for(50ms);
    }
    // The route is never released, so a destructor that waited for the reply would overrun this
    // bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // The handle may be asked after its client is gone, and it no longer reports a pending
    // request.
    EXPECT_FALSE(handle.Pending());
    queue.Drain();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace gs
