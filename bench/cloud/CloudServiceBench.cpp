// Requests per second and p99 latency of sign-in, upload and download through the HTTP front on
// loopback, on SQLite and on a PostgreSQL server started for the run; and a 30-second load of
// 50 players uploading and downloading, which must lose or mix up no save.
// Sign-in uses the shipped Argon2id cost, so its rate is the hash's rate.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "CloudTestSupport.h"
#include "engine/util/Settings.h"
#include "server/http/WireForms.h"

namespace gs::cloud {
namespace {

// The account made in BenchService and the sign-in body both use this constant; if they differed,
// BM_SignIn would not get its 200 and would be skipped.
constexpr const char* kPassword = "bench-password";
constexpr int kLoadPlayers = 50;

// One backend's served service with a signed-in account holding one save.
struct BenchService {
    // Members are initialised in declaration order, whatever the order here: the service refers to
    // the store and the HTTP front to the service, so store, service and served must stay declared
    // in that order.
    explicit BenchService(std::unique_ptr<CloudStore> opened)
        : store(std::move(opened)),
          service(*store, ServicePolicy::FromSettings()),
          served(service) {
        token = service.CreateAccount({"bench", kPassword, "Bench"}).Value().token;
        saveId =
            service.UploadSave(token, {"Bench", "gem:1", "now", 60000, 1, SaveFile(0)}).Value().id;
    }

    // The padding is 16384 spaces, so a file is a little over 16 KiB whatever the round; only the
    // GEM_TOTAL value changes.
    static std::string SaveFile(int round) {
        return fmt::format("<map><int name=\"GEM_TOTAL\" value=\"{}\" />{}</map>", round,
                           std::string(16 * 1024, ' '));
    }

