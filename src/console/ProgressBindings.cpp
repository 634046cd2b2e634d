#include "console/ProgressBindings.h"

#include <tuple>
#include <utility>

#include "console/Console.h"
#include "console/FieldPaths.h"
#include "console/LineWords.h"
#include "core/AES.h"
#include "core/CCommon.h"
#include "core/TickTime.h"
#include "data/CDataBase.h"

namespace gs {
namespace fieldpath {

template <>
struct EnumNames<enumDifficulty> {
    static std::span<const EnumName<enumDifficulty>> Names() {
        static constexpr EnumName<enumDifficulty> names[] = {{"easy", enumDifficulty::easy},
                                                             {"normal", enumDifficulty::normal},
                                                             {"hard", enumDifficulty::hard}};
        return names;
    }
};

template <>
struct EnumNames<enumUnitType> {
    static std::span<const EnumName<enumUnitType>> Names() {
        static constexpr EnumName<enumUnitType> names[] = {{"melee", enumUnitType::melee},
                                                           {"armor", enumUnitType::armor},
                                                           {"bulletFire", enumUnitType::bulletFire},
                                                           {"dealer", enumUnitType::dealer},
                                                           {"healer", enumUnitType::healer}};
        return names;
    }
};

template <>
struct EnumNames<enumLanguage> {
    static std::span<const EnumName<enumLanguage>> Names() {
        static const std::vector<EnumName<enumLanguage>> names = [] {
            std::vector<EnumName<enumLanguage>> list;
            for (int column = 0; column < kLanguageCount; ++column) {
                const auto language = static_cast<enumLanguage>(column);
                list.push_back({LanguageName(language), language});
            }
            list.push_back({"none", enumLanguage::none});
            return list;
        }();
        return names;
    }
};

template <>
struct FieldTable<CArtifact> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("id", r.id);
        v("level", r.level);
    }
};

template <>
struct FieldTable<CPlayerUnit> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("level", r.level);
        v("spawnTime", r.spawnTime);
        v("spawnTimeMax", r.spawnTimeMax);
        v("maxHP", r.maxHP);
        v("armor", r.armor);
        v("power", r.power);
        v("moveSpeed", r.moveSpeed);
        v("price", r.price);
        v("criticalRate", r.criticalRate);
        v("criticalDamage", r.criticalDamage);
        v("index", r.index);
        v("unitType", r.unitType);
        v("res", r.res);
        v("metal", r.metal);
    }
};

template <>
struct FieldTable<CPlayerHero> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("unitData", r.unitData);
        v("curExp", r.curExp);
        v("maxExp", r.maxExp);
        v("curHp", r.curHp);
        v("coolTime", r.coolTime);
        v("coolTimeMax", r.coolTimeMax);
        v("skillLevel", r.skillLevel);
        v("skillPrice", r.skillPrice);
        v("skillCoolTime", r.skillCoolTime);
        v("skillActiveTime", r.skillActiveTime);
        v("skillCoolTimeMax", r.skillCoolTimeMax);
        v("skillActiveTimeMax", r.skillActiveTimeMax);
    }
};

template <>
struct FieldTable<CArtifactData> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("id", r.id);
        v("iconIdx", r.iconIdx);
        v("nameTextCode", r.nameTextCode);
        v("descTextCode", r.descTextCode);
        v("effectCode", r.effectCode);
        v("value", r.value);
        v("maxLevel", r.maxLevel);
        v("unit", r.unit);
        v("getStyle", r.getStyle);
    }
};

