#pragma once

#include <cstdint>
#include <filesystem>

namespace Engine {

/// The running engine. One exists at a time; all run-wide state is born after it and goes with it.
class Runtime {
public:
    struct Settings {
        std::filesystem::path assets;
        /// One seed and one list of inputs give one game, frame for frame.
        std::uint64_t seed = 0;
    };

    explicit Runtime(const Settings& settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Advances the game by a sixtieth of a second. Whether the frame is drawn changes nothing in the game.
    void RunFrame(bool draw = false);

private:
    void Advance();
    void RunPhysicsStep();
};

} // namespace Engine
