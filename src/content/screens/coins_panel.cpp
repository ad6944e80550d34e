#include "content/screens/coins_panel.h"

#include "framework/utilities/format_number.h"
#include "game/meta/coins/get_coin_manager.h"
#include "game/meta/rewards/rewarded_advert.h"

namespace Shardvane::Content {
namespace {

Element CoinsAdvertButton(Object& parent, std::string name, std::uint64_t coins) {
    const Element button = AdvertButton(parent, std::move(name), fmt::format("+{}", FormatNumber::ToKMB(coins)));
    return button.Width(kFill).With<RewardedAdvert>();
}

} // namespace

GetCoinManager& AddCoinsPanel(Object& parent) {
    constexpr std::uint64_t kTimes = 10;

    const Element overlay = Screen(parent, "CoinsPanel");
    auto& panel = overlay.Add<GetCoinManager>();

    const Element dialog = Panel(overlay, Translated("ui.coins.title"), Theme::kGold);
    CloseButton(dialog, "GetCoinManager.CloseGetCoin")
        .Part<UiButton>()
        .clicked.Connect(panel, &GetCoinManager::CloseGetCoin);
    Showcase(dialog, "Image/Rewards/coins_large", Theme::kGold, 300);
    Body(dialog, Translated("ui.coins.text")).TextAligned(TextAlign::Centre);
    const Element one = CoinsAdvertButton(dialog, "GetCoinManager.GetCoinOne", panel.countCount);
    one.Part<UiButton>().clicked.Connect(panel, &GetCoinManager::GetCoinOne);
    panel.one = one;
    const Element ten = CoinsAdvertButton(dialog, "GetCoinManager.GetCoinTen", panel.countCount * kTimes).Pulsing();
    ten.Part<UiButton>().clicked.Connect(panel, &GetCoinManager::GetCoinTen);
    panel.ten = ten;
    return panel;
}

} // namespace Shardvane::Content
