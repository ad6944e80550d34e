/*
 * Assembles the pieces of the screens out of a few small builders. `Group` adds a child with a
 * widget, `Row`, `Column` and `Text` give it a layout or a label, and `Skinned` puts a picture
 * from the kit on it; panels, cards, bars and buttons combine these. A piece joins its parent as
 * soon as it is built, so the order of calls is the order of the children. What comes back is an
 * element, whose further calls can override the sizes, paddings and names set here.
 */
#include "content/kit/kit.h"

#include "framework/localization/translation.h"
#include "framework/ui/audio_button.h"

namespace Shardvane::Content {
namespace {

constexpr float kSkinBorder = 48;
constexpr float kBarBorder = 16;
constexpr Insets kCardPadding = Insets::Sides(36, 28);
constexpr float kPanelPadding = 60;

Sprite KitSprite(std::string_view name) { return Sprite::Require(fmt::format("Image/Kit/{}", name)); }

Element Lined(Object& parent, std::string name, Axis axis, float spacing) {
    return Group(parent, std::move(name)).With<Layout>(axis, spacing);
}

// A key is never shown as it is: the label starts empty and the key goes to a `Translation` beside
// it. Literal words go straight into the label and get no `Translation`.
Element Text(Object& parent, Words words, float size, Color color) {
    const Element text = Group(parent, "Text");
    Label& label = text.Add<Label>(words.isKey ? std::string() : words.text, size);
    label.color = color;
    label.outline = Theme::kOutline;
    if (words.isKey) text.Add<Extensions::Ostrovane::Translation>(std::move(words.text));
    return text;
}

// Starts from `Text` and takes back its outline, then lets the words wrap, as running text needs
// more than one line.
Element Prose(Object& parent, Words words, float size) {
    const Element text = Text(parent, std::move(words), size, Theme::kSoftText);
    Label& label = text.Part<Label>();
    label.weight = FontWeight::Regular;
    label.outline = 0;
    label.wrap = true;
    return text;
}

} // namespace

Words Translated(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

Element Screen(Object& parent, std::string name, Backdrop backdrop) {
    Object& object = parent.AddChild(std::move(name));
    // Switched off before anything is added, so the screen is built out of sight and stays hidden
    // until something activates it.
    object.SetActive(false);
    return AsScreen(object, backdrop);
}

// Adds the widget itself, so the object should come without one. A canvas is added only where none
// is found in its parents, which lets a screen inside another share the outer one's.
Element AsScreen(Object& object, Backdrop backdrop) {
    const Element screen = Element(object).With<Widget>().Cover();
    if (!object.GetInParents<Canvas>()) screen.Add<Canvas>();
    switch (backdrop) {
    // Returns early because `Blocking` requires an image, and this is the one case without one.
    // Touches therefore pass through to what lies behind.
    case Backdrop::None: return screen;
    // Invisible at zero alpha, but the image has to exist for touches to be stopped.
    case Backdrop::Clear: screen.Add<UiImage>(Sprite(), Theme::kInk.WithAlpha(0)); break;
    case Backdrop::Dimmed: screen.Add<UiImage>(Sprite(), Theme::kScrim).fillsBars = true; break;
    case Backdrop::Opaque: screen.Add<UiImage>(KitSprite("backdrop")).fillsBars = true; break;
    }
    return screen.Blocking();
}

Element Group(Object& parent, std::string name) { return Element(parent.AddChild(std::move(name))).With<Widget>(); }

Element Row(Object& parent, float spacing) { return Lined(parent, "Row", kHorizontal, spacing); }

Element Column(Object& parent, float spacing) { return Lined(parent, "Column", kVertical, spacing); }

Element Page(Object& screen) {
    return Column(screen).Named("Page").Cover().Padding(Insets::All(Theme::kScreenMargin)).Align(Anchor::kTop);
}

Element Spacer(Object& parent, float length) {
    const auto* layout = parent.Get<Layout>();
    const Element spacer = Group(parent, "Spacer");
    // The length runs along the parent's axis: 24 is a width in a row and a height in a column. A
    // parent without a layout gets a height.
    return layout && layout->axis == kHorizontal ? spacer.Width(length) : spacer.Height(length);
}

Element Panel(Object& parent) {
    const Element panel = Column(parent).Named("Panel").Width(Theme::kPanelWidth).Padding(Insets::All(kPanelPadding));
    // The skin comes first, since `Blocking` needs the image it adds.
    return Skinned(panel, "panel").Blocking().EasesIn();
}

Element Panel(Object& parent, Words title, Color ribbon) {
    // The ribbon is 168 high with its centre 4 below the panel's top edge, so it reaches 84 + 4 =
    // 88 into the panel. The top padding of 116 leaves 28 between it and the content.
    const Element panel = Panel(parent).Padding({kPanelPadding, 116, kPanelPadding, kPanelPadding});
    Title(panel, std::move(title), ribbon).On(Anchor::kTop, {0, 4});
    return panel;
}

Element Card(Object& parent, std::string_view skin) {
    return Skinned(Row(parent).Named("Card").Width(kFill).Padding(kCardPadding), skin);
}

Element Tile(Object& parent, std::string_view skin) {
    return Skinned(Column(parent, Theme::kSmallGap).Named("Tile").Width(kFill).Padding(kCardPadding), skin);
}

Element Pill(Object& parent) {
    return Skinned(Row(parent, Theme::kSmallGap).Named("Pill").Height(96).Padding(Insets::Sides(32, 0)), "pill");
}

Element List(Object& parent, float spacing) {
    return Column(parent, spacing).Named("List").Size(kFill, kFill).Align(Anchor::kTop).With<ScrollView>();
}

Element Carousel(Object& parent, float spacing) {
    return Row(parent, spacing).Named("Carousel").Width(kFill).With<Pager>();
}

Element Title(Object& parent, Words words, Color ribbon) {
    const Element title = Group(parent, "Title").Size(756, 168).With<UiImage>(KitSprite("ribbon"), ribbon);
    Text(title, std::move(words), Theme::kTitleSize, Theme::kText).Size(490, 96);
    return title;
}

Element Heading(Object& parent, Words words) {
    return Text(parent, std::move(words), Theme::kHeadingSize, Theme::kText);
}

Element Body(Object& parent, Words words) { return Prose(parent, std::move(words), Theme::kBodySize); }

Element Caption(Object& parent, Words words) { return Prose(parent, std::move(words), Theme::kCaptionSize); }

Element Value(Object& parent, Words words) { return Text(parent, std::move(words), Theme::kValueSize, Theme::kText); }

// Gap and icon grow with the text: at a text size of 50 they are 10 and 55. The amount starts
// empty, and assigning the result to a label's handle finds the text to fill in.
Element CoinAmount(Object& parent, float textSize) {
    const Element amount = Row(parent, textSize * 0.2f).Named("Coins");
    Icon(amount, "coin", textSize * 1.1f);
    Text(amount, {}, textSize, Theme::kGoldText);
    return amount;
}

Element Icon(Object& parent, std::string_view icon, float size) {
    return Picture(parent, fmt::format("Image/Icons/{}", icon), size).Named("Icon");
}

// Takes a width alone and keeps the picture's aspect. An empty path gives an image without a
// sprite, for a picture that is chosen later.
Element Picture(Object& parent, std::string_view path, float width) {
    const Element picture = Group(parent, "Picture").Width(width);
    picture.Add<UiImage>(path.empty() ? Sprite() : Sprite::Require(path)).keepAspect = true;
    return picture;
}

Element Plate(Object& parent, std::string_view skin) { return Skinned(Group(parent, "Plate").Cover(), skin); }

// Uses the image the element already has, so a piece can be given another skin without a second
// image, and its tint is left as it was.
Element Skinned(Element element, std::string_view skin) {
    auto* image = element.Owner().Get<UiImage>();
    if (!image) image = &element.Add<UiImage>();
    image->sprite = KitSprite(skin);
    // The border goes by the name: "bar_track" and "bar_fill" get 16, "panel" gets 48. The skin of
    // a new bar needs the same prefix to get the narrow one.
    image->border = skin.starts_with("bar_") ? kBarBorder : kSkinBorder;
    return element;
}

Element Rays(Object& parent, Color tint, float size) {
    return Picture(parent, "Image/Kit/rays", size).Named("Rays").At(Anchor::kCentre).Tint(tint).Additive().Spinning(24);
}

Element Showcase(Object& parent, std::string_view path, Color rays, float size) {
    const Element showcase = Group(parent, "Showcase").Size(size, size);
    // Added before the picture so as to lie behind it. At a size of 200 the rays are 310 across,
    // and being floating they spill over the box without widening it.
    Rays(showcase, rays.WithAlpha(0.7f), size * 1.55f);
    Picture(showcase, path).Size(size, size).Hovering();
    return showcase;
}

Element Divider(Object& parent) { return Group(parent, "Divider").Width(kFill).With<UiImage>(KitSprite("divider")); }

Element ProgressBar(Object& parent, Color tint, float height) {
    const Element bar = Skinned(Group(parent, "ProgressBar").Size(kFill, height), "bar_track");
    Slider& slider = bar.Add<Slider>();
    // The handle is filled from the new plate, and before `SetValue`, so that the bar has a fill
    // to empty when it is set to 0.
    slider.fill = Plate(bar, "bar_fill").Named("Fill").Tint(tint);
    slider.SetValue(0);
    return bar;
}

namespace {

/// A ring in `track`, and over it a ring in `fill` that a radial fill shows from nothing.
Element Ring(Object& parent, std::string name, Color track, Color fill, float size) {
    const Element ring = Group(parent, std::move(name)).Size(size, size);
    Picture(ring, "Image/Kit/ring").Cover().Tint(track);
    // The image is taken from the upper picture; asking the whole ring for it would find the
    // track's first.
    auto& filled = Picture(ring, "Image/Kit/ring").Named("Fill").Cover().Tint(fill).Part<UiImage>();
    filled.fill = UiImage::Fill::Radial;
    filled.fillAmount = 0;
    return ring;
}

} // namespace

// The tinted ring is the fill here, so it grows over the dim track as the amount rises.
Element Timer(Object& parent, Color tint, float size) {
    return Ring(parent, "Timer", Theme::kInk.WithAlpha(0.6f), tint, size);
}

Element Countdown(Object& parent, Color tint, float size) {
    // Opaque, so that the ring it covers is gone where it lies, as on the dim track of a timer.
    constexpr Color kTrack = Color::Hex(0x0b1030);
    // The colours trade places compared with `Timer`: the tint is the track and the dark ring
    // covers it. At a fill amount of 0.25 a quarter is hidden and three quarters still show, so
    // the tinted ring runs out as the amount rises.
    const Element countdown = Ring(parent, "Countdown", tint, kTrack, size);
    Text(countdown, Words(), size * 0.42f, Theme::kText).Named("Seconds").Cover();
    return countdown;
}

Element Badge(Object& parent, Words words) {
    // The centre lies 20 inside the corner and half the width is 32, so the badge sticks out 12
    // past the right edge. It floats, so the content of a row or column doesn't move for it.
    const Element badge = Picture(parent, "Image/Kit/badge", 64).Named("Badge").On(Anchor::kTopRight, {-20, 20});
    Text(badge, std::move(words), Theme::kCaptionSize, Theme::kText).Size(40, 44);
    return badge.Pulsing();
}

Element TextButton(Object& parent, std::string name, std::string_view skin, Words words, std::string_view icon) {
    // The face has a lip along its bottom, above which the content is centred.
    const Element button = Skinned(Row(parent, 18).Height(136).Padding({40, 0, 40, 10}), skin);
    // Keeps a button with a short word from shrinking to fit it. A later `Width` clears the 380
    // but leaves the minimum height.
    button.Part<Widget>().minSize = {380, Theme::kTouchSize};
    if (!icon.empty()) Icon(button, icon);
    Text(button, std::move(words), 52, Theme::kText);
    return AsButton(button, std::move(name));
}

Element PrimaryButton(Object& parent, std::string name, Words words, std::string_view icon) {
    const Element button = TextButton(parent, std::move(name), "button_green", std::move(words), icon);
    // Set directly, because `Width` would clear the minimum and fix the width, and long words
    // could no longer stretch the button.
    button.Part<Widget>().minSize.x = 560;
    return button.Height(164).TextSize(Theme::kValueSize);
}

Element SecondaryButton(Object& parent, std::string name, Words words, std::string_view icon) {
    return TextButton(parent, std::move(name), "button_blue", std::move(words), icon);
}

Element QuietButton(Object& parent, std::string name, Words words, std::string_view icon) {
    return TextButton(parent, std::move(name), "button_dark", std::move(words), icon);
}

Element DangerButton(Object& parent, std::string name, Words words, std::string_view icon) {
    return TextButton(parent, std::move(name), "button_red", std::move(words), icon);
}

Element CoinButton(Object& parent, std::string name, Words words) {
    return TextButton(parent, std::move(name), "button_gold", std::move(words), "coin");
}

Element AdvertButton(Object& parent, std::string name, Words words) {
    return TextButton(parent, std::move(name), "button_violet", std::move(words), "video");
}

Element RoundButton(Object& parent, std::string name, std::string_view icon, float size) {
    // Raised before anything uses it, so the icon keeps its 0.52 share of the button even when the
    // size asked for was too small to touch.
    size = std::max(size, Theme::kTouchSize);
    const Element button = Picture(parent, "Image/Kit/round_button", size);
    Icon(button, icon, size * 0.52f);
    return AsButton(button, std::move(name));
}

Element CloseButton(Object& panel, std::string name) {
    // Floats on the corner, its centre 16 in from both edges, so the panel's column leaves no room
    // for it.
    return RoundButton(panel, std::move(name), "close", Theme::kTouchSize).On(Anchor::kTopRight, {-16, 16});
}

// Replaces the builder's own name, such as "Row" or "Picture", with one that tells the buttons of
// a screen apart. The animator added last holds the resting set, and a later `Pulsing` reuses it.
Element AsButton(const Element& element, std::string name) {
    return element.Named(std::move(name)).With<UiButton>().With<Extensions::Ostrovane::AudioButton>().Animated();
}

} // namespace Shardvane::Content
