/*
 * Fills the panel's fields from BetterArtifacts: each row is given its artifact's key, which
 * BetterPre turns back into the number. Numbers run from 1, while rows and sprites are indexed
 * from 0.
 */
#include "core/BetterPanel.h"

namespace gs {

void BetterPanel::Init() {
    if (betterPres.size() < BetterArtifacts::kCount || shown) return;
    shown = true;
    for (BetterPre& row : betterPres) row.shown = true;
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        const auto row = static_cast<size_t>(number - 1);
        betterPres[row].Init(BetterArtifacts::Name(number), betterPresSp[row]);
    }
    progressText = std::to_string(BetterArtifacts::OwnedCount()) + "/" +
                   std::to_string(BetterArtifacts::kCount);
}

void BetterPanel::NextContent() {
    content1Shown = !content1Shown;
    content2Shown = !content2Shown;
}

// Clearing shown is what lets the next Init refill the rows.
void BetterPanel::Close() { shown = false; }

}  // namespace gs
