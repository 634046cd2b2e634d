#pragma once
// The loading overlay shown while a battle is entered: the tip heading and one tip picked at
// random.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;

class CLoadingUI : public Component {
  public:
    static constexpr int kTipCount = 15;  // "uiloadingtip1" ... "uiloadingtip15"

    ComponentRef<UILabel> tipTxt, tip;

    // One of the tips, uniformly at random (the cosmetic random stream).
    static std::string GetTipsText();

    void Fields(FieldVisitor& fields) override;

  protected:
    // Filled when the overlay is made, so its first frame already shows the tip.
    void Awake() override;
};

}  // namespace gs
