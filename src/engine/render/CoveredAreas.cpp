#include "engine/render/CoveredAreas.h"

#include <algorithm>

namespace gs {
namespace {

// Past this many pieces a draw is left with what it has: drawing a hidden pixel costs time,
// never a wrong picture.
constexpr std::size_t kMostPieces = 16;

int Right(const SDL_Rect& r) { return r.x + r.w; }
int Bottom(const SDL_Rect& r) { return r.y + r.h; }

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && Right(inner) <= Right(outer) &&
           Bottom(inner) <= Bottom(outer);
}

// `r` without `cut`, as up to four disjoint pieces appended to `out`: the bands above and
// below `cut`, then the parts left and right of it.
void Subtract(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
    if (!SDL_HasIntersection(&r, &cut)) {
        out.push_back(r);
        return;
    }
    const int top = std::max(r.y, cut.y), bottom = std::min(Bottom(r), Bottom(cut));
    if (r.y < top) out.push_back({r.x, r.y, r.w, top - r.y});
    if (bottom < Bottom(r)) out.push_back({r.x, bottom, r.w, Bottom(r) - bottom});
    if (r.x < cut.x) out.push_back({r.x, top, cut.x - r.x, bottom - top});
    if (Right(cut) < Right(r))
        out.push_back({Right(cut), top, Right(r) - Right(cut), bottom - top});
}

// Two rectangles that together make one rectangle, as that one.
bool Join(SDL_Rect& into, const SDL_Rect& r) {
    if (into.x == r.x && into.w == r.w && (Bottom(into) == r.y || Bottom(r) == into.y)) {
        into.y = std::min(into.y, r.y);
        into.h += r.h;
        return true;
    }
    if (into.y == r.y && into.h == r.h && (Right(into) == r.x || Right(r) == into.x)) {
        into.x = std::min(into.x, r.x);
        into.w += r.w;
        return true;
    }
    return false;
}

}  // namespace

void CoveredAreas::Plan(const std::vector<PlannedDraw>& draws) {
    covers_.clear();
    pieces_.clear();
    ranges_.assign(draws.size(), {0, 0});
    std::vector<SDL_Rect> parts, rest;
    for (std::size_t i = draws.size(); i-- > 0;) {
        const PlannedDraw& draw = draws[i];
        if (SDL_RectEmpty(&draw.rect)) continue;
        parts.assign(1, draw.rect);
        for (const SDL_Rect& cover : covers_) {
            if (parts.empty() || parts.size() > kMostPieces) break;
            rest.clear();
            for (const SDL_Rect& part : parts) Subtract(part, cover, rest);
            parts.swap(rest);
        }
        const auto begin = static_cast<uint32_t>(pieces_.size());
        pieces_.insert(pieces_.end(), parts.begin(), parts.end());
        ranges_[i] = {begin, static_cast<uint32_t>(pieces_.size())};
        if (draw.overwrites) AddCover(draw.rect);
    }
}

void CoveredAreas::AddCover(const SDL_Rect& rect) {
    for (const SDL_Rect& cover : covers_) {
        if (Contains(cover, rect)) return;
    }
    std::erase_if(covers_, [&](const SDL_Rect& cover) { return Contains(rect, cover); });
    for (SDL_Rect& cover : covers_) {
        if (Join(cover, rect)) return;
    }
    covers_.push_back(rect);
}

std::span<const SDL_Rect> CoveredAreas::VisibleParts(std::size_t index) const {
    if (index >= ranges_.size()) return {};
    const auto [begin, end] = ranges_[index];
    return {pieces_.data() + begin, end - begin};
}

}  // namespace gs
