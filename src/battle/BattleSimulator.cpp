#include "battle/BattleSimulator.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "battle/BattleComponents.h"
#include "battle/BattleDigest.h"
#include "battle/CBattleControls.h"
#include "battle/CGameMode.h"
#include "battle/CUnitBase.h"
#include "battle/CUnitHero.h"
#include "battle/SimAutoBuyer.h"
#include "battle/SimProgressChart.h"
#include "battle/SimProgressLog.h"
#include "core/CCommon.h"
#include "core/CModeControl.h"
#include "core/TickTime.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCommands.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Random.h"
#include "engine/util/Settings.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 30;
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;

std::string UserPrefsFile() { return ContentPaths::DataDir() + "/prefs.xml"; }

// The preference store for the run: the player's own file when the run may save, otherwise a copy
// of it in a temporary folder, removed afterwards, so the battle's own saves never reach the
// player's progress. (The store stays bound to the removed copy: the run is the process's last
// use of it.) Writes are coalesced as in the game; the copy is never synced, being thrown away.
class SimulationPrefs {
  public:
    explicit SimulationPrefs(bool save) {
        const double interval = Settings::Float("save.flush_interval");
        if (save) {
            DataFolderLock::Acquire(ContentPaths::DataDir());
            PlayerPrefs::Open(UserPrefsFile());
            PlayerPrefs::SetFlushPolicy({.intervalSeconds = interval});
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "gs_sim_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        scratch_ = pattern;
        const fs::path copy = scratch_ / "prefs.xml";
        if (fs::exists(UserPrefsFile())) fs::copy_file(UserPrefsFile(), copy);
        PlayerPrefs::Open(copy.string());
        PlayerPrefs::SetFlushPolicy({.intervalSeconds = interval, .sync = FileSync::CacheOnly});
    }
    ~SimulationPrefs() {
        if (scratch_.empty()) {
            PlayerPrefs::Flush();
            return;
        }
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }
    SimulationPrefs(const SimulationPrefs&) = delete;
    SimulationPrefs& operator=(const SimulationPrefs&) = delete;

  private:
    fs::path scratch_;
};

// Tick times (the hero's return after its death) follow the simulated time from the moment the
// run starts, so a run neither depends on how fast the machine steps it nor waits in real time.
class SimulatedTickClock {
  public:
    explicit SimulatedTickClock(const World& world) : start_(TickTime::DeviceTicks()) {
        TickTime::SetClock([this, &world] {
            const double ticks = world.Time().UnscaledTimeSinceStart() *
                                 static_cast<double>(TickTime::kTicksPerSecond);
            return start_ + static_cast<int64_t>(ticks);
        });
    }
    ~SimulatedTickClock() { TickTime::SetClock({}); }
    SimulatedTickClock(const SimulatedTickClock&) = delete;
    SimulatedTickClock& operator=(const SimulatedTickClock&) = delete;

  private:
    int64_t start_;
};

class Simulation {
  public:
    Simulation(const SimOptions& options, std::ostream& out, const SceneBuilder& buildScene)
        : options_(options), out_(out), buildScene_(buildScene) {}

    // Each run starts from a new progress state (then loaded from the store), a new World and so a
    // new battle context: nothing an earlier run in the process left behind reaches it.
    void Run() {
        CCommon::ResetState();
        Random::Game().Seed(options_.seed);
        Random::Looks().Seed(options_.looksSeed);
        RegisterBattleComponents();
        buildScene_(world_);
        world_.Step(0);  // the mode controller's start-up: tables, progress, language
        CCommon::difficulty = static_cast<enumDifficulty>(options_.difficulty);
        std::optional<SimulatedTickClock> tickClock;
        if (options_.heroAuto) tickClock.emplace(world_);
        started_ = Clock::now();
        int tower = options_.tower;
        RunBattle(tower);
        while (options_.campaign && CCommon::isClear && tower < options_.lastTower) {
            if (!CollectResult()) break;
            RunBattle(++tower);
        }
        if (options_.campaign && CCommon::isClear) CollectResult();
        // Leave the battle as the player would, back to the tower map.
        CModeControl::instance->Set("MinimapMode");
        if (options_.save) CCommon::Save();
    }

