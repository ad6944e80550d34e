/*
 * Creates the audio sources of a scene and hands them to the managers that hold them.
 * `AddBattleSounds` walks a table that pairs members of `SoundsManager` with clip names, so a new
 * battle sound needs a member there and a row here. The sources of one manager all sit on the
 * manager's own object.
 */
#include "content/battle/battle_content.h"

#include "framework/ui/audio_button.h"
#include "game/battle/sound/sounds_manager.h"

namespace Shardvane::Content {
namespace {

struct Sound {
    // Names a slot in the manager rather than a source; it takes a manager and `.*` to reach the
    // source itself.
    SoundsManager::Source SoundsManager::*source;
    std::string_view clip;
    // Rows that leave this out, such as `winReady`, get a source that does not loop.
    bool loop = false;
};

constexpr Sound kSounds[] = {
    {&SoundsManager::background, "background", true},
    {&SoundsManager::lobby, "lobby", true},
    {&SoundsManager::openLeaderboardWindow, "openLeaderboardWindow", true},
    {&SoundsManager::winReady, "winReady"},
    {&SoundsManager::winApplause, "winApplause"},
    {&SoundsManager::oopsSound, "oopsSound"},
    {&SoundsManager::ohNo, "ohNo"},
    {&SoundsManager::coinJump, "coinJump"},
    {&SoundsManager::collect1Coin, "collect1Coin"},
    {&SoundsManager::collectAllCoins, "collectAllCoins"},
    {&SoundsManager::crystalExplotion, "crystalExplotion"},
    {&SoundsManager::soundCrystalGroundHit, "soundCrystalGroundHit"},
    {&SoundsManager::bossDeath, "bossDeath"},
    {&SoundsManager::spaceshipStart, "spaceshipStart"},
    {&SoundsManager::boatCrash, "boatCrash"},
    {&SoundsManager::mainGun, "mainGun"},
    {&SoundsManager::mainGun2, "mainGun2"},
    {&SoundsManager::rocket, "rocket"},
    {&SoundsManager::rocket2, "rocket2"},
    {&SoundsManager::canon, "canon"},
    {&SoundsManager::ricochet, "ricochet"},
    {&SoundsManager::freezing, "freezing"},
    {&SoundsManager::poison, "poison"},
    {&SoundsManager::laser, "laser"},
};

// The clip "laser" becomes the path "Sounds/laser". Each call adds one more source to the same
// object.
AudioSource& AddSource(Object& object, std::string_view clip) {
    return object.Add<AudioSource>(fmt::format("Sounds/{}", clip));
}

} // namespace

void AddBattleSounds(Scene& scene) {
    Object& object = scene.Add("Sounds");
    auto& sounds = object.Add<SoundsManager>();
    for (const Sound& sound : kSounds) {
        // `->` binds tighter than `.*`, so the line below needs its brackets while this one does
        // not.
        sounds.*sound.source = AddSource(object, sound.clip);
        (sounds.*sound.source)->loop = sound.loop;
    }
}

void AddButtonSounds(Scene& scene) {
    Object& object = scene.Add("ButtonSounds");
    auto& clicks = object.Add<ButtonsSoundsManager>();
    clicks.buttonClick = AddSource(object, "buttonClick");
    clicks.startButtonClick = AddSource(object, "startButtonClick");
}

} // namespace Shardvane::Content
