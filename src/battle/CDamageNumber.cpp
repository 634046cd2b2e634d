/*
 * Ages one glyph of a floating number: enabling it refills the life timer, and each update drains
 * that timer, lifts the glyph and fades it until the object switches itself off.
 */
#include "battle/CDamageNumber.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/FrameTime.h"

namespace gs {

void CDamageNumber::Fields(FieldVisitor& fields) {
    CBehaviour::Fields(fields);
    fields("sr", sr);
}

void CDamageNumber::Awake() {
    if (sr == nullptr) sr = Owner().GetComponent<SpriteRenderer>();
}

void CDamageNumber::OnEnable() { time = kLifeTime; }

void CDamageNumber::SetColor(Color color) {
    if (sr != nullptr) sr->color = color;
}

void CDamageNumber::Update() {
    const float dt = Time().DeltaTime();
    time -= dt;
    if (time <= 0) {
        Owner().SetActive(false);
        return;
    }
    Vec3 position = Owner().LocalPosition();
    position.y += dt * kRiseSpeed;
    Owner().SetLocalPosition(position);
    // Life runs from 1 to 0, so it serves directly as alpha: 0.25 seconds left is a quarter
    // opaque.
    if (sr != nullptr) sr->color.a = time;
}

}  // namespace gs
