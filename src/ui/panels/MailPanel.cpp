/*
 * Keeps the mail list and the mail view in step with the gift box, which holds the mail state; the
 * panel itself keeps widget references and the rows it has made. A press goes to CdkeyReward
 * first, then a refresh copies the result into the labels and lets the two FlagPopups open or
 * close. The same refresh runs on a timer, so changes made elsewhere show up too. Awake has to
 * bind the widgets before any of this can run.
 */
#include "ui/panels/MailPanel.h"

#include <string>
#include <utility>

#include "core/CdkeyReward.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIScrollView.h"

namespace gs {
namespace {

const std::string kGemMail = "gem";

// The mail that curOpenEmailIndex points at, or null when the index names none: with 3 mails, -1
// and 3 give null and 2 gives the last. The pointer leads into the box's own list, so use it at
// once and don't keep it.
const EmailData* OpenMailData(const CdkeyReward& box) {
    const int index = box.curOpenEmailIndex;
    if (index < 0 || static_cast<size_t>(index) >= box.emailDatas.size()) return nullptr;
    return &box.emailDatas[static_cast<size_t>(index)];
}

}  // namespace

MailPanel& MailPanel::Place(World& world) {
    return panelview::PlaceView<MailPanel>(world, kLayout);
}

void MailPanel::Open(World& world, std::function<void()> onClosed) {
    MailPanel& panel = Place(world);
    panel.list_.Show(std::move(onClosed));
    // Show has only set the flag; this refresh fills the labels and opens the pop-up now instead
    // of at the next timer tick.
    panel.Refresh();
}

void MailPanel::Fields(FieldVisitor& fields) {
    Component::Fields(fields);
    fields("rowTemplate", rowTemplate);
}

void MailPanel::Awake() {
    GameObject& root = Owner();
    using panelview::Part;
    list_.Bind(Part<UIPopup>(root, kLayout, "ListPanel"),
               panelview::GiftBoxFlag(&CdkeyReward::emailPanel));
    view_.Bind(Part<UIPopup>(root, kLayout, "MailView"),
               panelview::GiftBoxFlag(&CdkeyReward::emailSubPanel));
    scroll_ = &Part<UIScrollView>(root, kLayout, "ListPanel/Window/List");
    grid_ = &Part<UIGrid>(root, kLayout, "ListPanel/Window/List/Rows");
    empty_ = Part<UILabel>(root, kLayout, "ListPanel/Window/Empty").Owner();
    viewTitle_ = &Part<UILabel>(root, kLayout, "MailView/Window/Title");
    viewBody_ = &Part<UILabel>(root, kLayout, "MailView/Window/Body");
    rewardBtn_ = Part<UIButton>(root, kLayout, "MailView/Window/RewardBtn").Owner();
    rewardAmount_ = &Part<UILabel>(root, kLayout, "MailView/Window/RewardBtn/Amount");
    taken_ = Part<UILabel>(root, kLayout, "MailView/Window/Taken").Owner();
    panelview::RequireTemplate(rowTemplate, kLayout, "rowTemplate");
    panelview::RefreshEvery(*this, [this] { Refresh(); });
}

void MailPanel::MakeRows(size_t count) {
    GameObject& parent = grid_->Owner();
    while (rows_.size() < count) {
        // The row's index doubles as its mail number: it is captured by the button below and
        // handed to OpenEmail, so rows must stay in the order they were made.
        const int num = static_cast<int>(rows_.size());
        GameObject& object = rowTemplate->Instantiate(GetWorld(), &parent);
        object.SetName("Row" + std::to_string(num));
        // Passed to Part as the layout name, so an error about a missing widget names the row
        // template and not the mail layout.
        const std::string row = rowTemplate->Path();
        auto& button = panelview::Part<UIButton>(object, row, ".");
        button.onClick.Add([this, num] { OpenMail(num); });
        rows_.push_back(Row{object, &panelview::Part<UILabel>(object, row, "Title"),
                            object.FindChild("GiftIcon"), object.FindChild("TextIcon")});
    }
}

void MailPanel::Refresh() {
    if (const CdkeyReward* box = CdkeyReward::instance) {
        if (rows_.size() != box->emailRows.size()) MakeRows(box->emailRows.size());
        RefreshList();
        RefreshView();
    }
    // Outside the null check on purpose: without a gift box both flags read as null, and Sync then
    // closes whatever is still open.
    list_.Sync();
    view_.Sync();
}

void MailPanel::RefreshList() {
    const CdkeyReward& box = *CdkeyReward::instance;
    bool anyShown = false;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const CdkeyReward::EmailRow& data = box.emailRows[i];
        const Row& row = rows_[i];
        // There can be more rows than mails. With 10 rows and 4 mails, rows 4 to 9 fail the bound
        // check, so nothing is read past the end and they count as text mail.
        const bool gift = i < box.emailDatas.size() && box.emailDatas[i].emailType == kGemMail;
        row.object->SetActive(data.shown);
        row.title->SetText(data.title);
        // Unlike the title, the two icons are optional in the row template, hence the null checks.
        if (GameObject* icon = row.giftIcon.Get()) icon->SetActive(gift);
        if (GameObject* icon = row.textIcon.Get()) icon->SetActive(!gift);
        anyShown = anyShown || data.shown;
    }
    // Hidden rows don't count: a box whose rows are all hidden still shows the empty note.
    empty_->SetActive(!anyShown);
    // Rows may just have appeared or vanished, so the grid lays them out first and the scroll view
    // is constrained to the new arrangement afterwards.
    grid_->Reposition();
    scroll_->Constrain();
}

void MailPanel::RefreshView() {
    const CdkeyReward& box = *CdkeyReward::instance;
    viewTitle_->SetText(box.emailSubTitle);
    viewBody_->SetText(box.emailSubDes);
    rewardBtn_->SetActive(box.emailSubRewardBtnObj);
    taken_->SetActive(box.emailSubRewardedObj);
    const EmailData* mail = OpenMailData(box);
    // The amount comes from the mail's own data, unlike the other texts here; it is blank while no
    // mail is selected.
    rewardAmount_->SetText(mail != nullptr ? "×" + mail->rewardNum : "");
}

void MailPanel::OpenMail(int num) {
    if (CdkeyReward* box = CdkeyReward::instance) box->OpenEmail(num);
    Refresh();
}

void MailPanel::TakeReward() {
    if (CdkeyReward* box = CdkeyReward::instance) box->EmailReward();
    Refresh();
    // The pop-up for the gems belongs to GiftBoxPanel, a different layout, which would otherwise
    // show it only at its own next refresh.
    panelview::ShowRewardPopups(GetWorld());
}

bool MailPanel::OnMessage(MessageId id, const MessageArg& /*arg*/) {
    using Handler = void (*)(MailPanel&);
    static const std::array<std::pair<MessageId, Handler>, 3> kHandlers = {{
        {MessageId("OnListClose"), [](MailPanel& p) { p.list_.Dismiss(); }},
        {MessageId("OnViewClose"), [](MailPanel& p) { p.view_.Dismiss(); }},
        {MessageId("OnRewardBtn"), [](MailPanel& p) { p.TakeReward(); }},
    }};
    return panelview::Dispatch(*this, id, kHandlers);
}

}  // namespace gs
