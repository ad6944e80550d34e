#pragma once

#include "engine/behaviour/node.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Behaviour trees. The functions here nest, so that the code of a tree looks like the tree. The order in which C++
/// makes their arguments is not fixed: draw a tree's random numbers before writing it out.
namespace Engine::Trees {

/// A whole tree. When its main node finishes, it starts it again at the clock's next tick.
///
/// It may be stopped or destroyed at any time, also from inside one of its own actions. Destroying it calls no action.
class Root {
public:
    /// An empty one, which never runs.
    Root() = default;
    Root(Blackboard& blackboard, Clock& clock, NodePtr main);
    Root(Root&&) = default;
    Root& operator=(Root&& other) noexcept;
    ~Root();

    /// Runs it up to its first wait. Does nothing when it is active.
    void Start();
    /// Cancels the running actions.
    void Stop();
    bool IsActive() const { return _top && _top->IsRunning(); }

private:
    std::shared_ptr<Node> _top;
};

// Composites

template <std::same_as<NodePtr>... Nodes>
std::vector<NodePtr> ListOf(Nodes... nodes) {
    std::vector<NodePtr> list;
    (list.push_back(std::move(nodes)), ...);
    return list;
}

/// Runs the children in order until one succeeds.
NodePtr Selector(std::vector<NodePtr> children);
/// Runs the children in order until one fails.
NodePtr Sequence(std::vector<NodePtr> children);
/// Starts all the children, and finishes with the result of the first to finish, stopping the others.
NodePtr Parallel(std::vector<NodePtr> children);

NodePtr Selector(std::same_as<NodePtr> auto... children) { return Selector(ListOf(std::move(children)...)); }
NodePtr Sequence(std::same_as<NodePtr> auto... children) { return Sequence(ListOf(std::move(children)...)); }
NodePtr Parallel(std::same_as<NodePtr> auto... children) { return Parallel(ListOf(std::move(children)...)); }

// Conditions: each runs its node and finishes with it if it holds at the start, and otherwise fails at once.

/// What a condition does when the blackboard changes under it.
enum class Stops {
    /// While its node runs, it stops that when it no longer holds, and so fails.
    Self,
    /// As `Self`. Also, for as long as its composite runs: when it begins to hold while a later sibling runs, that
    /// sibling is stopped and the composite fails.
    Both,
    /// As `Both`, but the composite goes on at once with this condition.
    ImmediateRestart,
};

using Predicate = std::function<bool(const Blackboard&)>;

/// Holds while the predicate does, which is asked again whenever one of the keys changes.
NodePtr Query(const std::vector<std::string_view>& keys, Stops stops, Predicate holds, NodePtr node);

/// Holds while the key has a value that compares so with `value`, which must be of the same type.
template <class T, class Comparison>
NodePtr Condition(std::string_view key, Comparison compare, T value, Stops stops, NodePtr node) {
    const auto holds = [key = std::string(key), compare, wanted = Stored<T>(value)](const Blackboard& board) {
        return board.Has(key) && compare(board.Get<Stored<T>>(key), wanted);
    };
    return Query({key}, stops, holds, std::move(node));
}

template <class T>
NodePtr When(std::string_view key, T value, Stops stops, NodePtr node) {
    return Condition(key, std::equal_to(), value, stops, std::move(node));
}

template <class T>
NodePtr WhenGreater(std::string_view key, T value, Stops stops, NodePtr node) {
    return Condition(key, std::greater(), value, stops, std::move(node));
}

// Time. Every span is its seconds give or take 5 %, drawn anew each time.

/// Calls `service` when it starts and then after every interval, for as long as `node` runs.
NodePtr WithService(float interval, Callback service, NodePtr node);
NodePtr WaitFor(float seconds);
/// Never finishes by itself.
NodePtr WaitUntilStopped();

// Actions. An exception that leaves one is logged.

/// Calls the function and succeeds.
NodePtr Action(Callback action);

enum class Result { Success, Failure, Running };

/// Calls `step(false)` when it starts and then once a tick, for as long as the answer is `Running`; an exception is a
/// failure. When it is stopped from outside it calls `step(true)` once.
NodePtr MultiStepAction(std::function<Result(bool cancelled)> step);

} // namespace Engine::Trees
