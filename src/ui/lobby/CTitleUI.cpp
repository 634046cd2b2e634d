/*
 * Runs the title screen: drifting clouds, the start and quit buttons, and the pops that may appear
 * at start. Start records where the clouds stand, and Update then advances only their x values and
 * writes them back. Unreadable progress is settled first, and the starting gift is considered only
 * after that. The back key and the quit pop's buttons share isActiveQuitPop, which tells whether
 * back opens or closes the pop.
 */
#include "ui/lobby/CTitleUI.h"

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/util/Application.h"
#include "engine/util/Log.h"
#include "ui/lobby/CProgressUnreadablePop.h"
#include "ui/lobby/LobbyServices.h"
#include "ui/lobby/ModeRequest.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<CTitleUI> kHandlers[] = {
    {"OnTouchScreen", &CTitleUI::OnTouchScreen},
    {"ClosePop", &CTitleUI::ClosePop},
    {"QuitGame", &CTitleUI::QuitGame},
};

// One frame of a cloud drifting at `velocity` units a second: once past `edge` (beyond it on the
// side it drifts to) it starts over at the opposite edge instead of moving.
float Drift(float x, float velocity, float edge, float seconds) {
    // The sign of the edge gives the direction. With edge -10 a cloud at -10.5 restarts at 10;
    // with edge 10 one at 10.5 restarts at -10.
    const bool past = edge < 0 ? x < edge : x > edge;
    return past ? -edge : x + velocity * seconds;
}

// Fills both lists in step with the clouds, since Place uses one index for all three.
void Remember(const std::vector<ObjectRef>& clouds, std::vector<Vec3>& start,
              std::vector<float>& x) {
    start.clear();
    x.clear();
    for (const ObjectRef& ref : clouds) {
        // A missing cloud still gets an entry, at zero, so the indexes of those after it do not
        // shift.
        const Vec3 position = ref ? ref->LocalPosition() : Vec3{};
        start.push_back(position);
        x.push_back(position.x);
    }
}

void Place(const std::vector<ObjectRef>& clouds, const std::vector<Vec3>& start,
           const std::vector<float>& x) {
    for (size_t i = 0; i < clouds.size() && i < x.size(); ++i) {
        // Only x drifts: y comes from the remembered start, and z is set to 0 whatever it was.
        if (GameObject* object = clouds[i].Get()) object->SetLocalPosition({x[i], start[i].y, 0});
    }
}

}  // namespace

void CTitleUI::Fields(FieldVisitor& fields) {
    fields("backCloud", backCloud)("cloud", cloud)("logo", logo)("startBtnTxt", startBtnTxt);
    fields("quitPopTxt", quitPopTxt)("cancelTxt", cancelTxt)("quitTxt", quitTxt);
    fields("startGiftPop", startGiftPop)("progressUnreadablePop", progressUnreadablePop)("quitPop",
                                                                                         quitPop);
}

bool CTitleUI::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

// The back key is heard from creation on, so the starting gift made at start sits above it.
void CTitleUI::Awake() {
    if (UIRoot* root = UIRoot::Above(Owner()))
        root->Events().PushBackHandler(*this, [this] { OnBackKey(); });
}

void CTitleUI::Start() {
    // The positions have to be read before the first drift, because Update works from these lists
    // and not from the objects.
    Remember(backCloud, backCloudPos, bcXPos);
    Remember(cloud, cloudPos, cXPos);
    SetLanguage();
    SetLogo();
    ActiveStartPop();
    // Switched off directly and not through ClosePop, as the pop has not been opened yet.
    if (UIPopup* pop = quitPop.Get()) pop->Owner().SetActive(false);
}

void CTitleUI::Update() { DriftClouds(Time().SmoothDeltaTime()); }

void CTitleUI::DriftClouds(float seconds) {
    // Back clouds get a negative velocity and the left edge, front clouds a positive one and the
    // right edge; Drift needs the two signs to agree.
    for (float& x : bcXPos) x = Drift(x, -kBackCloudSpeed, kBackCloudLeftEdge, seconds);
    for (float& x : cXPos) x = Drift(x, kFrontCloudSpeed, kFrontCloudRightEdge, seconds);
    Place(backCloud, backCloudPos, bcXPos);
    Place(cloud, cloudPos, cXPos);
}

void CTitleUI::OnBackKey() {
    if (isActiveQuitPop) {
        ClosePop();
    } else {
        OpenQuitPop();
    }
}

void CTitleUI::OnTouchScreen() { RequestMode(GetWorld(), "MinimapMode"); }

void CTitleUI::OpenQuitPop() {
    isActiveQuitPop = true;
    // ClosePop sets the mode back to 0, so opening and closing have to stay paired.
    LobbyServices::SetBannerMode(1);
    if (UIPopup* pop = quitPop.Get()) pop->Open();
}

// Clears the flag too, so the back key after a cancel opens the pop again at once.
void CTitleUI::ClosePop() {
    isActiveQuitPop = false;
    if (UIPopup* pop = quitPop.Get()) pop->Close();
    LobbyServices::SetBannerMode(0);
}

void CTitleUI::QuitGame() {
    Log::Write("Quit Game");
    Application::Quit();
}

void CTitleUI::SetLanguage() {
    if (UILabel* label = startBtnTxt.Get()) label->SetText(CDataBase::GetText("uititlestart"));
    if (UILabel* label = quitPopTxt.Get()) label->SetText(CDataBase::GetText("uipopquit"));
    if (UILabel* label = cancelTxt.Get()) label->SetText(CDataBase::GetText("uibtncancel"));
    if (UILabel* label = quitTxt.Get()) label->SetText(CDataBase::GetText("uibtnok"));
}

void CTitleUI::SetLogo() {
    if (UISprite* sprite = logo.Get())
        sprite->sprite = CCommon::language == enumLanguage::korean ? "logo_ko" : "logo_en";
}

void CTitleUI::ActiveStartPop() {
    // Readable progress goes straight to the gift check, and so does unreadable progress when no
    // chooser template is set.
    if (!CCommon::progressUnreadable || !progressUnreadablePop) {
        ActiveStartGiftPop();
        return;
    }
    GameObject& pop = MakePop(progressUnreadablePop);
    if (auto* chooser = pop.GetComponent<CProgressUnreadablePop>()) {
        // The callback runs later, when the player has chosen. The reference lets it find out
        // whether the title still exists before it touches the captured this.
        const ObjectRef title(Owner());
        chooser->onSettled = [this, title] {
            if (title.Get() != nullptr) ActiveStartGiftPop();
        };
    }
}

void CTitleUI::ActiveStartGiftPop() {
    // Checked at the moment of the call, so after a restore or a new game the flag reflects the
    // progress just settled.
    if (!CCommon::isFirstRun || !startGiftPop) return;
    MakePop(startGiftPop);
}

GameObject& CTitleUI::MakePop(const PrefabRef& pop) {
    GameObject* camera = GetWorld().Find("UI Root/Camera");
    GameObject& made = pop->Instantiate(GetWorld(), camera);
    // Position and scale are set after the pop has its parent, so they hold relative to the UI
    // camera whatever the template carried.
    made.SetLocalPosition({0, 0, 0});
    made.SetLocalScale({1, 1});
    return made;
}

}  // namespace gs
