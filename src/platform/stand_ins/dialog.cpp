/*
 * Builds dialogs and toasts out of engine objects. Both start from `AddScreen` and put a plate on
 * it. The `Add` methods of a dialog append to its card, whose vertical layout makes the order of
 * the calls the order on the screen. A dialog stays until `Close`, while a toast fades and
 * destroys itself.
 */
#include "platform/stand_ins/dialog.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr Color kScrim = Color::Hex(0x070a1c, 0.9f);
constexpr Color kSoftText = Color::Hex(0xb9c8ea);
constexpr Color kAccent = Color::Hex(0x74ecff);
constexpr float kKitBorder = 48;
constexpr float kCardWidth = 900;
constexpr float kToastSeconds = 2.5f;
// Dialogs and toasts share the overlay layer, and these orders rank them within it.
constexpr int kDialogOrder = 100;
constexpr int kToastOrder = 200;

// The screen outlives a change of scene, so whoever adds one must also see to its end: `Close` for
// a dialog, the end of the fade for a toast.
Object& AddScreen(std::string name, int order) {
    Object& screen = Object::Create(std::move(name));
    screen.KeepAcrossScenes();
    screen.Add<Widget>(Vec2(kFill));
    screen.Add<Canvas>(SortingLayer::Overlay, order);
    return screen;
}

Object& AddWidget(Object& parent, std::string name, Vec2 size) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Widget>(size);
    return child;
}

UiImage& AddImage(Object& parent, std::string name, std::string_view sprite, Vec2 size, Color tint = {}) {
    return AddWidget(parent, std::move(name), size).Add<UiImage>(Sprite::Require(sprite), tint);
}

// Returns the plate's object rather than its image, so that callers can add children to its
// layout.
Object& AddPlate(Object& parent, std::string name, std::string_view sprite, Vec2 size, Insets padding) {
    UiImage& plate = AddImage(parent, std::move(name), sprite, size);
    plate.border = kKitBorder;
    plate.Owner().Add<Layout>(kVertical, 32.0f).padding = padding;
    return plate.Owner();
}

// Every label's object is named "Text", so a caller that has to change one later keeps the
// returned reference, as `AddCountdown` does.
Label& AddLabel(Object& parent, std::string text, float size, Color color = {}) {
    Label& label = AddWidget(parent, "Text", {kFill, kFit}).Add<Label>(std::move(text), size);
    label.color = color;
    return label;
}

void MakeButton(Object& object, std::function<void()> onClick) {
    object.Add<UiButton>().clicked.Connect(object, std::move(onClick));
}

// `AddButton` deals with `Link` before it asks for a face, so the default is for the remaining
// plated buttons.
std::string_view FaceOf(Dialog::Emphasis emphasis) {
    switch (emphasis) {
    case Dialog::Emphasis::Main: return "Image/Kit/button_green";
    case Dialog::Emphasis::Danger: return "Image/Kit/button_red";
    default: return "Image/Kit/button_dark";
    }
}

} // namespace

Dialog Dialog::Open(std::string name) {
    Dialog dialog;
    dialog._screen = AddScreen(std::move(name), kDialogOrder);
    // An image without a sprite, only a tint, darkens what lies behind the card and keeps touches
    // from reaching it.
    dialog._screen->Add<UiImage>(Sprite(), kScrim).blocksTouches = true;
    dialog._card = AddPlate(*dialog._screen, "Card", "Image/Kit/panel", {kCardWidth, kFit}, Insets::Sides(72, 80));
    dialog._card->SetScale(0.9f);
    // The card grows from 0.9 to full size, going slightly past it on the way. Unscaled time keeps
    // this independent of the speed of the game.
    Tween::Scale(*dialog._card, Vec3(1), {.seconds = 0.2f, .ease = Ease::OutBack, .unscaled = true});
    return dialog;
}

