/*
 * Carries out the chained calls by which a screen is put together. Each writes straight to a
 * component of the held object and returns the element, so calls take effect in the order written
 * and a later one replaces what an earlier one set. The setters expect their widget, layout, image
 * or label to be there already; the motion methods add the component they need.
 */
#include "content/kit/element.h"

#include "content/kit/animations.h"
#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

#include <stdexcept>

namespace Shardvane::Content {
namespace {

/// Grows its widget into view each time it is shown.
class Entrance final : public Component {
public:
    explicit Entrance(float delay) : _delay(delay) {}

private:
    void OnEnable() override {
        // Hides the widget at once, or it would stand at full size until the delay is over.
        Show(0);
        const Tween tween = Tween::Value(*this, 0, 1, [this](float progress) { Show(progress); },
                                         {.seconds = 0.3f, .ease = Ease::OutBack, .delay = _delay, .unscaled = true});
        // Without this, a widget hidden halfway and shown again would have two tweens writing its
        // scale and opacity.
        UndoOnDisable([tween] { tween.Kill(); });
    }

    // The easing overshoots 1 before it settles, so the opacity is clamped. Halfway, at 0.5, the
    // scale is 0.9.
    void Show(float progress) const {
        Owner().SetScale(Lerp(0.8f, 1.0f, progress));
        Owner().Require<Widget>().opacity = Clamp01(progress);
    }

    float _delay;
};

// Takes over an animator that is already there, so `Pulsing` on a finished button replaces its
// resting set. Of several motion calls, the last one wins.
void Animate(Object& object, AnimationSet states) {
    auto* animator = object.Get<StateAnimator>();
    if (!animator) animator = &object.Add<StateAnimator>();
    animator->unscaled = true;
    animator->SetStates(std::move(states));
}

} // namespace

Element Element::Child(std::string_view name) const {
    Object* child = _object->Find(name);
    if (!child) throw std::out_of_range(fmt::format(R"("{}" has no piece named "{}")", _object->name, name));
    return Element(*child);
}

Element Element::Named(std::string name) const {
    _object->name = std::move(name);
    return *this;
}

Element Element::Hidden() const {
    _object->SetActive(false);
    return *this;
}

Element Element::Width(float width) const {
    Box().size.x = width;
    // A minimum left by a builder, such as the 380 of `TextButton`, would otherwise stand against
    // a smaller width.
    Box().minSize.x = 0;
    return *this;
}

Element Element::Height(float height) const {
    Box().size.y = height;
    return *this;
}

Element Element::Flex(float weight) const {
    Box().flex = weight;
    return Width(kFill);
}

Element Element::At(Vec2 anchor, Vec2 offset) const {
    Widget& box = Box();
    box.floating = true;
    // Anchor and pivot are the same, so a top right anchor puts the element's own top right corner
    // on its parent's.
    box.anchor = box.pivot = anchor;
    box.offset = offset;
    return *this;
}

Element Element::On(Vec2 anchor, Vec2 offset) const {
    // The pivot has to come after `At`, which sets it to the anchor.
    At(anchor, offset).Box().pivot = Anchor::kCentre;
    return *this;
}

Element Element::Padding(Insets padding) const {
    _object->Require<Layout>().padding = padding;
    return *this;
}

Element Element::Spacing(float spacing) const {
    _object->Require<Layout>().spacing = spacing;
    return *this;
}

Element Element::Align(Vec2 alignment) const {
    _object->Require<Layout>().alignment = alignment;
    return *this;
}

Element Element::Tint(Color color) const {
    _object->Require<Graphic>().color = color;
    return *this;
}

Element Element::Opacity(float opacity) const {
    Box().opacity = opacity;
    return *this;
}

Element Element::Additive() const {
    _object->Require<UiImage>().blend = Blend::Additive;
    return *this;
}

Element Element::Blocking() const {
    _object->Require<UiImage>().blocksTouches = true;
    return *this;
}

Element Element::TextColor(Color color) const {
    Part<Label>().color = color;
    return *this;
}

Element Element::TextSize(float size) const {
    Part<Label>().size = size;
    return *this;
}

Element Element::TextAligned(TextAlign align) const {
    Part<Label>().align = align;
    return *this;
}

Element Element::EasesIn(float delay) const { return With<Entrance>(delay); }

Element Element::Animated() const {
    Animate(*_object, RestingAnimations());
    return *this;
}

Element Element::Pulsing() const {
    Animate(*_object, PulsingAnimations());
    return *this;
}

Element Element::Hovering() const {
    Animate(*_object, HoveringAnimations());
    return *this;
}

Element Element::Spinning(float secondsPerTurn) const {
    Animate(*_object, SpinningAnimations(secondsPerTurn));
    return *this;
}

} // namespace Shardvane::Content
