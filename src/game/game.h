#pragma once

#include "framework/framework.h"

/// The game. Its areas see the framework, the engine and each other without qualification.
namespace Shardvane {

// clang-format off
namespace Bonuses {}
namespace Data {}
namespace DataResources {}
namespace PlayerComponents {}
namespace Scenes::Loading {}
namespace Scenes::GameScene::Bullets {}
namespace Scenes::GameScene::Crystals::Components {}
namespace Scenes::GameScene::Guns {}
// clang-format on

using namespace Extensions::Ostrovane;
using namespace Bonuses;
using namespace Data;
using namespace DataResources;
using namespace PlayerComponents;
using namespace Scenes;
using namespace Scenes::Loading;
using namespace Scenes::GameScene;
using namespace Scenes::GameScene::Bullets;
using namespace Scenes::GameScene::Crystals;
using namespace Scenes::GameScene::Crystals::Components;
using namespace Scenes::GameScene::Guns;

} // namespace Shardvane
