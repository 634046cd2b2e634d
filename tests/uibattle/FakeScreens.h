#pragma once
// Stand-ins for the screens around the HUD, recording what the HUD asks of them.
#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/Component.h"
#include "ui/battle/BattleScreenLinks.h"

namespace gs::test {

class FakePopups : public Component, public BattlePopupsLink {
  public:
    std::vector<std::string> calls;
    Decimal sealPrice;
    int heroIndex = -1;

    void OnSealBtn() override { calls.emplace_back("OnSealBtn"); }
    void SetSealPrice(const Decimal& price) override {
        calls.emplace_back("SetSealPrice");
        sealPrice = price;
    }
    void OnPopSeslBtn() override { calls.emplace_back("OnPopSeslBtn"); }
    void SetHeroIndex(int index) override {
        calls.emplace_back("SetHeroIndex");
        heroIndex = index;
    }
    void OnReviveBtn() override { calls.emplace_back("OnReviveBtn"); }
    void OnResetSkillCoolPopOkBtn() override { calls.emplace_back("OnResetSkillCoolPopOkBtn"); }
    void OnGoMapBtn() override { calls.emplace_back("OnGoMapBtn"); }
};

class FakeResultScreen : public Component, public ResultScreenLink {
  public:
    int results = 0;
    void SetResult() override { ++results; }
};

class FakeBossTowerList : public Component, public BossTowerListLink {
  public:
    int opened = 0;
    void SetActivePop() override { ++opened; }
};

// A one-object template carrying the component registered as `type`.
inline PrefabRef FakeScreenTemplate(const std::string& name, const std::string& type) {
    ComponentRegistry::Register<FakeResultScreen>("FakeResultScreen");
    ComponentRegistry::Register<FakeBossTowerList>("FakeBossTowerList");
    return Prefab::Parse(
        R"({ "name": ")" + name + R"(", "components": [ { "type": ")" + type + R"(" } ] })",
        "ui/Test/" + name);
}

}  // namespace gs::test
