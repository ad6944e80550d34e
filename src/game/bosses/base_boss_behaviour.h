#pragma once

#include "engine/behaviour/tree.h"
#include "game/crystals/base_crystal_component.h"
#include "game/data/damagable.h"

#include <memory>
#include <string_view>

namespace Shardvane::Scenes::GameScene::Bosses {

namespace Trees = Engine::Trees;
using Trees::NodePtr;

/// A boss, or a boss's satellite: a crystal whose behaviour tree decides what it does. The tree is built at the first
/// frame and runs on the boss's own clock, which stands still while the battle is stopped, so that every wait, move
/// and spin of the boss freezes with the battle.
class BaseBossBehaviour : public OfKind<CrystalComponentType::BOSS_CRYSTAL>, public IDamagable {
public:
    static constexpr bool kCopyable = false;

    // Keys of the blackboard that every boss uses
    static constexpr std::string_view HP = "HP";
    static constexpr std::string_view IS_CREATE = "isCreate";
    static constexpr std::string_view IS_DEATH = "isDeath";
    static constexpr std::string_view IS_COINS_COLLECTED = "IS_COINS_COLLECTED";
    static constexpr std::string_view IS_FLIED = "IS_FLIED";
    /// The boss's entry in the expected entrance times.
    static constexpr std::string_view NAME = "NAME";
    static constexpr std::string_view TEXT_HP = "textTMP";
    /// Seconds between two calls of `UpdateBlackboards`.
    static constexpr float TIMER_UPDATE_BLACKBOARDS = 0.25f;

    BaseBossBehaviour();
    ~BaseBossBehaviour() override;

    /// The body's picture, set in the template. The death hides it.
    Handle<Object> _rootImage;

    Object* RootImage() const { return _rootImage.Get(); }
    Trees::Blackboard& Blackboard() const { return *_blackboard; }
    Trees::Clock& Clock() { return _clock; }
    /// False while the battle is stopped.
    bool IsRunning() const { return _isRunning; }

    BaseGameObjectCollection& Storage() const override;
    void Stop() override { _isRunning = false; }
    void Continue() override { _isRunning = true; }
    /// Passes the damage to its hit points, once it has them.
    void SetDamage(int damage) override;
    /// Raises the death flag that its tree answers. A death that comes while the battle is lost is taken up when the
    /// battle goes on, so that a continue can still win the level.
    void Die() override;
    /// The ship dies against a boss, and the boss lives on.
    void OnRammedShip() override {}

    void StopBehaviorTree();
    void StartBehaviorTree();

protected:
    /// The part of the tree under the root and the blackboard service.
    virtual NodePtr Build() = 0;
    /// Stores the keys that the tree starts from, beside the death and creation flags, which start false.
    virtual void ConfigureBlackboard() {}
    /// Called every `TIMER_UPDATE_BLACKBOARDS` seconds of the boss's clock.
    virtual void UpdateBlackboards() {}
    /// A satellite's death does not end the level.
    virtual bool EndsTheLevel() const { return true; }

    /// The level being played.
    static int Level();

    // The words the trees are written in

    /// One of the boss actions, made now, and kept by the node.
    template <class Action, class... Arguments>
    NodePtr Do(Arguments&&... arguments) {
        return Make<Action>(std::forward<Arguments>(arguments)...)->ToAction();
    }
    /// The same, for a boss that keeps the action to reach it later.
    template <class Action, class... Arguments>
    std::shared_ptr<Action> Make(Arguments&&... arguments) {
        return std::make_shared<Action>(*this, std::forward<Arguments>(arguments)...);
    }
    template <class T>
    NodePtr Set(std::string_view key, T value) {
        return Trees::Action([this, key = std::string(key), value] { Blackboard().Set(key, value); });
    }
    NodePtr Emit(std::string_view event);
    NodePtr PlaceAt(Vec3 position);
    /// Takes the boss off the field.
    NodePtr DisposeBoss();
    /// Does nothing and succeeds: a step that a boss leaves out.
    static NodePtr Nothing();

    /// What a boss's death adds to the one that all share.
    struct Tail {
        /// Between the announcement and the coins.
        NodePtr swell = Nothing();
        /// What becomes of the body and of the stones and satellites left. Ten blue explosions unless given.
        NodePtr burst;
        /// After the ship has flown off, before the boss goes.
        NodePtr lastSteps = Nothing();
    };
    /// Announces the death, scatters coins, bursts, hides the body, begins the win, waits for the coins to be gathered
    /// and for the ship to fly off, and then takes the boss away.
    NodePtr DeathTail(Tail tail);
    /// The last steps of a boss with satellites: they are told to die, and are taken away.
    NodePtr EndSatellites(const std::vector<std::string_view>& keys);

    void OnStart() override;

private:
    void OnFrame() override;

    std::unique_ptr<Trees::Blackboard> _blackboard;
    Trees::Clock _clock;
    Trees::Root _behaviour;
    bool _isRunning = true;
    /// It died while the battle was lost.
    bool _isDeathPending = false;
};

} // namespace Shardvane::Scenes::GameScene::Bosses
