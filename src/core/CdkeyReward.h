#pragma once
// The gift box of the tower map: typed gift codes, the mail from the cloud with its rewards, the
// online-time gifts of the day, the automatic-sealing switch, the advert-credit count and the
// free gems. Every gem payment of the gift box, the offline reward and the advert rewards goes
// through its reward pop-up (HandleReward). One instance; a second copy destroys itself.
//
// The panels' widgets display the fields below; a bool named after a panel is true while that
// panel shows.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AdvertCreditTarget.h"
#include "core/CloudGiftService.h"
#include "core/OnlineGift.h"
#include "engine/scene/Component.h"

namespace gs {

// Registers the gift components ("OffLineReward", "CdkeyReward") with the
// template loader. Idempotent.
void RegisterGiftComponents();

class CdkeyReward : public Component {
  public:
    static constexpr double kPressInterval = 0.35;  // seconds between accepted redeem presses
    static constexpr int kNewcomerGems = 150;
    static constexpr int kHiddenCodeGems = 27000;
    static constexpr size_t kLocalCodeMaxLength = 20;  // longer unknown codes go to the cloud
    static constexpr int kFreeGems = 20;
    static constexpr int kFreeGemClaimsPerDay = 71;

    struct EmailRow {
        std::string title;
        bool shown = false;
    };

    static CdkeyReward* instance;
    // The automatic-sealing switch as the battle screens read it.
    static inline bool auto_seal_toggle_bool = false;

    std::string input;         // the gift-code field
    std::string newcomer_cdk;  // the newcomer code (setting gift.newcomer_code)
    bool auto_seal_toggle = false;

    std::vector<EmailData> emailDatas;  // in the cloud's order
    int emailRowCount = 10;             // rows of the mail list (template field)
    std::vector<EmailRow> emailRows;
    int curOpenEmailIndex = 0;
    std::string emailSubTitle;
    std::string emailSubDes;
    bool emailSubRewardBtnObj = false;  // the open mail's reward button
    bool emailSubRewardedObj = false;   // its "taken" mark

    std::array<bool, OnlineGift::kCount> onlineBtnShown{};
    std::array<bool, OnlineGift::kCount> onlineBtnEnabled{};
    std::array<std::string, OnlineGift::kCount> onlineTimeText;

    bool reward_panel = false;
    std::string reward_gem;
    std::string ad_count_text;
    std::string tips_ad_count_text;
    bool betterRewardPanel = false;
    std::string betterRewardName;
    std::string betterRewardDes;
    int betterRewardIcon = -1;  // greater-artifact sprite index; -1 for none

    bool duihuan_panel = false;    // gift codes
    bool jifenbuzu_panel = false;  // not enough advert credits
    bool autoSealPanel = false;
    bool onlinePanel = false;
    bool emailPanel = false;
    bool emailSubPanel = false;
    bool shenxiangPanel = false;

    // Shows the reward pop-up with the amount, adds the gems and saves.
    void HandleReward(int gem);
    // HandleReward on the gift box when it exists; otherwise the gems are added and saved
    // without the pop-up.
    static void PayGems(int gem);
    // kPayGems (through HandleReward) and kOnlineGiftsChanged, on the live instance only.
    bool OnMessage(MessageId id, const MessageArg& arg) override;

    // The redeem button of the gift-code panel.
    void BtnClick();
    // Fills the mail rows from emailDatas (as many as there are rows).
    void HandleEmail();
    void OpenEmail(int num);
    void EmailReward();
    // The online-gift buttons, num 0-4: pays a gift that is open and not yet taken today.
    void OnlineReward(int num);
    // The fifth online gift: one greater-artifact level, shown in its pop-up.
    void HandleRewardBetter();
    void free_gem_ad();
    // Writes the advert-credit count into both labels.
    void refresh_ui(int now_jifen);
    // The automatic-sealing switch changed.
    void SetAutoSeal(bool on);
    // Shows each online-gift button not yet taken today, enabled once open, with its count-down.
    void RefreshOnlineGifts();

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // True (and the press recorded) when enough engine time passed since the last accepted one.
    bool AcceptPress();
    // Grants `gems` once for the code's own flag key.
    void RedeemOnce(const std::string& code, int gems);
    void ReceiveMail(std::vector<EmailData> mails);
    void ShowEmailRewardState(const EmailData& mail);

    std::optional<double> gap_;  // engine time of the last accepted redeem press
    // The seconds each onlineTimeText shows, so the text is made once a second, not every frame.
    std::array<std::optional<int64_t>, OnlineGift::kCount> timeTextSeconds_;
    // Expires with the component, so a cloud answer arriving later finds it gone.
    std::shared_ptr<int> lifetime_;
};

}  // namespace gs
