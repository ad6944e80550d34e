/*
 * Defines the node kinds behind the factory functions, and the `Root` that owns them under a loop
 * node. Results climb by `Finish` and `OnChildFinished` until the loop books the next start. Game
 * code and children can stop or restart the very node that called them, so work that has a next
 * step runs inside `Survives`, and the node goes on only if that returns true.
 */
#include "engine/behaviour/tree.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>
#include <optional>

namespace Engine::Trees {
namespace {

// 2 seconds become something from 1.9 to 2.1.
float Roughly(float seconds) {
    constexpr float kVariation = 0.05f;
    return seconds * Random::Float(1 - kVariation, 1 + kVariation);
}

class LoopNode final : public Node {
public:
    explicit LoopNode(NodePtr main) : Node(std::move(main)) {}

private:
    void OnStart() override { Children().front()->Start(); }
    void OnChildFinished(bool /*succeeded*/) override {
        // Waiting for the next tick keeps a tree whose nodes all finish at once from recursing
        // without end. The loop node itself is still running, so it calls `OnStart` and not
        // `Start`, which would do nothing.
        After(0, [this] { OnStart(); });
    }
};

/// A selector or a sequence: they differ only in the result that ends them early.
class SeriesNode final : public Node {
public:
    SeriesNode(std::vector<NodePtr> children, bool decisive) : Node(std::move(children)), _decisive(decisive) {}

private:
    bool IsComposite() const override { return true; }
    void OnStart() override { RunChild(0); }

    void OnChildFinished(bool succeeded) override {
        if (succeeded == _decisive) return Finish(succeeded);
        RunChild(_current + 1);
    }

    void OnClaim(const Node& branch, bool restart) override {
        const std::size_t index = std::ranges::find(Children(), &branch, &NodePtr::get) - Children().begin();
        // Only an earlier child may take over. With child 2 running, a claim by child 0 stops it,
        // while a claim by child 2 or 3 is ignored.
        if (index >= _current || !Survives([this] { Children()[_current]->Stop(); })) return;
        if (!restart) return Finish(false);
        // Starting the branch asks its condition again, so in a selector a claim that no longer
        // holds just leads on to the next child.
        RunChild(index);
    }

    void RunChild(std::size_t index) {
        // No child gave the decisive result, so a selector fails and a sequence succeeds. An empty
        // list ends the same way.
        if (index == Children().size()) return Finish(!_decisive);
        // Set before the start, because a child may finish inside `Start` and `OnChildFinished`
        // then reads it.
        _current = index;
        Children()[index]->Start();
    }

    bool _decisive;
    std::size_t _current = 0;
};

class ParallelNode final : public Node {
public:
    explicit ParallelNode(std::vector<NodePtr> children) : Node(std::move(children)) {}

private:
    bool IsComposite() const override { return true; }

    // Every child gets its start, even when an earlier one has already finished.
    void OnStart() override {
        _result.reset();
        // Holds back `Conclude` until the loop is over. If the first child succeeds at once and
        // the second waits, the second is still started, then stopped, and the node succeeds.
        _starting = true;
        for (const NodePtr& child : Children()) {
            if (!Survives([&] { child->Start(); })) return;
        }
        _starting = false;
        if (_result) Conclude();
    }

    void OnChildFinished(bool succeeded) override {
        // Later results don't replace the first.
        if (!_result) _result = succeeded;
        if (!_starting) Conclude();
    }

    void Conclude() {
        for (const NodePtr& child : Children()) {
            // Children that have already finished are passed over, since `Stop` does nothing to a
            // node that isn't running.
            if (!Survives([&] { child->Stop(); })) return;
        }
        Finish(*_result);
    }

    std::optional<bool> _result;
    bool _starting = false;
};

class QueryNode final : public Node {
public:
    QueryNode(const std::vector<std::string_view>& keys, Stops stops, Predicate holds, NodePtr node)
        : Node(std::move(node)), _keys(keys.begin(), keys.end()), _stops(stops), _holds(std::move(holds)) {}

private:
    void OnStart() override {
        // An outlasting watch survives the `Finish(false)` below, which is how a condition that
        // failed can still hear of changes and claim its branch.
        Watch(_keys, _stops != Stops::Self, [this] { OnChange(); });
        if (!Survives([this] { Evaluate(); })) return;
        if (!_held) return Finish(false);
        Children().front()->Start();
    }

    bool OnStop(bool childSucceeded) override { return childSucceeded; }

    // News comes a tick late, so it may be of a change that this condition has already seen and acted on. Only a
    // condition that did not hold when it last looked may claim its branch.
    void OnChange() {
        const bool heldBefore = _held;
        Evaluate();
        if (IsRunning() && !_held) {
            bool succeeded = false;
            // The result is the child's answer to being stopped: a multi-step action that answers
            // `Success` to its cancellation makes this node succeed.
            if (Survives([&] { succeeded = Children().front()->Stop(); })) Finish(succeeded);
        } else if (!IsRunning() && _held && !heldBefore) {
            Claim(_stops == Stops::ImmediateRestart);
        }
    }

