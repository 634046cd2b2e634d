/*
 * Forwards a component's requests to the world of its owner, reached through the owning object.
 * Timer calls pass this component as the key, so cancelling and querying affect its own calls
 * only. Apart from SetEnabled, the methods that reach the world need an owner.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {

World& Component::GetWorld() const { return owner_->GetWorld(); }

const FrameTime& Component::Time() const { return GetWorld().Time(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before it has an object, only the flag is stored. Setting the same value again returns
    // earlier and triggers no refresh.
    if (owner_ != nullptr) GetWorld().RefreshLiveness(*this);
}

void Component::Fields(FieldVisitor& /*fields*/) {}

bool Component::OnMessage(MessageId /*id*/, const MessageArg& /*arg*/) { return false; }

TaskId Component::Invoke(NameId name, double delay, std::function<void()> call,
                         TaskOptions options) {
    return GetWorld().Timers().After(this, name, delay, std::move(call), options);
}

TaskId Component::InvokeRepeating(NameId name, double delay, double period,
                                  std::function<void()> call, TaskOptions options) {
    return GetWorld().Timers().Every(this, name, delay, period, std::move(call), options);
}

// Ends every call of this component, whatever its name; the overload below ends only those under
// one name.
void Component::CancelInvoke() { GetWorld().Timers().CancelAll(this); }

void Component::CancelInvoke(NameId name) { GetWorld().Timers().Cancel(this, name); }

bool Component::IsInvoking(NameId name) const {
    return GetWorld().Timers().IsScheduled(this, name);
}

}  // namespace gs
