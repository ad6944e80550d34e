/*
 * Files the templates for the three coins, the effect of a coin vanishing and two floating texts,
 * then hands the coin templates to the game as the `CoinsData` asset. A coin's builder looks up
 * the vanishing effect and the earned text by path when it runs, so both must be filed before the
 * first coin is built; `AddCoinTemplates` adds them ahead of the coins.
 */
#include "content/battle/battle_content.h"

#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "engine/animation/state_animator.h"
#include "game/battle/field/coin.h"
#include "game/battle/field/coins_text_effect.h"
#include "game/data/contacts.h"
#include "game/data/data_assets.h"

namespace Shardvane::Content {
namespace {

// Shared by the calls that file these templates and by the coin's builder that requires them, so
// the two sides cannot drift apart.
constexpr std::string_view kVanishing = "Prefabs/Particles/CoinDestr";
constexpr std::string_view kEarnedText = "Prefabs/CoinTextEffect";

/// Rises quickly and grows little, so that the texts of coins caught one after another stand apart instead of piling
/// up over the ship.
void AddFloatingText(std::string_view path, float seconds, float size) {
    Template::Add(path, [=](Object& object) {
        auto& effect = object.Add<Coins::CoinsTextEffect>();
        // On a child, which it lifts above another text still where it starts.
        effect.text = object.AddChild("Words").Add<WorldText>("", SortingLayer::Gameplay, 10);
        effect.text->color = Theme::kGoldText;
        effect.text->keepOnScreen = true;
        effect.timeEffect = seconds;
        effect.START_FONT_SIZE = size;
        // A text that starts at 0.24 ends at 0.312.
        effect.END_FONT_SIZE = size * 1.3f;
        effect.SPEED_UP = 0.04f;
    });
}

Template AddCoin(std::string_view name, std::string_view art, TypeCoin type, float radius) {
    // The width shrinks to 0.45 by 0.4 s and is let out again by 0.8 s, so flat art seems to turn.
    const AnimationSet turning(
        {{.name = "Turn", .loop = true, .keys = {{.time = 0.4f, .stretch = {0.45f, 1}}, {.time = 0.8f}}}}, "Turn");
    // Born within the collider's own radius and kept in local space, so the glints travel with a
    // moving coin.
    const ParticleSettings glints{.sprite = Art("Particles/star"),
                                  .rate = 1.5f,
                                  .loop = true,
                                  .lifetime = 0.35f,
                                  .size = 0.3f,
                                  .spin = 180,
                                  .shape = SpawnShape::Circle,
                                  .radius = radius,
                                  .color = Theme::kGoldText,
                                  .fadeIn = 0.4f,
                                  .space = ParticleSpace::Local};

    // The builder copies `art` as a view, not as text, so pass something that outlives the
    // template, as the literals below do.
    return Template::Add(fmt::format("Prefabs/Coins/{}", name), [=](Object& object) {
        object.layer = Layers::kCoin;
        auto& coin = object.Add<Coin>();
        coin.typeCoin = type;
        coin.prefCoinDestrParticles = Template::Require(kVanishing);
        coin.prefCoinTextEffect = Template::Require(kEarnedText);
        coin.rb = object.Add<RigidBody>();
        // The body may bounce but not roll, which leaves the turning to the animation.
        coin.rb->SetFixedRotation(true);
        object.Add<CircleCollider>(radius).bounciness = 0.45f;
        coin.sr = AddLook(object, {.art = art, .scale = 0.85f, .order = Depth::kCoin});
        coin.sr->Owner().Add<StateAnimator>(turning);
        object.Add<ParticleSystem>(glints);
    });
}

} // namespace

void AddCoinTemplates() {
    AddEffect(kVanishing, {Sparks(Theme::kGoldText, 6, 0.35f)});
    AddFloatingText(kEarnedText, 0.7f, 0.24f);
    AddFloatingText("Prefabs/CoinHitToCoinsTextEffect", 0.5f, 0.2f);

    const CoinsData coins{
        .Coin = AddCoin("Coin", "Coins/coin", TypeCoin::COIN, 0.17f),
        .SmallCoin = AddCoin("SmallCoin", "Coins/small", TypeCoin::COIN_SMALL, 0.13f),
        .Almaz = AddCoin("Almaz", "Coins/almaz", TypeCoin::COIN_ALMAZ, 0.17f),
    };
    // The loader holds a copy of the finished struct, so loading the asset builds no template
    // again.
    Resources::Add(CoinsData::kPath, [coins] { return coins; });
}

} // namespace Shardvane::Content
