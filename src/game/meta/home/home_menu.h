#pragma once

#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

namespace Shardvane::Scenes::InitScene {

/// The home of the game, shown when the player comes back to the start scene: a start button for the first entry of a
/// run, the way into the garage afterwards, and links.
class HomeMenu final : public BaseMenu {
public:
    static constexpr std::string_view NAME = "HOME_MENU";

    std::string_view Name() const override { return NAME; }
};

/// The start scene's controller. The first time in a run the scene only hands over to the game; on every later visit
/// it keeps the player at home.
class CanvasScript final : public Component {
public:
    /// What hands the start scene over to the game by itself.
    Handle<Object> splash;
    /// The link to the maker's other games.
    Handle<Object> buttonMoreGames;

private:
    void OnCreate() override;
    void OnStart() override;

    bool _isHome = false;
};

/// Lets push messages pay their coins from the start scene on. One handler does it, however often the player comes
/// home: a second one would pay every reward twice.
class Init final : public Component {
    void OnStart() override;
};

/// Begins the run: into the battle, or first to the coins mined while away.
class StartButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnCreate() override;
};

/// Goes into the garage once the run has begun.
class EnterButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnCreate() override;
};

class InstagramButton final : public BaseButton {
public:
    void OnClick() override;
};

class PrivacyButton final : public BaseButton {
public:
    void OnClick() override;
};

/// The start menu's way home.
class HomeButton final : public BaseButton {
public:
    void OnClick() override;
};

} // namespace Shardvane::Scenes::InitScene
