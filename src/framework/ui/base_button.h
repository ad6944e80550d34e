#pragma once

#include "engine/animation/state_animator.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "framework/common/listening_component.h"

namespace Extensions::Ostrovane::UI {

/// What the `UiButton` on its object does. Without one it is never clicked.
class BaseButton : public ListeningComponent {
public:
    Sprite activeSprite;
    Sprite inactiveSprite;

    virtual void Activate() { SetButtonSprite(activeSprite); }
    virtual void Deactivate() { SetButtonSprite(inactiveSprite); }
    virtual void OnClick() = 0;

    // Each is empty when the object has no such part.
    Handle<UiButton> Button() const { return Owner().Get<UiButton>(); }
    /// The first on or in the object.
    Handle<Label> Text() const { return Owner().GetInChildren<Label>(); }
    Handle<StateAnimator> Animator() const { return Owner().Get<StateAnimator>(); }

    /// The button keeps its face when the sprite is empty.
    void SetButtonSprite(Sprite sprite);

    /// Asked for when something points at the button, and when it stops: the button's own look stays as it is, and
    /// whoever points shows it in its own way.
    void Pulse() {}
    void Normal() {}

protected:
    /// Answers clicks until the component is disabled. An override calls this one.
    void OnEnable() override;
};

} // namespace Extensions::Ostrovane::UI
