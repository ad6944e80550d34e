#pragma once

#include "engine/ui/ui_image.h"

namespace Engine {

/// A bar that shows a value between 0 and a maximum.
class Slider final : public Component {
public:
    static constexpr bool kCopyable = true;

    /// The image whose fill amount follows the value.
    Handle<UiImage> fill;

    float Value() const { return _value; }
    /// Kept within 0 and the maximum.
    void SetValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maximum);

private:
    void OnEnable() override { SetValue(_value); }

    float _value = 0;
    float _maxValue = 1;
};

} // namespace Engine
