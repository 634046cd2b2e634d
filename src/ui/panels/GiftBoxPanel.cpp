/*
 * Runs the gift box's six pop-ups and the redeeming of codes on top of CdkeyReward, which holds
 * the credits, the reward data and the flags of five of the pop-ups. Awake finds the widgets,
 * binds each pop-up to its flag and sets up a repeating Refresh, which writes the labels and then
 * syncs the pop-ups. The Open functions show one pop-up each, and button messages arrive through a
 * table in OnMessage. A code goes from the input field to CdkeyReward::BtnClick, and its result is
 * read from what changed in CCommon.
 */
#include "ui/panels/GiftBoxPanel.h"

#include <array>
#include <utility>

#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/CloudGiftService.h"
#include "data/CDataBase.h"
#include "engine/scene/World.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/util/Log.h"
#include "ui/panels/MailPanel.h"
#include "ui/panels/OnlineGiftPanel.h"
#include "ui/panels/ShenxiangPanelView.h"

namespace gs {
namespace {

const std::string kBetterIconSheet = "better_icon_";
constexpr std::string_view kAutoSealOnText = "uiswitchon";
constexpr std::string_view kAutoSealOffText = "uiswitchoff";
constexpr Color kGoodText{0.2f, 0.85f, 0.3f, 1};
constexpr Color kBadText{1, 0.3f, 0.25f, 1};

}  // namespace

GiftBoxPanel& GiftBoxPanel::Place(World& world) {
    return panelview::PlaceView<GiftBoxPanel>(world, kLayout);
}

void GiftBoxPanel::Open(World& world, std::function<void()> onClosed) {
    Place(world).Show(&GiftBoxPanel::hub_, std::move(onClosed));
}

void GiftBoxPanel::OpenCodes(World& world, std::function<void()> onClosed) {
    Place(world).Show(&GiftBoxPanel::codes_, std::move(onClosed));
}

void GiftBoxPanel::OpenAutoSeal(World& world, std::function<void()> onClosed) {
    Place(world).Show(&GiftBoxPanel::autoSeal_, std::move(onClosed));
}

void GiftBoxPanel::OpenNoCredits(World& world, std::function<void()> onClosed) {
    Place(world).Show(&GiftBoxPanel::noCredits_, std::move(onClosed));
}

// `popup` picks which member to show, so the Open functions share one path; the Refresh fills the
// labels at once instead of at the next repeat.
void GiftBoxPanel::Show(panelview::FlagPopup GiftBoxPanel::*popup, std::function<void()> onClosed) {
    (this->*popup).Show(std::move(onClosed));
    Refresh();
}

void GiftBoxPanel::Awake() {
    GameObject& root = Owner();
    using panelview::Part;
    credits_ = &Part<UILabel>(root, kLayout, "Hub/Window/Credits/Count");
    codeInput_ = &Part<UIInput>(root, kLayout, "CodePanel/Window/Input");
    codeStatus_ = &Part<UILabel>(root, kLayout, "CodePanel/Window/Status");
    autoSealSwitch_ = &Part<UIToggle>(root, kLayout, "AutoSealPanel/Window/Switch");
    autoSealState_ = &Part<UILabel>(root, kLayout, "AutoSealPanel/Window/State");
    tipsCredits_ = &Part<UILabel>(root, kLayout, "NoCreditsPanel/Window/CreditBar/Credits");
    rewardGem_ = &Part<UILabel>(root, kLayout, "RewardPop/Window/GemCount");
    betterIcon_ = &Part<UISprite>(root, kLayout, "BetterRewardPop/Window/Icon");
    betterName_ = &Part<UILabel>(root, kLayout, "BetterRewardPop/Window/Name");
    betterDes_ = &Part<UILabel>(root, kLayout, "BetterRewardPop/Window/Des");
    BindPopups();
    // The submitted text is ignored because Redeem reads the field itself, which gives submitting
    // and the redeem button the same path.
    codeInput_->onSubmit.Add([this](const std::string& /*code*/) { Redeem(); });
    // Without a gift box the change goes nowhere; with one, RefreshLabels later brings the switch
    // back in line with the box's value.
    autoSealSwitch_->onChange.Add([](bool on) {
        if (CdkeyReward* box = CdkeyReward::instance) box->SetAutoSeal(on);
    });
    panelview::RefreshEvery(*this, [this] { Refresh(); });
}

void GiftBoxPanel::BindPopups() {
    GameObject& root = Owner();
    // Takes the flag as a function rather than a pointer, so the flag is looked up when it is
    // needed and not fixed at binding time.
    auto bind = [&root](panelview::FlagPopup& popup, const std::string& path,
                        std::function<bool*()> flag) {
        popup.Bind(panelview::Part<UIPopup>(root, kLayout, path), std::move(flag));
    };
    using panelview::GiftBoxFlag;
    // The hub is the only one whose flag lives in this panel; the others use flags of the gift
    // box, so code that sets one there can bring up its pop-up here.
    bind(hub_, "Hub", [this] { return &hubShown_; });
    bind(codes_, "CodePanel", GiftBoxFlag(&CdkeyReward::duihuan_panel));
    bind(autoSeal_, "AutoSealPanel", GiftBoxFlag(&CdkeyReward::autoSealPanel));
    bind(noCredits_, "NoCreditsPanel", GiftBoxFlag(&CdkeyReward::jifenbuzu_panel));
    bind(reward_, "RewardPop", GiftBoxFlag(&CdkeyReward::reward_panel));
    bind(betterReward_, "BetterRewardPop", GiftBoxFlag(&CdkeyReward::betterRewardPanel));
}

void GiftBoxPanel::Refresh() {
    // Labels go before the Sync calls: reward texts are written only while their pop-up is still
    // closed, so syncing first could open it with the previous reward's text.
    RefreshLabels();
    for (panelview::FlagPopup* popup :
         {&hub_, &codes_, &autoSeal_, &noCredits_, &reward_, &betterReward_}) {
        popup->Sync();
    }
}

void GiftBoxPanel::RefreshLabels() {
    const CdkeyReward* box = CdkeyReward::instance;
    // Without a gift box the labels keep their last text, while Refresh still syncs the pop-ups.
    if (box == nullptr) return;
    credits_->SetText(box->ad_count_text);
    tipsCredits_->SetText(box->tips_ad_count_text);
    // Set only on a difference, so the repeating refresh leaves a switch that already agrees
    // alone.
    if (autoSealSwitch_->Value() != box->auto_seal_toggle)
        autoSealSwitch_->Set(box->auto_seal_toggle);
    autoSealState_->SetText(
        CDataBase::GetText(box->auto_seal_toggle ? kAutoSealOnText : kAutoSealOffText));
    // True between the box raising the flag and the pop-up opening; once it is open, the shown
    // amount stays as it is.
    if (box->reward_panel && !reward_.IsOpen()) {
        rewardGem_->SetText("×" + box->reward_gem);
        // A paid code needs no more words in the code panel.
        codeStatus_->SetText("");
    }
    if (box->betterRewardPanel && !betterReward_.IsOpen()) RefreshBetterReward();
}

void GiftBoxPanel::RefreshBetterReward() {
    // Dereferenced without a check, so call this only after instance was found to be set, as
    // RefreshLabels does.
    const CdkeyReward& box = *CdkeyReward::instance;
    betterName_->SetText(box.betterRewardName);
    betterDes_->SetText(box.betterRewardDes);
    // A negative index means there is no icon, and the sprite's object is hidden; index 3 gives
    // "better_icon_3".
    const bool hasIcon = box.betterRewardIcon >= 0;
    betterIcon_->sprite = hasIcon ? kBetterIconSheet + std::to_string(box.betterRewardIcon) : "";
    betterIcon_->Owner().SetActive(hasIcon);
}

// Snapshot of the two values a code can visibly change; Redeem takes one before the press and
// ShowCodeOutcome another after it.
GiftBoxPanel::Visible GiftBoxPanel::Now() {
    return Visible{CCommon::curGem, CCommon::boostSpeedTimeMulti};
}

// Presses closer together than the gift box accepts are dropped here as well, so the answer
// shown stays the one of the press that counted.
void GiftBoxPanel::Redeem() {
    CdkeyReward* box = CdkeyReward::instance;
    if (box == nullptr) return;
    box->input = codeInput_->Value();
    if (box->input.empty()) {
        // An empty code is still passed on to the box, but the return comes before the timer, so
        // it does not delay the next real press.
        box->BtnClick();
        ShowCodeStatus(kEmptyCodeText, false);
        return;
    }
    // Unscaled time, so the wait between presses does not vary with the game speed.
    const double now = Time().UnscaledTimeSinceStart();
    // A negative lastRedeemPress_ means no press has counted yet. A press exactly kPressInterval
    // after the last one is still dropped, and a dropped press does not restart the wait.
    if (lastRedeemPress_ >= 0 && now - lastRedeemPress_ <= CdkeyReward::kPressInterval) return;
    lastRedeemPress_ = now;
    // Has to be taken before BtnClick, or there would be no difference left to find.
    const Visible before = Now();
    box->BtnClick();
    ShowCodeOutcome(before, codeInput_->Length());
    Refresh();
}

// Works out the answer by elimination, so the order matters. Gems going from 100 to 150 count as a
// gem code, even if the speed changed too, and leave the status blank; a speed change alone gets
// its own text. With neither changed, a code longer than kLocalCodeMaxLength is reported as being
// checked by the cloud service, or the service as down, and a shorter one as wrong. The field is
// cleared only in the first two cases, so the player can correct a rejected code.
void GiftBoxPanel::ShowCodeOutcome(const Visible& before, size_t codeLength) {
    const Visible after = Now();
    if (after.gems != before.gems) {
        codeInput_->SetValue("");
        ShowCodeStatus("", true);
    } else if (after.speed != before.speed) {
        codeInput_->SetValue("");
        ShowCodeStatus(kSpeedCodeText, true);
    } else if (codeLength > CdkeyReward::kLocalCodeMaxLength) {
        const bool reachable = CloudGiftService::Current().Available();
        ShowCodeStatus(reachable ? kCloudCheckText : kCloudDownText, reachable);
    } else {
        ShowCodeStatus(kWrongCodeText, false);
    }
}

// `textId` names the answer; an empty id clears it.
void GiftBoxPanel::ShowCodeStatus(std::string_view textId, bool good) {
    codeStatus_->SetText(textId.empty() ? std::string() : CDataBase::GetText(textId));
    codeStatus_->SetColor(good ? kGoodText : kBadText);
}

bool GiftBoxPanel::OnMessage(MessageId id, const MessageArg& /*arg*/) {
    using Handler = void (*)(GiftBoxPanel&);
    // Built once on the first message; the lambdas capture nothing, which lets them convert to
    // plain function pointers, and they get the panel as their argument.
    static const std::array<std::pair<MessageId, Handler>, 12> kHandlers = {{
        {MessageId("OnHubClose"), [](GiftBoxPanel& v) { v.hub_.Dismiss(); }},
        {MessageId("OnCodeBtn"), [](GiftBoxPanel& v) { OpenCodes(v.GetWorld()); }},
        {MessageId("OnOnlineBtn"), [](GiftBoxPanel& v) { OnlineGiftPanel::Open(v.GetWorld()); }},
        {MessageId("OnMailBtn"), [](GiftBoxPanel& v) { MailPanel::Open(v.GetWorld()); }},
        {MessageId("OnStatueBtn"), [](GiftBoxPanel& v) { ShenxiangPanelView::Open(v.GetWorld()); }},
        {MessageId("OnAutoSealBtn"), [](GiftBoxPanel& v) { OpenAutoSeal(v.GetWorld()); }},
        {MessageId("OnRedeemBtn"), [](GiftBoxPanel& v) { v.Redeem(); }},
        {MessageId("OnCodeClose"), [](GiftBoxPanel& v) { v.codes_.Dismiss(); }},
        {MessageId("OnAutoSealClose"), [](GiftBoxPanel& v) { v.autoSeal_.Dismiss(); }},
        {MessageId("OnNoCreditsClose"), [](GiftBoxPanel& v) { v.noCredits_.Dismiss(); }},
        {MessageId("OnRewardOk"), [](GiftBoxPanel& v) { v.reward_.Dismiss(); }},
        {MessageId("OnBetterRewardOk"), [](GiftBoxPanel& v) { v.betterReward_.Dismiss(); }},
    }};
    return panelview::Dispatch(*this, id, kHandlers);
}

}  // namespace gs
