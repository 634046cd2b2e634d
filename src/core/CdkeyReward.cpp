/*
 * Runs the gift panels: typed codes, mail rewards, timed online gifts and the free gem claim. Gem
 * gifts go through HandleReward, which opens the reward panel, adds the gems and saves the
 * progress. One-time gifts set their flag in the preferences before they pay. A single instance
 * does the work: Awake chooses it, and the later engine calls and messages of a duplicate return
 * without effect.
 */
#include "core/CdkeyReward.h"

#include <algorithm>
#include <limits>

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/OffLineReward.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/World.h"
#include "engine/time/FrameTime.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

constexpr std::string_view kSpeedCode3 = "tempoqz3";
constexpr std::string_view kSpeedCode4 = "tempoqz4";
constexpr std::string_view kAdvertCreditsKey = "dollar";
constexpr std::string_view kAutoSealKey = "AUTO_SEAL";
constexpr std::string_view kFreeGemLimitKey = "FREE_GEM_LIMIT2";
constexpr std::string_view kGemMail = "gem";

// A "taken" flag of the store (1 = taken). A value stored as another type than an int cannot be
// read as a flag; it counts as taken, so a damaged store never pays a gift twice.
bool FlagTaken(std::string_view key) {
    const auto type = PlayerPrefs::TypeOf(key);
    // A key that was never stored means the gift is still open.
    if (!type) return false;
    if (*type != "int") {
        Log::Write("gift flag '" + std::string(key) + "' holds a " + *type +
                   ", not a number: counted as taken");
        return true;
    }
    return PlayerPrefs::GetInt(key) == 1;
}

// Characters of a UTF-8 text.
size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10 and are not counted. A character stored as
        // C3 A9 counts once: C3 masks to C0, A9 masks to 80.
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

}  // namespace

void RegisterGiftComponents() {
    ComponentRegistry::Register<OffLineReward>("OffLineReward");
    ComponentRegistry::Register<CdkeyReward>("CdkeyReward");
}

CdkeyReward* CdkeyReward::instance = nullptr;

void CdkeyReward::Fields(FieldVisitor& fields) {
    Component::Fields(fields);
    fields("emailRowCount", emailRowCount);
}

void CdkeyReward::Awake() {
    // A second component removes its whole object and leaves the first in charge. Until it is
    // gone, the instance checks in Start, Update and OnMessage keep it idle.
    if (instance != nullptr && instance != this) {
        GetWorld().Destroy(Owner());
        return;
    }
    instance = this;
    newcomer_cdk = Settings::String("gift.newcomer_code");
    // A negative row count becomes 0; cast directly to size_t it would ask for a huge list.
    emailRows.assign(static_cast<size_t>(std::max(emailRowCount, 0)), EmailRow{});
    // The number held is never used. The pointer only serves as a sign of life for callbacks that
    // may outlast this component.
    lifetime_ = std::make_shared<int>(0);
}

void CdkeyReward::Start() {
    if (instance != this) return;
    emailDatas.clear();
    curOpenEmailIndex = 0;
    duihuan_panel = jifenbuzu_panel = autoSealPanel = onlinePanel = false;
    emailPanel = emailSubPanel = shenxiangPanel = false;
    refresh_ui(PlayerPrefs::GetInt(kAdvertCreditsKey, 0));
    auto_seal_toggle_bool = PlayerPrefs::GetInt(kAutoSealKey, 0) == 1;
    auto_seal_toggle = auto_seal_toggle_bool;
    RefreshOnlineGifts();
    CloudGiftService::Current().ReadMail(
        [alive = std::weak_ptr<int>(lifetime_), this](std::vector<EmailData> mails) {
            // The token has to be tested before anything is reached through the captured this,
            // which may no longer exist when the mail arrives.
            if (!alive.expired()) ReceiveMail(std::move(mails));
        });
}

void CdkeyReward::Update() {
    if (instance != this) return;
    // Counting down first lets a gift that opens in this frame show as open in the same frame.
    OnlineGift::CountDown(Time().DeltaTime());
    RefreshOnlineGifts();
}

void CdkeyReward::OnDestroy() {
    if (instance == this) instance = nullptr;
    // Dropping the token expires the weak pointers in callbacks still waiting, so they do nothing
    // when they run.
    lifetime_.reset();
}

void CdkeyReward::HandleReward(int gem) {
    // The panel shows the latest reward only, while the gems add up: 10 followed by 20 shows 20
    // but adds 30.
    reward_panel = true;
    reward_gem = std::to_string(gem);
    CCommon::AddGems(gem);
    CCommon::Save();
}

