/*
 * Keeps a sprite's filled rectangles and answers hit tests and bounds from them. beginFill sets
 * the color and alpha that each later drawRect copies into a fill, until endFill or clear.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

namespace platform {

void Graphics::beginFill(std::uint32_t color, double alpha) {
    filling_ = true;
    color_ = color;
    // Out-of-range alpha is clamped, so beginFill(c, 1.5) stores 1.0.
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::drawRect(double x, double y, double width, double height) {
    // Without a fill there is nothing to draw (no lines here); an empty rectangle draws nothing.
    if (!filling_ || !(width > 0) || !(height > 0)) return;
    // The fill keeps the color and alpha current now, so a later beginFill leaves it unchanged.
    fills_.push_back({{x, y, width, height}, color_, alpha_});
    markDisplayListChanged();
}

void Graphics::endFill() { filling_ = false; }

void Graphics::clear() {
    filling_ = false;
    // Clearing an empty drawing marks nothing, so no redraw is asked for.
    if (fills_.empty()) return;
    fills_.clear();
    markDisplayListChanged();
}

bool Graphics::hitTest(double x, double y) const {
    return std::any_of(fills_.begin(), fills_.end(), [x, y](const Fill& f) { return f.rect.contains(x, y); });
}

Rectangle Graphics::bounds() const {
    if (fills_.empty()) return {};
    // Starting from the first fill rather than zero keeps the origin out: one fill at (10, 10, 5,
    // 5) bounds to exactly that.
    double left = fills_.front().rect.x, top = fills_.front().rect.y;
    double right = fills_.front().rect.right(), bottom = fills_.front().rect.bottom();
    for (const Fill& f : fills_) {
        left = std::min(left, f.rect.x);
        top = std::min(top, f.rect.y);
        right = std::max(right, f.rect.right());
        bottom = std::max(bottom, f.rect.bottom());
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace platform
