/*
 * Carries starts, stops and results through the tree: `Start` and `Stop` go down from the parent,
 * and `Finish` goes up to it. Each way of ending goes through `End`, which clears the running flag
 * and the subscription before other nodes are involved.
 */
#include "engine/behaviour/node.h"

#include <utility>

namespace Engine::Trees {

Node::Node(std::vector<NodePtr> children) : _children(std::move(children)) {
    for (const NodePtr& child : _children) child->_parent = this;
}

Node::Node(NodePtr child) { _children.emplace_back(std::move(child))->_parent = this; }

void Node::Plant(const Setting& setting) {
    _setting = setting;
    for (const NodePtr& child : _children) child->Plant(setting);
}

void Node::Start() {
    if (std::exchange(_running, true)) return;
    // Lets `Survives` tell a restart from the same run: a node stopped in run 3 and started again
    // is running, but in run 4.
    ++_run;
    OnStart();
}

bool Node::Stop() {
    if (!_running) return false;
    // Comes before the children are stopped, so that one that calls `Finish` meanwhile finds its
    // parent not running and reports nothing.
    End();
    bool childSucceeded = false;
    for (const NodePtr& child : _children) childSucceeded |= child->Stop();
    return OnStop(childSucceeded);
}

void Node::Abandon() {
    End();
    for (const NodePtr& child : _children) child->Abandon();
}

void Node::Finish(bool succeeded) {
    End();
    if (_parent->_running) _parent->OnChildFinished(succeeded);
}

void Node::After(float seconds, Callback callback) {
    _subscription = _setting.clock->After(seconds, KeepingTreeAlive(std::move(callback)));
}

void Node::EachTick(Callback callback) {
    _subscription = _setting.clock->EachTick(KeepingTreeAlive(std::move(callback)));
}

void Node::Watch(std::vector<std::string> keys, bool outlast, Callback callback) {
    Subscription& holder = outlast && Branch() ? _watch : _subscription;
    holder = Board().Observe(std::move(keys), KeepingTreeAlive(std::move(callback)));
}

void Node::Claim(bool restart) {
    if (const Node* branch = Branch()) branch->_parent->OnClaim(*branch, restart);
}

Node* Node::Branch() {
    if (!_parent) return nullptr;
    // For a query inside a service inside a selector this gives the service, which is the
    // selector's direct child and so can be found in its list.
    return _parent->IsComposite() ? this : _parent->Branch();
}

void Node::End() {
    _running = false;
    _subscription.reset();
    if (IsComposite()) EndWatches();
}

void Node::EndWatches() {
    for (const NodePtr& child : _children) {
        child->_watch.reset();
        // Goes no deeper than a composite, which releases the watches below it in its own `End`.
        if (!child->IsComposite()) child->EndWatches();
    }
}

Callback Node::KeepingTreeAlive(Callback callback) const {
    return [tree = _setting.tree, callback = std::move(callback)] {
        // The lock holds the whole tree until the callback returns, even if its `Root` is
        // destroyed meanwhile.
        if (const auto alive = tree.lock()) callback();
    };
}

} // namespace Engine::Trees