bool CdkeyReward::OnMessage(MessageId id, const MessageArg& arg) {
    if (instance != this) return false;
    if (id == kPayGems) {
        HandleReward(arg.Get<int>());
        return true;
    }
    if (id == kOnlineGiftsChanged) {
        RefreshOnlineGifts();
        return true;
    }
    return Component::OnMessage(id, arg);
}

void CdkeyReward::PayGems(int gem) {
    // With no live component the gems are still added and saved, just without the panel.
    if (instance != nullptr) {
        instance->HandleReward(gem);
        return;
    }
    CCommon::AddGems(gem);
    CCommon::Save();
}

bool CdkeyReward::AcceptPress() {
    const double now = Time().UnscaledTimeSinceStart();
    // A refused press does not move gap_, so steady tapping gets through again once the interval
    // has passed. The first press finds gap_ empty and is accepted. Unscaled time keeps the wait
    // independent of the game speed.
    if (gap_ && now - *gap_ <= kPressInterval) return false;
    gap_ = now;
    return true;
}

void CdkeyReward::BtnClick() {
    if (input.empty()) {
        Log::Write("CDK不能为空!");
        return;
    }
    // Empty input is turned away before this point, so it does not use up the press interval.
    if (!AcceptPress()) return;
    const std::string hiddenCode = Settings::String("gift.hidden_code");
    // Codes known here are compared first, so a match is never sent to the cloud service. The
    // speed codes keep no flag and can be entered again. Other text is sent only when it has more
    // than kLocalCodeMaxLength characters; a shorter unknown code does nothing.
    if (input == newcomer_cdk) {
        RedeemOnce(newcomer_cdk, kNewcomerGems);
    } else if (input == kSpeedCode3) {
        CCommon::SpeedChange(3);
    } else if (input == hiddenCode) {
        RedeemOnce(hiddenCode, kHiddenCodeGems);
    } else if (input == kSpeedCode4) {
        CCommon::SpeedChange(4);
    } else if (CharacterCount(input) > kLocalCodeMaxLength) {
        // The callback captures nothing and pays through PayGems, so the answer still counts if
        // this component has gone by then.
        CloudGiftService::Current().RedeemCode(input, [](int gems) { PayGems(gems); });
    }
}

void CdkeyReward::RedeemOnce(const std::string& code, int gems) {
    if (FlagTaken(code)) {
        Log::Write("礼包已经领取");
        return;
    }
    // The flag is saved before the gems are paid: an interruption in between can lose the gift but
    // cannot pay it twice.
    PlayerPrefs::SetInt(code, 1);
    PlayerPrefs::Save();
    HandleReward(gems);
}

void CdkeyReward::ReceiveMail(std::vector<EmailData> mails) {
    if (mails.empty()) return;
    for (EmailData& mail : mails) emailDatas.push_back(std::move(mail));
    HandleEmail();
}

void CdkeyReward::HandleEmail() {
    // Row i shows mail i. With 5 rows and 3 mails, rows 0 to 2 are filled; with 8 mails, the last
    // 3 stay in emailDatas without a row.
    const size_t rows = std::min(emailRows.size(), emailDatas.size());
    for (size_t i = 0; i < rows; ++i) {
        emailRows[i].title = emailDatas[i].emailTitle;
        emailRows[i].shown = true;
    }
}

void CdkeyReward::ShowEmailRewardState(const EmailData& mail) {
    // A mail without a type shows neither the button nor the taken mark; one with a type shows
    // exactly one of them.
    const bool hasReward = !mail.emailType.empty();
    const bool taken = hasReward && FlagTaken(mail.objectId);
    emailSubRewardBtnObj = hasReward && !taken;
    emailSubRewardedObj = taken;
}

void CdkeyReward::OpenEmail(int num) {
    if (num < 0 || static_cast<size_t>(num) >= emailDatas.size()) {
        Log::Write("no mail " + std::to_string(num) + " to open");
        return;
    }
    // Stored only after the range check, since EmailReward later uses this index to find the mail
    // to pay.
    curOpenEmailIndex = num;
    const EmailData& mail = emailDatas[static_cast<size_t>(num)];
    ShowEmailRewardState(mail);
    emailSubTitle = mail.emailTitle;
    emailSubDes = mail.emailDes;
    emailSubPanel = true;
}

