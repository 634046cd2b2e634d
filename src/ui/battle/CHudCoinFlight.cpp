/*
 * Sends small sprites from collected gold and gem drops to their counters on the HUD and lets a
 * counter's icon swell when one arrives. Each frame, LateUpdate turns followed drops that have
 * gone inactive into flights, takes up newly found drops, moves the flights and then runs the two
 * icon bounces. A drop thus passes from watched_ to flights_, while its sprite comes from the pool
 * in sprites_ and returns there by being switched off. All of this is display: no gold or gems are
 * added here.
 */
#include "ui/battle/CHudCoinFlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "battle/CCoinDrop.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UiSpace.h"

namespace gs {
namespace {

const NameId kGoldTag{"Gold"};
const NameId kMainCameraTag{"MainCamera"};
constexpr float kEndSizeShare = 0.7f;  // a flight arrives at this share of its starting size
constexpr float kBounceGrowth = 0.3f;

// Slow at both ends and fastest in the middle: 0.25 gives 0.125, 0.75 gives 0.875, and both halves
// meet at 0.5.
float EaseInOut(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

PointF Lerp(PointF a, PointF b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

void CHudCoinFlight::Fields(FieldVisitor& fields) {
    fields("goldIcon", goldIcon)("gemIcon", gemIcon)("coinSprite", coinSprite)("gemSprite",
                                                                               gemSprite);
    fields("flightTime", flightTime)("arcHeight", arcHeight)("iconSize", iconSize);
    fields("maxFlights", maxFlights)("bounceTime", bounceTime);
}

size_t CHudCoinFlight::FlyingCount() const { return flights_.size(); }

void CHudCoinFlight::Start() {
    goldBounce_.icon = goldIcon;
    gemBounce_.icon = gemIcon;
    // The resting scale is read once, before a bounce has changed it. RunBounce multiplies this
    // value and not the current scale, so repeated bounces do not add up.
    if (GameObject* icon = goldIcon.Get()) goldBounce_.restScale = icon->LocalScale();
    if (GameObject* icon = gemIcon.Get()) gemBounce_.restScale = icon->LocalScale();
}

void CHudCoinFlight::LateUpdate() {
    const float seconds = Time().UnscaledDeltaTime();
    // Launching comes before the search, so that watched_ holds just the drops still lying when
    // new ones are compared with it. It also comes before Fly, so a flight makes its first step in
    // the frame it starts.
    LaunchCollected();
    WatchNewDrops();
    Fly(seconds);
    RunBounce(goldBounce_, seconds);
    RunBounce(gemBounce_, seconds);
}

// Drops that went out since the last frame were collected; the ones still lying are followed.
void CHudCoinFlight::LaunchCollected() {
    std::erase_if(watched_, [this](Watched& drop) {
        GameObject* coin = drop.coin.Get();
        // A coin object that no longer exists is forgotten without a flight; only one that still
        // exists but was switched off counts as collected.
        if (coin == nullptr) return true;
        if (coin->ActiveInHierarchy()) {
            // Noted while the coin is still lying, so the flight starts where it was last seen,
            // wherever the object is after collection.
            drop.lastPosition = coin->Position();
            return false;
        }
        Launch(drop);
        return true;
    });
}

void CHudCoinFlight::WatchNewDrops() {
    GetWorld().FindObjectsWithTag(kGoldTag, found_);
    known_.clear();
    for (const Watched& drop : watched_) known_.push_back(drop.coin.Get());
    // Sorted because binary_search below needs it; the order of the pointers has no other meaning.
    std::sort(known_.begin(), known_.end());
    for (GameObject* coin : found_) {
        if (std::binary_search(known_.begin(), known_.end(), coin)) continue;
        const auto* drop = coin->GetComponent<CCoinDrop>();
        // A tagged object without a CCoinDrop is treated as gold.
        const bool gem = drop != nullptr && drop->type == CCoinDrop::enumCoinType::gem;
        watched_.push_back({coin, gem, coin->Position()});
    }
}

void CHudCoinFlight::Launch(const Watched& drop) {
    // A drop over the limit is not queued: LaunchCollected forgets it and it gets no flight. A
    // negative maxFlights counts as 0 and turns flights off.
    if (flights_.size() >= static_cast<size_t>(std::max(maxFlights, 0))) return;
    PointF from;
    // Checked before a sprite is taken, so a missing camera or UI root leaves the pool untouched.
    if (!ToLocal(drop.lastPosition, from)) return;
    GameObject& sprite = FreeSprite();
    if (auto* look = sprite.GetComponent<UISprite>())
        look->sprite = drop.gem ? gemSprite : coinSprite;
    sprite.SetLocalPosition({from.x, from.y, 0});
    sprite.SetLocalScale({1, 1});
    // Being active is also what marks the sprite as taken for FreeSprite.
    sprite.SetActive(true);
    flights_.push_back({sprite, from, drop.gem, 0});
}

GameObject& CHudCoinFlight::FreeSprite() {
    for (const ObjectRef& ref : sprites_) {
        // ActiveSelf looks at the sprite's own switch, so sprites in flight do not pass for free
        // ones when a parent is hidden.
        if (GameObject* sprite = ref.Get(); sprite != nullptr && !sprite->ActiveSelf())
            return *sprite;
    }
    GameObject& sprite = GetWorld().CreateObject("Flight", &Owner());
    auto& look = sprite.AddComponent<UISprite>();
    look.size = {iconSize, iconSize};
    sprites_.emplace_back(sprite);
    return sprite;
}

// A flight follows a bow from its start to the counter, speeding up towards the end.
void CHudCoinFlight::Fly(float seconds) {
    // The lower limit keeps the division below from having a zero or negative divisor.
    const float duration = std::max(flightTime, 0.01f);
    // The counters stay put while the coins move: each target is placed once a frame.
    std::optional<PointF> targets[2];
    std::erase_if(flights_, [&](Flight& flight) {
        GameObject* sprite = flight.sprite.Get();
        if (sprite == nullptr) return true;
        flight.age += seconds;
        // Capped at 1, so the last step lands exactly on the target even after a long frame.
        const float t = std::min(flight.age / duration, 1.0f);
        std::optional<PointF>& target = targets[flight.gem ? 1 : 0];
        if (!target) target = TargetOf(flight.gem);
        const PointF to = *target;
        // The bend lies halfway across and arcHeight above the higher end. From (0, 0) to (200,
        // 100) with arcHeight 50 it is (100, 150), and at half time the nested Lerps give (50, 75)
        // and (150, 125), hence (100, 100).
        const PointF bend{(flight.from.x + to.x) * 0.5f, std::max(flight.from.y, to.y) + arcHeight};
        const float e = EaseInOut(t);
        const PointF at = Lerp(Lerp(flight.from, bend, e), Lerp(bend, to, e), e);
        // Shrinks evenly with time rather than with the eased value: 0.85 at half time, 0.7 on
        // arrival.
        const float size = 1 - (1 - kEndSizeShare) * t;
        sprite->SetLocalPosition({at.x, at.y, 0});
        sprite->SetLocalScale({size, size});
        if (t < 1) return false;
        Land(flight);
        return true;
    });
}

void CHudCoinFlight::Land(const Flight& flight) {
    // Switching the sprite off gives it back to the pool. Setting the full bounceTime below
    // restarts a bounce that is still running.
    if (GameObject* sprite = flight.sprite.Get()) sprite->SetActive(false);
    (flight.gem ? gemBounce_ : goldBounce_).left = bounceTime;
}

void CHudCoinFlight::RunBounce(Bounce& bounce, float seconds) const {
    GameObject* icon = bounce.icon.Get();
    if (icon == nullptr || bounce.left <= 0) return;
    bounce.left = std::max(bounce.left - seconds, 0.0f);
    // Phase runs from 0 to 1, and the half sine wave takes the icon from its resting size up to
    // 1.3 times that at the middle and back again.
    const float phase = bounceTime > 0 ? 1 - bounce.left / bounceTime : 1;
    const float grow = 1 + kBounceGrowth * std::sin(std::numbers::pi_v<float> * phase);
    icon->SetLocalScale({bounce.restScale.x * grow, bounce.restScale.y * grow});
}

bool CHudCoinFlight::ToLocal(Vec3 world, PointF& local) const {
    const GameObject* cameraObject = GetWorld().FindWithTag(kMainCameraTag);
    const auto* camera = cameraObject != nullptr ? cameraObject->GetComponent<Camera>() : nullptr;
    const UIRoot* root = UIRoot::Above(Owner());
    if (camera == nullptr || root == nullptr) return false;
    const Vec2 screen = camera->WorldToScreenPoint(world);
    const Vec2 screenSize = Camera::ScreenSize();
    // Screen pixels become a share measured from the centre, then design units: three quarters
    // across on a design width of 1280 gives (0.75 - 0.5) * 1280 = 320.
    const PointF inRoot{(screen.x / screenSize.x - 0.5f) * root->designWidth,
                        (screen.y / screenSize.y - 0.5f) * root->designHeight};
    local = PointToLocal(root->Owner(), Owner(), inRoot);
    return true;
}

PointF CHudCoinFlight::TargetOf(bool gem) const {
    const GameObject* icon = (gem ? gemIcon : goldIcon).Get();
    // Without an icon the flight heads for this object's own origin.
    return icon != nullptr ? PlacementIn(Owner(), *icon).position : PointF{};
}

}  // namespace gs
