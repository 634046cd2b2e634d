/*
 * Checks the gift box, CdkeyReward, in all its ways of paying out: typed codes, cloud packages,
 * mail, online-time gifts, free gems and greater artifacts. The fixture installs a fake cloud and
 * a fake advert counter, then starts the box in a world, and the tests press its buttons by
 * calling its methods. Results are read from three places: the static values in CCommon and
 * OffLineReward, the box's display fields, and the saved PlayerPrefs. Those saved keys are what
 * stops a gift from being paid twice.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/BetterArtifacts.h"
#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/CloudGiftService.h"
#include "core/OffLineReward.h"
#include "core/OffLineTestWorld.h"
#include "core/OnlineGift.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"

namespace gs::test {
namespace {

// A cloud that records what reaches it and answers as told.
class FakeCloud : public CloudGiftService {
  public:
    bool Available() const override { return true; }
    // The grant is called back before this returns, so a test can check the gems right after the
    // press. With packageGems at 0 the code is recorded and nothing is paid.
    void RedeemCode(const std::string& code, GemGrant grant) override {
        codes.push_back(code);
        if (packageGems > 0) grant(packageGems);
    }
    // Only keeps the callback, so a test decides when the mail arrives, even after the box is
    // gone.
    void ReadMail(MailRead done) override {
        ++mailReads;
        pendingMail = std::move(done);
    }

    std::vector<std::string> codes;
    int packageGems = 0;
    int mailReads = 0;
    MailRead pendingMail;
};

class CountingAdverts : public AdvertCreditTarget {
  public:
    void AddDollar() override { ++credits; }
    int credits = 0;
};

class CdkeyRewardTest : public GiftTest {
  protected:
    void SetUp() override {
        GiftTest::SetUp();
        // The fakes must be in place before the box starts, because it asks for its mail then and
        // keeps only that one request. Clearing the log last means that later log checks see
        // nothing from the start-up.
        CloudGiftService::Install(cloud_);
        AdvertCreditTarget::Install(adverts_);
        box_ = &AddCdkeyReward();
        StartComponents();
        Log::Clear();
    }
    void TearDown() override {
        // Both fakes are members of the fixture, so they are taken out before they are destroyed.
        CloudGiftService::Uninstall(cloud_);
        AdvertCreditTarget::Uninstall(adverts_);
        GiftTest::TearDown();
    }

    // Presses the redeem button with `code`, after more than the press interval.
    void Redeem(const std::string& code) {
        // 11 frames are 0.367 s, just over the press interval; 10 frames would still be too early
        // and the press would be ignored.
        WaitFrames(11);
        box_->input = code;
        box_->BtnClick();
    }
    void WaitFrames(int frames) { GetWorld().StepFixed(frames); }
    // A fresh gift box in place of the one of the fixture, started.
    CdkeyReward& ReplaceBox() {
        // The first StartComponents finishes the removal of the old box. Otherwise the new one
        // would find an instance already there and destroy itself as a second copy. The second
        // call starts the new box, which reads settings and saved values again.
        GetWorld().Destroy(box_->Owner());
        StartComponents();
        box_ = &AddCdkeyReward();
        StartComponents();
        return *box_;
    }

    FakeCloud cloud_;
    CountingAdverts adverts_;
    CdkeyReward* box_ = nullptr;
};

TEST_F(CdkeyRewardTest, NewcomerCodePaysOnce) {
    Redeem("fresco2941");
    EXPECT_EQ(CCommon::curGem, 150);
    EXPECT_TRUE(box_->reward_panel);
    EXPECT_EQ(box_->reward_gem, "150");
    // The code itself is the key of the taken mark, so changing a code in the settings also starts
    // a new mark.
    EXPECT_EQ(PlayerPrefs::GetInt("fresco2941"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 150);  // saved

    Redeem("fresco2941");
    EXPECT_EQ(CCommon::curGem, 150);
    EXPECT_TRUE(Logged("礼包已经领取"));
}

TEST_F(CdkeyRewardTest, HiddenCodePaysOnce) {
    Redeem("9c03b5d1e8a2f6407b9d3c51");
    Redeem("9c03b5d1e8a2f6407b9d3c51");
    EXPECT_EQ(CCommon::curGem, 27000);
    EXPECT_TRUE(Logged("礼包已经领取"));
    // This code is longer than 20 characters, yet it stays off the cloud because the box checks
    // its own codes first, also when the gift is already taken.
    EXPECT_TRUE(cloud_.codes.empty());
}

TEST_F(CdkeyRewardTest, CodesComeFromTheSettings) {
    Settings::Set("gift.newcomer_code", "WELCOME");
    Settings::Set("gift.hidden_code", "SECRET");
    // The running box was started with the default codes, so a new one is needed to pick up the
    // changed settings.
    ReplaceBox();

    Redeem("fresco2941");
    EXPECT_EQ(CCommon::curGem, 0);
    Redeem("WELCOME");
    Redeem("SECRET");
    EXPECT_EQ(CCommon::curGem, 150 + 27000);
    EXPECT_EQ(PlayerPrefs::GetInt("WELCOME"), 1);
}

TEST_F(CdkeyRewardTest, SpeedCodesSetTheBoostFactor) {
    Redeem("tempoqz3");
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 3.0f);
    Redeem("tempoqz4");
    EXPECT_FLOAT_EQ(CCommon::boostSpeedTimeMulti, 4.0f);
    EXPECT_EQ(CCommon::curGem, 0);
}

TEST_F(CdkeyRewardTest, OnlyUnknownCodesLongerThanTwentyCharactersGoToTheCloud) {
    const std::string twenty(20, 'A');
    Redeem("unknown");
    Redeem(twenty);
    Redeem("FRESCO2941");  // codes compare case-sensitively
    EXPECT_TRUE(cloud_.codes.empty());
    // 21 characters is the shortest length that is sent on. Length is counted in characters and
    // not in bytes, which the next code shows.
    Redeem(twenty + "B");
    Redeem("礼包礼包礼包礼");  // 7 characters, 21 bytes
    EXPECT_EQ(cloud_.codes, std::vector<std::string>{twenty + "B"});
    EXPECT_EQ(CCommon::curGem, 0);
}

TEST_F(CdkeyRewardTest, CloudPackagePaysThroughThePopUp) {
    cloud_.packageGems = 4200;
    Redeem(std::string(24, 'Z'));
    EXPECT_EQ(CCommon::curGem, 4200);
    EXPECT_EQ(box_->reward_gem, "4200");
}

TEST_F(CdkeyRewardTest, UnavailableCloudGrantsNothing) {
    // Current still returns a usable service after this, one that reports itself unavailable. The
    // fixture's TearDown uninstalls the same cloud a second time, which has to remain allowed.
    CloudGiftService::Uninstall(cloud_);
    EXPECT_FALSE(CloudGiftService::Current().Available());
    Redeem(std::string(24, 'Z'));
    EXPECT_EQ(CCommon::curGem, 0);
    EXPECT_FALSE(box_->reward_panel);
    EXPECT_TRUE(Logged("cloud gift codes unavailable: the code was not checked"));
}

TEST_F(CdkeyRewardTest, EmptyCodeOnlyLogs) {
    Redeem("tempoqz3");
    Redeem("");
    EXPECT_TRUE(Logged("CDK不能为空!"));
    // An empty press is not an accepted one: a real code right after it still counts.
    box_->input = "fresco2941";
    box_->BtnClick();
    EXPECT_EQ(CCommon::curGem, 150);
}

TEST_F(CdkeyRewardTest, PressesWithinTheIntervalAreIgnored) {
    const std::string code(24, 'Q');
    Redeem(code);
    WaitFrames(10);  // 0.333 s
    box_->BtnClick();
    EXPECT_EQ(cloud_.codes.size(), 1U);
    WaitFrames(1);  // 0.367 s since the accepted press; the ignored one did not count
    box_->BtnClick();
    EXPECT_EQ(cloud_.codes.size(), 2U);
}

TEST_F(CdkeyRewardTest, FlagOfAnotherTypeCountsAsTaken) {
    // The presence of the key decides, not its value: even the text "0" blocks the payment.
    PlayerPrefs::SetString("fresco2941", "0");
    Redeem("fresco2941");
    EXPECT_EQ(CCommon::curGem, 0);
}

// ---- Mail ----

EmailData Mail(std::string title, std::string type, std::string amount, std::string id) {
    // Braces evaluate their elements from left to right, so id is still intact when the body text
    // is built and is moved from only at the end.
    return EmailData{std::move(title), "body of " + id, std::move(type), std::move(amount),
                     std::move(id)};
}

class CdkeyMailTest : public CdkeyRewardTest {
  protected:
    // Plays the cloud's late answer. The assertion makes sure the box has asked exactly once,
    // since the callback is only set by that request.
    void Deliver(std::vector<EmailData> mails) {
        ASSERT_EQ(cloud_.mailReads, 1);
        cloud_.pendingMail(std::move(mails));
    }
};

TEST_F(CdkeyMailTest, MailFillsTheRowsThereAre) {
    std::vector<EmailData> mails;
    for (int i = 0; i < 12; ++i) mails.push_back(Mail("mail " + std::to_string(i), "", "", "m"));
    Deliver(mails);
    // The box has 10 rows: mails 0 to 9 are shown, and the last two are kept in the data without a
    // row.
    ASSERT_EQ(box_->emailRows.size(), 10U);
    EXPECT_EQ(box_->emailDatas.size(), 12U);
    EXPECT_TRUE(box_->emailRows[9].shown);
    EXPECT_EQ(box_->emailRows[9].title, "mail 9");
}

TEST_F(CdkeyMailTest, GemMailPaysOnceAndShowsItTaken) {
    Deliver({Mail("gift", "gem", "500", "obj1")});
    box_->OpenEmail(0);
    EXPECT_TRUE(box_->emailSubPanel);
    EXPECT_EQ(box_->emailSubDes, "body of obj1");
    EXPECT_TRUE(box_->emailSubRewardBtnObj);
    EXPECT_FALSE(box_->emailSubRewardedObj);

    box_->EmailReward();
    // The second press must find the mark saved under the mail's id and pay nothing.
    box_->EmailReward();
    EXPECT_EQ(CCommon::curGem, 500);
    EXPECT_EQ(PlayerPrefs::GetInt("obj1"), 1);
    EXPECT_FALSE(box_->emailSubRewardBtnObj);
    EXPECT_TRUE(box_->emailSubRewardedObj);
}

TEST_F(CdkeyMailTest, MailsThatCannotBeTaken) {
    // In order: no reward type, an amount of 0, an amount that is no number, an unknown type, and
    // a gem mail without an id under which it could be marked as taken.
    Deliver({Mail("note", "", "500", "text"), Mail("zero", "gem", "0", "zero"),
             Mail("bad", "gem", "lots", "bad"), Mail("gold", "gold", "5", "gold"),
             Mail("no id", "gem", "5", "")});
    box_->OpenEmail(0);
    EXPECT_FALSE(box_->emailSubRewardBtnObj);
    EXPECT_FALSE(box_->emailSubRewardedObj);
    for (int num = 0; num < 5; ++num) {
        box_->OpenEmail(num);
        box_->EmailReward();
    }
    // The gem mail of 0 shows its button but pays nothing and stays unmarked.
    box_->OpenEmail(1);
    EXPECT_TRUE(box_->emailSubRewardBtnObj);
    EXPECT_FALSE(PlayerPrefs::HasKey("zero"));
    EXPECT_EQ(CCommon::curGem, 0);
    // There are only five mails, so index 7 is ignored and mail 1 stays open.
    box_->OpenEmail(7);
    EXPECT_EQ(box_->curOpenEmailIndex, 1);
}

TEST_F(CdkeyMailTest, AnswerAfterTheGiftBoxWentAwayIsDropped) {
    GetWorld().Destroy(box_->Owner());
    StartComponents();
    // The cloud still holds the callback of the destroyed box. Calling it must not touch that box.
    Deliver({Mail("late", "gem", "5", "late")});
    EXPECT_EQ(CdkeyReward::instance, nullptr);
}

// ---- Online-time gifts ----

class CdkeyOnlineTest : public CdkeyRewardTest {
  protected:
    // Online time in steps of 0.25 s, which a float subtracts exactly.
    void Online(double seconds) {
        // Calls the count-down directly instead of stepping frames, so the elapsed time is exact;
        // the display then has to be refreshed by hand.
        for (int step = 0; step < static_cast<int>(seconds * 4); ++step)
            OnlineGift::CountDown(0.25f);
        box_->RefreshOnlineGifts();
    }
};

TEST_F(CdkeyOnlineTest, GiftsOpenAtTheirThresholds) {
    // The counter holds the seconds left of one hour. After 600 s gifts 0 and 1 are open, and the
    // other texts show the time still to wait: gift 2 opens after 1200 s in all, gift 3 after 1800
    // and gift 4 after 3600.
    CCommon::onlineRewardTime = 3600;
    Online(600);
    EXPECT_TRUE(box_->onlineBtnEnabled[0]);
    EXPECT_TRUE(box_->onlineBtnEnabled[1]);
    EXPECT_FALSE(box_->onlineBtnEnabled[2]);
    EXPECT_EQ(box_->onlineTimeText[0], "");
    EXPECT_EQ(box_->onlineTimeText[2], "0:10:00");
    EXPECT_EQ(box_->onlineTimeText[3], "0:20:00");
    EXPECT_EQ(box_->onlineTimeText[4], "0:50:00");
    Online(0.25);
    // 599.75 s are left and show as 600. Only when a full second has gone does the text change to
    // 9:59.
    EXPECT_EQ(box_->onlineTimeText[2], "0:10:00");  // rounded up to whole seconds
    Online(0.75);
    EXPECT_EQ(box_->onlineTimeText[2], "0:09:59");
    Online(3000);
    EXPECT_FLOAT_EQ(CCommon::onlineRewardTime, 0.0f);  // stops at 0
    EXPECT_TRUE(box_->onlineBtnEnabled[4]);
    EXPECT_EQ(box_->onlineTimeText[4], "");
    CCommon::onlineRewardTime = 3600;  // a new day counts down again
    Online(0);
    EXPECT_EQ(box_->onlineTimeText[4], "1:00:00");
}

TEST_F(CdkeyOnlineTest, SpeedBoostHalvesTheCountDown) {
    CCommon::onlineRewardTime = 3600;
    CCommon::boostSpeedTime = 100;
    Online(600);
    // While the boost runs, 600 s count as 300, which is just enough for gift 0 to open at 3300
    // left.
    EXPECT_FLOAT_EQ(CCommon::onlineRewardTime, 3300.0f);
    EXPECT_TRUE(box_->onlineBtnEnabled[0]);
}

TEST_F(CdkeyOnlineTest, FramesCountTheGiftsDown) {
    // Gift 0 opens at 3300 s left, one second from here. 29 frames leave 3300.03 s and 31 frames
    // leave 3299.97 s, and here the frames themselves update the button.
    CCommon::onlineRewardTime = 3301;
    WaitFrames(29);
    EXPECT_FALSE(box_->onlineBtnEnabled[0]);
    WaitFrames(2);
    EXPECT_TRUE(box_->onlineBtnEnabled[0]);
}

TEST_F(CdkeyOnlineTest, OpenGiftPaysOnceAndIsRemembered) {
    // 600 s have passed, so gifts 0 and 1 can be taken and gift 2 cannot. The index counts from 0
    // while the saved names count from 1, so gift 1 is ONLINE_REWARD2.
    CCommon::onlineRewardTime = 3000;
    box_->OnlineReward(2);  // not open yet
    box_->OnlineReward(1);
    box_->OnlineReward(1);
    EXPECT_EQ(CCommon::curGem, 100);
    EXPECT_EQ(OffLineReward::online_reward2, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ONLINE_REWARD2"), 1);
    EXPECT_FALSE(box_->onlineBtnShown[1]);
    box_->OnlineReward(0);
    EXPECT_EQ(CCommon::curGem, 150);
    // Indexes outside 0 to 4 are ignored rather than used to reach past the gift list.
    box_->OnlineReward(5);
    box_->OnlineReward(-1);
    EXPECT_EQ(CCommon::curGem, 150);
}

TEST_F(CdkeyOnlineTest, FifthGiftRaisesAGreaterArtifact) {
    // With all others at their highest level, number 3 is the only one that can still be raised,
    // so the choice is certain. Number 8 is left at 0 to show that it is passed over although it
    // has room.
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        BetterArtifacts::Level(number) = BetterArtifacts::kMaxLevel;
    }
    CCommon::betterArtifact8LV = 0;  // never a candidate
    CCommon::betterArtifact3LV = 4;
    CCommon::onlineRewardTime = 0;
    box_->OnlineReward(4);
    EXPECT_EQ(CCommon::betterArtifact3LV, 5);
    EXPECT_TRUE(box_->betterRewardPanel);
    EXPECT_EQ(box_->betterRewardName, "Pirate Flag level +1");
    EXPECT_EQ(box_->betterRewardDes, "Soldier move speed +28%");
    EXPECT_EQ(box_->betterRewardIcon, 2);
    EXPECT_EQ(OffLineReward::online_reward5, 1);
}

TEST_F(CdkeyOnlineTest, BetterRewardNamesAndTheEmptyPopUp) {
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        BetterArtifacts::Level(number) = BetterArtifacts::kMaxLevel;
    }
    CCommon::betterArtifact8LV = 0;
    CCommon::betterArtifact9LV = 0;
    box_->HandleRewardBetter();
    // The first level shows the plain name; from the second on the name gets a level suffix.
    EXPECT_EQ(box_->betterRewardName, "Shield of Honour");
    EXPECT_EQ(box_->betterRewardDes, "Soldier armour permanently +5%");
    EXPECT_EQ(box_->betterRewardIcon, 8);
    box_->HandleRewardBetter();
    EXPECT_EQ(box_->betterRewardName, "Shield of Honour+1");

    CCommon::betterArtifact9LV = BetterArtifacts::kMaxLevel;
    // With nothing left to raise, the pop-up still opens, but empty and with icon -1.
    box_->HandleRewardBetter();
    EXPECT_TRUE(box_->betterRewardPanel);
    EXPECT_EQ(box_->betterRewardName, "");
    EXPECT_EQ(box_->betterRewardDes, "");
    EXPECT_EQ(box_->betterRewardIcon, -1);
    EXPECT_EQ(CCommon::betterArtifact8LV, 0);
}

// ---- Free gems, advert credits, automatic sealing ----

TEST_F(CdkeyRewardTest, FreeGemsAtMostSeventyOneADayEachWithACredit) {
    // Payment stops after 71 presses, 71 * 20 = 1420 gems, while the advert credit is counted for
    // all 75.
    for (int press = 0; press < 75; ++press) box_->free_gem_ad();
    EXPECT_EQ(CCommon::curGem, 71 * 20);
    EXPECT_EQ(OffLineReward::free_gem_limit, 71);
    EXPECT_EQ(PlayerPrefs::GetInt("FREE_GEM_LIMIT2"), 71);
    EXPECT_EQ(adverts_.credits, 75);
    EXPECT_TRUE(Logged("Get Free Gem"));
}

TEST_F(CdkeyRewardTest, StartShowsTheCreditsAndTheSealSwitch) {
    // The box reads these values when it starts, so they have to be saved before it is replaced.
    PlayerPrefs::SetInt("dollar", 37);
    PlayerPrefs::SetInt("AUTO_SEAL", 1);
    CdkeyReward& box = ReplaceBox();
    EXPECT_EQ(box.ad_count_text, "37");
    EXPECT_EQ(box.tips_ad_count_text, "37");
    EXPECT_TRUE(CdkeyReward::auto_seal_toggle_bool);
    EXPECT_TRUE(box.auto_seal_toggle);

    box.SetAutoSeal(false);
    EXPECT_FALSE(CdkeyReward::auto_seal_toggle_bool);
    EXPECT_EQ(PlayerPrefs::GetInt("AUTO_SEAL"), 0);
    box.refresh_ui(38);
    EXPECT_EQ(box.ad_count_text, "38");
}

TEST_F(CdkeyRewardTest, SecondCopyDestroysItselfAndGemsStillArriveWithoutTheBox) {
    // The reference turns false once its object is destroyed, so the test can ask about the second
    // box without touching freed memory.
    const ObjectRef second(AddCdkeyReward().Owner());
    StartComponents();
    EXPECT_FALSE(second);
    EXPECT_EQ(CdkeyReward::instance, box_);

    GetWorld().Destroy(box_->Owner());
    StartComponents();
    // PayGems is static and adds and saves the gems without any box, so a payment that arrives
    // late is not lost.
    CdkeyReward::PayGems(60);
    EXPECT_EQ(CCommon::curGem, 60);
    EXPECT_EQ(PlayerPrefs::GetInt("GEM_TOTAL"), 60);
}

TEST_F(CdkeyRewardTest, GemsSaturateInsteadOfOverflowing) {
    // Only 10 more gems fit into an int. A plain addition of 27000 would overflow, which is
    // undefined for signed numbers.
    CCommon::curGem = std::numeric_limits<int>::max() - 10;
    box_->HandleReward(27000);
    EXPECT_EQ(CCommon::curGem, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace gs::test
