/*
 * Puts a drawn artifact's name and icon on the notice, with one call that sets both or a setter
 * for each.
 */
#include "ui/battle/CEftGetArtifact.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/HudWidgets.h"

namespace gs {

void CEftGetArtifact::Fields(FieldVisitor& fields) {
    fields("artifactName", artifactName)("icon", icon);
}

void CEftGetArtifact::SetArtifactData(std::string_view name, std::string_view iconSprite) {
    SetArtifactName(name);
    SetArtifactIcon(iconSprite);
}

void CEftGetArtifact::SetArtifactName(std::string_view name) { hud::SetText(artifactName, name); }

// Takes a sprite name, not an image; an unbound icon is skipped.
void CEftGetArtifact::SetArtifactIcon(std::string_view iconSprite) {
    if (UISprite* sprite = icon.Get()) sprite->sprite = iconSprite;
}

}  // namespace gs
