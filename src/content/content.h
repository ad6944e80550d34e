#pragma once

namespace Shardvane::Content {

/// Files every scene, object template and data asset of the game under its name or resource path. The start
/// scene alone is left to the application, which puts the boot object in it.
void Register();

} // namespace Shardvane::Content
