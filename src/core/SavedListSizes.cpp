#include "core/SavedListSizes.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "core/AES.h"
#include "core/CCommon.h"
#include "core/SaveRecordTokens.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gs {

std::optional<SavedListSizes> ReadSavedListSizes() {
    if (!PlayerPrefs::HasKey(CCommon::saveFile)) return std::nullopt;
    constexpr int kAny = std::numeric_limits<int>::max();
    try {
        const std::string text = AES::decrypt(PlayerPrefs::GetString(CCommon::saveFile));
        SaveRecordReader tokens(text, ' ');
        // The record opens with gold, gems and the tower, then the soldier levels, the selected
        // hero and the heroes.
        tokens.Dec();
        tokens.Int();
        tokens.Int();
        SavedListSizes sizes;
        sizes.soldiers = tokens.Count(kAny, "soldier types");
        for (int i = 0; i < sizes.soldiers; ++i) tokens.Int();
        tokens.Int();
        sizes.heroes = tokens.Count(kAny, "heroes");
        return sizes;
    } catch (const SaveRecordError&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace gs
