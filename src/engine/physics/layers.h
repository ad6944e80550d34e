#pragma once

#include <cstdint>

namespace Engine {

/// `Object::layer` runs from 0 up to, but without, this.
inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}

} // namespace Engine
