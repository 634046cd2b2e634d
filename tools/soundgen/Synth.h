#pragma once
// Renders a recipe to mono float samples: each layer is an oscillator (band-limited, so high
// notes do not alias into harshness) or filtered noise under an attack / exponential-decay
// envelope; the layers are summed and the whole is scaled to the recipe's peak.
#include <vector>

#include "SoundRecipe.h"

namespace gs::soundgen {

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);

}  // namespace gs::soundgen
