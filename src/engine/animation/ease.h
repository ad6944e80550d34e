#pragma once

namespace Engine {

/// How a change gathers and loses speed. "In" starts slowly, "Out" ends slowly, and "Back" overshoots.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutExpo, InOutExpo, InBack, OutBack };

/// How much of the change is made at that fraction of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float fraction);

} // namespace Engine