template <>
struct FieldTable<CTowerData> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("idx", r.idx);
        v("nameTextCode", r.nameTextCode);
        v("name2TextCode", r.name2TextCode);
        v("maxFloor", r.maxFloor);
        v("startLevel", r.startLevel);
        v("levelInc", r.levelInc);
        v("levelIncRate", r.levelIncRate);
        v("floorPrefabFolderName", r.floorPrefabFolderName);
        v("bossFloorPrefabName", r.bossFloorPrefabName);
        v("groundPrefabName", r.groundPrefabName);
        v("skyPrefabName", r.skyPrefabName);
        v("cloudPrefabFolderName", r.cloudPrefabFolderName);
        v("dataFileName", r.dataFileName);
        v("bossPrefabName", r.bossPrefabName);
        v("trapPrefabName", r.trapPrefabName);
        v("timeLimit", r.timeLimit);
        v("coolTime", r.coolTime);
        v("rewardGem", r.rewardGem);
        v("rewardGold", r.rewardGold);
        v("rewardSkillID", r.rewardSkillID);
        v("rewardHeroID", r.rewardHeroID);
        v("rewardArtifactID", r.rewardArtifactID);
        v("cleard_rewardGold", r.cleard_rewardGold);
        v("cleard_rewardGem", r.cleard_rewardGem);
    }
};

template <>
struct FieldTable<CHeroData> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("id", r.id);
        v("nameTextID", r.nameTextID);
        v("iconIndex", r.iconIndex);
        v("descTextID", r.descTextID);
        v("prefabFilename", r.prefabFilename);
        v("power", r.power);
        v("armor", r.armor);
        v("hp", r.hp);
        v("moveSpeed", r.moveSpeed);
        v("gem", r.gem);
        v("skillId", r.skillId);
        v("getStyle", r.getStyle);
    }
};

template <>
struct FieldTable<CMonsterData> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("id", r.id);
        v("prefabName", r.prefabName);
        v("startFloor", r.startFloor);
        v("endFloor", r.endFloor);
    }
};

template <>
struct FieldTable<CTextData> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("text", r.text);
    }
};

template <>
struct FieldTable<CSkillData> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("id", r.id);
        v("nameTextID", r.nameTextID);
        v("iconIndex", r.iconIndex);
        v("descTextID", r.descTextID);
        v("isActive", r.isActive);
        v("effectCode", r.effectCode);
        v("value", r.value);
        v("valueInc", r.valueInc);
        v("activeTime", r.activeTime);
        v("activeTimeInc", r.activeTimeInc);
        v("maxLevel", r.maxLevel);
        v("coolTime", r.coolTime);
        v("effectPrefabName", r.effectPrefabName);
    }
};

template <>
struct FieldTable<CUnitData> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("id", r.id);
        v("nameTextID", r.nameTextID);
        v("iconIndex", r.iconIndex);
        v("descTextID", r.descTextID);
        v("prefabFilename", r.prefabFilename);
        v("power", r.power);
        v("armor", r.armor);
        v("hp", r.hp);
        v("moveSpeed", r.moveSpeed);
        v("unlockPrice", r.unlockPrice);
        v("priceStart", r.priceStart);
        v("priceInc", r.priceInc);
    }
};

// "db.…": the data tables, read-only.
struct DataRoot {};

template <>
struct FieldTable<DataRoot> {
    template <class R, class V>
    static void Visit(R&, V&& v) {
        v("artifact", CDataBase::artifact());
        v("tower", CDataBase::tower());
        v("monster", CDataBase::monster());
        v("hero", CDataBase::hero());
        v("skill", CDataBase::skill());
        v("unit", CDataBase::unit());
        v("text", CDataBase::text());
    }
};

// The top of every path: the fields of CCommon and "db". The live battle's hero, per-floor index
// and soldier counts belong to the battle's context.
struct ProgressRoot {};

