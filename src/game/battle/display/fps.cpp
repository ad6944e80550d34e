/*
 * Builds a yellow label in the top left corner, then rewrites it every timeRedrawSeconds with the
 * length of the latest frame.
 */
#include "game/battle/display/fps.h"

#include "engine/ui/label.h"
#include "engine/ui/widget.h"

using namespace Engine;

Routine FPS::Report() {
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    constexpr float kFontSize = 70;
    constexpr float kMillisecondsInASecond = 1000;

    Object& readout = Owner().AddChild("FPS");
    Widget& box = readout.Add<Widget>(Vec2(300));
    box.anchor = box.pivot = Anchor::kTopLeft;
    const Handle<Label> text = readout.Add<Label>("", kFontSize);
    text->color = kYellow;

    co_await EndOfFrame();
    while (true) {
        // A delta of 0.0167 seconds reads as "ms: 16.7".
        text->text = fmt::format("ms: {:.1f}", Time::Delta() * kMillisecondsInASecond);
        co_await Seconds(timeRedrawSeconds);
    }
}
