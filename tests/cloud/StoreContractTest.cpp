// The service's contract, run on every storage backend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CloudTestSupport.h"
#include "server/service/PlayCheck.h"
#include "server/service/Secrets.h"

namespace gs::cloud {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr int64_t kStart = 1'800'000'000;  // 2027-01-15 08:00 UTC
// Pasted into a statement, this would close the quoted string and drop the users table; bound as a
// value it is plain text.
constexpr const char* kInjection = "x'); DROP TABLE users; --";

// Each test gets a new folder, store and service. The service reads its time from clock_, so tests
// can pass a token's lifetime or a whole day without waiting.
template <class Backend>
class StoreContractTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { test::LoadCloudSettings(); }

    StoreContractTest()
        : store_(Backend::Open(folder_)), service_(*store_, Policy(), clock_.Function()) {}

    // Starts from the loaded settings and changes two limits: 4096 bytes keeps the files of the
    // size test small, and 200 redemptions keeps the other tests clear of the rate limit.
    static ServicePolicy Policy() {
        ServicePolicy policy = ServicePolicy::FromSettings();
        policy.maxSaveBytes = 4096;
        policy.redeemLimit = 200;
        return policy;
    }

    // The nickname is the name plus "!", so a test can tell the two apart. A failure is reported
    // here and gives an empty session, whose later use fails in the test instead of reading a
    // missing value.
    Session NewPlayer(const std::string& name) {
        const Outcome<Session> session = service_.CreateAccount({name, "password1", name + "!"});
        EXPECT_TRUE(session.Ok()) << (session.Ok() ? "" : session.Error().message);
        return session.Ok() ? session.Value() : Session{};
    }

    // Goes past the service to the stored record, because the hash is what the test wants to see.
    // Empty if the account was not made.
    std::string NewPlayerHash(const std::string& name) {
        NewPlayer(name);
        const std::optional<UserRecord> user = store_->UserByName(name);
        return user ? user->passwordHash : std::string();
    }

    // All fields but the file and medals are fixed; medals comes back as progressValue in the
    // listing. A refused upload is reported here, so callers need not check.
    SaveMeta Upload(const Session& session, const std::string& file, int64_t medals = 1) {
        const Outcome<SaveMeta> save = service_.UploadSave(
            session.token, {"Nick", "gem:5", "2027-01-15 16:00:00", 60000, medals, file});
        EXPECT_TRUE(save.Ok()) << (save.Ok() ? "" : save.Error().message);
        return save.Ok() ? save.Value() : SaveMeta{};
    }

    // The order matters: the store opens in the folder, and the service takes both the store and
    // the clock, so those must be built before it and destroyed after it.
    test::TempFolder folder_;
    test::TestClock clock_{kStart};
    std::unique_ptr<CloudStore> store_;
    CloudService service_;
};

using Backends = testing::Types<test::SqliteBackend, test::PostgresBackend>;
struct BackendNames {
    template <class T>
    static std::string GetName(int) {
        return T::kName;
    }
};
TYPED_TEST_SUITE(StoreContractTest, Backends, BackendNames);

TYPED_TEST(StoreContractTest, AccountsSignInAndOut) {
    const Session ada = this->NewPlayer("ada");
    // A taken name is refused even with another password.
    EXPECT_EQ(this->service_.CreateAccount({"ada", "password2", ""}).Error().status, 409);
    // A wrong password and an unknown name get the same status, so the answer does not tell which
    // names exist.
    EXPECT_EQ(this->service_.SignIn("ada", "wrong-password").Error().status, 401);
    EXPECT_EQ(this->service_.SignIn("nobody", "password1").Error().status, 401);

    const Outcome<Session> second = this->service_.SignIn("ada", "password1");
    ASSERT_TRUE(second.Ok());
    // Each sign-in makes a token of its own, which is why the sign-out below can end one session
    // and leave the other.
    EXPECT_NE(second.Value().token, ada.token);
    EXPECT_EQ(this->service_.CurrentUser(ada.token).Value().name, "ada");
    const Outcome<Profile> profile = this->service_.FetchProfile(ada.token);
    ASSERT_TRUE(profile.Ok());
    EXPECT_EQ(profile.Value().nickname, "ada!");
    EXPECT_EQ(profile.Value().avatarPath, CloudService::AvatarPath(ada.user.id));
    // These are the first bytes of any PNG file; a new account has a picture without having
    // uploaded one.
    EXPECT_THAT(this->service_.Avatar(ada.user.id).Value(), testing::StartsWith("\x89PNG"));

    ASSERT_TRUE(this->service_.SignOut(ada.token).Ok());
    EXPECT_EQ(this->service_.CurrentUser(ada.token).Error().status, 401);
    EXPECT_TRUE(this->service_.CurrentUser(second.Value().token).Ok());
}