void CdkeyReward::EmailReward() {
    // The index starts at 0 even when no mail has arrived, so the empty list has to be caught
    // here.
    if (curOpenEmailIndex < 0 || static_cast<size_t>(curOpenEmailIndex) >= emailDatas.size())
        return;
    const EmailData& mail = emailDatas[static_cast<size_t>(curOpenEmailIndex)];
    if (FlagTaken(mail.objectId) || mail.emailType != kGemMail) return;
    const auto gems = ParseInt(mail.rewardNum);
    // Text that is no number, zero or a negative amount pays nothing and leaves the mail's flag
    // unset.
    if (!gems || *gems <= 0) return;
    // Without an id the taken flag could not be kept, and the reward would pay again and again.
    if (mail.objectId.empty()) {
        Log::Write("mail '" + mail.emailTitle + "' has no id: its reward cannot be taken");
        return;
    }
    // The mail's id is itself the preferences key, the same one FlagTaken reads above.
    PlayerPrefs::SetInt(mail.objectId, 1);
    HandleReward(*gems);
    // Called after the flag is set, so the button gives way to the taken mark.
    ShowEmailRewardState(mail);
}

void CdkeyReward::OnlineReward(int num) {
    if (num < 0 || num >= OnlineGift::kCount) {
        Log::Write("no online gift " + std::to_string(num));
        return;
    }
    // Tested again here and not left to the button state, so a call for a closed or taken gift
    // pays nothing.
    if (OnlineGift::IsTaken(num) || !OnlineGift::IsReached(num)) return;
    const auto slot = static_cast<size_t>(num);
    onlineBtnShown[slot] = false;
    onlineBtnEnabled[slot] = false;
    onlineTimeText[slot].clear();
    const OnlineGift::Info& gift = OnlineGift::Of(num);
    // The flag lives both in memory and in the preferences; both are set before the gift is handed
    // over.
    OffLineReward::OnlineRewardFlag(num) = 1;
    PlayerPrefs::SetInt(OffLineReward::OnlineRewardKey(num), 1);
    // This one gift raises an artifact, and its gems value is not paid.
    if (num == OnlineGift::kBetterGift) {
        HandleRewardBetter();
    } else {
        HandleReward(gift.gems);
    }
}

void CdkeyReward::HandleRewardBetter() {
    const auto reward = OnlineGift::RaiseRandomBetterArtifact();
    // When no artifact was raised, the texts are empty and the icon is -1, but the panel still
    // opens.
    betterRewardName = reward ? reward->name : std::string();
    betterRewardDes = reward ? reward->description : std::string();
    betterRewardIcon = reward ? reward->icon : -1;
    betterRewardPanel = true;
}

void CdkeyReward::free_gem_ad() {
    Log::Write("Get Free Gem");
    // The limit covers the gems only. One claim below it pays and reaches it; the next call just
    // adds the advert credit.
    if (OffLineReward::free_gem_limit < kFreeGemClaimsPerDay) {
        OffLineReward::free_gem_limit += 1;
        PlayerPrefs::SetInt(kFreeGemLimitKey, OffLineReward::free_gem_limit);
        HandleReward(kFreeGems);
    }
    AdvertCreditTarget::Add();
}

void CdkeyReward::refresh_ui(int now_jifen) {
    ad_count_text = std::to_string(now_jifen);
    tips_ad_count_text = ad_count_text;
}

void CdkeyReward::SetAutoSeal(bool on) {
    auto_seal_toggle = on;
    auto_seal_toggle_bool = on;
    PlayerPrefs::SetInt(kAutoSealKey, on ? 1 : 0);
}

void CdkeyReward::RefreshOnlineGifts() {
    for (int num = 0; num < OnlineGift::kCount; ++num) {
        const auto slot = static_cast<size_t>(num);
        const bool shown = !OnlineGift::IsTaken(num);
        onlineBtnShown[slot] = shown;
        // A gift can be pressed only while it is shown, so a taken one is always disabled.
        onlineBtnEnabled[slot] = shown && OnlineGift::IsReached(num);
        // "h:mm:ss" until the gift opens, formatted only when the whole seconds change.
        const std::optional<int64_t> left = shown ? OnlineGift::SecondsLeft(num) : std::nullopt;
        // No value means there is nothing to count down, either because the gift is taken or
        // because no wait is left.
        if (!left) {
            onlineTimeText[slot].clear();
        } else if (left != timeTextSeconds_[slot]) {
            onlineTimeText[slot] = OffLineReward::ToDataTime(*left);
        }
        // The empty value is remembered too, so a countdown that starts afterwards differs from it
        // and its cleared text is formatted again.
        timeTextSeconds_[slot] = left;
    }
}

}  // namespace gs
