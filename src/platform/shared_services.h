#pragma once

#include "platform/settings.h"

namespace Platform {

/// Installs the services that are the same with a window and without. Throws when the data folder cannot be made.
void InstallSharedServices(const Settings& settings);

} // namespace Platform
