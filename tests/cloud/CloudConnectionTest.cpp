// Both of the game's connections against a real service: the embedded one on cloud.db in a data
// folder, the HTTP one against a serve on loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "CloudTestSupport.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"
#include "online/CloudConnectionFactory.h"
#include "online/EmbeddedCloudConnection.h"
#include "online/HttpCloudConnection.h"
#include "server/store/SqliteStore.h"

namespace gs::online {
namespace {

using testing::HasSubstr;
using testing::Not;

// Calls one operation and drains the queue until its continuation ran.
template <class T, class Call>
CloudResult<T> Await(MainThreadQueue& queue, Call call) {
    // Empty until the continuation ran, which is also the condition that ends the draining. If it
    // never runs, the caller gets status -1, which differs from the 0 that these tests expect for
    // a service out of reach, and the EXPECT has already failed the test. T has to be named by the
    // caller because it appears only in the result; Call is deduced.
    std::optional<CloudResult<T>> result;
    call([&](const CloudResult<T>& answer) { result.emplace(answer); });
    EXPECT_TRUE(test::DrainUntil(queue, [&] { return result.has_value(); }));
    return result.value_or(CloudResult<T>(CloudError{-1, "no continuation"}));
}

// Only the file content varies, so two saves made here have equal descriptions and can be told
// apart just by id and content. The tests compare the summary "gem:42" and the progress 7 after a
// round trip.
NewGameSave SaveOf(const std::string& file) {
    return NewGameSave{"Nick", "gem:42", "2027-01-15 16:00:00", 60000, 7, file};
}

mode_t PermissionsOf(const std::filesystem::path& file) {
    // `struct` is needed because a function of the same name hides the type.
    struct stat info {};
    EXPECT_EQ(stat(file.c_str(), &info), 0);
    // Drops the file type bits: a regular file's mode 0100600 becomes 0600.
    return info.st_mode & 0777;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a real service over SQLite with an HTTP front, and lets each test open as many connections
// to it as it needs. All connections deliver through the one queue_, which runs continuations only
// when the test drains it.
class HttpCloudConnectionTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { test::LoadCloudSettings(); }

    // The folder stands for one installation: connecting again with the same folder acts as a
    // restart, another folder as a second device. The connection keeps using queue_, so it has to
    // go before the fixture does.
    std::unique_ptr<HttpCloudConnection> Connect(const test::TempFolder& data) {
        return std::make_unique<HttpCloudConnection>(served_.Url(), data.Path(), queue_);
    }

    template <class T, class Call>
    CloudResult<T> Await(Call call) {
        // Qualified because the member function hides the free one of the same name.
        return online::Await<T>(queue_, call);
    }

    test::TempFolder serviceFolder_;
    // The order of these members matters: each is built from the ones above it, and destruction
    // runs backwards, so the HTTP front stops before the service and the store it uses go away.
    std::unique_ptr<cloud::CloudStore> store_ = test::SqliteBackend::Open(serviceFolder_);
    cloud::CloudService service_{*store_, cloud::ServicePolicy::FromSettings()};
    test::ServedCloud served_{service_};
    MainThreadQueue queue_;
};

TEST_F(HttpCloudConnectionTest, SecondDataFolderSignsInAsTheSamePlayerAndGetsTheSave) {
    test::TempFolder first;
    test::TempFolder second;
    const std::string file = "<map><int name=\"GEM_TOTAL\" value=\"42\" /></map>";
    // The log is shared by the whole program; clearing it limits the search at the end to the
    // lines of this test.
    Log::Clear();
    {
        // The block ends the connection after the upload, so the next one on this folder has only
        // the files to go by.
        auto connection = Connect(first);
        const auto created = Await<CloudUser>(
            [&](auto then) { connection->CreateAccount("ada", "password1", "Ada", then); });
        ASSERT_TRUE(created.Ok()) << created.Error().message;
        EXPECT_EQ(created.Value().name, "ada");
        const auto uploaded =
            Await<CloudGameSave>([&](auto then) { connection->UploadSave(SaveOf(file), then); });
        ASSERT_TRUE(uploaded.Ok()) << uploaded.Error().message;
    }
    // The kept sign-in survives a restart and is the owner's alone.
    EXPECT_EQ(PermissionsOf(first.Path() / "cloud_token"), 0600U);
    auto restarted = Connect(first);
    EXPECT_TRUE(Await<std::optional<CloudUser>>([&](auto then) { restarted->CurrentUser(then); })
                    .Value()
                    .has_value());

    auto other = Connect(second);
    // Being signed out is a successful answer without a user, not an error. The new folder has no
    // token, although the service already knows the account.
    EXPECT_EQ(Await<std::optional<CloudUser>>([&](auto then) { other->CurrentUser(then); }).Value(),
              std::nullopt);
    ASSERT_TRUE(Await<CloudUser>([&](auto then) { other->SignIn("ada", "password1", then); }).Ok());
    const auto saves =
        Await<std::vector<CloudGameSave>>([&](auto then) { other->ListSaves(then); });
    ASSERT_TRUE(saves.Ok());
    // Checked with ASSERT because the next line takes the first element.
    ASSERT_EQ(saves.Value().size(), 1U);
    // Refers into `saves`, which lives to the end of the test.
    const CloudGameSave& save = saves.Value()[0];
    EXPECT_EQ(save.summary, "gem:42");
    EXPECT_EQ(save.progressValue, 7);
    EXPECT_EQ(Await<std::string>([&](auto then) { other->Download(save.fileUrl, then); }).Value(),
              file);

    const auto profile = Await<CloudProfile>([&](auto then) { other->FetchProfile(then); });
    ASSERT_TRUE(profile.Ok());
    EXPECT_EQ(profile.Value().nickname, "Ada");
    // A PNG file begins with byte 0x89 and the letters PNG. The escape ends before the P because
    // that is no hexadecimal digit.
    EXPECT_THAT(Await<std::string>([&](auto then) {
                    other->Download(profile.Value().avatarUrl, then);
                }).Value(),
                testing::StartsWith("\x89PNG"));
    EXPECT_EQ(Await<PlayCheck>([&](auto then) { other->CheckPlayTime(then); }).Value().code, 500);

    const std::string token = ReadText(second.Path() / "cloud_token");
    for (const std::string& line : Log::All()) {
        // Takes up to 64 characters after the file's first newline and looks for them in each log
        // line, so the token is searched for without the text before it.
        EXPECT_THAT(line, Not(HasSubstr(token.substr(token.find('\n') + 1, 64))));
        EXPECT_THAT(line, Not(HasSubstr("password1")));
    }
}

// Two connections with separate folders are signed in at the same time, so what keeps the players
// apart here is the token each one sends.
TEST_F(HttpCloudConnectionTest, AnotherPlayerSeesNoneOfItAndSignOutEndsTheToken) {
    test::TempFolder adaData;
    test::TempFolder bobData;
    auto ada = Connect(adaData);
    auto bob = Connect(bobData);
    ASSERT_TRUE(Await<CloudUser>([&](auto then) {
                    ada->CreateAccount("ada", "password1", "", then);
                }).Ok());
    ASSERT_TRUE(Await<CloudUser>([&](auto then) {
                    bob->CreateAccount("bob", "password2", "", then);
                }).Ok());
    const auto adaSave =
        Await<CloudGameSave>([&](auto then) { ada->UploadSave(SaveOf("ada's"), then); });
    ASSERT_TRUE(adaSave.Ok());

    EXPECT_TRUE(Await<std::vector<CloudGameSave>>([&](auto then) { bob->ListSaves(then); })
                    .Value()
                    .empty());
    // Bob holds the exact address of the save and still gets 404 instead of 403, so the answer
    // does not tell him that the save exists. Deleting by id behaves alike.
    EXPECT_EQ(Await<std::string>([&](auto then) { bob->Download(adaSave.Value().fileUrl, then); })
                  .Error()
                  .status,
              404);
    EXPECT_EQ(Await<CloudDone>([&](auto then) { bob->DeleteSave(adaSave.Value().id, then); })
                  .Error()
                  .status,
              404);
    // Names are unique across the service: a taken one is a conflict, even with a different
    // password.
    EXPECT_EQ(Await<CloudUser>([&](auto then) { bob->CreateAccount("ada", "password3", "", then); })
                  .Error()
                  .status,
              409);

    ASSERT_TRUE(Await<CloudDone>([&](auto then) { ada->SignOut(then); }).Ok());
    // Without the file, a restart on this folder cannot sign in again by itself.
    EXPECT_FALSE(std::filesystem::exists(adaData.Path() / "cloud_token"));
    // After the sign-out, an operation that needs an account fails with 401, while asking for the
    // current user still succeeds and finds nobody.
    EXPECT_EQ(
        Await<std::vector<CloudGameSave>>([&](auto then) { ada->ListSaves(then); }).Error().status,
        401);
    EXPECT_EQ(Await<std::optional<CloudUser>>([&](auto then) { ada->CurrentUser(then); }).Value(),
              std::nullopt);
}

TEST_F(HttpCloudConnectionTest, CodeIsGrantedOnceAndMailArrivesInOrder) {
    // Codes and mail are put in through the service object, as there is no operation for that on
    // the connection used here.
    ASSERT_TRUE(service_.AddCode("GIFT-FOR-ONE-PLAYER-ONLY", "003").Ok());
    ASSERT_TRUE(service_.AddMail("Welcome", "Hello", 0).Ok());
    ASSERT_TRUE(service_.AddMail("Gift", "Gems", 500).Ok());
    test::TempFolder data;
    // This connection never signs in, so both redeeming a code and reading mail have to work
    // without an account.
    auto connection = Connect(data);
    using Taken = std::optional<std::string>;
    EXPECT_EQ(Await<Taken>([&](auto then) {
                  connection->RedeemCode("GIFT-FOR-ONE-PLAYER-ONLY", then);
              }).Value(),
              "003");
    // A used code is an answer without an item and not an error, so callers must look at the
    // optional as well as at Ok().
    EXPECT_EQ(Await<Taken>([&](auto then) {
                  connection->RedeemCode("GIFT-FOR-ONE-PLAYER-ONLY", then);
              }).Value(),
              std::nullopt);
    const auto mail = Await<std::vector<CloudMail>>([&](auto then) { connection->ListMail(then); });
    ASSERT_TRUE(mail.Ok());
    ASSERT_EQ(mail.Value().size(), 2U);
    // Mail is expected in the order it was added: "Welcome" first, then the gift.
    EXPECT_EQ(mail.Value()[0].itemId, "Welcome");
    EXPECT_EQ(mail.Value()[1].emailType, "gem");
    // The amount given as the number 500 arrives as text.
    EXPECT_EQ(mail.Value()[1].rewardNum, "500");
}

TEST_F(HttpCloudConnectionTest, UnreachableServiceAnswersStatusZero) {
    test::TempFolder data;
    // Relies on nothing listening on port 1 of this machine, so the connection is refused at once.
    HttpCloudConnection connection("http://127.0.0.1:1", data.Path(), queue_);
    const auto mail = Await<std::vector<CloudMail>>([&](auto then) { connection.ListMail(then); });
    ASSERT_FALSE(mail.Ok());
    // Status 0 means that no HTTP answer came at all, which separates it from a refusal by the
    // service.
    EXPECT_EQ(mail.Error().status, 0);
}

// Continuations capture variables of their caller, so one that ran after the connection was
// destroyed could touch objects that are gone.
TEST_F(HttpCloudConnectionTest, NoContinuationRunsAfterTheConnectionWent) {
    test::TempFolder data;
    bool ran = false;
    {
        auto connection = Connect(data);
        // Neither call is awaited: the block ends, and the connection with it, while both may
        // still be under way.
        connection->ListMail([&](const auto&) { ran = true; });
        connection->CurrentUser([&](const auto&) { ran = true; });
    }
    // Gives late answers time to reach the queue. Draining right away could pass merely because
    // nothing had arrived yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    queue_.Drain();
    EXPECT_FALSE(ran);
}

// Needs no server: the connection opens its database in data_ inside the test program. Tests
// create the connection themselves, so they can prepare the folder first or open it twice.
class EmbeddedCloudConnectionTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { test::LoadCloudSettings(); }

