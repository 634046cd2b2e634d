/*
 * Shows the online-time gifts as a fixed set of rows, built once in Awake and then only updated.
 * The gift box decides which gifts are open or taken; a refresh copies its per-slot arrays into
 * the rows, and a claim goes to the box before the rows are read again. Slot numbers tie
 * everything together: row, gift data and box arrays share the same index.
 */
#include "ui/panels/OnlineGiftPanel.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/OffLineReward.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UISprite.h"

namespace gs {
namespace {

// Thresholds are stored as time left of the day, so the online time asked for is the difference. A
// threshold of kDaySeconds - 600 gives 10 minutes; the cast drops part minutes, so 90 seconds
// would read as 1.
std::string CaptionOf(const OnlineGift::Info& gift) {
    const auto minutes = static_cast<int>((OnlineGift::kDaySeconds - gift.threshold) / 60);
    return CDataBase::GetText("uionlineminutes", {std::to_string(minutes)});
}

}  // namespace

OnlineGiftPanel& OnlineGiftPanel::Place(World& world) {
    return panelview::PlaceView<OnlineGiftPanel>(world, kLayout);
}

void OnlineGiftPanel::Open(World& world, std::function<void()> onClosed) {
    OnlineGiftPanel& panel = Place(world);
    panel.panel_.Show(std::move(onClosed));
    panel.Refresh();
}

void OnlineGiftPanel::Fields(FieldVisitor& fields) {
    Component::Fields(fields);
    fields("rowTemplate", rowTemplate);
}

void OnlineGiftPanel::Awake() {
    GameObject& root = Owner();
    panel_.Bind(panelview::Part<UIPopup>(root, kLayout, "Panel"),
                panelview::GiftBoxFlag(&CdkeyReward::onlinePanel));
    onlineTime_ = &panelview::Part<UILabel>(root, kLayout, "Panel/Window/OnlineTime");
    auto& grid = panelview::Part<UIGrid>(root, kLayout, "Panel/Window/Gifts");
    // Checked before the loop because MakeRow dereferences the template without a test of its own.
    panelview::RequireTemplate(rowTemplate, kLayout, "rowTemplate");
    for (int num = 0; num < OnlineGift::kCount; ++num) {
        rows_[static_cast<size_t>(num)] = MakeRow(grid.Owner(), num);
    }
    // Once is enough: a refresh changes the parts inside a row but never hides the row itself, so
    // the layout stays the same.
    grid.Reposition();
    panelview::RefreshEvery(*this, [this] { Refresh(); });
}

OnlineGiftPanel::Row OnlineGiftPanel::MakeRow(GameObject& parent, int num) {
    GameObject& object = rowTemplate->Instantiate(GetWorld(), &parent);
    object.SetName("Gift" + std::to_string(num));
    const std::string& row = rowTemplate->Path();
    const OnlineGift::Info& gift = OnlineGift::Of(num);
    // One gift pays a greater artifact instead of gems, so its row gets another icon and a text;
    // the others show their amount, 50 gems as "×50".
    const bool better = num == OnlineGift::kBetterGift;
    panelview::Part<UISprite>(object, row, "Icon").sprite = better ? "icon_trophy" : "gem";
    panelview::Part<UILabel>(object, row, "Reward")
        .SetText(better ? CDataBase::GetText("uirandomgreaterartifact")
                        : "×" + std::to_string(gift.gems));
    panelview::Part<UILabel>(object, row, "Caption").SetText(CaptionOf(gift));
    auto& claim = panelview::Part<UIButton>(object, row, "ClaimBtn");
    // The index is captured by value, since the loop variable it came from is gone by the time the
    // button is pressed.
    claim.onClick.Add([this, num] { Claim(num); });
    return Row{&claim, &panelview::Part<UILabel>(object, row, "Timer"),
               panelview::Part<UILabel>(object, row, "Taken").Owner()};
}

void OnlineGiftPanel::Refresh() {
    if (const CdkeyReward* box = CdkeyReward::instance) {
        for (size_t slot = 0; slot < rows_.size(); ++slot) {
            const Row& row = rows_[slot];
            // Two flags give three states: not shown means taken, shown but not enabled means
            // still counting down, and both set means ready to claim. The timer is visible only in
            // the middle state.
            const bool shown = box->onlineBtnShown[slot];
            const bool open = box->onlineBtnEnabled[slot];
            row.claim->Owner().SetActive(shown);
            row.claim->SetInteractable(open);
            row.timer->SetText(box->onlineTimeText[slot]);
            row.timer->Owner().SetActive(shown && !open);
            row.taken->SetActive(!shown);
        }
        // onlineRewardTime is what is left of the day, so it is subtracted to get the time spent
        // online. Below zero it counts as zero, which keeps the result from passing kDaySeconds;
        // with 90.5 seconds online the floor below shows 90.
        const double online = OnlineGift::kDaySeconds - std::max(CCommon::onlineRewardTime, 0.0f);
        onlineTime_->SetText(CDataBase::GetText(
            "uionlinetoday",
            {OffLineReward::ToDataTime(static_cast<int64_t>(std::floor(online)))}));
    }
    // Runs even without a gift box, so that a panel left open closes when its flag disappears.
    panel_.Sync();
}

void OnlineGiftPanel::Claim(int num) {
    // The box takes the claim first, so the refresh after it already sees the slot's new state and
    // the reward pop-up has something to show.
    if (CdkeyReward* box = CdkeyReward::instance) box->OnlineReward(num);
    Refresh();
    panelview::ShowRewardPopups(GetWorld());
}

bool OnlineGiftPanel::OnMessage(MessageId id, const MessageArg& /*arg*/) {
    using Handler = void (*)(OnlineGiftPanel&);
    static const std::array<std::pair<MessageId, Handler>, 1> kHandlers = {{
        {MessageId("OnClose"), [](OnlineGiftPanel& p) { p.panel_.Dismiss(); }},
    }};
    return panelview::Dispatch(*this, id, kHandlers);
}

}  // namespace gs
