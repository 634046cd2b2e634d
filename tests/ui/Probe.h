/*
 * Turns pointer callbacks into lines of text, so that a test can compare a whole sequence of
 * events across several objects with one list. Probes that share a log keep the order in which
 * they were called.
 */
#pragma once
// A pointer handler that writes what reaches it into a shared log as "<name> <event>".
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPointerHandler.h"

namespace gs::test {

using EventLog = std::vector<std::string>;

class Probe : public Component, public UIPointerHandler {
  public:
    EventLog* log = nullptr;
    std::string name;
    bool wantsDrag = false;

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnClick(const PointerEvent&) override { Note("click"); }
    void OnDrag(const PointerEvent& event) override {
        // The cast drops the fraction, which keeps the text exact; a move of less than one unit is
        // logged as 0.
        Note("drag " + std::to_string(static_cast<int>(event.delta.y)));
    }
    void OnDragEnd(const PointerEvent&) override { Note("drag end"); }
    void OnScroll(const PointerEvent&, float notches) override {
        Note("scroll " + std::to_string(static_cast<int>(notches)));
    }
    bool WantsDrag() const override { return wantsDrag; }

  private:
    void Note(const std::string& what) {
        if (log != nullptr) log->push_back(name + " " + what);
    }
};

// The probe keeps a pointer to the log, so the log must outlive any event that reaches the probe.
inline Probe& AddProbe(GameObject& object, EventLog& log, std::string name) {
    auto& probe = object.AddComponent<Probe>();
    probe.log = &log;
    probe.name = std::move(name);
    return probe;
}

}  // namespace gs::test
