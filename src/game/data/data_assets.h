/*
 * Plain records of content, each with the resource path that `CrystalResourcesDataManager` loads
 * it from. The same path appears in the exception for a missing asset. Game code gets them as
 * const references, so one loaded copy serves all readers. Where a choice depends on an
 * enumeration, an `EnumTable` maps the value to its row.
 */
#pragma once

#include "engine/core/resources.h"
#include "engine/graphics/sprite.h"
#include "game/data/enum_table.h"
#include "game/data/vocabulary.h"

/// The templates, sprites and colours that the rules pick from. The content fills them in.
namespace Shardvane::DataResources {

/// Blue guns are the ship's, the others the support ship's.
struct GunsData {
    static constexpr std::string_view kPath = "Prefabs/DataResources/GunsData";

    Template pref_bullet;
    Sprite sprite_bullet_gun_blue, sprite_bullet_gun_purple;
    Template pref_rocket;
    Sprite sprite_rocket_gun_blue, sprite_rocket_gun_purple;
    Template pref_mortira;
    Sprite sprite_mortira_gun_blue, sprite_mortira_gun_purple;
    Template pref_teslaBullet, pref_teslaBullet_G, pref_teslaBullet_O;
    Sprite sprite_tesla_gun_blue, sprite_tesla_gun_purple, sprite_tesla_gun_green, sprite_tesla_gun_orange;
    Template pref_rail;
    Sprite sprite_rail_gun_blue, sprite_rail_gun_purple;
};

struct CoinsData {
    static constexpr std::string_view kPath = "Prefabs/DataResources/CoinsData";

    Template Coin, SmallCoin, Almaz;
};

struct CrystalsData {
    static constexpr std::string_view kPath = "Prefabs/DataResources/CrystalsData";

    Sprite Red, Blue, Green, Violet, Yellow, Rich;
    Template BigPrefab, SmallPrefab;

    // Returns the sprite by value, because the table is a temporary that is gone when the call
    // ends.
    Sprite GetSprite(TypeCrystalColors color) const {
        // Rows must follow the order of the enumeration's values, which is not that of the fields
        // above: Green is the second row here but the third field. A value outside the enumeration
        // throws an invalid argument named "color".
        return EnumTable<TypeCrystalColors, Sprite>{{Red, Green, Blue, Violet, Yellow, Rich}}.At(color, "color");
    }
};

/// How one gun's card looks in the garage.
struct GarageGunData {
    Sprite EnabledSprite, DisabledSprite;
    float Height = 0, Width = 0;
    Sprite DefaultBorderSprite, UseItBorderSprite, UsedBorderSprite, SelectedLockedBorderSprite;
};

struct GarageGunsData {
    static constexpr std::string_view kPath = "Prefabs/DataResources/GarageGunsData";

    // Holds one row for each gun, so a new `TypeGun` value adds a row here that the content must
    // fill.
    EnumTable<TypeGun, GarageGunData> Data;

    // The named accessors read the same rows that `Data` gives by type, so the two ways cannot
    // disagree.
    const GarageGunData& Primary() const { return Data[TypeGun::PRIMARY]; }
    const GarageGunData& Bullet() const { return Data[TypeGun::BULLET]; }
    const GarageGunData& Rocket() const { return Data[TypeGun::ROCKET]; }
    const GarageGunData& Mortira() const { return Data[TypeGun::MORTIRA]; }
    const GarageGunData& Tesla() const { return Data[TypeGun::TESLA]; }
    const GarageGunData& Tesla_o() const { return Data[TypeGun::TESLA_O]; }
    const GarageGunData& Tesla_g() const { return Data[TypeGun::TESLA_G]; }
    const GarageGunData& Rail() const { return Data[TypeGun::RAIL]; }
};

struct BuyButtonsData {
    static constexpr std::string_view kPath = "Prefabs/DataResources/BuyButtonsData";

    Sprite enabledImage, disabledImage, enabledCoin, disabledCoin;
    Color disabledTextColor, enabledTextColor;
};

} // namespace Shardvane::DataResources