template <>
struct FieldTable<ProgressRoot> {
    template <class R, class V>
    static void Visit(R&, V&& v) {
        static const DataRoot kData;
        static const float kFloorHeight = CCommon::floorHeight;
        static const float kFloorWidth = CCommon::floorWidth;
        v("db", kData);
        v("floorHeight", kFloorHeight);
        v("floorWidth", kFloorWidth);
        v("maxFloor", CCommon::maxFloor);
        v("sealedFloor", CCommon::sealedFloor);
        v("coolTime", CCommon::coolTime);
        v("unlockLevel", CCommon::unlockLevel);
        v("language", CCommon::language);
        v("isFirstRun", CCommon::isFirstRun);
        v("isFree", CCommon::isFree);
        v("curGem", CCommon::curGem);
        v("curGold", CCommon::curGold);
        v("volume", CCommon::volume);
        v("difficulty", CCommon::difficulty);
        v("goldBuyValue", CCommon::goldBuyValue);
        v("boostExpTime", CCommon::boostExpTime);
        v("boostSpeedTime", CCommon::boostSpeedTime);
        v("boostSpeedTimeMulti", CCommon::boostSpeedTimeMulti);
        v("boostFairyTime", CCommon::boostFairyTime);
        v("jumpCoolTime", CCommon::jumpCoolTime);
        v("curTowerData", CCommon::curTowerData);
        v("curTowerIdx", CCommon::curTowerIdx);
        v("curInfinityLv", CCommon::curInfinityLv);
        v("bossTowerTimeLimit", CCommon::bossTowerTimeLimit);
        v("isClear", CCommon::isClear);
        v("isFail", CCommon::isFail);
        v("unit", CCommon::unit);
        v("curHeroIdx", CCommon::curHeroIdx);
        v("curSelectedHeroIndex", CCommon::curSelectedHeroIndex);
        v("hero", CCommon::hero);
        v("passiveSkillCodeValue", CCommon::passiveSkillCodeValue);
        v("activeSkillCodeValue", CCommon::activeSkillCodeValue);
        v("artifactList", CCommon::artifactList);
        v("betterArtifact1LV", CCommon::betterArtifact1LV);
        v("betterArtifact2LV", CCommon::betterArtifact2LV);
        v("betterArtifact3LV", CCommon::betterArtifact3LV);
        v("betterArtifact4LV", CCommon::betterArtifact4LV);
        v("betterArtifact5LV", CCommon::betterArtifact5LV);
        v("betterArtifact6LV", CCommon::betterArtifact6LV);
        v("betterArtifact7LV", CCommon::betterArtifact7LV);
        v("betterArtifact8LV", CCommon::betterArtifact8LV);
        v("betterArtifact9LV", CCommon::betterArtifact9LV);
        v("betterArtifact10LV", CCommon::betterArtifact10LV);
        v("shenxiang1LV", CCommon::shenxiang1LV);
        v("shenxiang2LV", CCommon::shenxiang2LV);
        v("shenxiang3LV", CCommon::shenxiang3LV);
        v("shenxiang4LV", CCommon::shenxiang4LV);
        v("shenxiang5LV", CCommon::shenxiang5LV);
        v("shenxiang6LV", CCommon::shenxiang6LV);
        v("shenxiang7LV", CCommon::shenxiang7LV);
        v("shenxiang8LV", CCommon::shenxiang8LV);
        v("onlineRewardTime", CCommon::onlineRewardTime);
        v("isActiveShopPop", CCommon::isActiveShopPop);
        v("isActiveBossTowerPop", CCommon::isActiveBossTowerPop);
        v("isActiveResultUI", CCommon::isActiveResultUI);
        v("saveFile", CCommon::saveFile);
    }
};

}  // namespace fieldpath

