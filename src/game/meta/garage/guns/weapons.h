#pragma once

#include "engine/ui/pager.h"
#include "framework/ui/base_button.h"
#include "game/data/data_assets.h"
#include "game/data/vocabulary.h"
#include "game/game.h"

#include <vector>

namespace Shardvane::Scenes::GameScene {

/// The gun of a weapon card.
class IconButtonData final : public Component {
public:
    static constexpr bool kCopyable = true;

    IconButtonData() = default;
    explicit IconButtonData(TypeGun gun) : type(gun) {}

    TypeGun type = TypeGun::PRIMARY;

    std::string_view TypeName() const { return NameOf(type); }
    const DataResources::GarageGunData& GunData() const;
};

/// Fits guns to the support ship, for good or for one battle.
class WeaponsManager final {
public:
    static void Use(TypeGun type);
    /// Lends the gun for the next battle; the restore after it gives the fitted one back.
    static void SetTemporaryWeapon(TypeGun type);
    static void RestoreTemporaryWeapon(TypeGun type);
    static void Restore();

private:
    struct Loans {
        std::vector<TypeGun> guns;
    };

    static std::vector<TypeGun>& ToRestore() { return RunState<Loans>().guns; }
};

namespace Improvements {

/// Keeps the garage's two pagers, the big pictures and the weapon cards, on the same gun, and tells the cards and
/// guides when the gun changes.
class GarageManager final : public ListeningComponent, public Singleton<GarageManager> {
public:
    TypeGun CurrentType = TypeGun::PRIMARY;
    Handle<Pager> weaponsContainer, buttonsContainer;

    void NavigateTo(TypeGun type);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Render(TypeGun type);
    /// Moves the other pager along.
    void OnPageChanged(const Handle<Pager>& follower, int page);

    bool _inTransition = true;
};

} // namespace Improvements

/// A weapon card: whether its gun is fitted, the way to fit it, its guide, and for a gun out of reach its level or a
/// trial.
class IconButton final : public BaseButton {
public:
    Handle<Object> lockImage, usedImage;
    Handle<UiImage> borderImage, iconImage;
    Handle<Label> inUseTitle, requiredTitle, defaultTitle, titleGuide, descriptionGuide;
    Handle<Object> useContainer, requiredContainer, defaultContainer;
    Handle<UiButton> useButton;
    Handle<Object> tryButton;

    TypeGun Type() const { return Owner().Require<IconButtonData>().type; }
    void OnClick() override;
    void OnUse();

private:
    void OnEnable() override;
    void Render();
    void UsePulse(TypeGun gun);
};

/// Lends a gun that is out of reach for one battle, for a rewarded advert.
class TryButton final : public BaseButton {
public:
    static constexpr std::string_view TRANSLATION_TEXT = "ui.weapons.guides.new_weapon.button.try_it";
    static constexpr int kAdvert = 228;

    /// The card's.
    Handle<IconButtonData> Data;

    void OnClick() override;

private:
    void Reward();
};

} // namespace Shardvane::Scenes::GameScene
