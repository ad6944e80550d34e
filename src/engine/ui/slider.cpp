/*
 * Keeps the value within its range and the fill image in step with it.
 */
#include "engine/ui/slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    _value = std::clamp(value, 0.0f, _maxValue);
    if (fill) fill->fillAmount = _maxValue > 0 ? _value / _maxValue : 0;
}

void Slider::SetMaxValue(float maximum) {
    _maxValue = std::max(maximum, 0.0f);
    // Lowering the maximum from 10 to 5 cuts a value of 8 to 5 for good.
    SetValue(_value);
}

} // namespace Engine
