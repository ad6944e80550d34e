/*
 * Gives static access to data assets that are loaded once and then held as pointers in a tuple.
 * Each accessor but one goes through the same checked template, so its caller gets a reference and
 * need not test for null. The button animators come from `ResourcesDataManager` instead, which
 * `OnCreate` adds to the same object.
 */
#pragma once

#include "framework/data/resources_data_manager.h"
#include "game/data/data_assets.h"

#include <stdexcept>
#include <tuple>

namespace Shardvane::DataResources {

/// Loads the data assets for its scene, in which it must come before anything that uses them.
class CrystalResourcesDataManager final : public Component, public Singleton<CrystalResourcesDataManager> {
public:
    // Asking for one that is missing throws.
    static const DataResources::GarageGunsData& GarageGunsData() { return Loaded<DataResources::GarageGunsData>(); }
    static const DataResources::GunsData& GunsData() { return Loaded<DataResources::GunsData>(); }
    static const DataResources::CoinsData& CoinsData() { return Loaded<DataResources::CoinsData>(); }
    static const DataResources::CrystalsData& CrystalsData() { return Loaded<DataResources::CrystalsData>(); }
    static const DataResources::BuyButtonsData& BuyButtonsData() { return Loaded<DataResources::BuyButtonsData>(); }
    static const auto& ButtonAnimatorsData() { return ResourcesDataManager::ButtonAnimatorsData(); }

private:
    void OnCreate() override;

    template <class Asset>
    static const Asset& Loaded() {
        // Picks the entry by its type, which compiles only while each type occurs once in the
        // tuple.
        const Asset* asset = std::get<Asset*>(Instance()->_assets);
        if (!asset) throw std::runtime_error(fmt::format("missing data asset: {}", Asset::kPath));
        return *asset;
    }

    // An entry added here is loaded by `OnCreate` from its type's `kPath` without further code.
    std::tuple<DataResources::GarageGunsData*, DataResources::GunsData*, DataResources::CoinsData*,
               DataResources::CrystalsData*, DataResources::BuyButtonsData*>
        _assets;
};

} // namespace Shardvane::DataResources