    // The samples of every battle run so far.
    const SimProgressLog& Progress() const { return progress_; }

  private:
    // How long the result screen may take to appear after a clear (it waits two real seconds).
    static constexpr int kResultWaitFrames = 5 * kFramesPerSecond;
    static constexpr std::string_view kResultOkButton =
        "UI Root/Camera/GameUI(Clone)/ResultUI(Clone)/Anchor/Panel/OkBtn";

    void RunBattle(int tower) {
        CCommon::curTowerIdx = tower;
        CCommon::isClear = CCommon::isFail = false;  // the battle's HUD clears them a frame later
        CModeControl::instance->Set("GameMode");
        if (CGameMode::instance == nullptr)
            throw std::runtime_error("the game scene has no battle mode");
        out_ << fmt::format("tower {} difficulty {} seed {} looks seed {}\n", tower,
                            options_.difficulty, options_.seed, options_.looksSeed);
        const auto frames = static_cast<long long>(options_.minutes * kFramesPerMinute);
        long long frame = 0;
        while (frame < frames && !CCommon::isClear && !CCommon::isFail) {
            if (options_.heroAuto && frame % kFramesPerSecond == 0) KeepHeroInPlay();
            if (options_.autoBuy && frame % kFramesPerSecond == 0) SimAutoBuyer::Spend();
            world_.StepFixed(1);
            PlayerPrefs::FlushIfDue();
            ++frame;
            if (frame % kFramesPerMinute == 0) Report(frame);
        }
        if (frame % kFramesPerMinute != 0) Report(frame);
        if (CCommon::isClear && !progress_.empty()) progress_.back().cleared = true;
        campaignFrames_ += frame;
        const char* outcome = CCommon::isClear ? "cleared" : CCommon::isFail ? "failed" : "time up";
        out_ << fmt::format("end: {}\n", outcome);
        if (options_.campaign && CCommon::isClear) {
            out_ << fmt::format("clear: tower {} difficulty {} after {} (campaign {})\n", tower,
                                options_.difficulty, ClockText(frame), ClockText(campaignFrames_));
        }
        if (options_.autoBuy) out_ << "soldier levels:" << SimAutoBuyer::LevelsText() << "\n";
        if (options_.heroAuto) {
            out_ << fmt::format("hero: placed {} times, level {}\n", heroPlacements_,
                                CCommon::GetCurHero().unitData.level.ToString());
        }
        out_ << fmt::format("digest {:016x}\n", BattleStateDigest(world_));
    }

    // Waits for the result screen and presses its OK, as the player collects the rewards; false
    // (with the reason written) when the screen never came or did not lead to the tower map.
    bool CollectResult() {
        for (int frame = 0; frame < kResultWaitFrames && !CCommon::isActiveResultUI; ++frame)
            world_.StepFixed(1);
        const UiCommandResult pressed = PressAtPath(world_, kResultOkButton);
        world_.StepFixed(1);
        if (pressed.ok && CModeControl::instance->GetCurrentMode() == "MinimapMode") return true;
        out_ << "campaign: the result screen did not lead back to the tower map\n";
        return false;
    }

    static std::string ClockText(long long frames) {
        const long long seconds = frames / kFramesPerSecond;
        return fmt::format("{}:{:02d}", seconds / 60, seconds % 60);
    }

    // Places the selected hero on the highest open floor whenever it is out of battle and may
    // come back (its death cool-down and the jump cool-down are over).
    void KeepHeroInPlay() {
        if (CUnitHero::InBattle() != nullptr || !HeroMayReturn()) return;
        auto* controls = CGameMode::instance->Owner().GetComponent<CBattleControls>();
        if (controls == nullptr) {
            if (!heroWarned_)
                out_ << "hero: hero placement is not part of this build; soldiers only\n";
            heroWarned_ = true;
            return;
        }
        controls->SetHero(CGameMode::ReachedFloor(), Vec2{-2, 0});
        if (CUnitHero::InBattle() != nullptr) ++heroPlacements_;
    }

