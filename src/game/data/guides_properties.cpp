/*
 * Works out the tutorial's progress from the stored flags and the player's level together.
 */
#include "game/data/guides_properties.h"

#include <ranges>

namespace Shardvane::Data {

// At level 3 the first three steps count as finished whatever their flags say, and STEP_4 only
// from level 5. FINISHED is no valid argument: its -1 becomes a huge index, and at() throws.
bool GuidesProperties::IsFinished(TypeGuide step) const {
    const int lastLevelShown = step == TypeGuide::STEP_4 ? 4 : 2;
    return _steps.at(static_cast<std::size_t>(step)) || WithProperties::Common().Level > lastLevelShown;
}

void GuidesProperties::SetIsFinished(bool finished) {
    // The last step first, as the store has always received them.
    for (CloudBool& step : std::views::reverse(_steps)) step = finished;
}

TypeGuide GuidesProperties::Next() const {
    using enum TypeGuide;
    for (const TypeGuide step : {STEP_1, STEP_2, STEP_3, STEP_4}) {
        if (!IsFinished(step)) return step;
    }
    return FINISHED;
}

} // namespace Shardvane::Data
