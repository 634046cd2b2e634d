/*
 * Fills one artifact row from its key and current level. Init only forwards to RefreshDes, so a
 * row can be filled again the same way after a level change.
 */
#include "core/BetterPre.h"

#include "core/BetterArtifacts.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

const std::string kUnknown = "?";

}  // namespace

void BetterPre::Init(std::string_view betterName, const std::string& sprite) {
    RefreshDes(betterName, sprite);
}

void BetterPre::RefreshDes(std::string_view betterName, const std::string& sprite) {
    const std::optional<int> number = BetterArtifacts::NumberByName(betterName);
    if (!number) {
        Log::Write("unknown greater artifact " + std::string(betterName));
        // An unknown key leaves the row's earlier icon and texts in place.
        return;
    }
    const int level = BetterArtifacts::Level(*number);
    textLv = "lv." + std::to_string(level);
    // An artifact not yet owned still shows its level, but its name, description and icon stay
    // hidden.
    if (level <= 0) {
        icon = noSprite;
        textName = kUnknown;
        textDes = kUnknown;
        return;
    }
    icon = sprite;
    textName = BetterArtifacts::Caption(*number);
    textDes = BetterArtifacts::Description(*number);
}

}  // namespace gs
