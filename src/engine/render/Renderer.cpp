/*
 * Runs the frame cycle that the backends plug into. Submit fills the queue between BeginFrame and
 * EndFrame; EndFrame then filters the sorted items and passes the remaining ones to the backend's
 * drawing hooks. Views live outside this cycle and survive from frame to frame.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

namespace gs {

void Renderer::BeginFrame(Rgba clearColor) {
    if (inFrame_) throw std::logic_error("BeginFrame called twice without EndFrame");
    queue_.Clear();
    clear_ = clearColor;
    inFrame_ = true;
}

void Renderer::SetView(int index, const OrthoCamera& camera) {
    if (index < 0) throw std::invalid_argument("view indices start at 0");
    // Skipped indices become empty slots, which View reports as nullptr.
    if (static_cast<std::size_t>(index) >= views_.size())
        views_.resize(static_cast<std::size_t>(index) + 1);
    views_[static_cast<std::size_t>(index)] = camera;
}

void Renderer::RemoveView(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < views_.size())
        views_[static_cast<std::size_t>(index)].reset();
}

const OrthoCamera* Renderer::View(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= views_.size()) return nullptr;
    const auto& view = views_[static_cast<std::size_t>(index)];
    return view ? &*view : nullptr;
}

void Renderer::Submit(DrawItem item) {
    if (!inFrame_) throw std::logic_error("Submit outside BeginFrame/EndFrame");
    queue_.Submit(std::move(item));
}

void Renderer::EndFrame() {
    if (!inFrame_) throw std::logic_error("EndFrame without BeginFrame");
    // Cleared before any drawing, so a backend that throws does not block the next BeginFrame.
    inFrame_ = false;
    stats_ = {};
    stats_.submitted = queue_.Size();
    BeginDraw(clear_);
    shown_.clear();
    for (const DrawItem* item : queue_.Sorted()) {
        const OrthoCamera* view = View(item->view);
        if (view == nullptr) {
            ++stats_.unviewed;
            continue;
        }
        std::optional<RectF> bounds = ItemBounds(*item);
        // Asked only when the item alone gives no bounds, as measuring a text needs its view.
        if (!bounds) bounds = TextBounds(*item, *view);
        if (bounds && !IsVisible(*bounds, view->VisibleWorldRect(), item->clip)) {
            ++stats_.culled;
            continue;
        }
        shown_.push_back(item);
    }
    // Culling finishes first because this hook receives the complete list.
    PrepareDraw(shown_);
    for (const DrawItem* item : shown_) DrawOne(*item, *View(item->view));
    stats_.drawn = shown_.size();
    EndDraw();
}

}  // namespace gs
