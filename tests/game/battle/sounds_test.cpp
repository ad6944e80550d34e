/*
 * Checks which sounds and music the battle plays, on which screen, and how the settings change
 * that. Sources are named by pointers to members of the sounds manager and looked up in its
 * instance at the time of use, so a battle has to be started first. Music is judged by which
 * sources are playing now, and short sounds by the names that the journal gathered since it was
 * last taken. For this reason the journal is emptied just before the action whose sounds matter.
 */
#include "battle_fixture.h"
#include "engine/core/resources.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/flow/canvas_script.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/screen_names.h"

#include <map>
#include <set>

namespace {

using namespace Shardvane;
using namespace Shardvane::Scenes::GameScene;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Source = SoundsManager::Source SoundsManager::*;

using Sounds = Testing::BattleTest;

// Pointers to members can be listed before any manager exists. They stand for a source in
// whichever instance is current when Of is called.
constexpr Source kMusic[] = {&SoundsManager::background, &SoundsManager::lobby, &SoundsManager::openLeaderboardWindow};
// A source added to the manager is checked for a file and a clip of its own only if it is listed
// here too.
constexpr Source kEverySource[] = {
    &SoundsManager::background,
    &SoundsManager::lobby,
    &SoundsManager::openLeaderboardWindow,
    &SoundsManager::winReady,
    &SoundsManager::winApplause,
    &SoundsManager::oopsSound,
    &SoundsManager::ohNo,
    &SoundsManager::coinJump,
    &SoundsManager::collect1Coin,
    &SoundsManager::collectAllCoins,
    &SoundsManager::crystalExplotion,
    &SoundsManager::soundCrystalGroundHit,
    &SoundsManager::bossDeath,
    &SoundsManager::spaceshipStart,
    &SoundsManager::boatCrash,
    &SoundsManager::mainGun,
    &SoundsManager::mainGun2,
    &SoundsManager::rocket,
    &SoundsManager::rocket2,
    &SoundsManager::canon,
    &SoundsManager::ricochet,
    &SoundsManager::freezing,
    &SoundsManager::poison,
    &SoundsManager::laser,
};

const AudioSource& Of(Source source) { return *((*SoundsManager::Instance()).*source); }

/// The names of the music sources that are playing.
std::vector<std::string> MusicPlaying() {
    std::vector<std::string> playing;
    for (const Source music : kMusic) {
        // Keeps what follows the last slash. If there is none, rfind gives npos, adding one wraps
        // it to zero, and the whole clip is the name.
        if (Of(music).IsPlaying()) playing.push_back(Of(music).clip.substr(Of(music).clip.rfind('/') + 1));
    }
    return playing;
}

void SwitchMusic(bool on) { WithProperties::Common().BackgroundSoundsSettingEnabled = on; }
void SwitchSounds(bool on) { WithProperties::Common().GameSoundsSettingEnabled = on; }

TEST_F(Sounds, EverySourceOfTheBattleHasASoundOfItsOwn) {
    StartBattle();
    std::set<std::string> clips;
    for (const Source source : kEverySource) {
        const std::string& clip = Of(source).clip;
        SCOPED_TRACE(clip);
        EXPECT_TRUE(Engine::Resources::FindFile(clip, ".wav"));
        // insert reports false for a clip that is already in the set, which is how two sources
        // sharing one are found.
        EXPECT_TRUE(clips.insert(clip).second) << "another source plays it too";
    }
}

TEST_F(Sounds, EachScreenHasItsOwnMusicOrNoneAndTheSwitchSilencesThemAll) {
    struct Case {
        std::string_view screen;
        bool musicOn;
        std::vector<std::string> playing;
    };
    // The garage and the battle come with the music on and again with it off, so the silence in
    // the last two rows is due to the switch and not to the screen.
    const Case cases[] = {
        {ScreenNames::kGarage, true, {"lobby"}}, {ScreenNames::kBattle, true, {"background"}},
        {ScreenNames::kSettings, true, {}},      {ScreenNames::kOffline, true, {}},
        {ScreenNames::kBattle, false, {}},       {ScreenNames::kGarage, false, {}},
    };
    StartBattle();
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{}, music {}", row.screen, row.musicOn ? "on" : "off"));
        SwitchMusic(row.musicOn);
        // Everything at once, so that the screen has to stop what is not its own.
        for (const Source music : kMusic) ((*SoundsManager::Instance()).*music)->Play();
        CanvasScript::Instance()->ActivateMenu(std::string(row.screen));
        game->RunFrames();
        EXPECT_THAT(MusicPlaying(), ElementsAreArray(row.playing));
    }
}

