/*
 * Keeps typed key-value preferences in memory and writes them to one XML file at a limited rate.
 * Getters and setters touch just the map in the shared state; Save marks it as needing a write,
 * and Flush does the writing, either at once or later through FlushIfDue when the interval has
 * passed. Open has to come before the flush policy and any hold are set, since it resets both.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsXml.h"
#include "engine/util/Log.h"

namespace gs {

namespace {

// An empty file name means no file is open: values still work in memory, and Save and Flush
// succeed without writing.
struct PrefsState {
    std::string file;
    PrefMap values;
    bool held = false;
    bool heldLogged = false;
    bool unflushed = false;
    std::optional<double> lastFlush;  // clock seconds of the last write, none yet
    PrefsFlushPolicy policy;
    std::function<double()> clock;
};

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PrefsState& State() {
    static PrefsState state = [] {
        PrefsState fresh;
        fresh.clock = SteadySeconds;
        return fresh;
    }();
    return state;
}

// Gives null both for a missing key and for a value of another type, so GetInt on a stored float
// returns the default. The pointer reaches into the map and is good until that entry is changed or
// erased.
template <typename T>
const T* Find(std::string_view key) {
    const PrefMap& values = State().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Assigns in place when the key exists, so a rewrite of a known key allocates no new key.
void Store(std::string_view key, PrefValue value) {
    PrefMap& values = State().values;
    const auto found = values.find(key);
    if (found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
}

// True before the first write. With an interval of 5 and a last write at 100, a clock of 103 says
// no and 105 says yes.
bool IntervalPassed(const PrefsState& state) {
    return !state.lastFlush || state.clock() - *state.lastFlush >= state.policy.intervalSeconds;
}

// A missing file gives an empty map silently, an unreadable one with a log line. A file that does
// not parse is first kept under another name, so that the next write does not replace it.
PrefMap LoadOrSetAside(const std::string& file) {
    std::optional<std::string> text;
    try {
        text = ReadFileIfPresent(file);
    } catch (const std::exception& error) {
        Log::Write("PlayerPrefs: " + std::string(error.what()) + "; starting empty");
        return {};
    }
    if (!text) return {};
    try {
        return ReadPrefsXml(*text);
    } catch (const PrefsXmlError& error) {
        std::string kept;
        try {
            kept = "kept it as " + KeepAside(file).string();
        } catch (const std::exception& renameError) {
            // Failing to keep the file aside is just reported in the log line below; loading still
            // goes on with an empty map.
            kept = "could not keep it aside (" + std::string(renameError.what()) + ")";
        }
        Log::Write("PlayerPrefs: cannot load " + file + ": " + error.what() + "; " + kept +
                   " and started empty");
        return {};
    }
}

}  // namespace

void PlayerPrefs::Open(const std::string& file) {
    PrefsState& state = State();
    state.values = LoadOrSetAside(file);
    state.file = file;
    state.unflushed = false;
    // With no last write recorded, the first Save after opening writes without waiting. The clock
    // is left as it was set.
    state.lastFlush.reset();
    state.policy = {};
    HoldWrites(false);
}

void PlayerPrefs::SetFlushPolicy(const PrefsFlushPolicy& policy) { State().policy = policy; }

void PlayerPrefs::SetFlushClock(std::function<double()> secondsNow) {
    // An empty function brings back the steady clock. The time of the last write is kept, so a
    // clock swapped in later must count from the same zero for the interval to hold.
    State().clock = secondsNow ? std::move(secondsNow) : SteadySeconds;
}

bool PlayerPrefs::HasUnflushedChanges() { return State().unflushed; }

bool PlayerPrefs::LeavesFile() { return State().policy.leaveFile; }

void PlayerPrefs::HoldWrites(bool hold) {
    State().held = hold;
    // Lets each new hold log its first held-back write once, rather than on every try.
    State().heldLogged = false;
}

bool PlayerPrefs::WritesHeld() { return State().held; }

const std::string& PlayerPrefs::File() { return State().file; }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return State().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefMap& values = State().values;
    const auto found = values.find(key);
    if (found != values.end()) values.erase(found);
}

void PlayerPrefs::DeleteAll() { State().values.clear(); }

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    keys.reserve(State().values.size());
    for (const auto& entry : State().values) keys.push_back(entry.first);
    // Sorted so that the result does not depend on the order in which the map is walked.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<std::string> PlayerPrefs::TypeOf(std::string_view key) {
    const PrefMap& values = State().values;
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    // Indexed by the variant's alternative, so this order must follow that of PrefValue: index 1
    // gives "float".
    static constexpr const char* kTypeNames[] = {"int", "float", "string"};
    return kTypeNames[found->second.index()];
}

bool PlayerPrefs::Save() {
    PrefsState& state = State();
    if (state.file.empty()) return true;
    state.unflushed = true;
    // A write put off by the interval also returns true; the unflushed mark leaves it to a later
    // FlushIfDue or Flush.
    return IntervalPassed(state) ? Flush() : true;
}

bool PlayerPrefs::FlushIfDue() {
    const PrefsState& state = State();
    return state.unflushed && IntervalPassed(state) ? Flush() : true;
}

// Writes without asking for the interval. False means a write was tried and failed; having nothing
// to write, leaving the file alone or being held all count as success.
bool PlayerPrefs::Flush() {
    PrefsState& state = State();
    if (state.file.empty() || !state.unflushed || state.policy.leaveFile) return true;
    if (state.held) {
        if (!state.heldLogged) Log::Write("PlayerPrefs: writes to " + state.file + " are held");
        state.heldLogged = true;
        // The unflushed mark and the last write time stay untouched, so the first due flush after
        // the hold ends writes the values.
        return true;
    }
    // A failed write counts as one too: the next try waits its interval rather than retrying
    // every frame.
    state.lastFlush = state.clock();
    try {
        WriteFileAtomically(state.file, WritePrefsXml(state.values), state.policy.sync);
        // Cleared only once the write has returned, so a failed one is tried again when the
        // interval has passed.
        state.unflushed = false;
        return true;
    } catch (const std::exception& error) {
        Log::Write("PlayerPrefs: cannot save " + state.file + ": " + error.what());
        return false;
    }
}

std::string PlayerPrefs::KeepCopy(std::string_view tag) {
    const PrefsState& state = State();
    if (state.file.empty()) return "";
    const std::filesystem::path copy = FreeAsideName(state.file, tag);
    // Copies the values in memory, not the file's content, and does so even while writes are held.
    // Errors reach the caller here, unlike in Flush, and the unflushed mark does not change.
    WriteFileAtomically(copy, WritePrefsXml(state.values), FileSync::Durable);
    return copy.string();
}

std::string PlayerPrefs::ExportXml() { return WritePrefsXml(State().values); }

// Parsing finishes before the assignment, so a throw leaves the old values in place. The new ones
// reach the file only after a Save.
void PlayerPrefs::ImportXml(std::string_view xml) { State().values = ReadPrefsXml(xml); }

}  // namespace gs
