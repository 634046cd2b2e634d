#pragma once
// The engine's key-value preference store: int, float and string values by key, flushed
// explicitly to one XML file (root `map`; `<int name= value=/>`, `<float name= value=/>`,
// `<string name=>text</string>`). A flush writes a temporary file, syncs it and renames it over
// the old one, so a crash leaves either the old or the new contents, never half a file.
//
// Values live in a hash map; the file lists them in key order (bytewise), so the same store
// always gives the same text. Keys and values may hold any bytes (see PrefsText.h for how the
// file spells what XML cannot carry). Floats are written with FloatToString (7 significant
// digits), so a float needing more digits comes back rounded after a flush. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsFile.h"

namespace gs {

// How Save reaches the disk. Save always changes the store at once; the file is written when the
// last write is at least `intervalSeconds` old, otherwise the change waits for FlushIfDue (once a
// frame) or Flush (pause, quit, shutdown). A crash loses at most that interval, never half a file.
struct PrefsFlushPolicy {
    double intervalSeconds = 0;  // 0: every Save writes the file
    FileSync sync = FileSync::Durable;
    bool leaveFile = false;  // the file is never written (a run that must not keep progress)
};

class PlayerPrefs {
  public:
    // Binds the store to a file and loads it, dropping what the store held (changes still
    // waiting for the old file are dropped too: Flush first to keep them), with the default
    // flush policy. A missing file is
    // an empty store; a malformed one is logged (file and position), kept aside as <file>.bad
    // and the store starts empty. Before the first Open the store lives in memory only.
    static void Open(const std::string& file);
    static const std::string& File();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // A key stored with another type reads as the default, as the engine's store does.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Sorted (bytewise).
    static std::vector<std::string> Keys();
    // "int", "float", "string" or nullopt.
    static std::optional<std::string> TypeOf(std::string_view key);

    // Marks the store changed and writes the file when the flush policy allows it now (see
    // PrefsFlushPolicy). Returns false and logs when a write it made failed; the old file then
    // stays as it was. Without a bound file (no Open yet) there is nothing to write: true.
    static bool Save();
    // Writes the file now when changes wait (atomic; synced unless the policy says otherwise;
    // creates its folder). Same result as Save.
    static bool Flush();
    // Writes the waiting changes once the policy's interval has passed since the last write.
    static bool FlushIfDue();
    static bool HasUnflushedChanges();
    static void SetFlushPolicy(const PrefsFlushPolicy& policy);
    static bool LeavesFile();
    // The clock the interval is measured on, in seconds (a steady clock unless replaced; an
    // empty function restores it).
    static void SetFlushClock(std::function<double()> secondsNow);
    // While held, Save writes nothing (logged once per hold) and returns true: the file on disk
    // stays exactly as it is. Open releases the hold.
    static void HoldWrites(bool hold);
    static bool WritesHeld();

    // Writes the store as it is now beside its file, as <file>.<tag> (numbered when taken, so
    // earlier copies stay), and returns that path; throws when it cannot be written. Without a
    // bound file there is nothing to keep and it returns "".
    static std::string KeepCopy(std::string_view tag);

    // The whole store as the XML file's text (one line), and the reverse. ImportXml replaces the
    // store only when the text parses; otherwise it throws std::runtime_error naming the
    // position and keeps the store as it was. It changes the store in memory; Save flushes it.
    static std::string ExportXml();
    static void ImportXml(std::string_view xml);
};

}  // namespace gs
