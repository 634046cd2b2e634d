/*
 * Maps the eased factor linearly between `from` and `to` onto the owner's local position or scale,
 * unclamped, so BackOut values above 1 carry it past `to`.
 */
#include "engine/ui/UITweens.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace gs {

void UITweenPosition::Fields(FieldVisitor& fields) {
    UITweener::Fields(fields);
    fields("from", from)("to", to);
}

void UITweenPosition::Sample(float eased) { Owner().SetLocalPosition(from + (to - from) * eased); }

void UITweenScale::Fields(FieldVisitor& fields) {
    UITweener::Fields(fields);
    fields("from", from)("to", to);
}

void UITweenScale::Sample(float eased) { Owner().SetLocalScale(from + (to - from) * eased); }

}  // namespace gs
