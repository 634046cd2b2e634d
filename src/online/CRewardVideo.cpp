/*
 * Plays a slideshow as if it were a video and reports its course to the SDK's listener. Nothing
 * advances until Play has set sdk_. From then on Update adds real time to shown_ and takes it from
 * left_; at zero Finish reports end and reward, and the pictures go on until OnCloseBtn reports
 * the close and destroys the object. An early close therefore sends a close event with no reward
 * event before it.
 */
#include "online/CRewardVideo.h"

#include <cmath>

#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/util/Log.h"
#include "engine/util/Settings.h"
#include "online/HouseVideoSdk.h"
#include "online/RewardVideoEvents.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs::online {
namespace {

const ScreenHandler<CRewardVideo> kHandlers[] = {{"OnCloseBtn", &CRewardVideo::OnCloseBtn}};

}  // namespace

void CRewardVideo::Fields(FieldVisitor& fields) {
    fields("picture", picture)("caption", caption)("countDown", countDown);
    fields("pictures", pictures)("captions", captions);
}

bool CRewardVideo::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void CRewardVideo::Awake() {
    // The back action takes the same path as the close button; with no UIRoot above, only the
    // button message closes the video.
    if (UIRoot* root = UIRoot::Above(Owner()))
        root->Events().PushBackHandler(*this, [this] { OnCloseBtn(); });
}

void CRewardVideo::Play(HouseVideoSdk& sdk, std::string placement, std::string scenario) {
    sdk_ = &sdk;
    placement_ = std::move(placement);
    left_ = Settings::Float("ads.video_seconds");
    Log::Write("house video playing for scenario " + scenario);
    // Drawn once left_ is set, so the count-down starts at the full time without waiting for an
    // Update.
    ShowScene();
    sdk_->Listener().onAdVideoStartEvent(placement_);
}

// Real time: the video plays on while the game is paused or sped up.
void CRewardVideo::Update() {
    if (sdk_ == nullptr || closed_) return;
    const double step = Time().UnscaledDeltaTime();
    shown_ += step;
    if (!rewarded_) {
        // The clamp makes the exact comparison with 0 work: 0.01 left and a step of 0.016 gives 0,
        // not -0.006.
        left_ = std::max(0.0, left_ - step);
        if (left_ == 0) Finish();
    }
    ShowScene();
}

void CRewardVideo::ShowScene() {
    const double perScene = Settings::Float("ads.video_scene_seconds");
    // With 3 seconds per scene and 7.5 shown, scene is 2 and within is 0.5, a zoom of 1.0. The
    // scene number keeps growing; the modulo below wraps it separately for pictures and captions,
    // whose lists may differ in length.
    const auto scene = static_cast<size_t>(shown_ / perScene);
    const double within = std::fmod(shown_, perScene) / perScene;
    if (UISprite* shownPicture = picture.Get(); shownPicture != nullptr && !pictures.empty()) {
        shownPicture->sprite = pictures[scene % pictures.size()];
        // A slow zoom on each picture.
        const float zoom = 0.9f + 0.2f * static_cast<float>(within);
        shownPicture->Owner().SetLocalScale({zoom, zoom});
    }
    if (UILabel* shownCaption = caption.Get(); shownCaption != nullptr && !captions.empty())
        shownCaption->SetText(CDataBase::GetText(captions[scene % captions.size()]));
    if (UILabel* count = countDown.Get()) {
        // Rounded up, so 4.2 seconds left reads as 5 and the last fraction of a second still reads
        // as 1.
        count->SetText(
            rewarded_ ? CDataBase::GetText("uiadvideorewarded")
                      : CDataBase::GetText("uiadvideocount", {static_cast<int>(std::ceil(left_))}));
    }
}

void CRewardVideo::Finish() {
    // Update checks this flag before it counts down, so the reward is reported only once.
    rewarded_ = true;
    sdk_->Listener().onAdVideoEndEvent(placement_);
    sdk_->Listener().onReward(placement_);
}

void CRewardVideo::OnCloseBtn() {
    // The button and the back action can both arrive; the second is ignored, so the listener gets
    // one close event.
    if (closed_) return;
    closed_ = true;
    if (sdk_ != nullptr) sdk_->Listener().onAdVideoClosedEvent(placement_);
    GetWorld().Destroy(Owner());
}

}  // namespace gs::online
