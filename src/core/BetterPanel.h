#pragma once
// The greater-artifact panel of the battle screen: one row per artifact, the count owned, and two
// pages shown one at a time. The panel's widgets display these fields.
#include <array>
#include <string>
#include <vector>

#include "core/BetterArtifacts.h"
#include "core/BetterPre.h"

namespace gs {

class BetterPanel {
  public:
    std::vector<BetterPre> betterPres;  // the rows, in artifact order
    // Icon sprite of each artifact, index = artifact number - 1.
    std::array<std::string, BetterArtifacts::kCount> betterPresSp;
    std::string progressText;  // "<owned>/10"
    bool shown = false;
    bool content1Shown = true;
    bool content2Shown = false;

    // Shows the panel with every row filled from the current levels. Does nothing while it is
    // shown, or when it has fewer rows than there are artifacts.
    void Init();
    // Flips both pages, so the other one shows.
    void NextContent();
    void Close();
};

}  // namespace gs
