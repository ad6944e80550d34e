#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"
#include "framework/ui/base_button.h"
#include "game/game.h"

#include <cstdint>
#include <vector>

namespace Shardvane::Scenes::GameScene::Defeat {

/// How a continue is paid for.
enum class RecoverButtonType { COINS, ADS };

/// What a continue by coins costs.
struct ContinuePrice {
    std::uint64_t price = 0;
    /// Nothing cheaper is ever sold.
    std::uint64_t minimum = 0;

    /// What the button says.
    std::uint64_t Renderable() const { return std::max(price, minimum); }
    bool IsChargable() const { return price >= minimum; }
    bool IsAffordable(std::uint64_t balance) const { return IsChargable() && price <= balance; }
};

/// The defeat screen's offer to go on: only the first continue after the game scene is loaded can be paid with an
/// advert, and only with a network; each further one costs more coins, and more after a rich level.
class RecoveryButtonComponent final : public Component {
public:
    static constexpr int STARTING_AD_LEVEL = 0;
    static constexpr int PERC_STEP = 10;
    static constexpr int MINIMUM_PERCENTAGE_COINS = 30;
    static constexpr std::uint64_t MINIMUM_REQUIRED_COINS = 3000;

    Handle<Label> _recoverByCoinsText;
    Handle<Object> _adsButton;
    Handle<Object> _coinsButton;

    /// Continues made since the game scene was loaded.
    int Retries = 0;

    /// The rule, for `retries` continues made, `earned` coins earned in the level and a `balance`.
    static ContinuePrice Quote(RecoverButtonType type, int retries, int levelSelected, std::uint64_t earned,
                               std::uint64_t balance);

    RecoverButtonType Type() const;
    ContinuePrice Price() const;
    /// Takes the price from the balance and from the coins earned in the level, neither of which falls below 0.
    void Charge() const;

private:
    void OnEnable() override { Render(); }

    void Render() const;
};

/// Either of the two continue buttons. It pays in the way that its component's type says.
class ContinueButton final : public BaseButton {
public:
    Handle<RecoveryButtonComponent> component;
    Sprite _enabledSprite;
    Sprite _disabledSprite;
    std::vector<Handle<Object>> _enabledTexts;
    std::vector<Handle<Object>> _disabledTexts;
    bool IsRewarded = false;

    void OnClick() override;
    void SetActive(bool state);

private:
    void OnEnable() override;

    void OnAdvertWatched();
    Routine RecoverAfterTheAdvert();
    void Recover();
};

} // namespace Shardvane::Scenes::GameScene::Defeat