namespace {

using fieldpath::FromText;
using fieldpath::ToText;

std::optional<ConsoleField> ResolveProgressPath(std::string_view path) {
    static fieldpath::ProgressRoot root;
    return fieldpath::Walk(root, "." + std::string(path));
}

// Reads one call argument unless an earlier one already failed.
template <class T>
void ReadArgument(T& value, std::string_view word, std::string& problem) {
    if (problem.empty()) problem = FromText(value, word);
}

// A handler that reads one argument word per parameter (as `set` reads a value) and answers
// with the result's console text.
template <class... Args, class Fn>
ConsoleHandler Bind(std::string usage, Fn fn) {
    return [usage = std::move(usage), fn](const ConsoleArgs& a) -> ConsoleReply {
        if (a.words.size() != sizeof...(Args)) return ConsoleReply::Err("usage: " + usage);
        std::tuple<std::remove_cvref_t<Args>...> values;
        std::string problem;
        size_t next = 0;
        std::apply([&](auto&... value) { (ReadArgument(value, a.words[next++], problem), ...); },
                   values);
        if (!problem.empty()) return ConsoleReply::Err(problem);
        if constexpr (std::is_void_v<std::invoke_result_t<Fn, Args...>>) {
            std::apply(fn, values);
            return ConsoleReply::Ok();
        } else {
            return ConsoleReply::Ok(ToText(std::apply(fn, values)));
        }
    };
}

template <class T>
std::optional<T> CopyOf(const T* found) {
    return found == nullptr ? std::nullopt : std::optional<T>(*found);
}

// GetText ID [ARGS…]: arguments that read as numbers are passed as Decimals, others as texts.
ConsoleReply GetTextCall(const ConsoleArgs& a) {
    if (a.words.empty()) return ConsoleReply::Err("usage: GetText ID [ARGS...]");
    std::vector<TextArg> args;
    for (size_t i = 1; i < a.words.size(); ++i) {
        if (auto number = Decimal::TryParse(a.words[i])) {
            args.emplace_back(*number);
        } else {
            args.emplace_back(a.words[i]);
        }
    }
    return ConsoleReply::Ok(CDataBase::GetText(a.words[0], args));
}

// KEY IV TEXT, the text being the rest of the line.
template <class Fn>
ConsoleHandler WithKeyAndVector(std::string usage, Fn fn) {
    return [usage = std::move(usage), fn](const ConsoleArgs& a) {
        if (a.words.size() < 3) return ConsoleReply::Err("usage: " + usage);
        return ConsoleReply::Ok(fn(a.words[0], a.words[1], RestAfterWords(a.rest, 2)));
    };
}

CPlayerUnit& SoldierAt(int index) { return CCommon::unit.at(static_cast<size_t>(index)); }
CPlayerHero& HeroAt(int index) { return CCommon::hero.at(static_cast<size_t>(index)); }

void RegisterCommonCalls() {
    ConsoleBindings::RegisterCall("CCommon.SetDefault", Bind<>("SetDefault", CCommon::SetDefault));
    ConsoleBindings::RegisterCall("CCommon.ResetState", Bind<>("ResetState", CCommon::ResetState));
    ConsoleBindings::RegisterCall("CCommon.Save", Bind<>("Save", CCommon::Save));
    ConsoleBindings::RegisterCall("CCommon.Load", Bind<>("Load", CCommon::Load));
    ConsoleBindings::RegisterCall("CCommon.Calc", Bind<>("Calc", CCommon::Calc));
    ConsoleBindings::RegisterCall(
        "CCommon.CalcPassiveSkillCodeValue",
        Bind<>("CalcPassiveSkillCodeValue", CCommon::CalcPassiveSkillCodeValue));
    ConsoleBindings::RegisterCall(
        "CCommon.CalcActiveSkillCodeValue",
        Bind<>("CalcActiveSkillCodeValue", CCommon::CalcActiveSkillCodeValue));
    ConsoleBindings::RegisterCall(
        "CCommon.GetPassiveSkillCodeValue",
        Bind<std::string>("GetPassiveSkillCodeValue CODE", [](const std::string& code) {
            return CCommon::GetPassiveSkillCodeValue(code);
        }));
    ConsoleBindings::RegisterCall(
        "CCommon.GetActiveSkillCodeValue",
        Bind<std::string>("GetActiveSkillCodeValue CODE", [](const std::string& code) {
            return CCommon::GetActiveSkillCodeValue(code);
        }));
    ConsoleBindings::RegisterCall("CCommon.GetCleardFloor",
                                  Bind<>("GetCleardFloor", CCommon::GetCleardFloor));
    ConsoleBindings::RegisterCall("CCommon.isBossTower",
                                  Bind<>("isBossTower", CCommon::isBossTower));
    ConsoleBindings::RegisterCall("CCommon.GetCurHero", Bind<>("GetCurHero", CCommon::GetCurHero));
    ConsoleBindings::RegisterCall("CCommon.GetArtifactByID",
                                  Bind<int>("GetArtifactByID ID", [](int id) {
                                      return CopyOf(CCommon::GetArtifactByID(id));
                                  }));
    ConsoleBindings::RegisterCall("CCommon.CanAfford",
                                  Bind<Decimal>("CanAfford PRICE", CCommon::CanAfford));
    ConsoleBindings::RegisterCall("CCommon.NumberToString",
                                  Bind<Decimal>("NumberToString NUMBER", CCommon::NumberToString));
    ConsoleBindings::RegisterCall(
        "CCommon.NumberToIntString",
        Bind<Decimal>("NumberToIntString NUMBER", CCommon::NumberToIntString));
    ConsoleBindings::RegisterCall("CCommon.GetNextTickTime",
                                  Bind<float>("GetNextTickTime SECONDS", CCommon::GetNextTickTime));
    ConsoleBindings::RegisterCall("CCommon.CanUseByTicks",
                                  Bind<Decimal>("CanUseByTicks TICKS", CCommon::CanUseByTicks));
    ConsoleBindings::RegisterCall(
        "CCommon.GetLeftTimeFromTick",
        Bind<Decimal>("GetLeftTimeFromTick TICKS", CCommon::GetLeftTimeFromTick));
    ConsoleBindings::RegisterCall("TickTime.Now", Bind<>("TickTime.Now", TickTime::Now));
}

void RegisterUnitCalls() {
    const auto levelUp = Bind<int>("LevelUp HERO", [](int index) { HeroAt(index).LevelUp(); });
    ConsoleBindings::RegisterCall("CPlayerHero.LevelUp", levelUp);
    // So that `call LevelUp HERO` works like the other progress operations.
    ConsoleBindings::RegisterCall("CCommon.LevelUp", levelUp);
    ConsoleBindings::RegisterCall(
        "CPlayerHero.Setting",
        Bind<int>("CPlayerHero.Setting HERO", [](int index) { HeroAt(index).Setting(); }));
    ConsoleBindings::RegisterCall(
        "CPlayerUnit.Setting",
        Bind<int>("CPlayerUnit.Setting SOLDIER", [](int index) { SoldierAt(index).Setting(); }));
}

void RegisterCipherCalls() {
    ConsoleBindings::RegisterCall(
        "AES.encrypt", [](const ConsoleArgs& a) { return ConsoleReply::Ok(AES::encrypt(a.rest)); });
    ConsoleBindings::RegisterCall(
        "AES.decrypt", [](const ConsoleArgs& a) { return ConsoleReply::Ok(AES::decrypt(a.rest)); });
    ConsoleBindings::RegisterCall(
        "AES.EncryptRJ256", WithKeyAndVector("AES.EncryptRJ256 KEY IV TEXT", AES::EncryptRJ256));
    ConsoleBindings::RegisterCall(
        "AES.DecryptRJ256", WithKeyAndVector("AES.DecryptRJ256 KEY IV BASE64", AES::DecryptRJ256));
}

void RegisterDataCalls() {
    ConsoleBindings::RegisterCall("CDataBase.GetText", GetTextCall);
    ConsoleBindings::RegisterCall(
        "CDataBase.GetTowerByIdx",
        Bind<int>("GetTowerByIdx IDX", [](int idx) { return CDataBase::GetTowerByIdx(idx); }));
    ConsoleBindings::RegisterCall("CDataBase.GetSkillDataByID",
                                  Bind<int>("GetSkillDataByID ID", [](int id) {
                                      return CopyOf(CDataBase::GetSkillDataByID(id));
                                  }));
    ConsoleBindings::RegisterCall("CDataBase.GetArtifactDataByID",
                                  Bind<int>("GetArtifactDataByID ID", [](int id) {
                                      return CopyOf(CDataBase::GetArtifactDataByID(id));
                                  }));
    ConsoleBindings::RegisterCall("CDataBase.GetMonster",
                                  Bind<std::string>("GetMonster FILE", [](const std::string& file) {
                                      return CDataBase::GetMonster(file);
                                  }));
}

}  // namespace

void RegisterProgressBindings() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ConsoleBindings::AddResolver(ResolveProgressPath);
    RegisterCommonCalls();
    RegisterUnitCalls();
    RegisterCipherCalls();
    RegisterDataCalls();
}

}  // namespace gs
