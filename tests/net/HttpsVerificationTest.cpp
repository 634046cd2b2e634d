/*
 * Checks that HttpClient refuses an HTTPS server whose certificate it has no reason to trust. The
 * test makes a throwaway certificate, serves a page with it from a second thread, and first
 * fetches that page with a client that trusts the certificate. HttpClient then asks for the same
 * page, and its result arrives through the MainThreadQueue that the test drains.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "NetTestSupport.h"
#include "engine/net/HttpClient.h"

namespace gs {
namespace {

using testing::HasSubstr;

// Makes a self-signed certificate for 127.0.0.1 in the folder; false when openssl is missing.
bool MakeSelfSignedCertificate(const test::TempFolder& folder) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) return false;
    const std::string command =
        "cd '" + folder.Path().string() +
        "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
        " -keyout key.pem -out cert.pem -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1";
    // The command chain returns zero only if the folder change and the certificate creation both
    // succeed; otherwise the caller skips the test.
    return std::system(command.c_str()) == 0;
}

TEST(HttpsVerificationTest, UntrustedCertificateIsRefused) {
    test::LoadNetSettings();
    test::TempFolder folder;
    if (!MakeSelfSignedCertificate(folder)) GTEST_SKIP() << "the openssl command is not installed";
    const std::string cert = (folder.Path() / "cert.pem").string();
    httplib::SSLServer server(cert.c_str(), (folder.Path() / "key.pem").string().c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    // Binding comes before the thread starts, so the port is known here and listening can follow
    // on the other thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // The server itself works: a client told to trust this certificate gets the page.
    httplib::SSLClient trusting("127.0.0.1", port);
    trusting.set_ca_cert_path(cert.c_str());
    const auto direct = trusting.Get("/");
    // Without this check, a broken server could make the refusal below pass for the wrong reason.
    EXPECT_TRUE(direct && direct->body == "secret");

    MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResult> result;
    auto handle = client.Get("https://127.0.0.1:" + std::to_string(port) + "/",
                             [&](const HttpResult& r) { result = r; });
    EXPECT_TRUE(test::DrainUntil(queue, [&] { return result.has_value(); }));
    server.stop();
    // The thread is joined before the first ASSERT that can return early, since destroying a
    // joinable std::thread ends the program.
    serving.join();
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->Ok());
    EXPECT_THAT(result->Error(), HasSubstr("certificate"));
}

}  // namespace
}  // namespace gs
