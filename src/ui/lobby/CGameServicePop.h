#pragma once
// The local game service's own screen over the lobby: the achievement list (each one unlocked or
// locked) or the leaderboard, which holds the player's own record only.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;
class World;

class CGameServicePop : public Component {
  public:
    ComponentRef<UILabel> titleTxt;
    // Each row has the children "Name", "Value", "Done" (unlocked) and "Lock".
    std::vector<ObjectRef> rows;

    // The screen under "UI Root/Camera", made from its layout when it is not showing yet.
    static CGameServicePop& Open(World& world);

    void ShowAchievements();
    void ShowLeaderboard();
    void OnCloseBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;

  private:
    struct Row {
        std::string nameId;
        std::string value;
        bool done, lock;
    };
    void Fill(const char* titleId, const std::vector<Row>& shown);
};

}  // namespace gs
