/*
 * Lists pointers to the persisted variables in the state of the run; it does not own them, so each
 * must be removed before it dies.
 */
#include "framework/data/cloud.h"

#include <algorithm>

namespace Extensions::Ostrovane::Data {
namespace {
std::vector<CloudBaseVariable*>& Registry() { return RunState<std::vector<CloudBaseVariable*>>(); }
} // namespace

// The span looks straight into the vector, so adding or removing a variable may invalidate it.
std::span<CloudBaseVariable* const> Cloud::Variables() { return Registry(); }

CloudBaseVariable* Cloud::Find(std::string_view name) {
    const auto found = std::ranges::find(Registry(), name, &CloudBaseVariable::Name);
    return found != Registry().end() ? *found : nullptr;
}

void Cloud::AddVariable(CloudBaseVariable& variable) { Registry().push_back(&variable); }

// Matches by address, so another variable of the same name stays.
void Cloud::RemoveVariable(CloudBaseVariable& variable) { std::erase(Registry(), &variable); }

} // namespace Extensions::Ostrovane::Data
