#pragma once

#include "framework/ui/base_menu.h"

namespace Shardvane::Content {

using namespace Extensions::Ostrovane;

/// The ways to sign in: the platform's account and, where a build enables them, the networks that link the player's
/// progress on the web service.
Handle<BaseMenu> AddSignInScreen(Object& canvas);

} // namespace Shardvane::Content
