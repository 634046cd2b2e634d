#pragma once
// The static data records read from the tables under "DataBase/". Field names follow the tables'
// columns; the records never change after start-up. Each record lists its fields once
// (VisitFields); the table reader, the data check and the console all follow that list.
#include <array>
#include <string>

#include "data/Language.h"
#include "data/TableColumn.h"
#include "engine/util/Decimal.h"

namespace gs {

// One artifact kind ("DataBase/artifact").
struct CArtifactData {
    int id = 0;  // runs 1, 2, 3, ... in file order
    int iconIdx = 0;
    std::string nameTextCode;
    std::string descTextCode;  // its "[value]" is replaced by the effect value and `unit`
    std::string effectCode;
    float value = 0;  // effect per artifact level
    int maxLevel = 0;
    std::string unit;  // suffix shown after the value
    int getStyle = 0;  // 0 = drawn with gems; 1 = only as a boss-tower clear reward

    // The fields in column order; visit(name, field, column) runs for each.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("id", r.id, TableColumn{0});
        visit("iconIdx", r.iconIdx, TableColumn{2});
        visit("nameTextCode", r.nameTextCode, TextIdColumn(3));
        visit("descTextCode", r.descTextCode, TextIdColumn(4));
        visit("effectCode", r.effectCode, TableColumn{5});
        visit("value", r.value, TableColumn{6});
        visit("maxLevel", r.maxLevel, TableColumn{7});
        visit("unit", r.unit, TableColumn{8});
        visit("getStyle", r.getStyle, TableColumn{9});
    }
};

// One tower ("DataBase/tower"); its list position is the tower index.
struct CTowerData {
    int idx = 0;
    std::string nameTextCode;
    std::string name2TextCode;  // name on the battle screen
    int maxFloor = 0;           // 400 marks the infinity tower
    Decimal startLevel;         // monster level on floor 1
    Decimal levelInc;           // monster level growth per floor
    Decimal levelIncRate;       // stored only
    std::string floorPrefabFolderName;
    std::string bossFloorPrefabName;
    std::string groundPrefabName;
    std::string skyPrefabName;
    std::string cloudPrefabFolderName;
    std::string dataFileName;  // this tower's monster file under "DataBase/"
    std::string bossPrefabName;
    std::string trapPrefabName;
    float timeLimit = 0;  // seconds; greater than 0 marks a boss tower
    float coolTime = 0;   // seconds a boss tower stays closed after it was entered
    int rewardGem = 0;
    Decimal rewardGold;
    int rewardSkillID = 0;     // stored only
    int rewardHeroID = 0;      // hero index + 1; 0 = none
    int rewardArtifactID = 0;  // artifact id; 0 = none
    Decimal cleard_rewardGold;
    int cleard_rewardGem = 0;

    // The fields in column order; visit(name, field, column) runs for each.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("idx", r.idx, TableColumn{0});
        visit("nameTextCode", r.nameTextCode, TextIdColumn(1));
        visit("name2TextCode", r.name2TextCode, TextIdColumn(2));
        visit("maxFloor", r.maxFloor, TableColumn{3});
        visit("startLevel", r.startLevel, TableColumn{4});
        visit("levelInc", r.levelInc, TableColumn{5});
        visit("levelIncRate", r.levelIncRate, TableColumn{6});
        visit("floorPrefabFolderName", r.floorPrefabFolderName, TableColumn{7});
        visit("bossFloorPrefabName", r.bossFloorPrefabName, TableColumn{8});
        visit("groundPrefabName", r.groundPrefabName, TableColumn{9});
        visit("skyPrefabName", r.skyPrefabName, TableColumn{10});
        visit("cloudPrefabFolderName", r.cloudPrefabFolderName, TableColumn{11});
        visit("dataFileName", r.dataFileName, TableColumn{12});
        visit("bossPrefabName", r.bossPrefabName, TableColumn{13});
        visit("trapPrefabName", r.trapPrefabName, TableColumn{14});
        visit("timeLimit", r.timeLimit, TableColumn{15});
        visit("coolTime", r.coolTime, TableColumn{16});
        visit("rewardGem", r.rewardGem, TableColumn{17});
        visit("rewardGold", r.rewardGold, TableColumn{18});
        visit("rewardSkillID", r.rewardSkillID, TableColumn{19});
        visit("rewardHeroID", r.rewardHeroID, TableColumn{20});
        visit("rewardArtifactID", r.rewardArtifactID, TableColumn{21});
        visit("cleard_rewardGold", r.cleard_rewardGold, TableColumn{22});
        visit("cleard_rewardGem", r.cleard_rewardGem, TableColumn{23});
    }
};

