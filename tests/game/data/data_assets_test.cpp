/*
 * Checks that each listed accessor gives the card stored under its own gun, by running through a
 * table of pairs.
 */
#include "game/data/data_assets.h"

#include <gtest/gtest.h>

namespace {

using namespace Shardvane;
using DataResources::GarageGunData;
using DataResources::GarageGunsData;

TEST(GarageGunsData, EachGunsAccessorGivesThatGunsCard) {
    const GarageGunsData guns;

    using Accessor = const GarageGunData& (GarageGunsData::*)() const;
    const std::pair<Accessor, TypeGun> cases[] = {
        {&GarageGunsData::Primary, TypeGun::PRIMARY}, {&GarageGunsData::Bullet, TypeGun::BULLET},
        {&GarageGunsData::Rocket, TypeGun::ROCKET},   {&GarageGunsData::Mortira, TypeGun::MORTIRA},
        {&GarageGunsData::Tesla, TypeGun::TESLA},     {&GarageGunsData::Tesla_o, TypeGun::TESLA_O},
        {&GarageGunsData::Tesla_g, TypeGun::TESLA_G}, {&GarageGunsData::Rail, TypeGun::RAIL},
    };
    // Addresses are compared, so an accessor that gives another gun's card fails even when the two
    // cards hold equal values.
    for (const auto& [accessor, gun] : cases) EXPECT_EQ(&(guns.*accessor)(), &guns.Data[gun]) << NameOf(gun);
}

} // namespace
