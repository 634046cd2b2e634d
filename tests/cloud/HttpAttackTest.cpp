// Hostile requests to the HTTP front: each gets a clear 4xx, and nobody's data leaks or changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>

#include "CloudTestSupport.h"
#include "engine/util/Base64.h"
#include "server/http/WireForms.h"
#include "server/service/Secrets.h"

namespace gs::cloud {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// The service's time stands still at this value, so whether a token has expired never depends on
// the machine's clock.
constexpr int64_t kStart = 1'800'000'000;
// Content that must not turn up in an answer to a refused request.
constexpr const char* kSecretFile = "<map><int name=\"GEM_TOTAL\" value=\"777\" /></map>";
constexpr const char* kPassword = "alice-password";

// One request and the status it must get. The rows are plain data, so a new case needs no new
// code.
struct Attack {
    // Printed when a check fails, to tell which row it was.
    const char* what;
    const char* method;
    std::string path;
    std::string token;  // sent as a bearer token when not empty
    std::string body;
    int status;
};

// Sets up two players, a save of Alice's, an unused code and an expired token through the service
// and store objects. HTTP is left to the requests under test, so the log is still empty when a
// test starts.
class HttpAttackTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { test::LoadCloudSettings(); }

    void SetUp() override {
        alice_ = service_.CreateAccount({"alice", kPassword, "Alice"}).Value();
        bob_ = service_.CreateAccount({"bob", "bob-password", "Bob"}).Value();
        aliceSave_ =
            service_.UploadSave(alice_.token, {"Alice", "gem:777", "now", 60000, 5, kSecretFile})
                .Value()
                .id;
        ASSERT_TRUE(service_.AddCode("KEEP-THIS-CODE-0123456789", "004").Ok());
        // Written straight to the store, with times 1 and 100 seconds before the clock's fixed
        // value, so it has already run out. The store holds only the hash, while the requests send
        // "expired-token" itself.
        store_->AddToken(TokenHash("expired-token"), alice_.user.id, kStart - 1, kStart - 100);
    }

    // Everything a player could lose or another could see.
    std::string Snapshot() {
        std::string state;
        for (const UserRecord& user : store_->Users()) {
            // Includes the password hash, so a changed password shows up as well as a renamed or
            // added account.
            state += user.id + user.name + user.passwordHash + user.nickname + "\n";
            for (const SaveMeta& save : store_->Saves(user.id)) {
                // Reads each file too, so a save whose content alone changed makes a difference. A
                // listed save must have a file, since the result is dereferenced.
                state +=
                    save.id + save.name + save.summary + *store_->SaveFile(user.id, save.id) + "\n";
            }
        }
        for (const CodeRecord& code : store_->Codes()) state += code.code + code.itemId + "\n";
        return state;
    }

    httplib::Result Send(const Attack& attack) {
        httplib::Client client("127.0.0.1", served_.Port());
        httplib::Headers headers;
        // Without a token the header is left out altogether, which is a different case from
        // sending a wrong one.
        if (!attack.token.empty()) headers.emplace("Authorization", "Bearer " + attack.token);
        const std::string method = attack.method;
        if (method == "GET") return client.Get(attack.path, headers);
        if (method == "DELETE") return client.Delete(attack.path, headers);
        if (method == "PUT")
            return client.Put(attack.path, headers, attack.body, "application/json");
        // Whatever is not GET, DELETE or PUT goes out as POST. The body is used only by PUT and
        // POST.
        return client.Post(attack.path, headers, attack.body, "application/json");
    }

    std::string Upload(const std::string& file) {
        // Well formed in every field, so a refusal is due to what the row is about, such as the
        // missing token or the size.
        return wire::Dump(wire::ToJson(SaveUpload{"n", "s", "m", 1, 1, file}));
    }

