#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"

/// The application framework. Its areas see the engine and each other without qualification.
namespace Extensions::Ostrovane {

// clang-format off
namespace Analytics {}
namespace Common {}
namespace Components {}
namespace Data {}
namespace Localization {}
namespace UI {}
namespace Utilities {}
// clang-format on

using namespace Engine;
using namespace Analytics;
using namespace Common;
using namespace Components;
using namespace Data;
using namespace Localization;
using namespace UI;
using namespace Utilities;

} // namespace Extensions::Ostrovane
