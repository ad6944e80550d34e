#pragma once

#include "engine/ui/ui_image.h"
#include "framework/framework.h"

#include <vector>

namespace Extensions::Ostrovane::Components {

/// Colours the image on its object by how full it is.
class ImageFillGradient final : public Component {
public:
    /// At even distances from empty to full.
    std::vector<Color> gradient;

private:
    void OnCreate() override { _image = Owner().Require<UiImage>(); }
    void OnFrame() override;

    Handle<UiImage> _image;
};

} // namespace Extensions::Ostrovane::Components
