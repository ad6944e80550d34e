#pragma once

#include "framework/ui/base_button.h"
#include "game/meta/garage/guns/weapons.h"
#include "game/meta/garage/upgrades/upgrades_manager.h"

#include <vector>

namespace Shardvane::Scenes::GameScene {

/// The garage's part of the tutorial: it points at the ship's damage, rate and coin rows in turn, skipping what the
/// player cannot afford, and lets go once all three are done.
class Step4Guide final : public ListeningComponent {
public:
    Handle<BaseButton> damageButton, speedButton, coinsButton;
    Handle<Object> damageDisableBackgound, speedDisableBackgound, coinsDisableBackgound;
    /// Dim the whole garage while the guide runs, the three rows' own dims among them, so that only the row that a
    /// step points at is bright.
    std::vector<Handle<Object>> guideBackgrounds;
    Handle<Object> backButton;
    /// Brings a row into view before it is pointed at.
    std::function<void(TypeUpgrade)> reveal;

    bool isDamageDone = false;
    bool isSpeedDone = false;
    bool isCoinsDone = false;

private:
    void OnEnable() override;
    void Render();
    /// Whether the step is shown and the guide waits for a purchase.
    bool Step(bool& done, BaseButton& button, Object& dim, TypeUpgrade kind);
};

/// The explanation of an upgrade row, filled in when the row's icon is pressed.
class UpgradeGuide final : public ListeningComponent {
public:
    Handle<Label> description;
    Handle<UiImage> icon;
    TypeGun type = TypeGun::PRIMARY;
    TypeUpgrade upgrade = TypeUpgrade::COINS;

    void Render();

private:
    void OnEnable() override;
    void Close() { Owner().SetActive(false); }
};

/// The icon of an upgrade row, which opens the row's guide on the active screen. There is one guide at a time.
class BuyIconGuideButton final : public BaseButton {
public:
    void OnClick() override;
};

namespace Improvements {

/// Opens and closes the guide of its card's gun when the current card is pressed.
class GunGuideButton final : public ListeningComponent {
public:
    enum class State { READY_TO_OPEN, OPENED };

    Handle<Object> _guidePanel;

    State CurrentState() const { return _state; }

private:
    TypeGun Type() const { return Owner().Require<IconButtonData>().type; }

    void OnEnable() override;
    void Click(TypeGun current);
    void Close(TypeGun gun);
    void WeaponChanged(TypeGun gun);

    State _state = State::READY_TO_OPEN;
};

/// The explanation of a gun: its picture, its name and what it does.
class GunGuidePanel final : public Component {
public:
    Handle<IconButtonData> Data;
    Handle<Label> title, description;
    Handle<UiImage> icon;

private:
    void OnEnable() override;
};

/// Shuts whatever guide is open.
class GuideGarageCloseNotificationButton final : public BaseButton {
public:
    void OnClick() override;
};

/// Shows the new gun in the carousel and makes its use button pulse.
class NewWeaponGuideButton final : public BaseButton {
public:
    void OnClick() override;
};

/// The picture of the new gun on the notice.
class NewWeaponGuideIcon final : public Component {
public:
    Handle<UiImage> image;

private:
    void OnEnable() override;
};

/// The notice that a new gun has come within reach.
class NewWeaponGuidePanel final : public ListeningComponent {
    void OnEnable() override;
    void Close() { Owner().SetActive(false); }
};

} // namespace Improvements
} // namespace Shardvane::Scenes::GameScene
