/*
 * Feeds mail into the gift box and follows it through the mail panel, from the list to a single
 * mail, its gem reward and back. Receive stands in for the cloud read: it fills emailDatas, has
 * the gift box process it and opens the panel. Rows are then pressed by index and the mail view is
 * read. Whether a reward has been taken is kept in PlayerPrefs under the mail's id, so it outlasts
 * the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CCommon.h"
#include "engine/prefs/PlayerPrefs.h"
#include "panels/GiftPanelTest.h"
#include "ui/panels/MailPanel.h"

namespace gs::test {
namespace {

std::string Mail(const std::string& path) { return PanelPath("Mail", path); }
// Rows count from zero, in the order of emailDatas.
std::string Row(int num) { return Mail("ListPanel/Window/List/Rows/Row" + std::to_string(num)); }
std::string View(const std::string& path) { return Mail("MailView/Window/" + path); }

EmailData GemMail(std::string title, std::string gems, std::string id) {
    // Braces evaluate their items from left to right, so the body is built from id before the last
    // item moves it away. Reordering the fields would need care here.
    return EmailData{std::move(title), "body of " + id, "gem", std::move(gems), std::move(id)};
}

class GiftPanelMailTest : public PanelTest {
  protected:
    // The mail as the cloud read hands it over.
    void Receive(const std::vector<EmailData>& mails) {
        // The list is set before HandleEmail, which works on it, and the panel is opened last so
        // that it finds the rows ready.
        Box().emailDatas = mails;
        Box().HandleEmail();
        MailPanel::Open(GetWorld());
        Frames(kCloseFrames);
    }
};

TEST_F(GiftPanelMailTest, EmptyListSaysSo) {
    MailPanel::Open(GetWorld());
    EXPECT_TRUE(Shown(Mail("ListPanel")));
    EXPECT_TRUE(Shown(Mail("ListPanel/Window/Empty")));
    EXPECT_FALSE(Shown(Row(0)));
}

TEST_F(GiftPanelMailTest, RowsListTheMailUpToTheLastRow) {
    const size_t rows = Box().emailRows.size();
    std::vector<EmailData> mails;
    // The <= makes one mail more than there are rows. With 6 rows, mails 0 to 6 are sent, Row5
    // shows "mail 5" and no Row6 may exist.
    for (size_t i = 0; i <= rows; ++i) {
        mails.push_back(GemMail("mail " + std::to_string(i), "5", "id" + std::to_string(i)));
    }
    // An empty type marks a mail without a gift, so this row shows the text icon.
    mails[1].emailType.clear();
    Receive(mails);
    EXPECT_FALSE(Shown(Mail("ListPanel/Window/Empty")));
    EXPECT_EQ(Text(Row(0) + "/Title"), "mail 0");
    EXPECT_TRUE(Shown(Row(0) + "/GiftIcon"));
    EXPECT_TRUE(Shown(Row(1) + "/TextIcon"));
    EXPECT_FALSE(Shown(Row(1) + "/GiftIcon"));
    const int last = static_cast<int>(rows) - 1;
    EXPECT_EQ(Text(Row(last) + "/Title"), "mail " + std::to_string(last));
    EXPECT_EQ(GetWorld().Find(Row(last + 1), FindMode::IncludeInactive), nullptr);
}

TEST_F(GiftPanelMailTest, GemMailRewardIsTakenOnce) {
    Receive({GemMail("Welcome", "100", "mail-a")});
    ASSERT_TRUE(Press(Row(0)).ok);
    EXPECT_TRUE(Shown(View("")));
    EXPECT_EQ(Text(View("Title")), "Welcome");
    EXPECT_EQ(Text(View("Body")), "body of mail-a");
    EXPECT_EQ(Text(View("RewardBtn/Amount")), "×100");
    EXPECT_FALSE(Shown(View("Taken")));

    ASSERT_TRUE(Press(View("RewardBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 100);
    // The id is the key of the taken mark, so two mails with one id would share it.
    EXPECT_EQ(PlayerPrefs::GetInt("mail-a"), 1);
    EXPECT_TRUE(Shown(PanelPath("GiftBox", "RewardPop")));
    EXPECT_FALSE(Shown(View("RewardBtn")));
    EXPECT_TRUE(Shown(View("Taken")));
    // The button is hidden by now, so the press has to fail and cannot pay a second time.
    EXPECT_FALSE(Press(View("RewardBtn")).ok);

    // Opened again later, the mail stays taken.
    ASSERT_TRUE(Back());  // the reward pop-up
    // The order matters: the reward pop-up lies over the mail view and takes the first key.
    ASSERT_TRUE(Back());  // the mail view
    Frames(kCloseFrames);
    ASSERT_TRUE(Press(Row(0)).ok);
    EXPECT_TRUE(Shown(View("Taken")));
    EXPECT_EQ(CCommon::curGem, 100);
}

TEST_F(GiftPanelMailTest, ViewShowsWhatTheMailOffers) {
    struct Case {
        EmailData mail;
        bool button, taken;
    };
    // Marked before the mail arrives, as if it had been taken in an earlier session.
    PlayerPrefs::SetInt("taken-before", 1);
    const std::vector<Case> cases = {
        {EmailData{"News", "text only", "", "", "news"}, false, false},
        {GemMail("Zero", "0", "zero"), true, false},
        {GemMail("Old", "50", "taken-before"), false, true},
    };
    std::vector<EmailData> mails;
    // The mails are copied, because the loop below still reads the titles from cases.
    for (const Case& c : cases) mails.push_back(c.mail);
    Receive(mails);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].mail.emailTitle);
        // The view is not closed between cases, so each press also has to replace what the
        // previous mail left, such as its button or taken mark.
        ASSERT_TRUE(Press(Row(static_cast<int>(i))).ok);
        EXPECT_EQ(Shown(View("RewardBtn")), cases[i].button);
        EXPECT_EQ(Shown(View("Taken")), cases[i].taken);
    }
}

TEST_F(GiftPanelMailTest, ZeroGemRewardPaysNothingAndStaysOpen) {
    Receive({GemMail("Zero", "0", "zero")});
    ASSERT_TRUE(Press(Row(0)).ok);
    ASSERT_TRUE(Press(View("RewardBtn")).ok);
    EXPECT_EQ(CCommon::curGem, 0);
    // HasKey is used because GetInt could not tell a missing mark from a stored 0. The mail stays
    // unclaimed and its button remains.
    EXPECT_FALSE(PlayerPrefs::HasKey("zero"));
    EXPECT_TRUE(Shown(View("RewardBtn")));
    EXPECT_FALSE(Shown(PanelPath("GiftBox", "RewardPop")));
}

TEST_F(GiftPanelMailTest, BackKeyClosesTheViewThenTheList) {
    Receive({GemMail("Welcome", "100", "mail-a")});
    ASSERT_TRUE(Press(Row(0)).ok);
    Frames(kCloseFrames);
    // The view closes first and clears only its own flag. The list needs a second key.
    ASSERT_TRUE(Back());
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(View("")));
    EXPECT_FALSE(Box().emailSubPanel);
    EXPECT_TRUE(Shown(Mail("ListPanel")));
    ASSERT_TRUE(Back());
    Frames(kCloseFrames);
    EXPECT_FALSE(Shown(Mail("ListPanel")));
    EXPECT_FALSE(Box().emailPanel);
}

}  // namespace
}  // namespace gs::test
