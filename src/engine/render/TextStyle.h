#pragma once
// How a text is set: size, colours, outline, wrapping and line alignment. Sizes are in the
// units of the view the text is drawn through (design pixels for the screen-space view).
#include "engine/render/Geometry.h"

namespace gs {

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextStyle {
    float fontSize = 24.0f;      // em size of the font, in view units
    Rgba color = Rgba::White();  // base colour; colour mark-up is multiplied by it
    float outline = 0.0f;        // outline width in view units; 0 = none
    Rgba outlineColor = Rgba::Black();
    float wrapWidth = 0.0f;  // wrap lines longer than this (view units); 0 = no wrapping
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool markup = true;  // read "[rrggbb]…[-]" colour tags
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace gs