    template <class T, class Call>
    CloudResult<T> Await(Call call) {
        return online::Await<T>(queue_, call);
    }

    test::TempFolder data_;
    MainThreadQueue queue_;
};

TEST_F(EmbeddedCloudConnectionTest, FreshInstallIsSignedInAndKeepsSavesAcrossRestarts) {
    const std::string file = "<map><string name=\"GOLD_TOTAL\">1234567</string></map>";
    {
        EmbeddedCloudConnection connection(data_.Path(), queue_);
        // No account was created and nobody signed in, yet there is a user: the local account
        // named by the settings.
        const auto user =
            Await<std::optional<CloudUser>>([&](auto then) { connection.CurrentUser(then); });
        ASSERT_TRUE(user.Ok()) << user.Error().message;
        ASSERT_TRUE(user.Value().has_value());
        EXPECT_EQ(user.Value()->name, Settings::String("cloud.local_account"));
        ASSERT_TRUE(Await<CloudGameSave>([&](auto then) {
                        connection.UploadSave(SaveOf(file), then);
                    }).Ok());
        // Has the same description as the first save but must become a second one and not replace
        // it.
        ASSERT_TRUE(Await<CloudGameSave>([&](auto then) {
                        connection.UploadSave(SaveOf("newer"), then);
                    }).Ok());
    }
    EXPECT_TRUE(std::filesystem::exists(data_.Path() / "cloud.db"));
    EXPECT_EQ(PermissionsOf(data_.Path() / "cloud_token"), 0600U);

    // Opened after the first connection has closed, so everything below was read back from the
    // folder.
    EmbeddedCloudConnection restarted(data_.Path(), queue_);
    const auto saves =
        Await<std::vector<CloudGameSave>>([&](auto then) { restarted.ListSaves(then); });
    ASSERT_TRUE(saves.Ok()) << saves.Error().message;
    ASSERT_EQ(saves.Value().size(), 2U);
    // Saves come oldest first, so index 0 is the longer file and index 1 is "newer".
    EXPECT_EQ(Await<std::string>([&](auto then) {
                  restarted.Download(saves.Value()[0].fileUrl, then);
              }).Value(),
              file);
    EXPECT_EQ(Await<std::string>([&](auto then) {
                  restarted.Download(saves.Value()[1].fileUrl, then);
              }).Value(),
              "newer");
    const auto profile = Await<CloudProfile>([&](auto then) { restarted.FetchProfile(then); });
    ASSERT_TRUE(profile.Ok());
    EXPECT_THAT(Await<std::string>([&](auto then) {
                    restarted.Download(profile.Value().avatarUrl, then);
                }).Value(),
                testing::StartsWith("\x89PNG"));
    // An address is looked up among the service's own files and is not opened as a path, so a real
    // file elsewhere on the machine is still 404.
    EXPECT_EQ(Await<std::string>([&](auto then) { restarted.Download("/etc/passwd", then); })
                  .Error()
                  .status,
              404);

    ASSERT_TRUE(
        Await<CloudDone>([&](auto then) { restarted.DeleteSave(saves.Value()[0].id, then); }).Ok());
    // Only the named save goes; the one called "newer" above remains.
    EXPECT_EQ(Await<std::vector<CloudGameSave>>([&](auto then) { restarted.ListSaves(then); })
                  .Value()
                  .size(),
              1U);
}

TEST_F(EmbeddedCloudConnectionTest, OtherLocalAccountsAndCodes) {
    {
        // Plays the operator by adding a code straight to the database file. The block closes the
        // store before the connection opens the same file.
        cloud::SqliteStore store((data_.Path() / "cloud.db").string());
        cloud::CloudService service(store, cloud::ServicePolicy::FromSettings());
        ASSERT_TRUE(service.AddCode("LOCAL-CODE-1234567890123", "002").Ok());
    }
    EmbeddedCloudConnection connection(data_.Path(), queue_);
    ASSERT_TRUE(Await<CloudUser>([&](auto then) {
                    connection.CreateAccount("second", "password1", "Two", then);
                }).Ok());
    // Belongs to "second", so that the empty list after the sign-out shows the accounts to be
    // separate.
    ASSERT_TRUE(
        Await<CloudGameSave>([&](auto then) { connection.UploadSave(SaveOf("two"), then); }).Ok());
    EXPECT_EQ(
        Await<CloudUser>([&](auto then) { connection.SignIn("second", "bad-password", then); })
            .Error()
            .status,
        401);

    // Signing out returns to the local account, which sees none of the other one's saves.
    ASSERT_TRUE(Await<CloudDone>([&](auto then) { connection.SignOut(then); }).Ok());
    const auto user =
        Await<std::optional<CloudUser>>([&](auto then) { connection.CurrentUser(then); });
    ASSERT_TRUE(user.Ok());
    // Unlike the HTTP connection, which has no user after a sign-out, this one falls back to the
    // local account.
    EXPECT_EQ(user.Value()->name, Settings::String("cloud.local_account"));
    EXPECT_TRUE(Await<std::vector<CloudGameSave>>([&](auto then) { connection.ListSaves(then); })
                    .Value()
                    .empty());

    using Taken = std::optional<std::string>;
    EXPECT_EQ(Await<Taken>([&](auto then) {
                  connection.RedeemCode("LOCAL-CODE-1234567890123", then);
              }).Value(),
              "002");
    EXPECT_EQ(Await<Taken>([&](auto then) {
                  connection.RedeemCode("LOCAL-CODE-1234567890123", then);
              }).Value(),
              std::nullopt);
}

TEST_F(EmbeddedCloudConnectionTest, UnopenableDatabaseIsAnErrorNotACrash) {
    // A directory where the database file should be makes SQLite fail to open it, whatever rights
    // the test runs with.
    std::filesystem::create_directories(data_.Path() / "cloud.db");
    // The constructor must not throw; the failure shows up as the answer to an operation, with
    // status 0 as for a service out of reach.
    EmbeddedCloudConnection connection(data_.Path(), queue_);
    const auto mail = Await<std::vector<CloudMail>>([&](auto then) { connection.ListMail(then); });
    ASSERT_FALSE(mail.Ok());
    EXPECT_EQ(mail.Error().status, 0);
}

TEST(CloudConnectionFactoryTest, SettingChoosesTheConnection) {
    test::LoadCloudSettings();
    test::TempFolder data;
    MainThreadQueue queue;
    // The temporary connection lives until the end of the whole check, so the cast looks at a live
    // object.
    EXPECT_NE(dynamic_cast<EmbeddedCloudConnection*>(MakeCloudConnection(data.Path(), queue).get()),
              nullptr);
    Settings::Set("cloud.url", "http://127.0.0.1:9");
    EXPECT_NE(dynamic_cast<HttpCloudConnection*>(MakeCloudConnection(data.Path(), queue).get()),
              nullptr);
    // Settings are shared by the program and LoadCloudSettings loads them only once, so without
    // this line later tests would still see the address set above.
    Settings::Set("cloud.url", "");
}

}  // namespace
}  // namespace gs::online