    test::TempFolder folder;
    std::unique_ptr<CloudStore> store;
    CloudService service;
    test::ServedCloud served;
    std::string token;
    std::string saveId;
};

template <class Backend>
BenchService& Service() {
    // One instance per Backend type, built on the first call; the benchmark threads arriving
    // together wait until it is ready. It is never deleted, so sign-in, upload and download share
    // one account.
    static BenchService* service = [] {
        // Must run before the BenchService constructor, which takes its policy from the settings.
        Settings::Load(std::string(GS_CONTENT_DIR) + "/settings.toml", "");
        static test::TempFolder folder;
        return new BenchService(Backend::Open(folder));
    }();
    return *service;
}

// Times each request of the loop and reports the thread's p99 in milliseconds.
template <class Request>
void MeasureRequests(benchmark::State& state, Request request) {
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The first failure ends this thread's loop, and its latency is not recorded.
        if (!request()) {
            state.SkipWithError("request failed");
            break;
        }
        latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.SetItemsProcessed(state.iterations());
    // Empty when the very first request failed; the index below would then read past the end.
    if (latencies.empty()) return;
    std::sort(latencies.begin(), latencies.end());
    // With 200 samples the index is 198, the second largest; with 100 or fewer it is the largest.
    // The counter is the mean of the threads' own p99 values, not the p99 of all requests pooled.
    state.counters["p99_ms"] =
        benchmark::Counter(latencies[latencies.size() * 99 / 100], benchmark::Counter::kAvgThreads);
}

template <class Backend>
void BM_SignIn(benchmark::State& state) {
    BenchService& bench = Service<Backend>();
    httplib::Client client("127.0.0.1", bench.served.Port());
    const std::string body = wire::Dump({{"name", "bench"}, {"password", kPassword}});
    MeasureRequests(state, [&] {
        // The answer converts to false when no response came, so it is tested before its status is
        // read.
        const auto answer = client.Post("/v1/sessions", body, "application/json");
        return answer && answer->status == 200;
    });
}

template <class Backend>
void BM_Upload(benchmark::State& state) {
    BenchService& bench = Service<Backend>();
    httplib::Client client("127.0.0.1", bench.served.Port());
    const httplib::Headers auth{{"Authorization", "Bearer " + bench.token}};
    // Built once outside the loop, so the JSON work is not part of the latency.
    const std::string body = wire::Dump(
        wire::ToJson(SaveUpload{"Bench", "gem:1", "now", 60000, 1, BenchService::SaveFile(1)}));
    MeasureRequests(state, [&] {
        const auto answer = client.Post("/v1/me/saves", auth, body, "application/json");
        return answer && answer->status == 201;
    });
}

template <class Backend>
void BM_Download(benchmark::State& state) {
    BenchService& bench = Service<Backend>();
    httplib::Client client("127.0.0.1", bench.served.Port());
    const httplib::Headers auth{{"Authorization", "Bearer " + bench.token}};
    // Points at the save stored by the BenchService constructor, so this benchmark does not depend
    // on BM_Upload having run.
    const std::string path = CloudService::SaveFilePath(bench.saveId);
    MeasureRequests(state, [&] {
        const auto answer = client.Get(path, auth);
        return answer && answer->status == 200;
    });
}

// Each thread is a player of its own: upload a numbered file, then download it back.
template <class Backend>
void BM_LoadUploadDownload(benchmark::State& state) {
    BenchService& bench = Service<Backend>();
    httplib::Client client("127.0.0.1", bench.served.Port());
    // Keeps counting when the library calls the function again with more iterations: load0 to
    // load49 first, then load50 onwards. Each call thus gets a fresh account, which the save count
    // at the end relies on.
    static std::atomic<int> players{0};
    static std::mutex hashing;  // one Argon2id hash at a time: 50 at once would need 3 GB
    const std::string name = fmt::format("load{}", players++);
    const auto session = [&] {
        std::lock_guard lock(hashing);
        return bench.service.CreateAccount({name, kPassword, name});
    }();
    if (!session.Ok()) return state.SkipWithError("account refused");
    const httplib::Headers auth{{"Authorization", "Bearer " + session.Value().token}};
    int round = 0;
    MeasureRequests(state, [&] {
        // Player name and round, such as "load3 7", make each file unique, so the comparison below
        // also catches another player's or an earlier round's save.
        const std::string file = fmt::format("{} {}", name, ++round);
        const auto upload =
            client.Post("/v1/me/saves", auth,
                        wire::Dump(wire::ToJson(SaveUpload{name, "gem:1", "now", 1, round, file})),
                        "application/json");
        if (!upload || upload->status != 201) return false;
        const auto saved = nlohmann::json::parse(upload->body);
        const auto download = client.Get(saved["fileUrl"].get<std::string>(), auth);
        return download && download->body == file;
    });
    // Each round uploads one save, so the list must hold exactly that many.
    const auto saves = bench.service.ListSaves(session.Value().token);
    if (!saves.Ok() || saves.Value().size() != static_cast<size_t>(round)) {
        state.SkipWithError("a save was lost");
    }
}

// Rates use wall-clock time, because client threads mostly wait for the server. One item of the
// load run is an upload and its download together.
#define GS_CLOUD_BENCHMARKS(Backend)                                     \
    BENCHMARK_TEMPLATE(BM_SignIn, Backend)->Threads(8)->UseRealTime();   \
    BENCHMARK_TEMPLATE(BM_Upload, Backend)->Threads(8)->UseRealTime();   \
    BENCHMARK_TEMPLATE(BM_Download, Backend)->Threads(8)->UseRealTime(); \
    BENCHMARK_TEMPLATE(BM_LoadUploadDownload, Backend)                   \
        ->Threads(kLoadPlayers)                                          \
        ->MinTime(30)                                                    \
        ->UseRealTime()

GS_CLOUD_BENCHMARKS(test::SqliteBackend);
GS_CLOUD_BENCHMARKS(test::PostgresBackend);

}  // namespace
}  // namespace gs::cloud