Object& Dialog::AddPicture(std::string_view sprite, float size, Color tint) const {
    return AddImage(*_card, "Picture", sprite, Vec2(size), tint).Owner();
}

void Dialog::AddTitle(std::string text) const { AddLabel(*_card, std::move(text), 68); }

void Dialog::AddText(std::string text) const {
    Label& label = AddLabel(*_card, std::move(text), 44, kSoftText);
    label.weight = FontWeight::Regular;
    label.wrap = true;
}

// Lays a bright ring over a faint one and returns the function that updates it. `seconds` is the
// divisor of the fill, so it must be above zero.
std::function<void(float)> Dialog::AddCountdown(float seconds) const {
    constexpr float kSize = 220;
    Object& track = AddPicture("Image/Kit/ring", kSize, kAccent.WithAlpha(0.15f));
    UiImage& ring = AddImage(track, "Ring", "Image/Kit/ring", Vec2(kSize), kAccent);
    ring.fill = UiImage::Fill::Radial;
    Label& number = AddLabel(track, "", 104);

    // The function outlives this call, so it captures handles by value instead of the local
    // references.
    const auto show = BindTo(track, [ring = Handle(ring), number = Handle(number), seconds](float secondsLeft) {
        ring->fillAmount = secondsLeft / seconds;
        // Rounding up keeps zero for the very end: with 1.5 of 2 seconds left, the ring is three
        // quarters full and the number is 2.
        number->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
    });
    // The label starts empty, so the full time is shown before the first update comes.
    show(seconds);
    return show;
}

void Dialog::AddButton(std::string name, std::string text, Emphasis emphasis, std::function<void()> onClick) const {
    // A link is bare text without a plate, but its whole widget is the button, not just the
    // letters.
    if (emphasis == Emphasis::Link) {
        Object& link = AddWidget(*_card, std::move(name), {kFill, 120});
        link.Require<Widget>().margin = Insets::Sides(0, -16);
        AddLabel(link, std::move(text), 44, kAccent);
        return MakeButton(link, std::move(onClick));
    }
    Object& button = AddPlate(*_card, std::move(name), FaceOf(emphasis), {kFill, 150}, {40, 0, 40, 10});
    AddLabel(button, std::move(text), 56);
    MakeButton(button, std::move(onClick));
}

void Dialog::AddCloseButton(std::string name, std::function<void()> onClick) const {
    Object& button = AddImage(*_card, std::move(name), "Image/Kit/round_button", Vec2(140)).Owner();
    Widget& place = button.Require<Widget>();
    // Floating takes the button out of the card's column, so it sits at the corner wherever in the
    // order it was added.
    place.floating = true;
    place.anchor = Anchor::kTopRight;
    place.offset = {-24, 24};
    AddImage(button, "Icon", "Image/Icons/close", Vec2(68));
    MakeButton(button, std::move(onClick));
}

void Dialog::Close() const {
    // A dialog that was never opened has no screen, so closing it does nothing.
    if (!_screen) return;
    // Often called from a button on this very card. Deactivating first hides it at once, even if
    // the object lasts a little longer.
    _screen->SetActive(false);
    _screen->Destroy();
}

Object& ShowToast(std::string text) {
    Object& screen = AddScreen("Toast", kToastOrder);
    Object& plate = AddPlate(screen, "Plate", "Image/Kit/card", {kCardWidth, kFit}, Insets::Sides(56, 44));
    AddLabel(plate, std::move(text), 44).wrap = true;

    Widget& place = plate.Require<Widget>();
    place.anchor = {0.5f, 0.85f};
    // The toast stays fully visible for 2.5 seconds, then fades and destroys its screen. The
    // returned reference is good only until then, so a caller that keeps it needs a handle.
    Tween::Value(place, 1, 0, [&place](float opacity) { place.opacity = opacity; },
                 {.delay = kToastSeconds, .unscaled = true, .onComplete = [&screen] { screen.Destroy(); }});
    return screen;
}

} // namespace Platform
