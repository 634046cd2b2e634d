#pragma once
// The house "video" over the screen: the game's towers shown one after another with a caption,
// a count-down to the reward and a close button. It tells the video SDK's listener when it
// starts, ends (count-down done: end and reward) and closes, then destroys itself.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {
class UILabel;
class UISprite;
}  // namespace gs

namespace gs::online {

class HouseVideoSdk;

class CRewardVideo : public Component {
  public:
    ComponentRef<UISprite> picture;
    ComponentRef<UILabel> caption;
    ComponentRef<UILabel> countDown;
    std::vector<std::string> pictures;  // sprite names shown in turn
    std::vector<std::string> captions;  // text ids shown in turn

    void Play(HouseVideoSdk& sdk, std::string placement, std::string scenario);
    void OnCloseBtn();
    bool Rewarded() const { return rewarded_; }
    double LeftSeconds() const { return left_; }

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ShowScene();
    void Finish();

    HouseVideoSdk* sdk_ = nullptr;
    std::string placement_;
    double left_ = 0;
    double shown_ = 0;
    bool rewarded_ = false;
    bool closed_ = false;
};

}  // namespace gs::online