    test::TempFolder folder_;
    test::TestClock clock_{kStart};
    // Members are built from the ones above them: the store from the folder, the service from
    // store and clock.
    std::unique_ptr<CloudStore> store_ = test::SqliteBackend::Open(folder_);
    CloudService service_{*store_, ServicePolicy::FromSettings(), clock_.Function()};
    // The log line callback runs on the server's threads, so log_ is touched only under this
    // mutex. Both must stand above served_: destruction runs backwards and stops the server while
    // they still exist.
    std::mutex logMutex_;
    std::vector<std::string> log_;
    test::ServedCloud served_{service_, 8, [this](const std::string& line) {
                                  std::lock_guard lock(logMutex_);
                                  log_.push_back(line);
                              }};
    Session alice_;
    Session bob_;
    std::string aliceSave_;
};

TEST_F(HttpAttackTest, HostileRequestsAreRefusedAndChangeNothing) {
    // Addresses of a save that really exists, so a 404 for Bob comes from ownership and not from a
    // wrong id.
    const std::string file = "/v1/me/saves/" + aliceSave_ + "/file";
    const std::string save = "/v1/me/saves/" + aliceSave_;
    const std::string injection = "' OR '1'='1";
    // The same text as `injection`, percent-encoded for use in a path: %27 is the quote, %20 the
    // space and %3D the equals sign.
    const std::string escapedInjection = "%27%20OR%20%271%27%3D%271";
    const size_t requestLimit = RequestLimit(ServicePolicy::FromSettings());
    // Two separate limits apply, one to the whole request body and one to the file inside it. The
    // rows go one byte over each, the smallest size that must be refused.
    const auto maxSave = static_cast<size_t>(ServicePolicy::FromSettings().maxSaveBytes);
    // A missing, forged or expired token is 401; a valid token on another player's save is 404,
    // the same as for an unknown route or id. The hash of a valid token fails because the service
    // looks up tokens by their hash and would hash it once more. An SQL fragment in a login name
    // or password is merely a wrong login, 401, whereas in a new account's name it is 400.
    const Attack attacks[] = {
        {"no token: who am I", "GET", "/v1/me", "", "", 401},
        {"no token: list", "GET", "/v1/me/saves", "", "", 401},
        {"no token: file", "GET", file, "", "", 401},
        {"no token: delete", "DELETE", save, "", "", 401},
        {"no token: upload", "POST", "/v1/me/saves", "", Upload("x"), 401},
        {"no token: sign out", "DELETE", "/v1/sessions/current", "", "", 401},
        {"forged token", "GET", "/v1/me/saves", RandomHex(32), "", 401},
        {"forged token: file", "GET", file, RandomHex(32), "", 401},
        {"token hash as token", "GET", "/v1/me/saves", TokenHash(alice_.token), "", 401},
        {"expired token", "GET", "/v1/me/saves", "expired-token", "", 401},
        {"expired token: delete", "DELETE", save, "expired-token", "", 401},
        {"other's token: file", "GET", file, bob_.token, "", 404},
        {"other's token: delete", "DELETE", save, bob_.token, "", 404},
        {"body over the request limit", "POST", "/v1/me/saves", alice_.token,
         std::string(requestLimit + 1, 'x'), 413},
        {"file over the save limit", "POST", "/v1/me/saves", alice_.token,
         Upload(std::string(maxSave + 1, 'x')), 413},
        {"malformed JSON", "POST", "/v1/sessions", "", "{\"name\": \"alice\",", 400},
        {"JSON list for an object", "POST", "/v1/me/saves", alice_.token, "[1, 2]", 400},
        {"missing field", "POST", "/v1/accounts", "", R"({"name": "mallory"})", 400},
        {"number for text", "POST", "/v1/sessions", "", R"({"name": 5, "password": "x"})", 400},
        {"file not Base64", "POST", "/v1/me/saves", alice_.token,
         R"({"name":"n","summary":"s","modifiedAt":"m","playedTime":1,"progressValue":1,"file":"***"})",
         400},
        {"unknown route", "GET", "/v1/secrets", "", "", 404},
        {"root", "GET", "/", alice_.token, "", 404},
        {"unknown method on a route", "PUT", "/v1/me/saves", alice_.token, Upload("x"), 404},
        {"path climbing", "GET", "/v1/me/saves/../../etc/passwd", alice_.token, "", 404},
        {"SQL in the name", "POST", "/v1/sessions", "",
         wire::Dump({{"name", injection}, {"password", injection}}), 401},
        {"SQL in the password", "POST", "/v1/sessions", "",
         wire::Dump({{"name", "alice"}, {"password", injection}}), 401},
        {"SQL in a new name", "POST", "/v1/accounts", "",
         wire::Dump({{"name", "x'; DROP TABLE users; --"}, {"password", "password1"}}), 400},
        {"SQL in the token", "GET", "/v1/me/saves", injection, "", 401},
        {"SQL in a save id", "GET", "/v1/me/saves/" + escapedInjection + "/file", alice_.token, "",
         404},
        {"SQL in a deleted id", "DELETE", "/v1/me/saves/" + escapedInjection, bob_.token, "", 404},
        {"SQL in an avatar id", "GET", "/v1/avatars/" + escapedInjection + ".png", "", "", 404},
        {"SQL in a code", "POST", "/v1/codes/redeem", "", wire::Dump({{"code", injection}}), 404},
    };
    // Taken after the setup and before the first request, so any later difference comes from the
    // rows.
    const std::string before = Snapshot();
    for (const Attack& attack : attacks) {
        const httplib::Result result = Send(attack);
        // An empty result means that no HTTP answer arrived, and the lines below would have
        // nothing to read.
        ASSERT_TRUE(result) << attack.what;
        EXPECT_EQ(result->status, attack.status) << attack.what << ": " << result->body;
        EXPECT_THAT(result->body, HasSubstr("\"error\"")) << attack.what;
        // The save id is among them, so an error text must not repeat the path it was asked for.
        for (const std::string& secret : {std::string(kSecretFile), aliceSave_, alice_.token}) {
            EXPECT_THAT(result->body, Not(HasSubstr(secret))) << attack.what;
        }
    }
    EXPECT_EQ(Snapshot(), before);
    // The snapshot does not cover tokens, so this checks separately that the refused requests did
    // not end Alice's session.
    EXPECT_TRUE(service_.CurrentUser(alice_.token).Ok());
}

