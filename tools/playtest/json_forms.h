#pragma once

#include "playtest/driver.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

using Json = nlohmann::ordered_json;

// Outside scripts depend on the names in these: add to them freely, change none.
Json ToJson(const State& state);
Json ToJson(const Happenings& happenings);

} // namespace Playtest
