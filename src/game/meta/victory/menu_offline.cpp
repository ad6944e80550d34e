/*
 * Pays the coins earned while the player was away and moves on to the battle. The plain button and
 * the advert's success callback both end in Collect of the enclosing menu, with a factor of 1 or
 * 2.
 */
#include "game/meta/victory/menu_offline.h"

#include "engine/services/calendar.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/utilities/format_number.h"
#include "game/data/game_properties.h"
#include "game/data/saturating.h"
#include "game/meta/rewards/rewarded_advert.h"

namespace Shardvane::Scenes::GameScene {

void MenuOffline::Collect(std::uint64_t times) {
    GameProperties& game = GameProperties::Instance();
    // The waiting coins must be read before LastCoinsTime is moved to now, since that leaves none
    // to pay.
    game.Reward(Saturating::Multiply(game.OfflineCoins(), times));
    game.LastCoinsTime = Calendar::UtcNow();
    GameSceneManager::Instance()->Play(ScreenNames::kBattle);
}

void MenuOffline::OnStart() { _textCoins->text = FormatNumber::ToKMB(GameProperties::Instance().OfflineCoins()); }

void Offline::GetButton::OnClick() { Owner().GetInParents<MenuOffline>()->Collect(1); }

void Offline::GetX2Button::OnClick() {
    constexpr int kDoubleAdvert = 129;
    Owner().Require<RewardedAdvert>().Show(kDoubleAdvert, BindTo(*this, &GetX2Button::Reward));
}

void Offline::GetX2Button::Reward() {
    constexpr std::uint64_t kDouble = 2;
    Owner().GetInParents<MenuOffline>()->Collect(kDouble);
}

} // namespace Shardvane::Scenes::GameScene
