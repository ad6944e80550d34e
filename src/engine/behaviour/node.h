#pragma once

#include "engine/behaviour/blackboard.h"

#include <memory>
#include <vector>

namespace Engine::Trees {

class Node;
using NodePtr = std::unique_ptr<Node>;

/// A part of a behaviour tree; tree.h has the functions that make them. Once started it runs until it finishes by
/// itself, which it reports to its parent, or until its parent stops it.
class Node {
public:
    /// What all the nodes of one tree share.
    struct Setting {
        Blackboard* blackboard = nullptr;
        Clock* clock = nullptr;
        /// Held while any node is at work, so that an action may destroy its own tree.
        std::weak_ptr<Node> tree;
    };

    virtual ~Node() = default;

    bool IsRunning() const { return _running; }

    void Plant(const Setting& setting);
    void Start();
    /// Ends it at once, without a report to the parent, and returns whether it counts as a success.
    bool Stop();
    /// Ends it and everything below it without calling any of the game's code.
    void Abandon();

protected:
    explicit Node(std::vector<NodePtr> children = {});
    explicit Node(NodePtr child);

    virtual void OnStart() = 0;
    /// Its children have been stopped. Returns its result, given that of the one that was running.
    virtual bool OnStop(bool /*childSucceeded*/) { return false; }
    virtual void OnChildFinished(bool succeeded) { Finish(succeeded); }

    /// Whether it chooses among its children; conditions keep watch for as long as the nearest such node runs.
    virtual bool IsComposite() const { return false; }
    /// A condition in `branch` has begun to hold, and asks for it to run in place of a later one.
    virtual void OnClaim(const Node& /*branch*/, bool /*restart*/) {}

    void Finish(bool succeeded);

    /// Runs the game's code, or a child's, and tells whether this node is still in the same run afterwards.
    template <class Work>
    bool Survives(Work&& work) {
        const int run = _run;
        work();
        return _running && _run == run;
    }

    // Each of these lasts until the node ends, and replaces the one before.

    void After(float seconds, Callback callback);
    void EachTick(Callback callback);
    /// With `outlast`, until the nearest composite above it ends.
    void Watch(std::vector<std::string> keys, bool outlast, Callback callback);

    /// Asks the nearest composite above for this node's branch.
    void Claim(bool restart);

    Blackboard& Board() const { return *_setting.blackboard; }
    const std::vector<NodePtr>& Children() const { return _children; }

private:
    /// This node or the one above it whose parent is the nearest composite; null when there is no composite above.
    Node* Branch();
    void End();
    void EndWatches();
    Callback KeepingTreeAlive(Callback callback) const;

    std::vector<NodePtr> _children;
    Node* _parent = nullptr;
    Setting _setting;
    Subscription _subscription;
    Subscription _watch; // outlasts the node's run
    int _run = 0;
    bool _running = false;
};

} // namespace Engine::Trees
