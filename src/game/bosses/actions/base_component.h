#pragma once

#include "game/bosses/base_boss_behaviour.h"

#include <memory>
#include <string_view>

namespace Shardvane::Scenes::GameScene::Boss::Components {

using Bosses::BaseBossBehaviour;
using Result = Engine::Trees::Result;

/// One action of a boss's tree. It is made once, when the tree is built, and may act on the boss already then. Its
/// node calls it once a frame of the boss's clock until it is done; what it has done so far it keeps on the boss or in
/// itself, so that a restarted branch goes on from there. Amounts per frame are fixed; amounts per second are scaled
/// by the frame's time.
template <class T>
class BaseComponent : public std::enable_shared_from_this<BaseComponent<T>> {
public:
    explicit BaseComponent(T& root) : _root(root) {}
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;
    virtual ~BaseComponent() = default;

    T& Root() const { return *_root; }

    /// A new node of the tree, which keeps this action alive.
    virtual Engine::Trees::NodePtr ToAction() {
        return Engine::Trees::MultiStepAction(
            [self = this->shared_from_this()](bool cancelled) { return self->Step(cancelled); });
    }

protected:
    /// The boss's object, whose place, scale and turn the actions change.
    Object& Transform() const { return Root().Owner(); }
    Engine::Trees::Blackboard& Board() const { return Root().Blackboard(); }

    template <class V>
    void BlackboardEnsureKey(std::string_view key, V defaultValue) {
        if (!Board().Has(key)) Board().Set(key, std::move(defaultValue));
    }

    /// A cancelled action does nothing and fails.
    virtual Result Step(bool cancelled) { return cancelled ? Result::Failure : Tick(); }
    /// `Success` when it is done, `Running` to be called again.
    virtual Result Tick() = 0;

    static constexpr Result Done(bool done) { return done ? Result::Success : Result::Running; }

private:
    Handle<T> _root;
};

using BossAction = BaseComponent<BaseBossBehaviour>;

/// Squared distances below this are no distance.
inline constexpr float kAtTarget = 1e-10f;

/// Steps it toward the target, never past it, and tells whether it was there already.
bool ApproachTarget(Object& moved, Vec3 target, float step);

} // namespace Shardvane::Scenes::GameScene::Boss::Components