TEST_F(HttpAttackTest, LogHasOneLinePerRequestWithoutSecrets) {
    httplib::Client client("127.0.0.1", served_.Port());
    ASSERT_TRUE(client.Post("/v1/sessions",
                            wire::Dump({{"name", "alice"}, {"password", kPassword}}),
                            "application/json"));
    ASSERT_TRUE(client.Get("/v1/me/saves", {{"Authorization", "Bearer " + alice_.token}}));
    // The server writes its line just after the answer went out, so on a busy machine the second
    // request's line may come first.
    const auto written = [this] {
        // Locks for each look and lets go again, so the server can add its lines in between.
        std::lock_guard lock(logMutex_);
        return log_.size() >= 2;
    };
    // Waits about ten seconds at the least before giving up; the size check below then reports the
    // missing line.
    for (int i = 0; i < 10000 && !written(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Taken only after the loop: written() locks the same mutex, which a thread must not lock
    // twice.
    std::lock_guard lock(logMutex_);
    // Exactly two, so a request that logged an additional line would fail as well.
    ASSERT_EQ(log_.size(), 2U);
    EXPECT_THAT(log_, UnorderedElementsAre(HasSubstr("POST /v1/sessions 200"),
                                           HasSubstr("GET /v1/me/saves 200")));
    // The password travelled in a body and the token in a header, so neither of those parts may
    // reach the log.
    for (const std::string& line : log_) {
        EXPECT_THAT(line, Not(HasSubstr(kPassword)));
        EXPECT_THAT(line, Not(HasSubstr(alice_.token)));
    }
}

}  // namespace
}  // namespace gs::cloud
