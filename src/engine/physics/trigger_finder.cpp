/*
 * Finds the pairs of candidates that touch and of which at least one is a trigger. ChooseTargets
 * settles which layers look for which, Plant puts the sought ones in the tree, and then each
 * seeker queries it with its bounds. Find empties the candidates at its end, so every step adds
 * its own.
 */
#include "engine/physics/trigger_finder.h"

#include <box2d/b2_dynamic_tree.h>

namespace Engine {
namespace {

b2AABB BoundsOf(const Outline& outline) {
    const Rect bounds = outline.Bounds();
    return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
}

template <class Visit>
struct Visitor {
    Visit visit;

    // True tells Box2D to go on to the next leaf.
    bool QueryCallback(int leaf) {
        visit(leaf);
        return true;
    }
};

} // namespace

TriggerFinder::TriggerFinder() : _tree(std::make_unique<b2DynamicTree>()) {}

TriggerFinder::~TriggerFinder() = default;

void TriggerFinder::Find(const LayerTable& table, std::vector<Contact>& contacts) {
    const LayerTable sought = ChooseTargets(table);
    LayerMask planted = 0;
    for (const LayerMask layers : sought) planted |= layers;
    Plant(planted);

    for (const Candidate& seeker : _candidates) {
        const LayerMask layers = sought[seeker.layer];
        if (layers == 0) continue;
        const auto test = [&](int leaf) {
            const Candidate& target = *_targets[leaf];
            if (!(layers & MaskOf(target.layer)) || !(seeker.isTrigger || target.isTrigger)) return;
            // Within one layer each finds the other.
            if (target.layer == seeker.layer && target.place >= seeker.place) return;
            // The tree compares only boxes, and pads those it holds, so the outlines decide.
            if (seeker.outline.Touches(target.outline)) {
                contacts.emplace_back(seeker.place, target.place, Contact::Kind::Trigger);
            }
        };
        Visitor<decltype(test)> visitor{test};
        _tree->Query(&visitor, BoundsOf(seeker.outline));
    }

    _candidates.clear();
    _crowds = {};
}

LayerTable TriggerFinder::ChooseTargets(const LayerTable& table) const {
    LayerTable sought{};
    for (int one = 0; one < kLayerCount; ++one) {
        if (_crowds[one] == 0) continue;
        for (int other = 0; other <= one; ++other) {
            if (_crowds[other] == 0 || !(table[one] & MaskOf(other))) continue;
            // With 500 in one layer and 20 in the other, the 500 ask and the 20 are planted. On a
            // tie the higher layer asks, and a layer that meets itself does both.
            if (_crowds[one] >= _crowds[other]) {
                sought[one] |= MaskOf(other);
            } else {
                sought[other] |= MaskOf(one);
            }
        }
    }
    return sought;
}

void TriggerFinder::Plant(LayerMask layers) {
    std::size_t used = 0;
    for (const Candidate& candidate : _candidates) {
        if (!(layers & MaskOf(candidate.layer))) continue;
        // The leaves are handed out again in order. Moving one costs little while its new box
        // still fits in the padded one.
        if (used < _leaves.size()) {
            _tree->MoveProxy(_leaves[used], BoundsOf(candidate.outline), b2Vec2_zero);
        } else {
            _leaves.push_back(_tree->CreateProxy(BoundsOf(candidate.outline), nullptr));
            _targets.resize(std::max<std::size_t>(_targets.size(), _leaves.back() + 1));
        }
        // Points into the candidates, so none may be added until the queries are over.
        _targets[_leaves[used++]] = &candidate;
    }
    for (; _leaves.size() > used; _leaves.pop_back()) _tree->DestroyProxy(_leaves.back());
}

} // namespace Engine