// The columns the hero and soldier tables share: id, texts, template and base stats (0 to 10).
template <class Self, class Visit>
void VisitUnitColumns(Self& r, Visit& visit) {
    visit("id", r.id, TableColumn{0});
    visit("nameTextID", r.nameTextID, TextIdColumn(3));
    visit("iconIndex", r.iconIndex, TableColumn{4});
    visit("descTextID", r.descTextID, TextIdColumn(5));
    visit("prefabFilename", r.prefabFilename, TableColumn{6});
    visit("power", r.power, TableColumn{7});
    visit("armor", r.armor, TableColumn{8});
    visit("hp", r.hp, TableColumn{9});
    visit("moveSpeed", r.moveSpeed, TableColumn{10});
}

// One hero kind ("DataBase/hero"); its list position is the hero index.
struct CHeroData {
    int id = 0;
    std::string nameTextID;
    int iconIndex = 0;
    std::string descTextID;
    std::string prefabFilename;
    Decimal power;
    Decimal armor;
    Decimal hp;
    float moveSpeed = 0;
    int gem = 0;  // gem price to unlock
    std::array<int, 5> skillId{};
    int getStyle = 0;  // 0 = unlocked with gems; 1 = only as a boss-tower clear reward

    // The fields in column order; visit(name, field, column) runs for each.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        VisitUnitColumns(r, visit);
        visit("gem", r.gem, TableColumn{11});
        visit("skillId", r.skillId, TableColumn{12});
        visit("getStyle", r.getStyle, TableColumn{17});
    }
};

// One monster kind of a tower's monster file.
struct CMonsterData {
    int id = 0;
    std::string prefabName;
    int startFloor = 0;
    int endFloor = 0;

    // The fields in column order; visit(name, field, column) runs for each.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("id", r.id, TableColumn{0});
        visit("prefabName", r.prefabName, TableColumn{1});
        visit("startFloor", r.startFloor, TableColumn{2});
        visit("endFloor", r.endFloor, TableColumn{3});
    }
};

// One text in every language ("DataBase/text"); entry i is the text of enumLanguage value i.
struct CTextData {
    std::array<std::string, kLanguageCount> text;

    // The texts from column 2 (column 0 holds the id the table is keyed by).
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("text", r.text, TableColumn{2});
    }
};

// One hero skill ("DataBase/skill").
struct CSkillData {
    int id = 0;
    std::string nameTextID;
    int iconIndex = 0;
    std::string descTextID;
    int isActive = 0;  // 0 = passive, non-zero = active
    std::string effectCode;
    Decimal value;     // effect at skill level 1
    Decimal valueInc;  // effect added per further level
    Decimal activeTime;
    Decimal activeTimeInc;
    int maxLevel = 0;
    float coolTime = 0;
    std::array<std::string, 5> effectPrefabName;  // empty = none

    // The fields in column order; visit(name, field, column) runs for each.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        visit("id", r.id, TableColumn{0});
        visit("nameTextID", r.nameTextID, TextIdColumn(3));
        visit("iconIndex", r.iconIndex, TableColumn{4});
        visit("descTextID", r.descTextID, TextIdColumn(5));
        visit("isActive", r.isActive, TableColumn{6});
        visit("effectCode", r.effectCode, TableColumn{7});
        visit("value", r.value, TableColumn{8});
        visit("valueInc", r.valueInc, TableColumn{9});
        visit("activeTime", r.activeTime, TableColumn{10});
        visit("activeTimeInc", r.activeTimeInc, TableColumn{11});
        visit("maxLevel", r.maxLevel, TableColumn{12});
        visit("coolTime", r.coolTime, TableColumn{13});
        visit("effectPrefabName", r.effectPrefabName, TableColumn{14});
    }
};

// One soldier type ("DataBase/unit"); its list position is the soldier row.
struct CUnitData {
    int id = 0;
    std::string nameTextID;
    int iconIndex = 0;
    std::string descTextID;
    std::string prefabFilename;
    Decimal power;
    Decimal armor;
    Decimal hp;
    float moveSpeed = 0;
    Decimal unlockPrice;
    Decimal priceStart;
    Decimal priceInc;

    // The fields in column order; visit(name, field, column) runs for each.
    template <class Self, class Visit>
    static void VisitFields(Self& r, Visit&& visit) {
        VisitUnitColumns(r, visit);
        visit("unlockPrice", r.unlockPrice, TableColumn{11});
        visit("priceStart", r.priceStart, TableColumn{12});
        visit("priceInc", r.priceInc, TableColumn{13});
    }
};

}  // namespace gs
