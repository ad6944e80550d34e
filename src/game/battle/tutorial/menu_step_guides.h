#pragma once

#include "engine/graphics/world_text.h"
#include "framework/ui/base_menu.h"
#include "game/data/guides_properties.h"

#include <optional>

namespace Shardvane::Scenes::GameScene {

/// A step of the tutorial of the first battles, laid over the battle. Each has one turn: however it is put away, it is
/// done. Showing one stops the battle without the screen switch that other screens announce.
class BaseMenuGuide : public BaseMenu {
public:
    /// The step's picture; `container` is its panel.
    Handle<Object> guide;

    /// Readies the step if it is due, and then shows it a moment later if the battle's screen is the active one.
    bool TryShow();

protected:
    virtual TypeGuide Step() const = 0;
    /// From its readying to its showing.
    virtual float WaitingTime() const = 0;
    virtual bool IsDue() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// What the step does as it shows itself.
    virtual void Show() = 0;
    void ShowParts(bool containerFirst) const;
    /// Hides the step and gives the ship back to the player.
    virtual void PutAway();

private:
    void OnFrame() override;

    Routine Render();
    void Close();
    void MarkDone();
};

class MenuStep1Guide final : public BaseMenuGuide, public Singleton<MenuStep1Guide> {
public:
    static constexpr std::string_view NAME = "MENU_STEP_GUIDE_1";
    static constexpr float WAITING_TIME = 1;

    std::string_view Name() const override { return NAME; }

private:
    void OnCreate() override { BecomeInstanceIfFirst(); }
    TypeGuide Step() const override { return TypeGuide::STEP_1; }
    float WaitingTime() const override { return WAITING_TIME; }
    bool IsDue() const override;
    void Show() override;
};

class MenuStep2Guide final : public BaseMenuGuide, public Singleton<MenuStep2Guide> {
public:
    static constexpr std::string_view NAME = "MENU_STEP_GUIDE_2";
    static constexpr float WAITING_TIME = 2;

    std::string_view Name() const override { return NAME; }

private:
    void OnCreate() override { BecomeInstanceIfFirst(); }
    TypeGuide Step() const override { return TypeGuide::STEP_2; }
    float WaitingTime() const override { return WAITING_TIME; }
    bool IsDue() const override;
    void Show() override;
};

class MenuStep3Guide final : public BaseMenuGuide, public Singleton<MenuStep3Guide> {
public:
    static constexpr std::string_view NAME = "MENU_STEP_GUIDE_3";
    static constexpr float WAITING_TIME = 2;

    /// Where the ship should go, written on the field.
    Handle<WorldText> moveHere;
    /// How much lower than where it is laid out the panel may stand, in the screen's pixels, to leave the crystals
    /// that the step speaks of in sight; it stays put when this is 0.
    float panelDrop = 0;

    std::string_view Name() const override { return NAME; }

private:
    void OnCreate() override { BecomeInstanceIfFirst(); }
    TypeGuide Step() const override { return TypeGuide::STEP_3; }
    float WaitingTime() const override { return WAITING_TIME; }
    bool IsDue() const override;
    void OnEnable() override;
    void Show() override;
    void PutAway() override;
    /// Writes `moveHere` on the ship's line, in the lane that lies farthest from every crystal.
    void PointTheWayOut();
    /// Moves the panel down by `panelDrop` when a crystal comes close to it where it is laid out, and lies farther
    /// from it there.
    void KeepThePanelClear();

    /// Where the screen laid the panel out, taken the first time that it is moved.
    std::optional<Vec2> _panelOffset;
};

/// The hint about slow motion, which only the early levels need.
class SlowMotionInfoComponent final : public Component {
public:
    static constexpr int LAST_LEVEL = 19;

private:
    void OnStart() override;
};

} // namespace Shardvane::Scenes::GameScene
