#pragma once

#include "engine/graphics/sprite.h"
#include "game/data/enum_table.h"
#include "game/data/vocabulary.h"
#include "game/game.h"

#include <cstdint>
#include <vector>

namespace Shardvane::Scenes::GameScene {

/// Which upgrade row of the garage a control belongs to.
class BuyData final : public Component {
public:
    static constexpr bool kCopyable = true;

    BuyData() = default;
    BuyData(TypeGun gun, TypeUpgrade kind) : type(gun), upgrade(kind) {}

    TypeGun type = TypeGun::PRIMARY;
    TypeUpgrade upgrade = TypeUpgrade::COINS;

    std::string_view UpgradeName() const { return NameOf(upgrade); }
    std::string_view TypeGunName() const { return NameOf(type); }
    /// Makes this the same row as that one.
    void Set(const BuyData& data) {
        type = data.type;
        upgrade = data.upgrade;
    }
    /// Announced after each change of this row's value.
    std::string PurchaseEvent() const;
    /// Buys one step without charge when emitted.
    std::string ClickEvent() const;
};

namespace Improvements {

/// The rule book of the upgrade rows: for a gun and a kind of upgrade, the value, the price of the next step, the size
/// of a step and the most that coins can buy. It also doubles a value for one battle and gives it back afterwards.
class UpgradesManager final : public Component, public Singleton<UpgradesManager> {
public:
    /// The size of one step of each kind.
    static constexpr int DELTA_COINS = 10, DELTA_OFF_COINS = 10, DELTA_RATE = 2, DELTA_DAMAGE = 1, DELTA_LINES = 1,
                         DELTA_ACID_DAMAGE = 1;
    /// The most that coins can buy of each kind; one more step is still sold at the maximum.
    static constexpr int MAX_COINS = 2000, MAX_OFF_COINS = 2000, MAX_RATE = 3500, MAX_DAMAGE = 100, MAX_LINE = 10,
                         MAX_ACID_DAMAGE = 100;

    /// The guides' pictures, and the rows' icons.
    EnumTable<TypeUpgrade, Sprite> Sprites, IconSprites;

    static std::uint64_t Price(TypeGun type, TypeUpgrade kind);
    static int Delta(TypeUpgrade kind);
    static int MaxValue(TypeUpgrade kind);
    static int Value(TypeGun type, TypeUpgrade kind);
    static bool CanUpgrade(TypeGun type, TypeUpgrade kind);
    static bool RequiresMoney();
    /// Affordable, not yet past its maximum, and of a gun on offer. A row at its maximum can still be bought once.
    static bool IsActive(TypeGun type, TypeUpgrade kind);

    /// One step: the value grows and the price becomes the next one; announced and saved. A step made while the value
    /// is doubled is also added to the value that the restore gives back.
    static void ApplyStep(TypeGun type, TypeUpgrade kind);
    /// Takes the price and applies a step, if the row is active.
    static bool Buy(TypeGun type, TypeUpgrade kind);

    /// The coin rows double the gun's rate of fire, as the rate row does; acid cannot be doubled.
    static bool CanDouble(TypeUpgrade kind);
    /// A doubling of the value that this row doubles waits to be given back.
    static bool HasTemporaryDouble(TypeGun type, TypeUpgrade kind);
    /// Doubles the value for the next battle; refused while a doubling of the same value is pending.
    static bool SetTemporaryUpgrade(TypeGun type, TypeUpgrade kind);
    static void RestoreTemporaryUpgrade(TypeGun type, TypeUpgrade kind);
    /// Undoes the doublings since the last restore, or those left over from an earlier run.
    static void Restore();

private:
    struct Doubling {
        TypeGun type;
        TypeUpgrade kind;
    };

    void OnCreate() override;

    /// The doublings of this run since the last restore, in order.
    struct Doublings {
        std::vector<Doubling> pending;
    };

    static std::vector<Doubling>& ToRestore() { return RunState<Doublings>().pending; }
};

} // namespace Improvements
} // namespace Shardvane::Scenes::GameScene
