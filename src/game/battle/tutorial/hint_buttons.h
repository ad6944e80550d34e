#pragma once

#include "framework/ui/base_button.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// Opens the slow-motion hint over a running battle. It stands on the battle screen of the early levels, out of the
/// way of the finger that steers.
class SlowMotionHintButton final : public BaseButton {
public:
    Handle<Object> panel;

    void OnClick() override;

private:
    /// Dimmed while the battle waits for something else, such as a tutorial step, which the hint would wait for too.
    void OnFrame() override;
};

/// The slow-motion hint: the battle waits while it is read.
class SlowMotionHint final : public ListeningComponent {
private:
    void OnEnable() override;
    void Hide() { Owner().SetActive(false); }
};

} // namespace Shardvane::Scenes::GameScene

namespace Shardvane::Scenes::GameScene::Battle {

/// Closes the slow-motion hint, and the battle goes on, its crystals gathering speed gently.
class GotItButton final : public BaseButton {
public:
    Handle<Object> panel;

    void OnClick() override;
};

} // namespace Shardvane::Scenes::GameScene::Battle

namespace Shardvane::Scenes::GameScene::Guides {

/// Closes the tutorial step that shows, as a touch anywhere else does.
class CloseButton final : public BaseButton {
public:
    void OnClick() override;
};

} // namespace Shardvane::Scenes::GameScene::Guides
