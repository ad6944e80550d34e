/*
 * Builds the dialog that offers coins, with its buttons wired straight to the GetCoinManager on
 * the overlay.
 */
#include "content/screens/coins_panel.h"

#include "framework/utilities/format_number.h"
#include "game/meta/coins/get_coin_manager.h"

namespace Shardvane::Content {
namespace {

// The amount is plain text, not a translation key, shortened by ToKMB and led by a plus sign.
Element CoinsAdvertButton(Object& parent, std::string name, std::uint64_t coins) {
    return AdvertButton(parent, std::move(name), fmt::format("+{}", FormatNumber::ToKMB(coins))).Width(kFill);
}

} // namespace

GetCoinManager& AddCoinsPanel(Object& parent) {
    // This only sets the amount written on the second button. What is paid is up to GetCoinTen, so
    // the two have to agree.
    constexpr std::uint64_t kTimes = 10;

    const Element overlay = Screen(parent, "CoinsPanel");
    auto& panel = overlay.Add<GetCoinManager>();

    const Element dialog = Panel(overlay, Translated("ui.coins.title"), Theme::kGold);
    CloseButton(dialog, "GetCoinManager.CloseGetCoin")
        .Part<UiButton>()
        .clicked.Connect(panel, &GetCoinManager::CloseGetCoin);
    Showcase(dialog, "Image/Rewards/coins_large", Theme::kGold, 300);
    Body(dialog, Translated("ui.coins.text")).TextAligned(TextAlign::Centre);
    // countCount is read once, while the panel is built; a later change does not reach the texts.
    CoinsAdvertButton(dialog, "GetCoinManager.GetCoinOne", panel.countCount)
        .Part<UiButton>()
        .clicked.Connect(panel, &GetCoinManager::GetCoinOne);
    CoinsAdvertButton(dialog, "GetCoinManager.GetCoinTen", panel.countCount * kTimes)
        .Pulsing()
        .Part<UiButton>()
        .clicked.Connect(panel, &GetCoinManager::GetCoinTen);
    return panel;
}

} // namespace Shardvane::Content
