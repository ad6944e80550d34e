#pragma once

#include "framework/data/cloud_storage.h"
#include "framework/data/cloud_variable.h"

#include <span>

namespace Extensions::Ostrovane::Data {

/// The registry of persisted variables.
class Cloud {
public:
    /// In the order of their construction.
    static std::span<CloudBaseVariable* const> Variables();
    /// The first of that name, or null.
    static CloudBaseVariable* Find(std::string_view name);

    static CloudStorage& Storage() { return RunState<CloudStorage>(); }

private:
    friend class CloudBaseVariable;

    static void AddVariable(CloudBaseVariable& variable);
    static void RemoveVariable(CloudBaseVariable& variable);
};

} // namespace Extensions::Ostrovane::Data
