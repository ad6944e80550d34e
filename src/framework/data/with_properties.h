#pragma once

#include "framework/data/cloud.h"
#include "framework/data/cloud_properties.h"
#include "framework/data/common_properties.h"
#include "framework/data/daily_bonus_properties.h"

namespace Extensions::Ostrovane::Data {

/// The way to the properties sets. Each is made on first use and lasts for the run.
class WithProperties {
public:
    static CommonProperties& Common() { return Internal<CommonProperties>(); }
    static CloudProperties& Cloud() { return Internal<CloudProperties>(); }
    static DailyBonusProperties& DailyBonus() { return Internal<DailyBonusProperties>(); }

    template <class Set>
    static Set& Internal() {
        return RunState<Set>();
    }

    /// Makes the game's sets, in this order, and then the framework's; the store may be saved once it has been loaded
    /// after this. Only the first call in a run does anything.
    template <std::derived_from<BaseProperties>... Sets>
    static void Initialize() {
        if (std::exchange(RunState<State>().initialized, true)) return;
        (Internal<Sets>(), ...);
        Common();
        Cloud();
        DailyBonus();
        Data::Cloud::Storage().MarkSetsComplete();
    }

private:
    struct State {
        bool initialized = false;
    };
};

} // namespace Extensions::Ostrovane::Data
