#pragma once
// UIRoot: the top of the UI tree ("UI Root"). Its local space is the design screen in pixels,
// origin at the centre, y up; every screen layout is placed below it. It owns the event system
// that routes the platform's pointer, text and key input to the widgets below it, and gives the
// camera the UI is drawn and hit-tested through.
#include <memory>

#include "engine/render/OrthoCamera.h"
#include "engine/scene/Component.h"

namespace gs {

class UIEventSystem;

class UIRoot : public Component {
  public:
    float designWidth = OrthoCamera::kDesignWidth;
    float designHeight = OrthoCamera::kDesignHeight;

    UIRoot();
    ~UIRoot() override;

    void Fields(FieldVisitor& fields) override;

    // Looks at the root's local space: one unit is one design pixel.
    OrthoCamera Camera() const;
    UIEventSystem& Events() { return *events_; }

    // The first root of the world that has woken and is not destroyed, or nullptr.
    static UIRoot* Find(const World& world);
    // The root above an object (itself included), or nullptr when it is not in a UI tree.
    static UIRoot* Above(const GameObject& object);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<UIEventSystem> events_;
};

}  // namespace gs
