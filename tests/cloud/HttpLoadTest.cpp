// Many players uploading and downloading at once over loopback: no save is lost or mixed up.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>
#include <vector>

#include "CloudTestSupport.h"
#include "server/http/WireForms.h"

namespace gs::cloud {
namespace {

// Also sizes the served cloud below, which gets 8 more than this, so the two grow together.
constexpr int kPlayers = 50;
// Checked only between rounds, so a player finishes the round in progress and the test can run a
// little longer than this.
constexpr auto kDuration = std::chrono::seconds(3);

template <class Backend>
class HttpLoadTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { test::LoadCloudSettings(); }

    // Members are built from top to bottom and destroyed in reverse: the server goes first, then
    // the service it refers to, then the store, and last the folder.
    test::TempFolder folder_;
    std::unique_ptr<CloudStore> store_ = Backend::Open(folder_);
    CloudService service_{*store_, ServicePolicy::FromSettings()};
    test::ServedCloud served_{service_, kPlayers + 8};
};

using Backends = testing::Types<test::SqliteBackend, test::PostgresBackend>;
struct BackendNames {
    // Names each instance of the suite after its backend, where the default would be a bare
    // number.
    template <class T>
    static std::string GetName(int) {
        return T::kName;
    }
};
TYPED_TEST_SUITE(HttpLoadTest, Backends, BackendNames);

// One player's loop: upload a numbered file, read the list back and download the newest save,
// which must be the one just uploaded. Returns the files uploaded, or a problem.
struct PlayerRun {
    // In upload order, since the test compares it index by index with the store's list.
    std::vector<std::string> uploaded;
    // Empty when each round passed until the deadline.
    std::string problem;
};

// What went wrong with one request, for the failure message.
std::string Why(const std::string& step, const httplib::Result& result) {
    // Without a response there is no status or body to read, so this must come before the result
    // is dereferenced.
    if (!result)
        return fmt::format("{}: transfer failed ({})", step, httplib::to_string(result.error()));
    return fmt::format("{}: status {} {}", step, result->status, result->body);
}

// Runs on its own thread with its own client and session. It returns the first problem instead of
// asserting, so the test thread can report it after the join.
PlayerRun Play(int port, int player, std::chrono::steady_clock::time_point end) {
    PlayerRun run;
    httplib::Client client("127.0.0.1", port);
    // With fifty clients at once one answer may take long; a short timeout would report that as a
    // failed transfer.
    client.set_read_timeout(30, 0);
    const std::string name = fmt::format("player{}", player);
    const auto session =
        client.Post("/v1/accounts", wire::Dump({{"name", name}, {"password", "password1"}}),
                    "application/json");
    if (!session || session->status != 201) return {{}, Why(name + " account", session)};
    const httplib::Headers auth{
        {"Authorization",
         "Bearer " + nlohmann::json::parse(session->body)["token"].get<std::string>()}};
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        // Name and round make each file unique: round 2 of player7 holds "player7 2", so another
        // player's file or an older one cannot pass for it.
        const std::string file =
            fmt::format("<map><string name=\"who\">{} {}</string></map>", name, round);
        const auto upload =
            client.Post("/v1/me/saves", auth,
                        wire::Dump(wire::ToJson(SaveUpload{name, "gem:1", "now", 1, round, file})),
                        "application/json");
        if (!upload || upload->status != 201) return {run.uploaded, Why(name + " upload", upload)};
        // Recorded only after a 201, so the list holds just what the server confirmed, also when a
        // later step returns early.
        run.uploaded.push_back(file);
        const auto list = client.Get("/v1/me/saves", auth);
        if (!list || list->status != 200) return {run.uploaded, Why(name + " list", list)};
        const nlohmann::json saves = nlohmann::json::parse(list->body);
        if (saves.size() != run.uploaded.size()) return {run.uploaded, name + ": list length"};
        // The list runs in creation order, so its last entry is the file uploaded in this round.
        const auto download = client.Get(saves.back()["fileUrl"].get<std::string>(), auth);
        if (!download || download->body != file) return {run.uploaded, name + ": wrong file back"};
    }
    return run;
}

TYPED_TEST(HttpLoadTest, ConcurrentPlayersKeepTheirOwnSaves) {
    const auto end = std::chrono::steady_clock::now() + kDuration;
    // Sized before the threads start: each one writes only its own slot, so the vector needs no
    // lock and never moves.
    std::vector<PlayerRun> runs(kPlayers);
    std::vector<std::thread> players;
    for (int i = 0; i < kPlayers; ++i) {
        // The index is copied because the loop changes it; the rest is captured by reference and
        // outlives the threads, which are joined below.
        players.emplace_back(
            [&, i] { runs[static_cast<size_t>(i)] = Play(this->served_.Port(), i, end); });
    }
    for (std::thread& player : players) player.join();

    size_t total = 0;
    for (int i = 0; i < kPlayers; ++i) {
        const PlayerRun& run = runs[static_cast<size_t>(i)];
        EXPECT_EQ(run.problem, "");
        EXPECT_FALSE(run.uploaded.empty());
        // Reads the store directly, so a wrong answer over HTTP cannot hide a wrong record.
        const auto user = this->store_->UserByName(fmt::format("player{}", i));
        ASSERT_TRUE(user);
        const std::vector<SaveMeta> saves = this->store_->Saves(user->id);
        ASSERT_EQ(saves.size(), run.uploaded.size());
        for (size_t k = 0; k < saves.size(); ++k) {
            EXPECT_EQ(*this->store_->SaveFile(user->id, saves[k].id), run.uploaded[k]);
        }
        total += saves.size();
    }
    // More saves than players means at least one player got through a second round.
    EXPECT_GT(total, static_cast<size_t>(kPlayers));
}

}  // namespace
}  // namespace gs::cloud
