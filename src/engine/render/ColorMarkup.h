#pragma once
// Colour mark-up of label texts: "[ffbb00]gold[-]" colours "gold"; colours nest and "[-]" goes
// back to the colour before. Eight hex digits also set alpha ("[ff000080]"). A marked-up colour
// is multiplied by the label's own colour, as the toolkit's labels do. Brackets that are not a
// colour tag stay in the text as they are.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

namespace gs {

struct ColoredRun {
    std::string text;
    Rgba color;
    friend bool operator==(const ColoredRun&, const ColoredRun&) = default;
};

// Splits `text` into runs of one colour each (empty runs are dropped; neighbours of the same
// colour are merged). A "[-]" with nothing to pop is dropped.
std::vector<ColoredRun> ParseColorMarkup(std::string_view text, Rgba baseColor = Rgba::White());

// The text with every colour tag removed (what the player reads).
std::string StripColorMarkup(std::string_view text);

}  // namespace gs
