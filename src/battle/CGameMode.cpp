/*
 * Runs a battle from start to end. Awake builds the context and loads what every battle needs,
 * Init resets the run and builds the chosen tower, Update steps the floors, controls and clocks,
 * and Close takes the battle down and submits the score. Progress lives in CCommon's tables for
 * the current difficulty and tower: raising the reached floor there makes the next Update unlock
 * it. Tomb picks and fairy times are drawn from the context's game stream, so the order of draws
 * matters.
 */
#include "battle/CGameMode.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/BattleContext.h"
#include "battle/CBattleControls.h"
#include "battle/CCoinDrop.h"
#include "battle/CEffectManager.h"
#include "battle/CObjectPool.h"
#include "battle/GameCenterLink.h"
#include "core/CCommon.h"
#include "core/CUiManager.h"
#include "core/SpeedLimits.h"
#include "data/CDataBase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace gs {
namespace {

const NameId kCreateUnitTask{"CreateUnit"};
const NameId kCheckFloorHasPlayerTask{"CheckFloorHasPlayer"};
const NameId kUpdateActiveSkillTask{"UpdateActiveSkill"};

constexpr std::string_view kChestTrapPath = "Prefabs/Monster/chest_trap";
constexpr std::string_view kSealPath = "Prefabs/BG/bgPrefab_seal";
constexpr std::string_view kLockPath = "Prefabs/BG/lock";
constexpr std::string_view kFairyPath = "Prefabs/Fairy_Prefab";
constexpr std::string_view kFloorNumberPrefix = "Prefabs/Number/num_10x16_";
constexpr std::string_view kTombFolder = "Prefabs/Tomb";
constexpr std::string_view kHeroTombFolder = "Prefabs/Tomb_Hero";

// Tomb templates differ only in their sprite, but each has its own pool: which one is taken decides
// which objects the battle makes, so the pick comes from the game stream and replays with it.
const PrefabRef& RandomElement(Random& random, const std::vector<PrefabRef>& list,
                               std::string_view what) {
    // Range(0, 0) has no valid index to give, so an empty folder stops here with its name in the
    // message.
    if (list.empty()) throw std::logic_error(std::string(what) + ": no templates loaded");
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

CGameMode* CGameMode::instance = nullptr;

CGameMode::CGameMode() = default;
CGameMode::~CGameMode() = default;

void CGameMode::Fields(FieldVisitor& fields) {
    fields("unitCamera", unitCamera)("nearestCamera", nearestCamera);
}

// Creation: the battle's context (the scene's services must be placed by now), the templates
// every battle needs, and the leaderboard records.
void CGameMode::Awake() {
    context_ = std::make_unique<BattleContext>(GetWorld(), Random::Game());
    instance = this;
    // May be null, so the uses of controls_ below test it first.
    controls_ = Owner().GetComponent<CBattleControls>();
    LoadFixedResources();
    GameCenterLink::maxFloor = PlayerPrefs::GetInt("MAX_FLOOR", 0);
    GameCenterLink::maxScore = PlayerPrefs::GetInt("HIGH_SCORE", 0);
}

void CGameMode::LoadFixedResources() {
    chestTrapRes = Resources::Load(kChestTrapPath);
    bgSealRes = Resources::Load(kSealPath);
    bgLockRes = Resources::Load(kLockPath);
    fairyRes = Resources::Load(kFairyPath);
    for (size_t digit = 0; digit < bgFloorNumberRes.size(); ++digit) {
        bgFloorNumberRes[digit] =
            Resources::Load(std::string(kFloorNumberPrefix) + std::to_string(digit));
    }
    tombRes = Resources::LoadAll(kTombFolder);
    heroTombRes = Resources::LoadAll(kHeroTombFolder);
}

// The context goes with the mode, whose object lives as long as the scene.
void CGameMode::OnDestroy() {
    context_.reset();
    // Another mode may have taken over the pointer in its own Awake by now, so it is cleared only
    // if it still points here.
    if (instance == this) instance = nullptr;
}

// The three repeating tasks run on game time while the mode object is active.
void CGameMode::OnEnable() {
    const TaskOptions options{TimeBase::Game, true};
    InvokeRepeating(kCreateUnitTask, 0, kSpawnPeriod, &CGameMode::CreateUnit, options);
    InvokeRepeating(kCheckFloorHasPlayerTask, 0, kPlayerIndexPeriod,
                    &CGameMode::CheckFloorHasPlayer, options);
    // Starts one period late, where the other two tasks start at once.
    InvokeRepeating(kUpdateActiveSkillTask, kActiveSkillPeriod, kActiveSkillPeriod,
                    &CGameMode::UpdateActiveSkill, options);
}

void CGameMode::OnDisable() {
    // The names must match those in OnEnable; a task added there needs its cancel here.
    CancelInvoke(kCreateUnitTask);
    CancelInvoke(kCheckFloorHasPlayerTask);
    CancelInvoke(kUpdateActiveSkillTask);
}

// Hands out the table entry itself, so assigning to the result changes the stored progress. The
// entry is chosen at each call: after a change of difficulty or curTowerIdx the same call refers
// to another entry.
int& CGameMode::ReachedFloor() {
    return CCommon::maxFloor[static_cast<size_t>(CCommon::difficulty)]
                            [static_cast<size_t>(CCommon::curTowerIdx)];
}

int& CGameMode::SealedFloor() {
    return CCommon::sealedFloor[static_cast<size_t>(CCommon::difficulty)]
                               [static_cast<size_t>(CCommon::curTowerIdx)];
}

int CGameMode::TopFloor() { return CCommon::curTowerData ? CCommon::curTowerData->maxFloor : 0; }

void CGameMode::Init() {
    // Started before anything below draws from it, such as the first fairy time.
    context_->StartStream(Random::Game());
    context_->unitCnt.fill(0);
    for (CPlayerUnit& unit : CCommon::unit) unit.spawnTime = 0;
    // Each battle restarts just above the sealed floors: with 20 sealed the reached floor becomes
    // 21, whatever it was before.
    ReachedFloor() = SealedFloor() + 1;
    CCommon::jumpCoolTime = 0;
    // LoadTowerResources and TopFloor read the tower from here, so this comes before any floor is
    // built.
    CCommon::curTowerData = CDataBase::GetTowerByIdx(CCommon::curTowerIdx);
    LoadTowerResources();
    const CTowerData& tower = *CCommon::curTowerData;
    if (tower.maxFloor == kInfinityTowerFloors) GameCenterLink::UnlockAchievement("infinity_tower");
    if (CCommon::isBossTower()) {
        CCommon::bossTowerTimeLimit = tower.timeLimit;
        GameCenterLink::UnlockAchievement("bosstower");
    } else {
        // A limit of 0 or less keeps UpdateBossTowerClock idle.
        CCommon::bossTowerTimeLimit = -1;
    }
    monsterData.clear();
    for (const gs::CMonsterData& record : CDataBase::GetMonster(tower.dataFileName)) {
        monsterData.push_back({Resources::Load("Prefabs/Monster/" + record.prefabName),
                               record.startFloor, record.endFloor});
    }
    floorList.clear();
    // With room for the full height, adding floors does not move the earlier ones, so references
    // to them stay valid during the loop.
    floorList.reserve(static_cast<size_t>(tower.maxFloor));
    for (int floor = 1; floor <= tower.maxFloor; ++floor) AddNewFloor(floor);
    groundObj = &Resources::Load("Prefabs/BG/" + tower.groundPrefabName)->Instantiate(GetWorld());
    skyManagerObj = &Resources::Load("Prefabs/BG/SkyManager")->Instantiate(GetWorld());
    if (CUiManager::instance != nullptr) CUiManager::instance->SetUI(UM_GAME);
    Resources::UnloadUnused();
    fairyTime = context_->GameRandom().Range(kFairyMinTime, kFairyMaxTime);
    UpdateSpeed();  // the first frame already runs at the battle's speed, whatever ran before
}

void CGameMode::LoadTowerResources() {
    const CTowerData& tower = *CCommon::curTowerData;
    const std::string folder = "Prefabs/BG/" + tower.floorPrefabFolderName;
    floorBGObj = Resources::LoadAll(folder);
    // Fails while loading, before Init has built any floor of the tower.
    if (floorBGObj.empty()) throw ContentError(folder, "", "no floor background in the folder");
    trapObj = Resources::Load("Prefabs/BG/Trap/" + tower.trapPrefabName);
}

void CGameMode::Close() {
    Log::Write("gamemode_close~");
    for (CFloor& floor : floorList) floor.Close();
    floorList.clear();
    DeactivateTagged("Player");
    DeactivateTagged("Monster");
    DeactivateTagged("Tomb");
    CollectCoins();
    context_->SetHero(nullptr);
    CCommon::curHeroIdx = 0;
    if (GameObject* sky = skyManagerObj.Get()) GetWorld().Destroy(*sky);
    if (GameObject* ground = groundObj.Get()) GetWorld().Destroy(*ground);
    skyManagerObj = ObjectRef();
    groundObj = ObjectRef();
    const int reached = ReachedFloor();
    // Adds up the floors below the reached one: reached 10 gives 10 * 9 / 2 = 45, the sum of 1 to
    // 9, and reached 1 gives 0.
    GameCenterLink::SummitScore(reached * (reached - 1) / 2);
    // Comes last, because the steps above still work on pooled objects such as the floors'
    // monsters.
    context_->Service<CObjectPool>().DestroyAll();
}

void CGameMode::DeactivateTagged(std::string_view tag) {
    for (GameObject* object : GetWorld().FindObjectsWithTag(NameId(tag))) object->SetActive(false);
}

void CGameMode::CollectCoins() {
    for (GameObject* object : GetWorld().FindObjectsWithTag(NameId("Gold"))) {
        if (CCoinDrop* coin = object->GetComponent<CCoinDrop>()) {
            coin->Get();
        } else {
            Log::Write(object->Name());
        }
    }
}

// The flag is ignored, so pausing and resuming both save.
void CGameMode::Pause(bool /*isPause*/) { CCommon::Save(); }

CFloor& CGameMode::GetFloorData(int floorIdx) {
    // Floor numbers start at 1 and list positions at 0. The test for less than 1 comes first, so a
    // negative number never reaches the cast, where it would turn into a huge size.
    if (floorIdx < 1 || static_cast<size_t>(floorIdx) > floorList.size()) {
        throw std::out_of_range("GetFloorData: no floor " + std::to_string(floorIdx));
    }
    // The reference lasts until Init or Close clears the list.
    return floorList[static_cast<size_t>(floorIdx - 1)];
}

void CGameMode::Seal() {
    // A reference into the progress table, so the addition below changes the stored value before
    // Save runs at the end.
    int& sealed = SealedFloor();
    sealed += kSealStep;
    // The seal pop-up is offered only below the reached floor; the tower's height bounds it too.
    const int last = std::min(sealed, static_cast<int>(floorList.size()));
    for (int floor = 1; floor <= last; ++floor) {
        CFloor& data = GetFloorData(floor);
        if (GameObject* overlay = data.sealObj.Get()) {
            CEffectManager::Instance().Create(enumEffect::sealFloor, overlay->Position(),
                                              {1, 1, 1});
        }
        data.Seal();
    }
    CCommon::Save();
}

// Draws from the game stream despite being const: an extra call would shift the battle's later
// draws.
const PrefabRef& CGameMode::GetTombRes() const {
    return RandomElement(context_->GameRandom(), tombRes, kTombFolder);
}

const PrefabRef& CGameMode::GetHeroTombRes() const {
    return RandomElement(context_->GameRandom(), heroTombRes, kHeroTombFolder);
}

void CGameMode::FairyUpdate(float frameTime) {
    fairyTime -= frameTime;
    if (fairyTime > 0) return;
    // Starts a fresh random wait; time overshot past 0 is dropped.
    fairyTime = context_->GameRandom().Range(kFairyMinTime, kFairyMaxTime);
    GameObject& fairy = CObjectPool::Instance().GetObject(fairyRes, kFairyLocalPosition);
    fairy.SetParent(nearestCamera.Get(), false);
    // Set again after the parent change, so the offset counts from the camera.
    fairy.SetLocalPosition(kFairyLocalPosition);
}

void CGameMode::UpdateActiveSkill() {
    if (controls_ != nullptr) controls_->UpdateActiveSkill();
}

// Close empties floorList, so the count has to be read before then.
int CGameMode::KillCount() const {
    int kills = 0;
    for (const CFloor& floor : floorList) kills += floor.KillCount();
    return kills;
}

void CGameMode::InvokeActiveResultUI() {
    if (CUiManager::instance == nullptr) return;
    if (GameObject* screen = CUiManager::instance->UiObject.Get())
        screen->SendMessage(kInvokeActiveResultUI);
}

// The mode's own frame, after (or before) the units' in no fixed order.
void CGameMode::Update() {
    const float frameTime = Time().SmoothDeltaTime();
    if (controls_ != nullptr) controls_->UpdateDrag();
    FairyUpdate(frameTime);
    if (CCommon::jumpCoolTime > 0) CCommon::jumpCoolTime -= frameTime;
    for (CFloor& floor : floorList) floor.Update(frameTime);
    if (controls_ != nullptr) controls_->UpdateTap();
    UnlockReachedFloor();
    // Cleared after the drag and tap steps, so a touch flag set before them does not carry over
    // into the next update.
    isTouchDown = false;
    isTouchUp = false;
    UpdateSpeed();
    UpdateBossTowerClock();
}

void CGameMode::UnlockReachedFloor() {
    const int reached = ReachedFloor();
    // The reached floor can lie past the list: with every floor sealed, Init sets it one above the
    // top. After Close the list is empty and no number passes.
    if (reached < 1 || static_cast<size_t>(reached) > floorList.size()) return;
    CFloor& floor = floorList[static_cast<size_t>(reached - 1)];
    if (floor.isUnlocked()) return;
    floor.Unlock(true);
    CCommon::Save();
}

void CGameMode::UpdateSpeed() {
    FrameTime& time = GetWorld().Time();
    if (CCommon::isClear) {
        time.SetTimeScale(0);
    } else if (time.TimeScale() < kManualSpeedFrom) {
        // Reached only while the scale is below kManualSpeedFrom; a scale at or above it is left
        // as it is until isClear stops the game.
        time.SetTimeScale(CCommon::boostSpeedTime > 0 ? BoundedSpeed(CCommon::boostSpeedTimeMulti)
                                                      : 1.0f);
    }
}

// Runs on real frame time, so a speed boost does not shorten a boss tower. The clock stops once
// it has run out, so the fail is raised once.
void CGameMode::UpdateBossTowerClock() {
    if (CCommon::bossTowerTimeLimit <= 0 || CCommon::isClear) return;
    CCommon::bossTowerTimeLimit -= Time().UnscaledDeltaTime();
    // With 0.01 seconds left, a 0.016 second frame brings the clock to -0.006 and the fail is
    // raised; from the next frame on the first test returns.
    if (CCommon::bossTowerTimeLimit > 0) return;
    // Set before the result screen is told, so its handler can already read it.
    CCommon::isFail = true;
    InvokeActiveResultUI();
    Log::Write("GAME OVER! - Boss Tower 时间限制");
}

}  // namespace gs
