#pragma once

#include "engine/core/signal.h"
#include "framework/framework.h"

#include <string_view>

namespace Extensions::Ostrovane::Data {

/// Keeps the persisted variables on the device: as one encrypted list of records or, in older installations, as one
/// plain preference each. Loading carries a plain store over into the encrypted one for good, and the plain entries
/// that it carried go in the same save, so that no token stays readable.
///
/// A save replaces the whole list, so nothing is written until every properties set exists and has been loaded.
class CloudStorage {
public:
    static constexpr std::string_view ENCRYPTED_KEY = "Ex001";
    static constexpr int ENCRYPTED_ENABLED = 999;
    static constexpr int ENCRYPTED_DISABLED = -1;
    static constexpr std::string_view STORAGE_KEY = "S";
    /// A list that could not be read in full is kept in the encrypted preferences under this and a number from 1 up.
    static constexpr std::string_view kDamagedKeyPrefix = "S_DAMAGED_";

    /// Fills the variables that exist now. Those of which nothing is stored keep their values, except that the
    /// date-times missing from a plain store, as in a fresh installation, become the present moment.
    void Load();
    /// Writes the variables whose names begin with `pattern`, and takes all preferences to the disk.
    void Save(std::string_view pattern = {});
    /// Leaves the save to the `StorageManager`, which looks for one that is due many times a second.
    void RequestSave() { _saveRequested = true; }
    bool IsSaveDue() const { return _saveRequested && _fullyLoaded; }

    /// Every properties set exists now: the next load is the whole one.
    void MarkSetsComplete() { _setsComplete = true; }
    bool IsFullyLoaded() const { return _fullyLoaded; }

    /// The variables have been filled.
    Signal<> loaded;

private:
    static bool UseEncrypted();
    static void SetUseEncrypted(bool encrypted);

    bool _setsComplete = false;
    bool _fullyLoaded = false;
    bool _saveRequested = false;
};

} // namespace Extensions::Ostrovane::Data
