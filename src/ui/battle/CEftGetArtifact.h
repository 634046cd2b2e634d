#pragma once
// The short notice after an artifact draw: the artifact's name and icon.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;
class UISprite;

class CEftGetArtifact : public Component {
  public:
    ComponentRef<UILabel> artifactName;
    ComponentRef<UISprite> icon;

    void SetArtifactData(std::string_view name, std::string_view iconSprite);
    void SetArtifactName(std::string_view name);
    void SetArtifactIcon(std::string_view iconSprite);

    void Fields(FieldVisitor& fields) override;
};

}  // namespace gs