// One way for a battle to end, combined with one state of the music switch.
struct Jingle {
    bool isWin;
    bool musicOn;
};

class Jingles : public Testing::BattleTest, public testing::WithParamInterface<Jingle> {};

TEST_P(Jingles, AVictoryOrADefeatFromTheBattlePlaysItsJingleAndItsSecondSoundAMomentLater) {
    const auto [isWin, musicOn] = GetParam();
    StartBattle();
    SwitchMusic(musicOn);
    if (isWin) {
        ClearLevel();
    } else {
        EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAYER_DEATH);
    }

    std::map<std::string, int> heardAt;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game->RunFrames();
        // try_emplace keeps the first frame at which a sound was heard and ignores later ones, so
        // the gap between the two sounds is measured from their starts.
        for (const std::string& sound : game->TakeJournal().sounds) heardAt.try_emplace(sound, frame);
    }
    const auto [first, second] = isWin ? std::pair("winReady", "winApplause") : std::pair("oopsSound", "ohNo");
    // The jingles obey the music switch: with it off neither sound is heard, though the switch for
    // game sounds is not touched.
    if (!musicOn) {
        EXPECT_FALSE(heardAt.contains(first));
        EXPECT_FALSE(heardAt.contains(second));
        return;
    }
    ASSERT_TRUE(heardAt.contains(first));
    ASSERT_TRUE(heardAt.contains(second));
    // 0.3 s, at 60 frames a second.
    EXPECT_NEAR(heardAt[second] - heardAt[first], 18, 1);
    for (const char* music : {"lobby", "background", "openLeaderboardWindow"})
        EXPECT_FALSE(heardAt.contains(music)) << music << " follows the jingle";
    EXPECT_THAT(MusicPlaying(), IsEmpty());
}

// Test names must be unique and made of letters and digits, so the two flags are spelled out, as
// in VictoryMusicOn.
std::string JingleName(const testing::TestParamInfo<Jingle>& info) {
    return fmt::format("{}Music{}", info.param.isWin ? "Victory" : "Defeat", info.param.musicOn ? "On" : "Off");
}

INSTANTIATE_TEST_SUITE_P(WinOrDefeatMusicOnOrOff, Jingles,
                         testing::Values(Jingle{true, true}, Jingle{true, false}, Jingle{false, true},
                                         Jingle{false, false}),
                         JingleName);

TEST_F(Sounds, AScreenThatOpensWithoutTheControllerBringsNoMusicBack) {
    StartBattle();
    // The music is stopped by hand first, so anything playing afterwards was started by the screen
    // that opens.
    SoundsManager::Instance()->StopBackground();
    EventManager::EmitEvent(MenusManager::EVENT_ACTIVATE_MENU, std::string(ScreenNames::kSettings));
    game->RunFrames();
    EXPECT_THAT(MusicPlaying(), IsEmpty());
    EXPECT_EQ(Testing::Occurrences(Events(), GameSceneEventType::BATTLE_NEW_LEVEL), 0);

    // The battle's screen is the one that starts a level afresh, with its music.
    EventManager::EmitEvent(MenusManager::EVENT_ACTIVATE_MENU, std::string(ScreenNames::kBattle));
    // Events() was emptied by the check above, so the one new level counted here comes from the
    // battle's screen.
    EXPECT_EQ(Testing::Occurrences(Events(), GameSceneEventType::BATTLE_NEW_LEVEL), 1);
    EXPECT_THAT(MusicPlaying(), ElementsAreArray({"background"}));
}

