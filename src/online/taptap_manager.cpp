// taptap_manager: its life, its fields, and the account (sign-in, play-time check, profile).
#include "online/taptap_manager.h"

#include <fmt/format.h>

#include "core/CloudGiftService.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "engine/util/Application.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"
#include "online/CloudGifts.h"
#include "online/OnlineWidgets.h"
#include "online/Plausibility.h"
#include "online/SceneLoad.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs::online {
namespace {

// OnMessage tries this table first; a message it does not handle goes on to Component::OnMessage.
const ScreenHandler<taptap_manager> kHandlers[] = {
    {"login", &taptap_manager::login},
    {"logout", &taptap_manager::logout},
    {"start_game", &taptap_manager::start_game},
    {"Quit", &taptap_manager::Quit},
    {"save_game", &taptap_manager::save_game},
    {"get_current_user_gamesaves", &taptap_manager::get_current_user_gamesaves},
    {"CancelSignIn", &taptap_manager::CancelSignIn},
};

// The play-time check's result codes.
constexpr int kMayPlay = 500;
constexpr int kMayPlayAfterSwitch = 1095;
constexpr int kPlayTimeOver = 1000;
constexpr int kOutsideHours = 1030;
// This answer is only logged: the start button keeps the state it had.
constexpr int kSwitchAccount = 1001;
constexpr int kRealNameMissing = 9002;

}  // namespace

taptap_manager* taptap_manager::instance = nullptr;

// Constructor and destructor are defined here because the header only forward-declares CloudGifts;
// destroying the unique_ptr gifts_ needs the complete type, which this file includes.
taptap_manager::taptap_manager() = default;
taptap_manager::~taptap_manager() = default;

void taptap_manager::Fields(FieldVisitor& fields) {
    widgets.Visit(fields);
    fields("gap", gap)("gap2", gap2)("dll_local_path", dll_local_path);
    fields("gameIdentifier", gameIdentifier)("useTimeLimit", useTimeLimit);
    fields("usePaymentLimit", usePaymentLimit)("showSwitchAccount", showSwitchAccount);
    fields("useTapLogin", useTapLogin)("userIdentifier", userIdentifier);
    fields("lastKitCode", lastKitCode);
    // The account is visited only while capturing, and through a local copy of the name, so a
    // visitor that writes fields cannot change currentUser.
    if (fields.Capturing()) {
        std::optional<std::string> name;
        if (currentUser) name = currentUser->name;
        fields("currentUser", name);
    }
}

bool taptap_manager::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void taptap_manager::Awake() {
    // The first instance wins. A later copy returns before Connect, so it neither takes over the
    // instance pointer nor installs a second gift service.
    if (instance != nullptr && instance != this) {
        GetWorld().Destroy(Owner());
        return;
    }
    instance = this;
    gameIdentifier = Settings::String("online.game_identifier");
    Connect(OnlineWiring::Make());
}

void taptap_manager::OnDestroy() {
    // A copy that Awake turned away must not clear the pointer that belongs to the surviving
    // instance.
    if (instance != this) return;
    instance = nullptr;
    if (gifts_) CloudGiftService::Uninstall(*gifts_);
}

void taptap_manager::Connect(OnlineWiring wiring) {
    if (gifts_) CloudGiftService::Uninstall(*gifts_);
    wiring_ = std::move(wiring);
    gifts_ = std::make_unique<CloudGifts>(*wiring_.connection);
    CloudGiftService::Install(*gifts_);
}

// Re-asks the play-time check now and then while the start screen shows its start button state,
// so a player who runs out of allowed time loses the start button.
void taptap_manager::Update() {
    if (!widgets.btn_start_obj || !currentUser || userIdentifier.empty()) return;
    // Unscaled time, so slowing or stopping the game's clock does not stretch the interval.
    // StartKit sets the counter back to 0, so the interval runs from the last check, whichever
    // path started it.
    sinceKitCheck_ += Time().UnscaledDeltaTime();
    if (sinceKitCheck_ < Settings::Float("online.play_check_interval_seconds")) return;
    StartKit(userIdentifier);
}