    static bool HeroMayReturn() {
        const auto selected = static_cast<size_t>(CCommon::curSelectedHeroIndex);
        return selected < CCommon::hero.size() && CCommon::jumpCoolTime <= 0 &&
               CCommon::CanUseByTicks(CCommon::hero[selected].coolTime);
    }

    void Report(long long frame) {
        const double simulated = static_cast<double>(frame) / kFramesPerSecond;
        const double wall = std::chrono::duration<double>(Clock::now() - started_).count();
        const auto clock = static_cast<long long>(simulated);
        out_ << fmt::format(
            "{:3d}:{:02d} game {:8.1f}s floor {:3d} sealed {:3d} gold {} gems {} kills {} soldiers "
            "{} monsters {} "
            "speed-up x{:.0f}\n",
            clock / 60, clock % 60, world_.Time().TimeSinceStart(), CGameMode::ReachedFloor(),
            CGameMode::SealedFloor(), Decimal::Truncate(CCommon::curGold).ToString(),
            CCommon::curGem, CGameMode::instance->KillCount(), world_.CountWithTag("Player"),
            world_.CountWithTag("Monster"), wall > 0 ? simulated / wall : 0.0);
        Sample(frame);
    }

    void Sample(long long frame) {
        SimSample sample;
        sample.minutes = static_cast<double>(campaignFrames_ + frame) / kFramesPerMinute;
        sample.tower = CCommon::curTowerIdx;
        sample.floor = CGameMode::ReachedFloor();
        sample.gold = CCommon::curGold.ToDouble();
        for (const CPlayerUnit& soldier : CCommon::unit)
            sample.levels.push_back(soldier.level.ToDouble());
        progress_.push_back(std::move(sample));
    }

    const SimOptions& options_;
    std::ostream& out_;
    const SceneBuilder& buildScene_;
    World world_;
    Clock::time_point started_;
    long long campaignFrames_ = 0;
    bool heroWarned_ = false;
    int heroPlacements_ = 0;
    SimProgressLog progress_;
};

// An output file, opened (emptied) before the run so that a path that cannot be written fails at
// once rather than after hours of simulated play.
class OutputFile {
  public:
    explicit OutputFile(std::string path) : path_(std::move(path)) {
        if (path_.empty()) return;
        file_.open(path_, std::ios::out | std::ios::trunc);
        if (!file_) Fail();
    }

    // Writes the series with `write` and checks that it reached the file.
    void Write(const SimProgressLog& progress,
               void (*write)(const SimProgressLog&, std::ostream&)) {
        if (path_.empty()) return;
        write(progress, file_);
        file_.flush();
        if (!file_) Fail();
    }

  private:
    [[noreturn]] void Fail() const {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path_, std::strerror(errno)));
    }

    std::string path_;
    std::ofstream file_;
};

std::string CheckOptions(const SimOptions& options) {
    if (options.difficulty < 0 || options.difficulty >= kDifficultyCount) {
        return fmt::format("difficulty {} is not 0 (easy), 1 (normal) or 2 (hard)",
                           options.difficulty);
    }
    if (!(options.minutes > 0)) return "minutes must be above 0";
    if (options.tower < 0 || options.tower >= kTowerSlots)
        return fmt::format("no tower {}", options.tower);
    if (options.lastTower < 0 || options.lastTower > kLastCampaignTower) {
        return fmt::format("the last campaign tower {} is not one of the ordinary towers 0-{}",
                           options.lastTower, kLastCampaignTower);
    }
    return {};
}

}  // namespace

int RunSimulation(const SimOptions& options, std::ostream& out, const SceneBuilder& buildScene) {
    if (const std::string problem = CheckOptions(options); !problem.empty()) {
        out << "simulation: " << problem << "\n";
        return 1;
    }
    try {
        Settings::Load(ContentPaths::ContentRoot() + "/settings.toml",
                       ContentPaths::DataDir() + "/settings.toml");
        OutputFile plot(options.plotFile);
        OutputFile csv(options.csvFile);
        SimulationPrefs prefs(options.save);
        Simulation simulation(options, out, buildScene);
        simulation.Run();
        plot.Write(simulation.Progress(), WriteProgressSvg);
        csv.Write(simulation.Progress(), WriteProgressCsv);
    } catch (const std::exception& e) {
        out << "simulation: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace gs
