#pragma once

#include "game/game.h"

#include <array>
#include <stdexcept>

namespace Shardvane {

/// One row for each value of an enumeration whose values run without gaps, in the order of the values.
template <class Enum, class Row>
struct EnumTable {
    std::array<Row, kValuesOf<Enum>.size()> rows;

    /// A value outside the enumeration is an invalid argument of the name given.
    constexpr const Row& At(Enum value, const char* argument = "type") const { return rows[IndexOf(value, argument)]; }
    constexpr Row& At(Enum value, const char* argument = "type") { return rows[IndexOf(value, argument)]; }
    constexpr const Row& operator[](Enum value) const { return At(value); }
    constexpr Row& operator[](Enum value) { return At(value); }

    constexpr auto begin() const { return rows.begin(); }
    constexpr auto end() const { return rows.end(); }
    constexpr auto begin() { return rows.begin(); }
    constexpr auto end() { return rows.end(); }

    /// Each row from `make(value)`, in order. Rows need be neither copyable nor movable.
    template <class Make>
    static constexpr EnumTable Generate(Make make) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return EnumTable{{make(kValuesOf<Enum>[Index])...}};
        }
        (std::make_index_sequence<kValuesOf<Enum>.size()>());
    }

private:
    static constexpr std::size_t IndexOf(Enum value, const char* argument) {
        if (NameOf(value).empty()) throw std::invalid_argument(argument);
        return static_cast<std::size_t>(static_cast<int>(value) - static_cast<int>(kValuesOf<Enum>.front()));
    }
};

} // namespace Shardvane