// The first call makes the account, the second finds it by name and only adds a session: same user
// id, different token.
TYPED_TEST(StoreContractTest, LocalAccountIsMadeOnceWithALeastCostHashAndNoPasswordSignsIn) {
    const Outcome<Session> first = this->service_.LocalSession("player");
    ASSERT_TRUE(first.Ok());
    const Outcome<Session> again = this->service_.LocalSession("player");
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Value().user.id, first.Value().user.id);
    EXPECT_NE(again.Value().token, first.Value().token);

    // Its secret is random, so the policy's 64 MiB of stretching would only cost memory.
    const std::optional<UserRecord> local = this->store_->UserByName("player");
    ASSERT_TRUE(local);
    // The encoded hash carries its own cost, so the prefix shows it: m=8 for the local account,
    // m=64 for an ordinary one under the test's policy.
    EXPECT_THAT(local->passwordHash, testing::StartsWith("$argon2id$v=19$m=8,t=1,"));
    EXPECT_THAT(this->NewPlayerHash("ada"), testing::StartsWith("$argon2id$v=19$m=64,t=1,"));
    // The account can be entered only through LocalSession; neither an empty password nor the one
    // other tests use opens it.
    EXPECT_EQ(this->service_.SignIn("player", "").Error().status, 401);
    EXPECT_EQ(this->service_.SignIn("player", "password1").Error().status, 401);
}

TYPED_TEST(StoreContractTest, TokensAreKeptHashedAndExpire) {
    const Session ada = this->NewPlayer("ada");
    // The raw token finds nobody and only its hash does, so a copy of the stored tokens cannot be
    // used to sign in.
    EXPECT_FALSE(this->store_->TokenUser(ada.token, kStart));
    EXPECT_EQ(this->store_->TokenUser(TokenHash(ada.token), kStart), ada.user.id);

    // The end is exclusive: one second before the full lifetime the token still works, at exactly
    // the lifetime it is refused.
    this->clock_.Advance(this->Policy().tokenLifetimeSeconds - 1);
    EXPECT_TRUE(this->service_.CurrentUser(ada.token).Ok());
    this->clock_.Advance(1);
    EXPECT_EQ(this->service_.CurrentUser(ada.token).Error().status, 401);
    EXPECT_EQ(this->service_.ListSaves(ada.token).Error().status, 401);
}

TYPED_TEST(StoreContractTest, SavesAreListedInCreationOrderAndReachOnlyTheirOwner) {
    const Session ada = this->NewPlayer("ada");
    const Session bob = this->NewPlayer("bob");
    // The length is given because a plain C string would stop at the zero byte after the 5
    // characters of "<map>". The 14 bytes are the 13 written ones and the literal's closing zero.
    const std::string binary("<map>\0\xff</map>", 14);
    const SaveMeta first = this->Upload(ada, "first", 1);
    const SaveMeta second = this->Upload(ada, binary, 2);
    const SaveMeta third = this->Upload(ada, "third", 3);
    const SaveMeta bobs = this->Upload(bob, "bob's", 9);

    const auto listed = this->service_.ListSaves(ada.token);
    ASSERT_TRUE(listed.Ok());
    // The clock is not advanced between the uploads, so the order has to hold without a difference
    // in time.
    EXPECT_THAT(listed.Value(),
                ElementsAre(Field(&SaveMeta::id, first.id), Field(&SaveMeta::id, second.id),
                            Field(&SaveMeta::id, third.id)));
    const SaveMeta& stored = listed.Value()[1];
    EXPECT_EQ(stored.name, "Nick");
    EXPECT_EQ(stored.summary, "gem:5");
    EXPECT_EQ(stored.modifiedAt, "2027-01-15 16:00:00");
    EXPECT_EQ(stored.playedTime, 60000);
    EXPECT_EQ(stored.progressValue, 2);
    EXPECT_EQ(this->service_.SaveFile(ada.token, second.id).Value(), binary);

    EXPECT_THAT(this->service_.ListSaves(bob.token).Value(),
                ElementsAre(Field(&SaveMeta::id, bobs.id)));
    // Another player's save answers 404, just as a missing one does, so an id does not reveal that
    // the save exists.
    EXPECT_EQ(this->service_.SaveFile(bob.token, first.id).Error().status, 404);
    EXPECT_EQ(this->service_.DeleteSave(bob.token, first.id).Error().status, 404);
    // The refused delete must have left all three saves in place.
    EXPECT_EQ(this->service_.ListSaves(ada.token).Value().size(), 3U);

    ASSERT_TRUE(this->service_.DeleteSave(ada.token, second.id).Ok());
    EXPECT_THAT(this->service_.ListSaves(ada.token).Value(),
                ElementsAre(Field(&SaveMeta::id, first.id), Field(&SaveMeta::id, third.id)));
    EXPECT_EQ(this->service_.SaveFile(ada.token, second.id).Error().status, 404);
}

