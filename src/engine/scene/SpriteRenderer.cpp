/*
 * Offers the sprite's settings to a field visitor by name, and keeps the component in its World's
 * sprite list from OnEnable to OnDisable.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/World.h"

namespace gs {

// drawOffset is not among the visited fields, so a visitor neither sees nor sets it.
void SpriteRenderer::Fields(FieldVisitor& fields) {
    fields("sprite", sprite)("color", color)("sortingOrder", sortingOrder)("flipX", flipX)("flipY",
                                                                                           flipY);
}

void SpriteRenderer::OnEnable() { GetWorld().AddSprite(*this); }

void SpriteRenderer::OnDisable() { GetWorld().RemoveSprite(*this); }

}  // namespace gs
