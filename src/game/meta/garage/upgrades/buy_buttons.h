#pragma once

#include "engine/ui/slider.h"
#include "framework/localization/translation.h"
#include "framework/ui/base_button.h"
#include "game/meta/garage/upgrades/upgrades_manager.h"
#include "game/meta/rewards/adverts.h"

namespace Shardvane::Scenes::GameScene {

/// The controls of an upgrade row read their row from the `BuyData` on them or above them.
const BuyData& RowOf(const Component& control);

/// Buys one step of its row with coins, and shows the price in the look of whether it can.
class BuyButton final : public BaseButton {
public:
    Handle<UiImage> coinImage;

    bool IsActive() const;
    void OnClick() override;

private:
    void OnEnable() override;
    void Render();
    void StepForFree();
};

/// Gives one step of its row for a rewarded advert: the way on when coins cannot buy it. It asks for the advert as it
/// is, its title, its state and the music left alone.
class WatchAdBuyButton final : public BaseButton {
public:
    static constexpr int kAdvert = 331;

    void OnClick() override;

private:
    void OnEnable() override;
    void Reward();

    PaidOnce _adverts;
};

/// Doubles its row's value for the next battle.
class MaxAdButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override { ShowTitle(); }
    void ShowTitle();
    void Double();
};

/// Shows the coins button while the row can be bought, the advert step otherwise, and the doubling while none is
/// pending.
class BuyButtonContainer final : public ListeningComponent {
public:
    Handle<Object> coinsButton, watchAdButton, maxAdButton;

private:
    void OnEnable() override;
    void Render();
};

namespace Improvements {

/// The row's bar, full at the most that coins can buy.
class ProgressComponent final : public ListeningComponent {
public:
    virtual void Render(const std::any& argument);

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<Slider> _slider;
};

} // namespace Improvements

/// The row's name.
class BuyUpgradeDescription final : public Component {
public:
    Handle<Label> text;

private:
    void OnEnable() override;
};

/// The row's icon.
class BuyUpgradeIcon final : public Component {
public:
    Handle<UiImage> image;

private:
    void OnEnable() override;
};

/// The row's bar, whose figure shows only for a gun on offer.
class BuyProgressScroll final : public Component {
public:
    Handle<Object> _deltaText;

private:
    void OnEnable() override;
};

/// The row's value, or "-" while the player's level is below its gun's. It bounces when the value changes.
class UpgradeValueTextComponent : public Localization::Translation {
public:
    std::string RenderEventName() const override { return RowOf(*this).PurchaseEvent(); }
    void OnRenderEvent(const std::any& argument) override;

protected:
    std::string RenderedText() override;
    /// What follows the row's kind in the key of the text.
    virtual std::string_view KeySuffix() const { return "value"; }
};

/// The row's value in the words of its bar.
class UpgradeValueDeltaTextComponent final : public UpgradeValueTextComponent {
protected:
    std::string_view KeySuffix() const override { return "value_delta"; }
};

} // namespace Shardvane::Scenes::GameScene
