#pragma once
// Fills the tower map's captions in the current language (at start and after a language change).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;

class CMinimapLanguage : public Component {
  public:
    static constexpr int kTowerNameCount = 9;  // towers 1-6, infinity, boss towers, palace

    std::vector<ComponentRef<UILabel>> towerName;
    ComponentRef<UILabel> langPopTitleTxt, optionPopLanguageTxt;
    ComponentRef<UILabel> difEasyBtn, difNormalBtn, difHardBtn;

    void SetLanguage();

    void Fields(FieldVisitor& fields) override;

  protected:
    void Start() override { SetLanguage(); }

  private:
    void SetTowerName(size_t entry, const std::string& text);
};

}  // namespace gs
