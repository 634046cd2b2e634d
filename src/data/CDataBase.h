#pragma once
// The static game data: seven tables read once at start-up, their lookups and the text lookup.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/DataRecords.h"
#include "data/Language.h"
#include "data/TextArg.h"

namespace gs {

// Hash for string-keyed maps that are looked up with string_view without building a string.
struct StringKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};
template <class Value>
using StringKeyMap = std::unordered_map<std::string, Value, StringKeyHash, std::equal_to<>>;

class CDataBase {
  public:
    // Loads every table from the content root ("DataBase/artifact", "DataBase/tower",
    // "DataBase/hero", each tower's monster file, "DataBase/text", "DataBase/skill",
    // "DataBase/unit"). A missing file is logged and leaves its table empty. Throws DataError for
    // an unreadable number or a duplicate text id; the tables then keep what they held before.
    static void Init();

    // The tables, in file order; the list positions are the tower, hero and soldier indices.
    static const std::vector<CArtifactData>& artifact();
    static const std::vector<CTowerData>& tower();
    // Monster kinds by the towers' `dataFileName`.
    static const StringKeyMap<std::vector<CMonsterData>>& monster();
    static const std::vector<CHeroData>& hero();
    static const std::vector<CSkillData>& skill();
    static const std::vector<CUnitData>& unit();
    static const StringKeyMap<CTextData>& text();

    // Throws std::out_of_range outside the tower list.
    static const CTowerData& GetTowerByIdx(int idx);
    // The first record with that id; nullptr when there is none.
    static const CSkillData* GetSkillDataByID(int id);
    static const CArtifactData* GetArtifactDataByID(int id);
    // Throws std::out_of_range for a file name without a monster list.
    static const std::vector<CMonsterData>& GetMonster(std::string_view towerDataFileName);

    // The text `id` in the current language, its placeholders replaced by `args` when there are
    // any (without arguments the text is returned as written). An unknown id is logged and its
    // message returned in place of the text.
    static std::string GetText(std::string_view id, std::span<const TextArg> args = {});
    static std::string GetText(std::string_view id, std::initializer_list<TextArg> args);

    // The language GetText reads; a value outside the nine text columns reads `english`.
    static void SetLanguage(enumLanguage language);
    static enumLanguage GetLanguage();
    // Moves on whenever GetText may answer differently (tables loaded, language set), so that a
    // screen may keep a text it looked up while the revision stays the same.
    static uint64_t TextRevision();

    // Problems of the loaded data, one human-readable line each naming file and record: missing or
    // misshapen files, text ids that are not in the text table, towers without monsters, reward
    // and artifact ids that do not resolve. Empty when the data is sound.
    static std::vector<std::string> Validate();
};

}  // namespace gs
