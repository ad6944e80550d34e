/*
 * Maps bonus types to their effects and sprites, and turns random draws into falling items.
 * OnCreate fills both tables from the components on its own object, and the static calls then go
 * through the single instance. For a drop, a draw yields a type or nothing, DataOf gives it a
 * look, and CreateHidden builds the item inactive. Effects go another way: Activate clears a
 * running one and hands it back for the caller to start.
 */
#include "game/battle/bonuses/bonuses_manager.h"

#include "engine/core/random.h"
#include "game/battle/bonuses/drops/bonus_levels.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/battle/bonuses/effects/lighting.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/data/battle_properties.h"
#include "game/data/ship_properties.h"

#include <stdexcept>

namespace Shardvane::Bonuses {
namespace {

constexpr std::string_view kItem = "Prefabs/BonusShip";

// Throws when there is no manager. DataOf asks Instance() itself instead, and gives an empty
// sprite in that case.
BonusesManager& Manager() {
    const Handle<BonusesManager> manager = BonusesManager::Instance();
    if (!manager) throw std::out_of_range("there are no bonuses in this scene");
    return *manager;
}

bool HasSupport() { return ShipProperties::Instance().HasSupport(); }

} // namespace

void BonusesManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return;
    _item = Template::Require(kItem);
    Register<ShieldComponent, AMagnetComponent, MagnetComponent, SlowSpeedComponent, SlowSpeedRateComponent,
             BigModelsComponent, SupportComponent, HitToCoinsComponent, OneHitStoneComponent, FastSpeedRateComponent,
             BulletSprayComponent, FreezingComponent, DoubleSupportComponent, LightingBonusComponent,
             BombBonusComponent>();
}

template <class... Effects>
void BonusesManager::Register() {
    const auto add = [this]<class Effect>(Effect* effect) {
        // An effect that is not on the object is skipped silently; the gap shows only when Get
        // meets the empty handle and throws.
        if (!effect) return;
        _effects[Effect::kType] = *effect;
        Sprites[Effect::kType] = Sprite::Require(fmt::format("Image/Bonuses/{}", effect->TypeName()));
    };
    (add(Owner().Get<Effects>()), ...);
}

BaseBonusComponent& BonusesManager::Get(TypeBonus type) {
    const Handle<BaseBonusComponent>& effect = Manager()._effects.At(type, "type");
    if (!effect) throw std::out_of_range(fmt::format("no bonus effect {} is registered", NameOf(type)));
    return *effect;
}

BaseBonusComponent& BonusesManager::Activate(TypeBonus type) {
    BaseBonusComponent& effect = Get(type);
    // Disposed first, so that a bonus caught while it runs starts afresh instead of on top of its
    // old run.
    if (effect.IsActivated()) effect.Dispose();
    effect.SetActive(true);
    return effect;
}

// Resets the present level's Counter alone; the red and green tallies inside BonusLevel3 carry on.
void BonusesManager::New() { BonusLevels::Current().Counter = 0; }

BaseBonusInGameComponent* BonusesManager::Create() { return BonusLevels::Current().Get(); }

BaseBonusInGameComponent* BonusesManager::CreateGreenRandomInGame() {
    return CreateHidden(GetGreenRandomInGame(MAX_RECURSIVE_ENTRY));
}

BaseBonusInGameComponent* BonusesManager::CreateRedRandomInGame() {
    return CreateHidden(GetRedRandomInGame(MAX_RECURSIVE_ENTRY));
}

BaseBonusInGameComponent* BonusesManager::CreateRandomInGame() {
    return CreateHidden(GetRandomInGame(MAX_RECURSIVE_ENTRY));
}

BaseBonusInGameComponent& BonusesManager::CreateInGame(TypeBonus typeBonus) {
    // DataOf always yields a value, so CreateHidden does not return null here.
    BaseBonusInGameComponent& item = *CreateHidden(DataOf(typeBonus));
    item.Owner().SetActive(true);
    return item;
}

TypeBonusData BonusesManager::DataOf(TypeBonus type) {
    const bool isGood = IsGood(type);
    const Handle<BonusesManager> manager = Instance();
    return {.Sprite = manager ? manager->Sprites[type] : Sprite(),
            .IsGood = isGood,
            .Color = isGood ? GOOD_COLOR : BAD_COLOR,
            .Type = type};
}

std::optional<TypeBonusData> BonusesManager::GetGreenRandomInGame(int attempts) {
    if (attempts == -1) return std::nullopt;
    const TypeBonus type = Random::Pick(RANDOM_GOOD_BONUSES);
    // A refused SUPPORT goes on in GetRandomInGame with one attempt fewer: from 5, attempts 4 down
    // to 0 leave five more draws. From 0 it passes -1, and the result is empty.
    if (type == SUPPORT && HasSupport()) return GetRandomInGame(attempts - 1);
    return DataOf(type);
}

std::optional<TypeBonusData> BonusesManager::GetRedRandomInGame(int attempts) {
    if (attempts == -1) return std::nullopt;
    return DataOf(Random::Pick(RANDOM_BAD_BONUSES));
}

std::optional<TypeBonusData> BonusesManager::GetRandomInGame(int attempts) {
    for (int attempt = attempts; attempt >= 0; --attempt) {
        // Up to level 5 the second condition fails, so a good type is drawn whatever the roll.
        // Beyond that a bad one returns at once, since only good ones can be refused.
        if (Random::Float() >= Constants::CHANCE_CREATE_GOOD_BONUS && WithProperties::Common().Level > 5)
            return DataOf(Random::Pick(RANDOM_BAD_BONUSES));
        const TypeBonus type = Random::Pick(RANDOM_GOOD_BONUSES);
        // A refusal costs one attempt, and the next one rolls good or bad anew. BOMB is refused
        // once BombBonusComponent has raised its count.
        const bool refused = (type == BOMB && BattleProperties::BombBonuses() > 0) ||
                             (type == LIGHTING && IsActive<LightingBonusComponent>()) ||
                             (type == SUPPORT && HasSupport());
        if (!refused) return DataOf(type);
    }
    return std::nullopt;
}

BaseBonusInGameComponent* BonusesManager::CreateHidden(std::optional<TypeBonusData> data) {
    if (!data) return nullptr;
    Object& object = InstantiateInactive(Manager()._item);
    auto& item = object.Require<BaseBonusInGameComponent>();
    // Filled in while the item is inactive, because OnStart reads it for the sprite, colour and
    // name.
    item.Data = data;
    if (auto* body = object.Get<RigidBody>()) body->SetVelocity({0, Random::Float()});
    return &item;
}

} // namespace Shardvane::Bonuses
