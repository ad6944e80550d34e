#pragma once

#include "game/game.h"

#include <vector>

namespace Shardvane::Scenes::GameScene::Crystals {

/// Circles its parent.
class Run final : public Component {
public:
    static constexpr bool kCopyable = true;

private:
    void OnStart() override { _parent = Owner().Parent(); }
    void OnFrame() override;

    Handle<Object> _parent;
};

/// A ring of evenly spaced runes that follows an object.
class Runs final : public Component {
public:
    static constexpr bool kCopyable = true;

    static constexpr float COEFF_RADIAN = 57.2958f;
    /// The ring's radius.
    static constexpr float COEFF_WHOLE = 0.5f;

    /// What it follows.
    Handle<Object> t;
    /// Those beyond `countRuns` are hidden.
    std::vector<Handle<Object>> arrRuns;
    float countRuns = 9;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// The bubble round a crystal that carries a shield. It is hidden until it is given a size.
class ShieldScaleComponent final : public Component {
public:
    static constexpr bool kCopyable = true;

    Handle<Object> transform1, transform2;

    /// The scale of the crystal that the bubble is to fit; the bubble is drawn to fit one of scale 1.
    void SetScale(Vec3 scale);
    void Hide();

private:
    void OnStart() override;

    bool _sized = false;
};

} // namespace Shardvane::Scenes::GameScene::Crystals
