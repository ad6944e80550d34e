#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace Engine {

/// Makes its widget take touches and click when one is lifted inside it. It sinks under the finger, with everything in
/// it, whatever the time scale.
class UiButton final : public Component {
public:
    Signal<> clicked;
    /// One that is not still takes the touch, but is dimmed and does not click.
    bool interactable = true;
    /// Looks like one that is not interactable but still clicks, for a press that can only say why it does nothing.
    bool dimmed = false;
    /// Off for a button as large as a screen, which should neither sink nor dim.
    bool showsState = true;

    bool IsPressed() const { return _pressed; }

private:
    friend struct Placement;
    friend class TouchRouter;

    void OnDisable() override;

    void SetPressed(bool pressed);
    /// From 0 at rest to 1 when fully sunk.
    float Depth() const;

    bool _pressed = false;
    float _depthAtChange = 0;
    std::int64_t _changedAt = 0;
};

} // namespace Engine
