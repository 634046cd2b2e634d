// The tower map's doors to the services of other rooms: the boss-tower list and shop pops, the
// gift box (free gems, online gifts, mail, gift codes), the statues and the game service.
#include <string>

#include "core/CCommon.h"
#include "core/CdkeyReward.h"
#include "core/OffLineReward.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/util/Log.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/ServicePops.h"
#include "ui/panels/GiftBoxPanel.h"
#include "ui/panels/MailPanel.h"
#include "ui/panels/OnlineGiftPanel.h"
#include "ui/panels/ShenxiangPanelView.h"

namespace gs {
namespace {

constexpr std::string_view kFreeGemLimitKey = "FREE_GEM_LIMIT2";  // free-gem claims today

}  // namespace

void CMinimapUI::MakeServicePops() {
    shopPop = MakeServicePop(GetWorld(), Owner(), shopPopTemplate);
    bossTowerPop = MakeServicePop(GetWorld(), Owner(), bossTowerPopTemplate);
}

void CMinimapUI::OnBossTowerPopBtn() {
    Log::Write("On BossTower Pop Btn");
    OpenServicePop(bossTowerPop, CCommon::isActiveBossTowerPop, "The boss-tower list");
}

void CMinimapUI::OnShopPopBtn() {
    Log::Write("On Shop Pop Btn");
    OpenServicePop(shopPop, CCommon::isActiveShopPop, "The shop");
}

void CMinimapUI::OpenShenXiang() { OpenCoveringPanel(&ShenxiangPanelView::Open); }

void CMinimapUI::OpenOnline() { OpenCoveringPanel(&OnlineGiftPanel::Open); }

void CMinimapUI::OpenEmail() { OpenCoveringPanel(&MailPanel::Open); }

void CMinimapUI::OnGiftCodeBtn() { OpenCoveringPanel(&GiftBoxPanel::OpenCodes); }

void CMinimapUI::OpenCoveringPanel(void (*open)(World&, std::function<void()>)) {
    SetLobbyInput(false);
    open(GetWorld(), [] {
        if (CMinimapUI* map = CMinimapUI::instance()) map->SetLobbyInput(true);
    });
}

// The leaderboard and achievement buttons show only while the game service is signed in; the
// sign-in button only while it is not.
void CMinimapUI::ShowGameServiceButtons() {
    isLogIn = CGameCenter::IsOnline();
    for (const ComponentRef<UIButton>& button : {rankingBtn, achieveBtn}) {
        if (UIButton* widget = button.Get()) {
            widget->SetInteractable(isLogIn);
            widget->Owner().SetActive(isLogIn);
        }
    }
    if (GameObject* signIn = LogInBtn.Get()) signIn->SetActive(!isLogIn);
}

void CMinimapUI::OnLogInBtn() {
    Log::Write("On Log-In Btn");
    CGameCenter::Init();
}

// The game service keeps its sign-in: the button only says it was pressed.
void CMinimapUI::OnLogOutBtn() { Log::Write("On Log-Out Btn"); }

void CMinimapUI::OnRankBtn() {
    Log::Write("On Rank Btn");
    CGameCenter::SignInAndShowLeaderboard();
}

void CMinimapUI::OnAchieveBtn() {
    Log::Write("On Achieve Btn");
    CGameCenter::SignInAndShowAchievement();
}

// Twenty gems, fifty times a day, through the gift box's reward pop-up; every press counts an
// advert credit, granted or not.
void CMinimapUI::OnIap1Btn() {
    Log::Write("Get Free Gem");
    if (OffLineReward::free_gem_limit < kFreeGemClaimsPerDay) {
        OffLineReward::free_gem_limit += 1;
        PlayerPrefs::SetInt(kFreeGemLimitKey, OffLineReward::free_gem_limit);
        CdkeyReward::PayGems(CdkeyReward::kFreeGems);
    }
    AdvertCreditTarget::Add();
}

}  // namespace gs
