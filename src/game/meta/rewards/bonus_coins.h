#pragma once

#include "engine/ui/label.h"
#include "game/game.h"

#include <memory>
#include <vector>

namespace Extensions::Ostrovane::Data {
class CommonProperties;
}

namespace Shardvane::Data {
class GameProperties;
struct BonusesRulesProperties;
} // namespace Shardvane::Data

namespace Shardvane::Scenes::GameScene {

/// A one-time gift of coins, paid when it first applies.
class BonusRule {
public:
    virtual ~BonusRule() = default;

    /// Pays the gift if it is due, and tells whether the rule applies.
    virtual bool Apply() = 0;
    /// The amount to show.
    virtual std::string Render() = 0;

protected:
    /// What the rules read and pay into.
    static Extensions::Ostrovane::Data::CommonProperties& Common();
    static Shardvane::Data::GameProperties& Game();
    static Shardvane::Data::BonusesRulesProperties& Rules();
};

/// 2500 coins once the first level has been won.
class Rule1 final : public BonusRule {
public:
    static constexpr std::uint64_t COINS = 2500;

    bool Apply() override;
    std::string Render() override;
};

/// The box that announces a gift when one applies.
class BonusCoins final : public Component, public Singleton<BonusCoins> {
public:
    Handle<Label> text;
    Handle<Object> container, title;
    bool Enabled = false;

    BonusCoins();

private:
    void OnCreate() override { BecomeInstanceIfFirst(); }
    void OnEnable() override;

    std::vector<std::unique_ptr<BonusRule>> _rules;
};

} // namespace Shardvane::Scenes::GameScene
