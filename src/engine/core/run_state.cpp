#include "engine/core/run_state.h"

#include <vector>

namespace Engine::Detail {
namespace {
constinit std::vector<void (*)()> drops;
}

void DropAtShutdown(void (*drop)()) { drops.push_back(drop); }

void DropRunState() {
    // A destructor may bring other state back to life, so the list is read afresh each time.
    while (!drops.empty()) {
        const auto drop = drops.back();
        drops.pop_back();
        drop();
    }
}

} // namespace Engine::Detail
