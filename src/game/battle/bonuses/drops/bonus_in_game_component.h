#pragma once

#include "engine/core/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/rigid_body.h"
#include "game/data/base_game_object.h"
#include "game/data/vocabulary.h"

#include <optional>

namespace Shardvane::Bonuses {

/// Which bonus a falling item holds, and how it looks: green when it is good, red when it is bad.
struct TypeBonusData {
    Engine::Sprite Sprite;
    bool IsGood = true;
    Engine::Color Color;
    TypeBonus Type{};
};

/// A falling item: the bonus's picture in its colour, and its name.
class BaseBonusInGameComponent : public BaseGameObject {
public:
    std::optional<TypeBonusData> Data;

    Handle<SpriteRenderer> sr;
    Handle<WorldText> tmpText;
    Template prefDestroyFloorPrtcl_RED;
    Template prefDestroyFloorPrtcl_GREEN;

    TypeBonus Type() const { return Data.value().Type; }

    BaseGameObjectCollection& Storage() const override;
};

/// Falls between the walls until the ship catches it or the floor breaks it. One that meets neither blinks and goes.
class BonusInGameComponent final : public BaseBonusInGameComponent {
public:
    Handle<RigidBody> rb;

    /// Gives the ship its bonus.
    void Pickup();
    /// Breaks it unused.
    void Die();

    void Stop() override;
    void Continue() override;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Live();

    bool _running = true;
};

} // namespace Shardvane::Bonuses
