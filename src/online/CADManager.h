#pragma once
// The house banner (a medium rectangle promoting the game) shown while a pop-up that has room for
// it is open: screens set `mode` to top while such a pop-up shows and back to none when it closes.
// Only for free players (CCommon::isFree); otherwise nothing is ever made or shown.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs::online {

enum class enumBannerMode : int { none = 0, top = 1 };

class CADManager : public Component {
  public:
    static CADManager* instance;
    static inline enumBannerMode mode = enumBannerMode::none;

    ObjectRef banner;  // the banner in the current screen's UI root, made when first needed

    // Whether the banner is on screen.
    bool BannerShowing() const;

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlaceAndShow();
};

}  // namespace gs::online
