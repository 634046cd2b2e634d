// The effect-code maps (passive: each hero's passive skill and the owned artifacts; active: the
// hero skills that are running) and CCommon::Calc, which derives every stat from them.
#include <algorithm>

#include "core/CCommon.h"
#include "core/DecimalMath.h"
#include "core/SkillValue.h"

namespace gs {
namespace {

void AddToCode(StringKeyMap<Decimal>& map, const std::string& code, const Decimal& value) {
    auto [it, inserted] = map.try_emplace(code, value);
    if (!inserted) it->second = Decimal::SaturatingAdd(it->second, value);
}

Decimal ReadCode(const StringKeyMap<Decimal>& map, std::string_view code) {
    auto it = map.find(code);
    return it == map.end() ? Decimal::Zero : it->second;
}

// The first of the hero's skill ids that names a skill is its passive skill.
void AddHeroPassive(const CHeroData& data, const CPlayerHero& progress) {
    for (size_t slot = 0; slot < data.skillId.size(); ++slot) {
        const CSkillData* skill = CDataBase::GetSkillDataByID(data.skillId[slot]);
        if (skill == nullptr) continue;
        AddToCode(CCommon::passiveSkillCodeValue, skill->effectCode,
                  SkillValue(*skill, progress.skillLevel[slot]));
        return;
    }
}

void AddArtifact(const CArtifact& owned) {
    const CArtifactData* data = CDataBase::GetArtifactDataByID(owned.id);
    if (data == nullptr) return;
    AddToCode(CCommon::passiveSkillCodeValue, data->effectCode,
              Decimal::SaturatingMul(FloatToDecimal(data->value), Decimal(owned.level)));
}

// Active skills sit in slots 1 onward; they count while their effect runs.
void AddHeroActives(const CHeroData& data, const CPlayerHero& progress) {
    for (size_t slot = 1; slot < data.skillId.size(); ++slot) {
        if (!(progress.skillActiveTime[slot] > 0)) continue;
        const CSkillData* skill = CDataBase::GetSkillDataByID(data.skillId[slot]);
        if (skill == nullptr) continue;
        AddToCode(CCommon::activeSkillCodeValue, skill->effectCode,
                  SkillValue(*skill, progress.skillLevel[slot]));
    }
}

// Calls `add(record, progress)` for each hero that has both a table row and progress.
template <class Add>
void ForEachHero(Add add) {
    const auto& table = CDataBase::hero();
    const size_t heroes = std::min(table.size(), CCommon::hero.size());
    for (size_t i = 0; i < heroes; ++i) add(table[i], CCommon::hero[i]);
}

}  // namespace

void CCommon::Calc() {
    CalcPassiveSkillCodeValue();
    for (CPlayerUnit& soldier : unit) soldier.Setting();
    for (CPlayerHero& h : hero) h.Setting();
}

void CCommon::CalcPassiveSkillCodeValue() {
    passiveSkillCodeValue.clear();
    ForEachHero(AddHeroPassive);
    for (const CArtifact& owned : artifactList) AddArtifact(owned);
}

Decimal CCommon::GetPassiveSkillCodeValue(std::string_view code) {
    return ReadCode(passiveSkillCodeValue, code);
}

void CCommon::CalcActiveSkillCodeValue() {
    activeSkillCodeValue.clear();
    ForEachHero(AddHeroActives);
}

Decimal CCommon::GetActiveSkillCodeValue(std::string_view code) {
    return ReadCode(activeSkillCodeValue, code);
}

}  // namespace gs
