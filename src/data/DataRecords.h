#pragma once
// The static data records read from the tables under "DataBase/". Field names follow the tables'
// columns; the records never change after start-up.
#include <array>
#include <string>

#include "data/Language.h"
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
};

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
};

// One monster kind of a tower's monster file.
struct CMonsterData {
    int id = 0;
    std::string prefabName;
    int startFloor = 0;
    int endFloor = 0;
};

// One text in every language ("DataBase/text"); entry i is the text of enumLanguage value i.
struct CTextData {
    std::array<std::string, kLanguageCount> text;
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
};

}  // namespace gs