void taptap_manager::StartScreen() {
    // Hiding comes first because later steps turn some of these on again: login_state can show the
    // sign-out button or the sign-in pop, and a play-time answer the start button.
    for (const ObjectRef* hidden :
         {&widgets.btn_start_obj, &widgets.taptap_shiming_pop_obj, &widgets.data_wrong_obj,
          &widgets.data_wrong_obj_quit, &widgets.btn_login_out_obj, &widgets.sign_in_pop}) {
        Show(*hidden, false);
    }
    if (UISprite* icon = widgets.head_icon.Get()) icon->Owner().SetActive(false);
    SetLabel(widgets.ver_text, "V" + Settings::String("online.version"));
    // Returning here skips the save timers, the sign-in and the cloud buttons. A store without the
    // key "dollar" is checked as 0.
    if (!PlausibleDollars(PlayerPrefs::GetInt("dollar", 0))) {
        Show(widgets.data_wrong_obj_quit, true);
        Log::Write("the stored advert points are not plausible: the start screen is blocked");
        return;
    }
    SetUpSaveTimers();
    dll_local_path = PlayerPrefs::File();
    Log::Write("这里是安卓设备");
    antiadd_init();
    login_state();
    // Either the cloud button or the text shows, not both. With TOTAL_METAL at 0 it is the text;
    // update_cloud_game_save swaps the two when the listing holds a save.
    const bool hasMedals = PlayerPrefs::GetInt("TOTAL_METAL", 0) > 0;
    Show(widgets.cloud_btn_obj, hasMedals);
    Show(widgets.cloud_text_obj, !hasMedals);
}

// Only logs the settings; the check itself is started by StartKit once there is a user.
void taptap_manager::antiadd_init() {
    Log::Write(fmt::format("play-time check for {} (time limit {}, payment limit {}, switch {})",
                           gameIdentifier, useTimeLimit, usePaymentLimit, showSwitchAccount));
}

// Fills the local summary without waiting for the network, then asks for the current user. A
// failed answer is treated like having no user: the login button shows and the sign-in pop opens.
void taptap_manager::login_state() {
    refresh_local_text(false);
    Cloud().CurrentUser([this](const CloudResult<std::optional<CloudUser>>& user) {
        currentUser = user.Ok() ? user.Value() : std::nullopt;
        if (currentUser) {
            Show(widgets.taptap_login_btn, false);
            ShowAvatar();
            Show(widgets.btn_login_out_obj, true);
            // SignedIn does not run on this path, so userIdentifier is not set yet. Passing true
            // makes the profile answer set it and start the play-time check.
            get_user_info(true);
            Log::Write("已登录");
            update_cloud_game_save();
            return;
        }
        Show(widgets.taptap_login_btn, true);
        Log::Write("当前未登录");
        SetLabel(widgets.cloud_game_save, CDataBase::GetText("uicloudnosave"));
        login();
    });
}

void taptap_manager::login() {
    // Our store's sign-in dialog: the pop with name and password.
    Show(widgets.sign_in_pop, true);
}

// The pop closes before the answer arrives; if the sign-in fails, SignInFailed brings back the
// login button, not the pop.
void taptap_manager::SignIn(const std::string& name, const std::string& password) {
    Show(widgets.sign_in_pop, false);
    Cloud().SignIn(name, password, SignInAnswer());
}

void taptap_manager::CreateAccount(const std::string& name, const std::string& password) {
    Show(widgets.sign_in_pop, false);
    Cloud().CreateAccount(name, password, name, SignInAnswer());
}

// Shared by SignIn and CreateAccount, so a new account enters the signed-in state by the same path
// as an existing one.
CloudConnection::Then<CloudUser> taptap_manager::SignInAnswer() {
    return [this](const CloudResult<CloudUser>& user) {
        if (user.Ok()) {
            SignedIn(user.Value());
        } else {
            SignInFailed(user.Error());
        }
    };
}

// Sends nothing to the cloud. It makes a local error with status kSignInCancelled, so that
// cancelling ends like a failed sign-in, with one more log line.
void taptap_manager::CancelSignIn() {
    Show(widgets.sign_in_pop, false);
    SignInFailed({kSignInCancelled, "sign-in cancelled"});
}

