#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/outline.h"

#include <memory>
#include <vector>

class b2DynamicTree;

namespace Engine {

/// Finds the trigger contacts of a step. Of two layers that meet, the less crowded one is kept in a tree and the
/// other only asks it, so thousands of projectiles cost one short query each and no upkeep.
class TriggerFinder {
public:
    struct Candidate {
        Outline outline;
        int place;
        int layer;
        bool isTrigger;
    };

    TriggerFinder();
    ~TriggerFinder();

    void Add(const Candidate& candidate) {
        _candidates.push_back(candidate);
        ++_crowds[candidate.layer];
    }

    /// Appends the contacts among the candidates added since the last call.
    void Find(const LayerTable& table, std::vector<Contact>& contacts);

private:
    /// For each layer, those that it looks for in the tree.
    LayerTable ChooseTargets(const LayerTable& table) const;
    void Plant(LayerMask layers);

    std::vector<Candidate> _candidates;
    std::array<int, kLayerCount> _crowds{};
    std::unique_ptr<b2DynamicTree> _tree;
    std::vector<int> _leaves;               // kept from step to step, since most targets barely move
    std::vector<const Candidate*> _targets; // by leaf
};

} // namespace Engine