// Tests both sides of the limit: 4097 bytes are refused, 4096 are accepted.
TYPED_TEST(StoreContractTest, SaveAboveTheSizeLimitIsRefusedWith413) {
    const Session ada = this->NewPlayer("ada");
    const auto limit = static_cast<size_t>(this->Policy().maxSaveBytes);
    const Outcome<SaveMeta> tooLarge =
        this->service_.UploadSave(ada.token, {"n", "s", "m", 0, 0, std::string(limit + 1, 'x')});
    EXPECT_EQ(tooLarge.Error().status, 413);
    // A refused upload leaves no entry behind.
    EXPECT_TRUE(this->service_.ListSaves(ada.token).Value().empty());
    this->Upload(ada, std::string(limit, 'x'));
    EXPECT_EQ(this->service_.ListSaves(ada.token).Value().size(), 1U);
}

TYPED_TEST(StoreContractTest, CodeIsGrantedOnce) {
    ASSERT_TRUE(this->service_.AddCode("GIFT-0123456789-ABCDEFG", "003").Ok());
    // A second code with the same text is refused and does not replace the first reward: the
    // redemption below still gives "003".
    EXPECT_EQ(this->service_.AddCode("GIFT-0123456789-ABCDEFG", "004").Error().status, 409);
    EXPECT_EQ(this->service_.RedeemCode("a", "GIFT-0123456789-ABCDEFG").Value(), "003");
    // A used code and an unknown one are not errors: the call succeeds and carries no reward.
    EXPECT_EQ(this->service_.RedeemCode("b", "GIFT-0123456789-ABCDEFG").Value(), std::nullopt);
    EXPECT_EQ(this->service_.RedeemCode("a", "NO-SUCH-CODE").Value(), std::nullopt);
    // A redeemed code no longer shows among the store's codes.
    EXPECT_TRUE(this->store_->Codes().empty());
}

