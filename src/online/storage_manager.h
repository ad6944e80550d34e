#pragma once

#include "framework/framework.h"
#include "online/network/records.h"

namespace Extensions::Ostrovane::Data {

/// Saves the game soon after it is asked to, and whenever the application ends or goes into the background. After a
/// sign-in through a platform account it brings in the properties that the web service keeps for the player.
class StorageManager final : public Component, public Singleton<StorageManager> {
public:
    /// The save follows at the next physics step, or at the next frame when that comes first, so it includes whatever
    /// the caller goes on to change. All requests until then share it.
    static void RequestSave();
    void Save() { RequestSave(); }
    /// Asks the web service for the player's properties and, when they come, offers each to its variable under that
    /// variable's rule. The merged values reach the disk with the next save.
    void Load();

private:
    class HoldWatch;

    void OnCreate() override;
    void OnStep() override { SaveIfAsked(); }
    void OnFrame() override { SaveIfAsked(); }
    static void SaveIfAsked();
    void Merge(std::optional<Network::PropertiesLoadVariablesResponse> response, std::optional<std::string> error);
};

} // namespace Extensions::Ostrovane::Data
