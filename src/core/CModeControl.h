#pragma once
// The mode switcher on the object named "ModeControl": runs the game's start-up once, then
// switches between the title, tower map, battle and infinity-tower modes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CModeObject;

struct CModeData {
    std::string name;
    ObjectRef gameObject;
    bool isDefault = false;
};

class CModeControl : public Component {
  public:
    // All modes in scene order, built at Awake from the template's `modes` objects (each mode's
    // name is its object's name) and `defaultMode`.
    std::vector<CModeData> modeObject;

    static CModeControl* instance;

    void Set(std::string_view modeName);
    void Reload();
    std::string GetCurrentMode() const;
    void Pause(bool pauseStatus);
    void InitDelay();

    // The stored language, or on first launch the one derived from the system language (stored
    // then); sets the text table's language. The start screens before the game scene use it too.
    static void SettleLanguage();

    // What InitDelay starts (the leaderboard service); set by the room that owns it.
    static std::function<void()> onInitDelay;

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    CModeObject* CurrentModeObject() const;

    std::vector<ObjectRef> modes_;
    std::string defaultMode_;
    std::optional<size_t> currentMode_;
};

}  // namespace gs
