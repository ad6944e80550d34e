/*
 * Loads three explosion templates when created and hands them out by colour.
 */
#pragma once

#include "engine/core/resources.h"
#include "game/data/enum_table.h"

namespace Shardvane {

enum class TypeCrystalExplode { RED, GREEN, BLUE };

/// Holds the bursts that crystals, stones and bosses end in.
class ParticlesManager final : public Component, public Singleton<ParticlesManager> {
public:
    EnumTable<TypeCrystalExplode, Template> Explodes;

    Template Red() const { return Explodes[TypeCrystalExplode::RED]; }
    Template Green() const { return Explodes[TypeCrystalExplode::GREEN]; }
    Template Blue() const { return Explodes[TypeCrystalExplode::BLUE]; }

private:
    void OnCreate() override {
        BecomeInstanceIfFirst();
        // Listed in the order of TypeCrystalExplode, by which the accessors look them up;
        // reordering the enum without this list would swap the colours.
        Explodes = {{Template::Load("Prefabs/Particles/ExplRed"), Template::Load("Prefabs/Particles/ExplGreen"),
                     Template::Load("Prefabs/Particles/ExplBlue")}};
    }
};

} // namespace Shardvane
