/*
 * Runs the registration of each part of the game's content, then names the game scene.
 */
#include "content/content.h"

#include "content/battle/battle_content.h"
#include "content/bosses/boss_content.h"
#include "content/crystals/crystal_content.h"
#include "content/kit/animations.h"
#include "content/scenes/game_scene.h"
#include "content/screens/garage.h"
#include "content/screens/leaderboard.h"
#include "framework/ui/game_scene_manager.h"
#include "game/game.h"

namespace Shardvane::Content {

void Register() {
    AddButtonAnimations();
    AddArenaTemplates();
    AddBonusTemplates();
    AddShipTemplates();
    AddWeaponTemplates();
    AddCoinTemplates();
    AddCrystalContent();
    AddGarageAssets();
    AddBossContent();
    AddLeaderboardTemplates();

    // Only the function is handed over, so the scene is built when the stage calls it, with the
    // templates above already filed.
    Stage::AddScene(GameSceneManager::GAME_SCENE, BuildGameScene);
}

} // namespace Shardvane::Content
