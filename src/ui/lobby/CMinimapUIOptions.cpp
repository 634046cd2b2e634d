// The tower map's option pop (sound, language), its language pop and the back key.
#include <string>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UISprite.h"
#include "engine/util/Log.h"
#include "ui/lobby/CMinimapLanguage.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/LanguageChoices.h"
#include "ui/lobby/ServicePops.h"

namespace gs {
namespace {

constexpr std::string_view kSoundKey = "sound";        // 1 on, 0 off
constexpr std::string_view kLanguageKey = "language";  // the enumLanguage value

std::string FlagText(bool flag) { return flag ? "True" : "False"; }

void SetShown(const ObjectRef& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void CMinimapUI::ReadSoundOption() {
    // With nothing stored the default 1 turns sound on; a stored value other than 1 counts as off,
    // so volume is 0 or 1 from here on.
    CCommon::volume = PlayerPrefs::GetInt(kSoundKey, 1) == 1 ? 1 : 0;
    ShowSoundState();
}

void CMinimapUI::ShowSoundState() {
    const bool on = CCommon::volume != 0;
    SetShown(OnStateBtn, on);
    SetShown(OffStateBtn, !on);
    // Start and the sound button both come through here, which keeps the device volume and the two
    // icons in step with CCommon::volume.
    Audio::Device().SetMasterVolume(on ? 1.0f : 0.0f);
}

void CMinimapUI::setSndChangeState() {
    // Flip first: both the display and the stored setting below take the new value.
    CCommon::volume = CCommon::volume != 0 ? 0 : 1;
    ShowSoundState();
    PlayerPrefs::SetInt(kSoundKey, CCommon::volume);
    PlayerPrefs::Save();
}

void CMinimapUI::OnOptionBtn() {
    Log::Write("On Option Btn");
    isActiveOptionPop = true;
    OpenOptionPop();
}

void CMinimapUI::OpenOptionPop() {
    LobbyServices::SetBannerMode(1);
    if (UIPopup* pop = optionPop.Get()) pop->Open();
}

// The pop plays its opening backward; CloseOptionPop follows once it is hidden.
void CMinimapUI::OnOptionPopCancelBtn() {
    Log::Write("On Cancel OptionPop");
    // Lowered at once, before the animation ends, so a back press during the closing passes over
    // this pop.
    isActiveOptionPop = false;
    if (UIPopup* pop = optionPop.Get()) pop->Close();
}

void CMinimapUI::CloseOptionPop() {
    // The banner mode returns to 0 once the pop is hidden, whereas the difficulty pop resets it at
    // the cancel.
    LobbyServices::SetBannerMode(0);
    if (UIPopup* pop = optionPop.Get()) pop->Owner().SetActive(false);
}

void CMinimapUI::SetLanguageState() {
    Log::Write("On Language Btn");
    // This panel goes up and down together with the language pop; OnCloseLangPopBtn takes it away.
    SetShown(langBackBtnPanel, true);
    if (UIPopup* pop = langPopPanel.Get()) pop->Open();
    isActiveLangPop = true;
}

void CMinimapUI::OnCloseLangPopBtn() {
    if (UIPopup* pop = langPopPanel.Get()) pop->Close();
    SetShown(langBackBtnPanel, false);
    isActiveLangPop = false;
}

void CMinimapUI::SelectLanguage(const LanguageChoice& choice) {
    Log::Write(choice.logLine);
    CCommon::language = choice.language;
    // Has to precede the captions' SetLanguage below, which reads its texts from CDataBase and
    // would otherwise fetch them in the former language.
    CDataBase::SetLanguage(choice.language);
    PlayerPrefs::SetInt(kLanguageKey, static_cast<int>(choice.language));
    PlayerPrefs::Save();
    if (UISprite* flag = lanBtn.Get()) flag->sprite = std::string(choice.flagSprite);
    // The captions component is looked for on the map's own object; without it the choice is still
    // stored and the pop still closes.
    if (CMinimapLanguage* captions = Owner().GetComponent<CMinimapLanguage>())
        captions->SetLanguage();
    OnCloseLangPopBtn();
}

// While the in-app web view shows, the back key is the web view's.
void CMinimapUI::OnBackKey() {
    if (LobbyServices::WebViewShowing()) return;
    Log::Write("isActiveLangPop : " + FlagText(isActiveLangPop));
    Log::Write("isActiveDifficultyPop : " + FlagText(isActiveDifficultyPop));
    Log::Write("isActiveOptionPop : " + FlagText(isActiveOptionPop));
    Log::Write("CCommon.isActiveBossTowerPop : " + FlagText(CCommon::isActiveBossTowerPop));
    Log::Write("CCommon.isActiveShopPop : " + FlagText(CCommon::isActiveShopPop));
    // One press does one thing: it closes a single pop, and it leaves for the title only when none
    // was open.
    if (!CloseTopPop()) OnBackBtn();
}

bool CMinimapUI::CloseTopPop() {
    // The language pop belongs to the option pop and is tested before it: with both open, the
    // first press closes the language pop and the next one the options.
    if (isActiveLangPop) {
        OnCloseLangPopBtn();
    } else if (isActiveDifficultyPop) {
        OnDifficultyPopCancelBtn();
    } else if (isActiveOptionPop) {
        OnOptionPopCancelBtn();
    } else if (isActiveReportPop) {
        OnReportPopCancelBtn();
    } else {
        // The || stops at the first success, so when the boss-tower pop is closed the shop pop is
        // left for another press.
        return CloseServicePop(bossTowerPop, CCommon::isActiveBossTowerPop) ||
               CloseServicePop(shopPop, CCommon::isActiveShopPop);
    }
    return true;
}

}  // namespace gs
