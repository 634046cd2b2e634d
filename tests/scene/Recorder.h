#pragma once
// Test components that write what happens to them into a shared log.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace gs::test {

using EventLog = std::vector<std::string>;

// Logs every lifecycle hook as "<label>.<Hook>".
class Recorder : public Component {
  public:
    EventLog* log = nullptr;
    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter(BoxCollider2D& other) override { Note("Enter " + other.Owner().Name()); }
    void OnTriggerExit(BoxCollider2D& other) override { Note("Exit " + other.Owner().Name()); }

    void Note(const std::string& what) {
        if (log != nullptr) log->push_back(label + "." + what);
    }
};

// Adds a Recorder to a new object; the recorder is wired before Awake runs by adding it to an
// inactive object first.
inline Recorder& AddRecorder(GameObject& object, EventLog& log, std::string label) {
    const bool active = object.ActiveSelf();
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>();
    recorder.log = &log;
    recorder.label = std::move(label);
    object.SetActive(active);
    return recorder;
}

}  // namespace gs::test
