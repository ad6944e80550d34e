/*
 * Builds the screens that explain the battle, and the buttons on the battle screen that lead to
 * them. Every bonus type gets a guide dialog on the canvas, and a row with a ring and a seconds
 * plate on the battle screen; the tutorial steps and the slow-motion hint follow the same split
 * between canvas and battle. A button that refers to a dialog holds a handle to it, so the dialog
 * is made first. The bonus pieces are stored by the numeric value of their TypeBonus, and whoever
 * reads them must index them the same way.
 */
#include "content/screens/bonus_screens.h"

#include "content/kit/field_kit.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/tutorial/hint_buttons.h"
#include "game/battle/tutorial/menu_step_guides.h"

#include <type_traits>

namespace Shardvane::Content {
namespace {

constexpr float kRingSize = 132;
constexpr float kPictureSize = 240;
// Measured from the battle screen's top left corner. kHintOffset mirrors it on the right, so both
// sides start at the same height.
constexpr Vec2 kColumnOffset{24, 190};
/// Under the pause button, on the side away from the bonuses' rings.
constexpr Vec2 kHintOffset{-24, 190};

// The type's name is also the sprite's name, so a new TypeBonus needs a picture called the same in
// Image/Bonuses.
std::string BonusArt(TypeBonus type) { return fmt::format("Image/Bonuses/{}", NameOf(type)); }

Handle<BonusGuideComponent> AddGuide(Object& canvas, TypeBonus type) {
    const std::string name(NameOf(type));
    const Element screen = Screen(canvas, "BonusGuide:" + name);
    auto& guide = screen.Add<BonusGuideComponent>();
    guide.typeBonus = type;

    const bool isGood = BonusesManager::IsGood(type);
    const Element panel = Panel(screen, {}, isGood ? Theme::kGreen : Theme::kRed);
    // The title is left empty when the panel is made, but its label exists and is the panel's
    // first text, which is the one taken here for the component to fill in.
    guide.name = panel.Part<Label>();
    guide.icon = Showcase(panel, BonusArt(type), isGood ? Theme::kGreen : Theme::kRed, kPictureSize)
                     .Child("Picture")
                     .Part<UiImage>();
    guide.description = Body(panel).Part<Label>();
    PrimaryButton(panel, "BonusGuideCloseButton:" + name, Translated("ui.bonuses.guides.close"), "play")
        .Width(kFill)
        .Add<BonusGuideCloseButton>()
        .guideComponent = guide;
    return guide;
}

} // namespace

BonusScreenPieces AddBonusScreens(Object& canvas, Object& battleScreen) {
    BonusScreenPieces pieces;
    // On the field's own layer, so that the crystals' numbers stay readable over the rings.
    const Element column = Column(battleScreen, Theme::kSmallGap)
                               .At(Anchor::kTopLeft, kColumnOffset)
                               .With<Canvas>(SortingLayer::Gameplay, FieldDepth::kChips);
    for (const TypeBonus type : kValuesOf<TypeBonus>) {
        const std::size_t index = static_cast<std::size_t>(type);
        const std::string name(NameOf(type));
        // The ring's button below takes this handle, so the guide must exist before the row.
        pieces.guides.at(index) = AddGuide(canvas, type);

        const Element row = Row(column, Theme::kSmallGap).Named("Bonus:" + name);
        auto& icon = row.Add<BonusIconComponent>();
        // The timer itself becomes the button, so the whole ring can be pressed, and its "Fill"
        // part can still be reached as a child below.
        const Element ring = AsButton(Timer(row, BonusesManager::IsGood(type) ? Theme::kGreen : Theme::kRed, kRingSize),
                                      "BonusIconButton:" + name);
        ring.Add<BonusIconButtonComponent>().guideComponent = pieces.guides.at(index);
        // 0.62 of the ring's 132 is about 82, which leaves the picture inside the ring with the
        // filling band visible around it.
        Picture(ring, BonusArt(type)).Size(kRingSize * 0.62f, kRingSize * 0.62f).At(Anchor::kCentre);
        icon.image = ring.Child("Fill").Part<UiImage>();
        pieces.icons.at(index) = icon;

        const Element seconds = Skinned(Row(row).Named("Seconds").Padding(Insets::Sides(20, 6)), "pill");
        auto& timer = seconds.Add<BonusTimerComponent>();
        timer.typeBonus = type;
        timer._image = seconds.Part<UiImage>();
        timer._text = Caption(seconds).TextColor(Theme::kText).Part<Label>();
        // The plate is hidden apart from its row, so a row can be shown without its seconds.
        seconds.Owner().SetActive(false);
        pieces.timers.at(index) = timer;
        row.Owner().SetActive(false);
    }
    return pieces;
}

std::vector<Handle<BaseMenu>> AddTutorialSteps(Object& canvas) {
    struct Step {
        std::string_view key;
        std::string_view icon;
    };
    // The pointer argument is never read: it only tells the lambda which guide component to
    // create, and its callers pass null.
    const auto add = [&canvas]<class Guide>(Guide*, Step step) -> Handle<BaseMenu> {
        // Without a backdrop, touches beside the step's button still reach the battle that the
        // step explains.
        const Element screen = Screen(canvas, std::string(Guide::NAME), Backdrop::None);
        auto& menu = screen.Add<Guide>();
        const Element panel = Panel(screen).At(Anchor::kCentre, {0, -200});
        CloseButton(panel, "Guides.CloseButton").Add<Guides::CloseButton>();
        Body(panel, Translated(fmt::format("ui.guides.{}.title", step.key))).TextAligned(TextAlign::Centre);
        Caption(panel, Translated("ui.guides.touch")).TextColor(Theme::kCyanText).TextAligned(TextAlign::Centre);
        menu.container = panel;
        // With an empty icon the guide stays unset here; the third step gets its arrow from
        // AddMoveHere in the game scene.
        if (!step.icon.empty()) menu.guide = Icon(screen, step.icon, 220).At(Anchor::kCentre, {0, 260}).Hovering();
        // The third step speaks of the crystals above: its panel goes down, clear of the words on the ship's line,
        // when it would lie over one of them.
        if constexpr (std::is_same_v<Guide, MenuStep3Guide>) menu.panelDrop = 400;
        return menu;
    };
    // A braced list is evaluated from left to right, so this is also the order in which the steps
    // are stacked. AddScreens picks them by position and casts each to its type.
    return {add(static_cast<MenuStep1Guide*>(nullptr), {"step_1", "swipe"}),
            add(static_cast<MenuStep2Guide*>(nullptr), {"step_2", "clock"}),
            // The third step's picture is on the field, with the words that show the way out.
            add(static_cast<MenuStep3Guide*>(nullptr), {"step_3", ""})};
}

void AddSlowMotionHint(Object& canvas, Object& battleScreen) {
    const Element screen = Screen(canvas, "SlowMotionHint");
    screen.Add<SlowMotionHint>();
    const Element panel = Panel(screen, Translated("ui.guides.slow_motion.title"));
    Icon(panel, "clock", kPictureSize).Hovering();
    Body(panel, Translated("ui.guides.slow_motion.description")).TextAligned(TextAlign::Centre);
    PrimaryButton(panel, "Battle.GotItButton", Translated("ui.guides.slow_motion.got_it"), "play")
        .Width(kFill)
        .Add<Battle::GotItButton>()
        .panel = screen;
    screen.Owner().SetActive(false);

    // The button gets a canvas on the same layer and depth as the bonus column, so it is sorted
    // with the rings and not with the dialogs.
    const Element chip = RoundButton(battleScreen, "SlowMotionHintButton", "clock")
                             .At(Anchor::kTopRight, kHintOffset)
                             .With<Canvas>(SortingLayer::Gameplay, FieldDepth::kChips);
    chip.Add<SlowMotionInfoComponent>();
    // This button and the one inside the dialog hold the same screen.
    chip.Add<SlowMotionHintButton>().panel = screen;
}

} // namespace Shardvane::Content