TYPED_TEST(StoreContractTest, HundredConcurrentRedemptionsGrantOnce) {
    ASSERT_TRUE(this->service_.AddCode("RACE-CODE-0123456789ABC", "005").Ok());
    // Atomic because a hundred threads count at once; both are read only after the join.
    std::atomic<int> granted{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> players;
    for (int i = 0; i < 100; ++i) {
        players.emplace_back([&, i] {
            // Each thread uses its own number as the address, so the rate limit cannot refuse a
            // redemption and blur the result.
            const auto taken =
                this->service_.RedeemCode(std::to_string(i), "RACE-CODE-0123456789ABC");
            // Losing the race must look like a used code. An error, such as one from a store busy
            // with other threads, counts as a failure.
            if (!taken.Ok()) ++failed;
            if (taken.Ok() && taken.Value() == "005") ++granted;
        });
    }
    for (std::thread& player : players) player.join();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(failed, 0);
}

TYPED_TEST(StoreContractTest, RedemptionIsRateLimitedPerAddress) {
    ServicePolicy policy = this->Policy();
    policy.redeemLimit = 3;
    // A second service on the same store, because the fixture's own limit of 200 would take too
    // many calls to reach.
    CloudService limited(*this->store_, policy, this->clock_.Function());
    // Attempts with unknown codes count too, so guessing uses up the limit.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limited.RedeemCode("10.0.0.1", "UNKNOWN").Ok());
    EXPECT_EQ(limited.RedeemCode("10.0.0.1", "UNKNOWN").Error().status, 429);
    EXPECT_TRUE(limited.RedeemCode("10.0.0.2", "UNKNOWN").Ok());
    // Once a full window has passed, the same address may try again.
    this->clock_.Advance(policy.redeemWindowSeconds);
    EXPECT_TRUE(limited.RedeemCode("10.0.0.1", "UNKNOWN").Ok());
}

TYPED_TEST(StoreContractTest, MailIsListedInOrder) {
    ASSERT_TRUE(this->service_.AddMail("Welcome", "Glad you came", 0).Ok());
    ASSERT_TRUE(this->service_.AddMail("Gift", "Gems for you", 300).Ok());
    const auto mail = this->service_.ListMail();
    ASSERT_TRUE(mail.Ok());
    ASSERT_EQ(mail.Value().size(), 2U);
    EXPECT_EQ(mail.Value()[0].title, "Welcome");
    // A reward of 0 leaves both the type and the number empty, while 300 gives type "gem" and the
    // number as text.
    EXPECT_EQ(mail.Value()[0].type, "");
    EXPECT_EQ(mail.Value()[0].rewardNum, "");
    EXPECT_EQ(mail.Value()[1].title, "Gift");
    EXPECT_EQ(mail.Value()[1].body, "Gems for you");
    EXPECT_EQ(mail.Value()[1].type, "gem");
    EXPECT_EQ(mail.Value()[1].rewardNum, "300");
    EXPECT_NE(mail.Value()[0].id, mail.Value()[1].id);
}

TYPED_TEST(StoreContractTest, MinorQuotaCountsFromTheDaysFirstCheck) {
    ServicePolicy policy = this->Policy();
    // Opening hours from 0 to 24 leave the 60 minutes as the only limit, and the zero offset makes
    // the service day the UTC day.
    policy.minor = MinorHours{0, 24, 60, 0};
    CloudService service(*this->store_, policy, this->clock_.Function());
    ASSERT_TRUE(service.AddAccount({"kid", "password1", "", true, true}).Ok());
    const std::string token = service.SignIn("kid", "password1").Value().token;
    // This first check starts the day's count, at 08:00; the account's creation and sign-in do
    // not.
    EXPECT_EQ(service.CheckPlayTime(token).Value(), kPlayAllowed);
    this->clock_.Advance(59 * 60);
    EXPECT_EQ(service.CheckPlayTime(token).Value(), kPlayAllowed);
    // At 59 minutes play was allowed; this brings it to 60, which uses up the quota.
    this->clock_.Advance(60);
    EXPECT_EQ(service.CheckPlayTime(token).Value(), kPlayOutsideLimits);
    // Now 09:00 on the next day: its first check starts a new count from zero.
    this->clock_.Advance(86400);
    EXPECT_EQ(service.CheckPlayTime(token).Value(), kPlayAllowed);
}

TYPED_TEST(StoreContractTest, DeletedAccountTakesItsSaveAndSignInsAlong) {
    const Session ada = this->NewPlayer("ada");
    this->Upload(ada, "file");
    ASSERT_TRUE(this->store_->DeleteUser("ada"));
    // False tells that there was no such user left to delete.
    EXPECT_FALSE(this->store_->DeleteUser("ada"));
    EXPECT_EQ(this->service_.CurrentUser(ada.token).Error().status, 401);
    // The name is free again, and the new account must not inherit the old one's saves.
    const Session again = this->NewPlayer("ada");
    EXPECT_TRUE(this->service_.ListSaves(again.token).Value().empty());
}

TYPED_TEST(StoreContractTest, SqlLikeTextIsStoredAsText) {
    // The text serves as both password and nickname here, then as each text field of a save, as a
    // code and as its reward, so that each of these paths is tried.
    const Outcome<Session> session = this->service_.CreateAccount({"ada", kInjection, kInjection});
    ASSERT_TRUE(session.Ok());
    EXPECT_EQ(this->service_.FetchProfile(session.Value().token).Value().nickname, kInjection);
    const Outcome<SaveMeta> save = this->service_.UploadSave(
        session.Value().token, {kInjection, kInjection, kInjection, 1, 2, kInjection});
    ASSERT_TRUE(save.Ok());
    const SaveMeta listed = this->service_.ListSaves(session.Value().token).Value().at(0);
    EXPECT_EQ(listed.name, kInjection);
    EXPECT_EQ(listed.summary, kInjection);
    EXPECT_EQ(listed.modifiedAt, kInjection);
    EXPECT_EQ(this->service_.SaveFile(session.Value().token, listed.id).Value(), kInjection);
    ASSERT_TRUE(this->service_.AddCode(kInjection, kInjection).Ok());
    // In a pasted query this condition would be true for each row and hand out the stored code; as
    // text it matches none, and the real code can still be redeemed next.
    EXPECT_EQ(this->service_.RedeemCode("a", "' OR '1'='1").Value(), std::nullopt);
    EXPECT_EQ(this->service_.RedeemCode("a", kInjection).Value(), kInjection);
    EXPECT_EQ(this->service_.SignIn("ada", kInjection).Value().user.name, "ada");
    EXPECT_EQ(this->service_.SignIn("' OR '1'='1", kInjection).Error().status, 401);
    // The users table still exists and holds just the one account.
    EXPECT_EQ(this->store_->Users().size(), 1U);
}

}  // namespace
}  // namespace gs::cloud
