#include "data/TableRecords.h"

namespace gs {

CArtifactData ReadArtifact(const RecordCells& r) {
    CArtifactData a;
    a.id = r.Int(0, "id");
    a.iconIdx = r.Int(2, "iconIdx");
    a.nameTextCode = r.Str(3);
    a.descTextCode = r.Str(4);
    a.effectCode = r.Str(5);
    a.value = r.Float(6, "value");
    a.maxLevel = r.Int(7, "maxLevel");
    a.unit = r.Str(8);
    a.getStyle = r.Int(9, "getStyle");
    return a;
}

CTowerData ReadTower(const RecordCells& r) {
    CTowerData t;
    t.idx = r.Int(0, "idx");
    t.nameTextCode = r.Str(1);
    t.name2TextCode = r.Str(2);
    t.maxFloor = r.Int(3, "maxFloor");
    t.startLevel = r.Dec(4, "startLevel");
    t.levelInc = r.Dec(5, "levelInc");
    t.levelIncRate = r.Dec(6, "levelIncRate");
    t.floorPrefabFolderName = r.Str(7);
    t.bossFloorPrefabName = r.Str(8);
    t.groundPrefabName = r.Str(9);
    t.skyPrefabName = r.Str(10);
    t.cloudPrefabFolderName = r.Str(11);
    t.dataFileName = r.Str(12);
    t.bossPrefabName = r.Str(13);
    t.trapPrefabName = r.Str(14);
    t.timeLimit = r.Float(15, "timeLimit");
    t.coolTime = r.Float(16, "coolTime");
    t.rewardGem = r.Int(17, "rewardGem");
    t.rewardGold = r.Dec(18, "rewardGold");
    t.rewardSkillID = r.Int(19, "rewardSkillID");
    t.rewardHeroID = r.Int(20, "rewardHeroID");
    t.rewardArtifactID = r.Int(21, "rewardArtifactID");
    t.cleard_rewardGold = r.Dec(22, "cleard_rewardGold");
    t.cleard_rewardGem = r.Int(23, "cleard_rewardGem");
    return t;
}

CHeroData ReadHero(const RecordCells& r) {
    CHeroData h;
    h.id = r.Int(0, "id");
    h.nameTextID = r.Str(3);
    h.iconIndex = r.Int(4, "iconIndex");
    h.descTextID = r.Str(5);
    h.prefabFilename = r.Str(6);
    h.power = r.Dec(7, "power");
    h.armor = r.Dec(8, "armor");
    h.hp = r.Dec(9, "hp");
    h.moveSpeed = r.Float(10, "moveSpeed");
    h.gem = r.Int(11, "gem");
    for (size_t i = 0; i < h.skillId.size(); ++i) {
        h.skillId[i] = r.Int(12 + static_cast<int>(i), "skillId[" + std::to_string(i) + "]");
    }
    h.getStyle = r.Int(17, "getStyle");
    return h;
}

CMonsterData ReadMonster(const RecordCells& r) {
    CMonsterData m;
    m.id = r.Int(0, "id");
    m.prefabName = r.Str(1);
    m.startFloor = r.Int(2, "startFloor");
    m.endFloor = r.Int(3, "endFloor");
    return m;
}

CSkillData ReadSkill(const RecordCells& r) {
    CSkillData s;
    s.id = r.Int(0, "id");
    s.nameTextID = r.Str(3);
    s.iconIndex = r.Int(4, "iconIndex");
    s.descTextID = r.Str(5);
    s.isActive = r.Int(6, "isActive");
    s.effectCode = r.Str(7);
    s.value = r.Dec(8, "value");
    s.valueInc = r.Dec(9, "valueInc");
    s.activeTime = r.Dec(10, "activeTime");
    s.activeTimeInc = r.Dec(11, "activeTimeInc");
    s.maxLevel = r.Int(12, "maxLevel");
    s.coolTime = r.Float(13, "coolTime");
    for (size_t i = 0; i < s.effectPrefabName.size(); ++i) {
        s.effectPrefabName[i] = r.Str(14 + static_cast<int>(i));
    }
    return s;
}

CUnitData ReadUnit(const RecordCells& r) {
    CUnitData u;
    u.id = r.Int(0, "id");
    u.nameTextID = r.Str(3);
    u.iconIndex = r.Int(4, "iconIndex");
    u.descTextID = r.Str(5);
    u.prefabFilename = r.Str(6);
    u.power = r.Dec(7, "power");
    u.armor = r.Dec(8, "armor");
    u.hp = r.Dec(9, "hp");
    u.moveSpeed = r.Float(10, "moveSpeed");
    u.unlockPrice = r.Dec(11, "unlockPrice");
    u.priceStart = r.Dec(12, "priceStart");
    u.priceInc = r.Dec(13, "priceInc");
    return u;
}

const std::string& ReadTextId(const RecordCells& r) { return r.Str(0); }

CTextData ReadText(const RecordCells& r) {
    CTextData t;
    for (size_t i = 0; i < t.text.size(); ++i) t.text[i] = r.Str(2 + static_cast<int>(i));
    return t;
}

}  // namespace gs
