#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/text_layout.h"
#include "engine/ui/widget.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Shardvane::Content {

using namespace Engine;

/// A piece of a screen that is being built. It stands for its object as a parent, and can be assigned to a handle of
/// that object or of any of its parts: `menu.coinsText = CoinAmount(panel)` finds the label.
class Element {
public:
    /// For an object that has a widget.
    explicit Element(Object& object) : _object(object) {}

    Object& Owner() const { return *_object; }
    operator Object&() const { return *_object; }

    template <class T>
    operator Handle<T>() const {
        if constexpr (std::same_as<T, Object>) {
            return _object;
        } else {
            return Part<T>();
        }
    }

    /// The first `T` on it or in it. Throws when there is none.
    template <class T>
    T& Part() const {
        T* part = _object->GetInChildren<T>();
        return part ? *part : _object->Require<T>();
    }

    /// The first piece of that name in it. Throws when there is none.
    Element Child(std::string_view name) const;

    /// Adds a component and gives that.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) const {
        return _object->Add<T>(std::forward<Arguments>(arguments)...);
    }

    /// Adds a component and goes on with the element.
    template <class T, class... Arguments>
    Element With(Arguments&&... arguments) const {
        Add<T>(std::forward<Arguments>(arguments)...);
        return *this;
    }

    Element Named(std::string name) const;
    Element Hidden() const;

    // Size: pixels, `kFit` or `kFill`.

    Element Size(float width, float height) const { return Width(width).Height(height); }
    Element Width(float width) const;
    Element Height(float height) const;
    /// Fills its row with this weight.
    Element Flex(float weight) const;
    /// Lies over the whole of its parent, outside any row or column.
    Element Cover() const { return At(Anchor::kCentre).Size(kFill, kFill); }

    // Place

    /// Leaves its row or column and lies against an `Anchor` of its parent, from the inside; `offset` has y down.
    Element At(Vec2 anchor, Vec2 offset = Vec2(0)) const;
    /// The same with its centre on the anchor, as a badge on a corner.
    Element On(Vec2 anchor, Vec2 offset = Vec2(0)) const;

    // For rows, columns, panels, cards and buttons

    Element Padding(Insets padding) const;
    Element Spacing(float spacing) const;
    /// Gathers the children towards an `Anchor`.
    Element Align(Vec2 alignment) const;

    // Look

    /// Of its own image or text.
    Element Tint(Color color) const;
    Element Opacity(float opacity) const;
    /// Adds its image's light to what is behind it.
    Element Additive() const;
    /// Its image keeps touches from whatever is behind it.
    Element Blocking() const;
    // These three are for the first text on it or in it.
    Element TextColor(Color color) const;
    Element TextSize(float size) const;
    Element TextAligned(TextAlign align) const;

    // Motion, all in real time

    /// Grows and fades into view each time it is shown.
    Element EasesIn(float delay = 0) const;
    /// Gives it an animator that can play "Success_PropertyBuyAnimation". Buttons have one already.
    Element Animated() const;
    /// Throbs to draw the eye.
    Element Pulsing() const;
    /// Drifts gently up and down.
    Element Hovering() const;
    /// Turns clockwise.
    Element Spinning(float secondsPerTurn) const;

private:
    Widget& Box() const { return _object->Require<Widget>(); }

    Handle<Object> _object;
};

} // namespace Shardvane::Content
