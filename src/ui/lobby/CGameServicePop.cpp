/*
 * Shows achievements or records in one fixed set of layout rows. Open finds the screen or makes
 * it, and the caller then picks ShowAchievements or ShowLeaderboard; each builds a list of Row
 * entries and leaves the widgets to Fill. Since an open screen is reused, Fill has to overwrite or
 * hide whatever the previous list left behind.
 */
#include "ui/lobby/CGameServicePop.h"

#include <string>

#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/NumberFormat.h"
#include "ui/lobby/CGameCenter.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

constexpr const char* kLayout = "ui/Lobby/GameServicePop";
// Open searches for this path before it makes a screen. If it did not match the object made from
// kLayout, the search would miss it and each call would add another screen.
constexpr const char* kPath = "UI Root/Camera/GameServicePop(Clone)";

const ScreenHandler<CGameServicePop> kHandlers[] = {{"OnCloseBtn", &CGameServicePop::OnCloseBtn}};

// "achievementlevelupunit" for "levelup_unit".
std::string AchievementTextId(std::string_view id) {
    std::string text = "achievement";
    for (char c : id) {
        if (c != '_') text += c;
    }
    return text;
}

void SetChild(GameObject& row, const char* child, bool shown) {
    if (GameObject* object = row.FindChild(child)) object->SetActive(shown);
}

void SetChildText(GameObject& row, const char* child, const std::string& text) {
    if (GameObject* object = row.FindChild(child)) {
        if (UILabel* label = object->GetComponent<UILabel>()) label->SetText(text);
    }
}

}  // namespace

CGameServicePop& CGameServicePop::Open(World& world) {
    GameObject* screen = world.Find(kPath);
    if (screen == nullptr) {
        GameObject* camera = world.Find("UI Root/Camera");
        screen = &Resources::Load(kLayout)->Instantiate(world, camera);
    }
    // The pointer is dereferenced without a test, so the layout's root object must carry this
    // component.
    return *screen->GetComponent<CGameServicePop>();
}

void CGameServicePop::Fields(FieldVisitor& fields) { fields("titleTxt", titleTxt)("rows", rows); }

bool CGameServicePop::OnMessage(MessageId id, const MessageArg& arg) {
    // The base class sees a message only when RunScreenHandler returns false for it.
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CGameServicePop::Awake() {
    // The back handler calls the same method as the close button, so both ways out of the screen
    // behave alike.
    if (UIRoot* root = UIRoot::Above(Owner()))
        root->Events().PushBackHandler(*this, [this] { OnCloseBtn(); });
}

void CGameServicePop::ShowAchievements() {
    std::vector<Row> shown;
    for (std::string_view id : CGameCenter::kAchievements) {
        const bool unlocked = CGameCenter::IsUnlocked(id);
        // The two flags are opposites, so a row shows either "Done" or "Lock", not both.
        shown.push_back({AchievementTextId(id), "", unlocked, !unlocked});
    }
    Fill("uiachievementtitle", shown);
}

void CGameServicePop::ShowLeaderboard() {
    const int best = PlayerPrefs::GetInt(CGameCenter::kMaxFloorKey, 0);
    const int score = PlayerPrefs::GetInt(CGameCenter::kHighScoreKey, 0);
    // Records are neither done nor locked, so both marks are hidden. A score of 1234567 is shown
    // as "1,234,567".
    Fill("uiinfinitylobbyleaderboard",
         {{"uiinfinitylobbyrank", std::to_string(best), false, false},
          {"uiinfinitylobbyscore", FormatNumber(static_cast<long long>(score), "#,##0"), false,
           false}});
}

void CGameServicePop::Fill(const char* titleId, const std::vector<Row>& shown) {
    if (UILabel* title = titleTxt.Get()) title->SetText(CDataBase::GetText(titleId));
    // The loop runs over the layout's rows, not over the entries: after seven achievements, a
    // leaderboard of two must still switch off the rows from index 2 on. Entries beyond the last
    // row are not shown.
    for (size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = rows[i].Get();
        if (row == nullptr) continue;
        row->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        const Row& entry = shown[i];
        SetChildText(*row, "Name", CDataBase::GetText(entry.nameId));
        SetChildText(*row, "Value", entry.value);
        SetChild(*row, "Done", entry.done);
        SetChild(*row, "Lock", entry.lock);
    }
}

void CGameServicePop::OnCloseBtn() { GetWorld().Destroy(Owner()); }

}  // namespace gs