    void Evaluate() {
        // Cleared first, so that a predicate that throws counts as not holding.
        _held = false;
        Guarded([this] { _held = _holds(Board()); });
    }

    std::vector<std::string> _keys;
    Stops _stops;
    Predicate _holds;
    bool _held = false;
};

class ServiceNode final : public Node {
public:
    ServiceNode(float interval, Callback service, NodePtr node)
        : Node(std::move(node)), _interval(interval), _service(std::move(service)) {}

private:
    void OnStart() override {
        if (Survives([this] { Serve(); })) Children().front()->Start();
    }

    bool OnStop(bool childSucceeded) override { return childSucceeded; }

    void Serve() {
        // Booked before the service is called, so that a service that stops this node also drops
        // the timer. Booked afterwards, it would be left on a node that has ended.
        After(Roughly(_interval), [this] { Serve(); });
        Guarded(_service);
    }

    float _interval;
    Callback _service;
};

class WaitNode final : public Node {
public:
    explicit WaitNode(std::optional<float> seconds) : _seconds(seconds) {}

private:
    void OnStart() override {
        // Tests whether a time was given, not whether it is zero: a wait of 0 seconds finishes at
        // the next tick, and one without a time books nothing and ends only when stopped.
        if (_seconds) After(Roughly(*_seconds), [this] { Finish(true); });
    }

    std::optional<float> _seconds;
};

class ActionNode final : public Node {
public:
    explicit ActionNode(Callback action) : _action(std::move(action)) {}

private:
    void OnStart() override {
        // No success is reported when the action has stopped or restarted its own tree.
        if (Survives([this] { Guarded(_action); })) Finish(true);
    }

    Callback _action;
};

class MultiStepNode final : public Node {
public:
    explicit MultiStepNode(std::function<Result(bool)> step) : _step(std::move(step)) {}

private:
    void OnStart() override {
        // Subscribed before the first step, so that a step that finishes at once also ends the
        // ticking.
        EachTick([this] { TakeStep(); });
        TakeStep();
    }

    // Reached only from a `Stop` while running, so a step that has already finished is never told
    // of a cancellation.
    bool OnStop(bool /*childSucceeded*/) override { return Ask(true) == Result::Success; }

    void TakeStep() {
        Result result{};
        if (Survives([&] { result = Ask(false); }) && result != Result::Running) Finish(result == Result::Success);
    }

    Result Ask(bool cancelled) {
        // Stays a failure when the step throws before it answers.
        Result result = Result::Failure;
        Guarded([&] { result = _step(cancelled); });
        return result;
    }

    std::function<Result(bool)> _step;
};

} // namespace

Root::Root(Blackboard& blackboard, Clock& clock, NodePtr main) : _top(std::make_shared<LoopNode>(std::move(main))) {
    // Needs the finished shared pointer, from which the nodes' weak one is made. The blackboard
    // and clock are kept by address and must outlive the running tree.
    _top->Plant({&blackboard, &clock, _top});
}

Root& Root::operator=(Root&& other) noexcept {
    // Takes the old tree and abandons it on return, when the new one is already in place.
    const Root replaced(std::move(*this));
    _top = std::move(other._top);
    return *this;
}

Root::~Root() {
    // A callback in progress may keep the nodes alive beyond this, but they are marked as ended
    // and `Survives` turns false. A moved-from root has no tree.
    if (_top) _top->Abandon();
}

void Root::Start() {
    // The copy keeps the nodes alive if an action destroys this root during the call.
    if (const auto alive = _top) alive->Start();
}

void Root::Stop() {
    if (const auto alive = _top) alive->Stop();
}

NodePtr Selector(std::vector<NodePtr> children) { return std::make_unique<SeriesNode>(std::move(children), true); }

NodePtr Sequence(std::vector<NodePtr> children) { return std::make_unique<SeriesNode>(std::move(children), false); }

NodePtr Parallel(std::vector<NodePtr> children) { return std::make_unique<ParallelNode>(std::move(children)); }

NodePtr Query(const std::vector<std::string_view>& keys, Stops stops, Predicate holds, NodePtr node) {
    return std::make_unique<QueryNode>(keys, stops, std::move(holds), std::move(node));
}

NodePtr WithService(float interval, Callback service, NodePtr node) {
    return std::make_unique<ServiceNode>(interval, std::move(service), std::move(node));
}

NodePtr WaitFor(float seconds) { return std::make_unique<WaitNode>(seconds); }

NodePtr WaitUntilStopped() { return std::make_unique<WaitNode>(std::nullopt); }

NodePtr Action(Callback action) { return std::make_unique<ActionNode>(std::move(action)); }

NodePtr MultiStepAction(std::function<Result(bool cancelled)> step) {
    return std::make_unique<MultiStepNode>(std::move(step));
}

} // namespace Engine::Trees
