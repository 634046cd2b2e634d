#pragma once
// Stand-ins for the screens around the HUD, recording what the HUD asks of them.
#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/Component.h"
#include "ui/battle/BattleScreenLinks.h"

namespace gs::test {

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