TEST_F(Sounds, EachSupportGunIsHeardByItsOwnShotAndNoneWithTheSoundsOff) {
    const std::pair<TypeGun, std::string> guns[] = {
        {TypeGun::BULLET, "mainGun2"}, {TypeGun::ROCKET, "rocket2"},   {TypeGun::MORTIRA, "canon"},
        {TypeGun::TESLA, "ricochet"},  {TypeGun::TESLA_O, "freezing"}, {TypeGun::TESLA_G, "poison"},
        {TypeGun::RAIL, "laser"},
    };
    StartBattle();
    // Gives the guns something to shoot at.
    Testing::PlaceCrystal({0, 2});
    for (const bool soundsOn : {true, false}) {
        SwitchSounds(soundsOn);
        for (const auto& [gun, shot] : guns) {
            SCOPED_TRACE(fmt::format("{}, sounds {}", NameOf(gun), soundsOn ? "on" : "off"));
            // The support ship is made anew for each gun and fetched from Instance() afterwards,
            // so that the one told to fire carries the gun being tried.
            Player::Instance()->CreateBot(gun);
            Bot::Instance()->StartFire();
            // Empties the journal, so that the shots of the gun before are not taken for this
            // one's.
            game->TakeJournal();
            game->RunFrames(30);
            const std::vector<std::string> heard = game->TakeJournal().sounds;
            if (soundsOn) {
                EXPECT_THAT(heard, testing::Contains(shot));
            } else {
                // Each also accepts an empty list, so complete silence passes as well as the music
                // alone.
                EXPECT_THAT(heard, testing::Each(testing::StrEq("background"))) << "only the music";
            }
            // Stopped before the next gun is made, so that this one's fire does not run on into
            // its turn.
            Bot::Instance()->StopFire();
        }
    }
}

TEST_F(Sounds, EachSettingGivesATasteOfWhatItSwitchesOnAndSwitchingItOffCutsThatShort) {
    const auto count = [](const std::vector<std::string>& heard, std::string_view name) {
        return std::ranges::count(heard, name);
    };
    StartBattle();
    game->Tap("SettingsButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kSettings));

    // The first tap switches the sounds off and the second switches them on again, which is what
    // starts the taste.
    game->Tap("GameSoundsSettingsButton");
    EXPECT_FALSE(WithProperties::Common().GameSoundsSettingEnabled.Value);
    game->Tap("GameSoundsSettingsButton");
    // Ten shots 0.2 s apart take about two seconds. Waiting for three would reveal an eleventh.
    game->RunFrames(3 * 60);
    EXPECT_EQ(count(game->TakeJournal().sounds, "mainGun"), 10) << "ten shots, 0.2 s apart";

    game->Tap("GameSoundsSettingsButton");
    game->Tap("GameSoundsSettingsButton");
    // Half a second into the taste the setting is switched off. What was heard by then has to be
    // fewer than ten shots, and the next three seconds must bring none.
    game->RunFrames(30);
    game->Tap("GameSoundsSettingsButton");
    const auto beforeOff = count(game->TakeJournal().sounds, "mainGun");
    EXPECT_LT(beforeOff, 10);
    game->RunFrames(3 * 60);
    EXPECT_EQ(count(game->TakeJournal().sounds, "mainGun"), 0);

    game->Tap("BackgroundSoundsSettingsButton");
    EXPECT_THAT(MusicPlaying(), IsEmpty());
    game->Tap("BackgroundSoundsSettingsButton");
    EXPECT_THAT(MusicPlaying(), ElementsAreArray({"background"}));
    // 130 frames, ten more than the two seconds of music.
    game->RunFrames(2 * 60 + 10);
    EXPECT_THAT(MusicPlaying(), IsEmpty()) << "a taste of two seconds";

    game->Tap("VibroSettingsButton");
    // Emptied between switching off and on, so that the single pulse of 25 ms belongs to switching
    // on.
    game->TakeJournal();
    game->Tap("VibroSettingsButton");
    EXPECT_THAT(game->TakeJournal().vibrations, ElementsAreArray({std::chrono::milliseconds(25)}));
}

} // namespace
