#pragma once

#include "engine/ui/scroller.h"

namespace Engine {

/// A list that follows the finger or the mouse wheel, and glides on when it is let go.
class ScrollView final : public Scroller {
public:
    explicit ScrollView(Axis direction = kVertical) : Scroller(direction) {}

    /// Pixels by which the content has slid out of the window's top or left, from 0 to `Range`.
    float ContentPosition() const;
    /// Kept within range; ends any gliding.
    void SetContentPosition(float position);
    /// How much longer the content is than the window.
    float Range() const;

    /// The content position, not yet kept within range, that puts a widget in the middle of the window.
    float PositionCentring(Object& descendant) const;
    void Reveal(Object& descendant) override { SetContentPosition(PositionCentring(descendant)); }

private:
    void OnFrame() override;
    void OnDisable() override { _speed = 0; }

    float Shift() const override;
    void OnTouch() override { _speed = 0; }
    void OnDrag(float distance) override { SetContentPosition(ContentPosition() - distance); }
    void OnDrop(float speed) override { _speed = -speed; }
    void OnWheel(float notches) override;

    float LatestRange() const;

    float _position = 0;
    float _speed = 0;
};

} // namespace Engine
