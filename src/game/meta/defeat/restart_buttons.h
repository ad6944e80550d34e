#pragma once

#include "framework/ui/base_button.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene::Defeat {

/// Begins again from the start menu, by way of an advert.
class RestartButton final : public BaseButton {
public:
    void OnClick() override;
};

/// Plays the level before this one. There is none before the first, so there it is not shown.
class RestartBackButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnEnable() override;
};

/// After a first death to a boss: plays the level before it, where the guns can be upgraded, and names it.
class FirstRestartButton final : public BaseButton {
public:
    Handle<Label> title;

    void OnClick() override;

private:
    void OnEnable() override;
};

/// After a later death to a boss: the boss again.
class SecondRestartButton final : public BaseButton {
public:
    void OnClick() override;
};

} // namespace Shardvane::Scenes::GameScene::Defeat
