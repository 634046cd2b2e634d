#pragma once
// Which parts of a frame's draws stay visible. A draw that copies its pixels without blending
// overwrites every pixel of its rectangle, so whatever an earlier draw puts there is never seen
// and need not be drawn: the tower's floors hide most of the sky and clouds behind them.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace gs {

struct PlannedDraw {
    SDL_Rect rect{0, 0, 0, 0};  // output pixels it may change (empty: not planned)
    bool overwrites = false;    // writes every pixel of `rect` whatever lies below
};

class CoveredAreas {
  public:
    // Plans the draws of a frame, given in drawing order.
    void Plan(const std::vector<PlannedDraw>& draws);
    // The disjoint pieces of draw `index`'s rectangle that no later overwriting draw covers.
    std::span<const SDL_Rect> VisibleParts(std::size_t index) const;

  private:
    void AddCover(const SDL_Rect& rect);

    std::vector<SDL_Rect> covers_;  // while planning: what the later draws overwrite
    std::vector<SDL_Rect> pieces_;
    std::vector<std::pair<uint32_t, uint32_t>> ranges_;  // the pieces of each draw
};

}  // namespace gs
