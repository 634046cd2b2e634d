#pragma once
// UIGauge: a bar that shows a value from 0 to 1 by filling its foreground sprite (the UISprite on
// its own object unless "foreground" names another); the background is the empty bar, kept so
// screens can restyle both (the hero head button swaps their sprites).
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UISprite.h"

namespace gs {

class UIGauge : public Component {
  public:
    void Fields(FieldVisitor& fields) override;

    float Value() const { return value_; }
    // Clamped to 0..1: a negative ratio shows an empty bar, not a mirrored one; a value that is
    // not a number shows empty as well.
    void SetValue(float value);
    UISprite* Foreground() const { return foreground_.Get(); }
    UISprite* Background() const { return background_.Get(); }

  protected:
    void Awake() override;

  private:
    void Show();

    float value_ = 1;
    ComponentRef<UISprite> foreground_;
    ComponentRef<UISprite> background_;
};

}  // namespace gs
