#pragma once

#include "framework/framework.h"

namespace Extensions::Ostrovane::Data {

/// Saves the game soon after it is asked to, and whenever the application ends or goes into the background.
class StorageManager final : public Component, public Singleton<StorageManager> {
public:
    /// The save follows at the next physics step, or at the next frame when that comes first, so it includes whatever
    /// the caller goes on to change. All requests until then share it.
    static void RequestSave();
    void Save() { RequestSave(); }

private:
    class HoldWatch;

    void OnCreate() override;
    void OnStep() override { SaveIfAsked(); }
    void OnFrame() override { SaveIfAsked(); }
    static void SaveIfAsked();
};

} // namespace Extensions::Ostrovane::Data
