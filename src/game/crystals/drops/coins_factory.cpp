/*
 * Chooses a kind of coin by chance and throws one from the owner's place, sideways at random and
 * never downwards; the caller gets the template back, not the thrown coin.
 */
#include "game/crystals/drops/coins_factory.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/data/crystal_resources_data_manager.h"

#include <stdexcept>

namespace Shardvane::Scenes::GameScene::Crystals::Components {

Template CoinsFactory::CreateRandom(const Object& owner) {
    for (const auto& [type, chance] : Percentages) {
        // Each entry draws a new number, so a later chance counts only after the earlier ones
        // fail: 0.5 behind another 0.5 comes up a quarter of the time.
        if (chance > Random::Float()) return Create(owner, type);
    }
    return {};
}

Template CoinsFactory::Create(const Object& owner, TypeCoin type) {
    const CoinsData& coins = CrystalResourcesDataManager::CoinsData();
    Template coin;
    switch (type) {
    case TypeCoin::COIN_SMALL: coin = coins.SmallCoin; break;
    case TypeCoin::COIN: coin = coins.Coin; break;
    case TypeCoin::COIN_ALMAZ: coin = coins.Almaz; break;
    default: throw std::out_of_range(fmt::format("type: {}", static_cast<int>(type)));
    }
    Object& thrown = Instantiate(coin, owner.Position());
    if (auto* body = thrown.Get<RigidBody>()) body->SetVelocity({Random::Float(-1, 1), Random::Float(0, 1)});
    return coin;
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
