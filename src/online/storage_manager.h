#pragma once

#include "framework/framework.h"

namespace Extensions::Ostrovane::Data {

/// Saves the game soon after it is asked to, and whenever the application ends or goes into the background.
class StorageManager final : public Component, public Singleton<StorageManager> {
public:
    /// `Save` on the instance, if there is one.
    static void RequestSave();

    /// The save follows at the next physics step, or at the next frame when that comes first, so it includes whatever
    /// the caller goes on to change. All requests until then share it.
    void Save() { _saveAsked = true; }

private:
    class HoldWatch;

    void OnCreate() override;
    void OnStep() override { SaveIfAsked(); }
    void OnFrame() override { SaveIfAsked(); }
    void SaveIfAsked();
    void SaveNow();

    bool _saveAsked = false;
};

} // namespace Extensions::Ostrovane::Data