void taptap_manager::SignedIn(const CloudUser& user) {
    currentUser = user;
    Log::Write(fmt::format("login sucess:{}", user.name));
    userIdentifier = user.objectId;
    StartKit(userIdentifier);
    Show(widgets.taptap_login_btn, false);
    Show(widgets.btn_login_out_obj, true);
    // False, because StartKit has just been called with the user's objectId; true would start a
    // second check, with the profile's openId.
    get_user_info(false);
    GetWorld().Timers().After(this, "update_cloud_game_save", 0.2,
                              [this] { update_cloud_game_save(); });
}

void taptap_manager::SignInFailed(const CloudError& error) {
    Log::Write(fmt::format("encounter exception:{} message:{}", error.status, error.message));
    if (error.status == kSignInCancelled) Log::Write("登录取消");
    Show(widgets.taptap_login_btn, true);
}

// Fetches and keeps the profile, which save_game needs before it will upload. With check set, a
// successful fetch also starts the play-time check; after a failed one neither the name, the
// avatar nor the check follows.
void taptap_manager::get_user_info(bool check) {
    Log::Write("get_user_info:");
    Cloud().FetchProfile([this, check](const CloudResult<CloudProfile>& fetched) {
        if (!fetched.Ok()) {
            Log::Write("profile not fetched: " + fetched.Error().message);
            return;
        }
        profile = fetched.Value();
        Log::Write(fmt::format(R"(profile: {{"nickname":"{}","avatar":"{}","openid":"{}"}})",
                               profile->nickname, profile->avatarUrl, profile->openId));
        SetLabel(widgets.user_name, CDataBase::GetText("uicloudusername", {profile->nickname}));
        // With both flags false DownloadRes takes the file as the avatar and, on success, only
        // switches the head icon on.
        DownloadRes(profile->avatarUrl, false, false);
        if (!check) return;
        userIdentifier = profile->openId;
        StartKit(userIdentifier);
        Log::Write("已登录,防沉迷");
    });
}

void taptap_manager::StartKit(const std::string& identifier) {
    // Reset when the question is sent, not when it is answered, so Update waits a full interval
    // even if the answer is slow.
    sinceKitCheck_ = 0;
    Log::Write("play-time check started for " + identifier);
    Cloud().CheckPlayTime([this](const CloudResult<PlayCheck>& check) {
        if (check.Ok()) {
            OnKitResult(check.Value().code);
        } else {
            OnKitError(check.Error().message);
        }
    });
}

// Turns an answer into widget changes. 500 and 1095 show the start button, 1000 and 1030 hide it,
// and other codes leave it alone: after 500, a later 1000 takes the button away. Unknown codes are
// only kept in lastKitCode.
void taptap_manager::OnKitResult(int code) {
    lastKitCode = code;
    switch (code) {
        case kMayPlay:
            Log::Write("play-time check: game entered");
            Log::Write("玩家登录后判断当前玩家可以进行游戏");
            Show(widgets.btn_start_obj, true);
            break;
        case kMayPlayAfterSwitch:
            Show(widgets.btn_start_obj, true);
            break;
        case kPlayTimeOver:
        case kOutsideHours:
            Show(widgets.btn_start_obj, false);
            break;
        case kSwitchAccount:
            Log::Write("点击切换账号按钮");
            break;
        case kRealNameMissing:
            Show(widgets.taptap_shiming_pop_obj, true);
            break;
        default:
            break;
    }
}

// A failed check says nothing about allowed time, so the start button and lastKitCode keep their
// state.
void taptap_manager::OnKitError(const std::string& text) {
    Log::Write("play-time check failed: " + text);
    Show(widgets.no_net_panel, true);
}

void taptap_manager::logout() {
    Log::Write("退出登录");
    // The widgets below switch without waiting for this answer, and a failed sign-out is only
    // logged.
    Cloud().SignOut([](const CloudResult<CloudDone>& done) {
        if (!done.Ok()) Log::Write("sign-out not confirmed: " + done.Error().message);
    });
    Log::Write("play-time check signed out");
    Show(widgets.taptap_login_btn, true);
    Show(widgets.btn_login_out_obj, false);
}

// Gives the text "null", not an empty string, when there is no user, so a non-empty result does
// not prove that someone is signed in.
std::string taptap_manager::CurrentUserName() const {
    return currentUser ? currentUser->name : "null";
}

void taptap_manager::start_game() { SceneLoad::Load("game"); }

void taptap_manager::Quit() { Application::Quit(); }

}  // namespace gs::online
