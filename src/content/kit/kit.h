#pragma once

#include "content/kit/element.h"
#include "content/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

#include <string>
#include <string_view>

/// The vocabulary of the screens. Each function adds one piece as the last child of `parent`, as large as its content
/// unless it says otherwise. A `skin` names a sprite in Image/Kit, and an `icon` one in Image/Icons.
namespace Shardvane::Content {

/// What a text says: `Translated(key)`, or else plain words, or nothing for the game's code to fill in.
struct Words {
    Words() = default;
    Words(const char* plain) : text(plain) {}
    Words(std::string plain) : text(std::move(plain)) {}

    std::string text;
    bool isKey = false;
};

Words Translated(std::string key);

// Screens and containers

enum class Backdrop {
    /// Touches between its buttons reach the game.
    None,
    /// Unseen, but takes every touch.
    Clear,
    Dimmed,
    Opaque,
};

/// Covers its parent, and is inactive until the game shows it. It brings a canvas unless it is inside one.
Element Screen(Object& parent, std::string name, Backdrop backdrop = Backdrop::Dimmed);
/// Makes a screen of an existing object, such as a template's root, and leaves it as active as it is.
Element AsScreen(Object& object, Backdrop backdrop = Backdrop::Dimmed);

/// Shows nothing; its children lie on top of each other, in its middle unless they are placed.
Element Group(Object& parent, std::string name = "Group");
Element Row(Object& parent, float spacing = Theme::kGap);
Element Column(Object& parent, float spacing = Theme::kGap);
/// A column over the whole screen, inside its margins, starting at the top.
Element Page(Object& screen);
/// Takes what the others leave of a row or a column, or else that many pixels.
Element Spacer(Object& parent, float length = kFill);

/// A dialog: a column of the standard width, as tall as its content, that eases in.
Element Panel(Object& parent);
/// A dialog with a title on a ribbon across its top edge. The title is its first text.
Element Panel(Object& parent, Words title, Color ribbon = Theme::kCyan);
/// A row as wide as its parent on a plate: "card", "card_active", "card_gold" or "well".
Element Card(Object& parent, std::string_view skin = "card");
/// The same as a column.
Element Tile(Object& parent, std::string_view skin = "card");
/// A small row on a rounded plate, for a counter.
Element Pill(Object& parent);
/// A scrolling column that fills its parent.
Element List(Object& parent, float spacing = Theme::kSmallGap);
/// A pager as wide as its parent. Its children are the pages: of one width, or `kFill` for the whole of it.
Element Carousel(Object& parent, float spacing = 0);

// Texts

/// On a ribbon.
Element Title(Object& parent, Words words = {}, Color ribbon = Theme::kCyan);
Element Heading(Object& parent, Words words = {});
/// Wraps.
Element Body(Object& parent, Words words = {});
/// Wraps.
Element Caption(Object& parent, Words words = {});
/// A number that matters.
Element Value(Object& parent, Words words = {});
/// A coin and a gold number.
Element CoinAmount(Object& parent, float textSize = Theme::kValueSize);

// Pictures

Element Icon(Object& parent, std::string_view icon, float size = Theme::kIconSize);
/// The sprite at a resource path, undistorted, in its own size or that width. With no path, the game's code sets it.
Element Picture(Object& parent, std::string_view path, float width = kFit);
/// A nine-slice skin that covers its parent, such as "border_use" over a card.
Element Plate(Object& parent, std::string_view skin);
/// Gives the element itself a nine-slice skin, or another one.
Element Skinned(Element element, std::string_view skin);
/// Slowly turning light about its parent's centre, which takes no room.
Element Rays(Object& parent, Color tint = Theme::kGold, float size = 720);
/// A picture, named "Picture", that hovers in front of rays.
Element Showcase(Object& parent, std::string_view path, Color rays = Theme::kGold, float size = 360);
Element Divider(Object& parent);
/// A `Slider` as wide as its parent; its bar is named "Fill".
Element ProgressBar(Object& parent, Color tint = Theme::kCyan, float height = 44);
/// A ring that fills clockwise from the top over a dim track, for time that runs out. The filling part is named "Fill".
Element Timer(Object& parent, Color tint = Theme::kGold, float size = Theme::kTouchSize);
/// A ring that is whole at first and empties clockwise from the top as the time runs out: its part named "Fill" covers
/// it in the track's colour as its fill grows. The seconds left stand in its middle, in its part named "Seconds".
Element Countdown(Object& parent, Color tint = Theme::kGold, float size = Theme::kTouchSize);
/// A throbbing red dot on its parent's top right corner.
Element Badge(Object& parent, Words words = "!");

// Buttons. `name` is the object's, which tools press it by. Each has a `UiButton`, its face (a `UiImage`), an animator
// and the click sound on that object, to which the caller adds what the button does.

/// A row on a skin, with an icon (named "Icon") if one is given, and a text.
Element TextButton(Object& parent, std::string name, std::string_view skin, Words words, std::string_view icon = {});
/// Green and large: the screen's one obvious next step.
Element PrimaryButton(Object& parent, std::string name, Words words = {}, std::string_view icon = {});
Element SecondaryButton(Object& parent, std::string name, Words words = {}, std::string_view icon = {});
/// Dark: declining, or going back.
Element QuietButton(Object& parent, std::string name, Words words = {}, std::string_view icon = {});
Element DangerButton(Object& parent, std::string name, Words words = {}, std::string_view icon = {});
/// Gold, with the coin: it spends coins.
Element CoinButton(Object& parent, std::string name, Words words = {});
/// Violet, with the video icon: it plays an advert.
Element AdvertButton(Object& parent, std::string name, Words words = {});
Element RoundButton(Object& parent, std::string name, std::string_view icon, float size = 140);
/// On the top right corner of a panel.
Element CloseButton(Object& panel, std::string name);
/// Makes a button of any element, such as a card or a picture.
Element AsButton(const Element& element, std::string name);

} // namespace Shardvane::Content
