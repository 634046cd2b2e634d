/*
 * Runs the start-up in a fixed order, then keeps at most one mode current, remembered as an index
 * into modeObject. Awake builds that list; Start loads tables, progress and language before it
 * enters the default mode. Later switches come through direct calls or messages. Leaving a mode
 * runs Close before its object is switched off, and entering one switches the object on before
 * Init.
 */
#include "core/CModeControl.h"

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/CModeObject.h"
#include "core/NumberNotation.h"
#include "core/SystemLanguage.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Application.h"
#include "engine/util/Log.h"

namespace gs {

CModeControl* CModeControl::instance = nullptr;
std::function<void()> CModeControl::onInitDelay;

void CModeControl::Fields(FieldVisitor& fields) {
    fields("modes", modes_)("defaultMode", defaultMode_);
}

void CModeControl::Awake() {
    instance = this;
    modeObject.clear();
    for (const ObjectRef& mode : modes_) {
        GameObject* object = mode.Get();
        // Empty references are dropped, so positions can differ from modes_: with A, an empty
        // entry and B, B gets index 1.
        if (object == nullptr) continue;
        modeObject.push_back({object->Name(), mode, object->Name() == defaultMode_});
    }
}

void CModeControl::OnDestroy() {
    // The check keeps an older controller from clearing the pointer after another one has taken it
    // over.
    if (instance == this) instance = nullptr;
}

// The start-up sequence, once per launch.
void CModeControl::Start() {
    // SetDefault sizes its lists from the tables, so they come first; Load comes last because
    // SetDefault would wipe what it had read.
    CDataBase::Init();
    CCommon::SetDefault();
    CCommon::Load();
    ReadNumberNotation();
    SettleLanguage();
    // Every mode is switched off first, so objects left active in the scene do not run beside the
    // default mode.
    for (CModeData& mode : modeObject) {
        if (GameObject* object = mode.gameObject.Get()) object->SetActive(false);
    }
    for (const CModeData& mode : modeObject) {
        if (mode.isDefault) {
            Set(mode.name);
            break;
        }
    }
    Application::SetTargetFrameRate(30);
    Application::SetNeverSleep(true);
    Invoke(NameId("InitDelay"), 1.0, &CModeControl::InitDelay);
}

// The stored language, or on first launch the one derived from the system language.
void CModeControl::SettleLanguage() {
    constexpr int kNeverChosen = static_cast<int>(enumLanguage::none);
    int stored = PlayerPrefs::GetInt("language", kNeverChosen);
    // A missing key and a stored "none" both end up here, and the derived language is saved so
    // that later launches keep it.
    if (stored == kNeverChosen) {
        stored = static_cast<int>(LanguageForSystem(Application::SystemLanguageCode()));
        PlayerPrefs::SetInt("language", stored);
        PlayerPrefs::Save();
    }
    CCommon::language = static_cast<enumLanguage>(stored);
    CDataBase::SetLanguage(CCommon::language);
    Log::Write("Language " + std::string(LanguageName(CCommon::language)));
}

void CModeControl::Set(std::string_view modeName) {
    // Asking for the current mode again does nothing; Reload is the way to restart it.
    if (currentMode_ && modeObject[*currentMode_].name == modeName) return;
    if (currentMode_) {
        if (CModeObject* mode = CurrentModeObject()) mode->Close();
        if (GameObject* object = modeObject[*currentMode_].gameObject.Get())
            object->SetActive(false);
        // Clearing the index before the search means an unknown name leaves no mode current, not
        // the one just closed.
        currentMode_.reset();
    }
    for (size_t i = 0; i < modeObject.size(); ++i) {
        if (modeObject[i].name != modeName) continue;
        // The index must be set before CurrentModeObject is called below, since that reads it.
        currentMode_ = i;
        GameObject* object = modeObject[i].gameObject.Get();
        if (object != nullptr) object->SetActive(true);
        if (CModeObject* mode = CurrentModeObject()) mode->Init();
        return;
    }
    Log::Write("Can not found mode name : " + std::string(modeName));
}

void CModeControl::Reload() {
    CModeObject* mode = CurrentModeObject();
    if (mode == nullptr) {
        Log::Write("CModeObject is null");
        return;
    }
    mode->Close();
    mode->Init();
}

std::string CModeControl::GetCurrentMode() const {
    return currentMode_ ? modeObject[*currentMode_].name : std::string();
}

void CModeControl::Pause(bool pauseStatus) {
    if (CModeObject* mode = CurrentModeObject()) mode->Pause(pauseStatus);
}

void CModeControl::InitDelay() {
    if (onInitDelay) onInitDelay();
}

bool CModeControl::OnMessage(MessageId id, const MessageArg& arg) {
    if (id == kSetMode) {
        Set(arg.Get<std::string_view>());
        return true;
    }
    if (id == kReloadMode) {
        Reload();
        return true;
    }
    if (id == kOnApplicationPause) {
        // Only the move to the background reaches the mode; the return is consumed without a call.
        if (currentMode_ && arg.Get<bool>()) Pause(true);
        return true;
    }
    return false;
}

// Null covers three cases: no current mode, an object that is gone, and an object without a
// CModeObject component.
CModeObject* CModeControl::CurrentModeObject() const {
    if (!currentMode_) return nullptr;
    GameObject* object = modeObject[*currentMode_].gameObject.Get();
    return object != nullptr ? object->GetComponent<CModeObject>() : nullptr;
}

}  // namespace gs
