/*
 * Recolours an image on each frame by blending the two gradient colours nearest to its fill
 * amount.
 */
#include "framework/components/image_fill_gradient.h"

namespace Extensions::Ostrovane::Components {

void ImageFillGradient::OnFrame() {
    if (gradient.empty()) return;
    const std::size_t last = gradient.size() - 1;
    const float place = Clamp01(_image->fillAmount) * static_cast<float>(last);
    const auto below = static_cast<std::size_t>(place);
    // With three colours and a fill of 0.75, place is 1.5, halfway between the second and third.
    // At a full fill the min keeps the index on the last colour.
    _image->color = Lerp(gradient[below], gradient[std::min(below + 1, last)], place - static_cast<float>(below));
}

} // namespace Extensions::Ostrovane::Components
