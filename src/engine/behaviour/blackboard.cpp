/*
 * Collects the keys that change between two ticks and tells the observers of them in a single
 * round from a clock timer.
 */
#include "engine/behaviour/blackboard.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Trees {

Subscription Blackboard::Observe(std::vector<std::string> keys, Callback callback) {
    std::erase_if(_observers, [](const Observer& observer) { return observer.callback.expired(); });
    auto subscription = std::make_shared<const Callback>(std::move(callback));
    _observers.push_back({std::move(keys), subscription});
    return subscription;
}

void Blackboard::NoteChange(std::string_view key) {
    // Only the first change of a round books the timer; later ones just add their key.
    if (_changed.empty()) _notification = _clock.After(0, [this] { Notify(); });
    if (std::ranges::find(_changed, key) == _changed.end()) _changed.emplace_back(key);
}

void Blackboard::Notify() {
    std::vector<std::weak_ptr<const Callback>> round;
    for (const auto& [keys, callback] : _observers) {
        if (std::ranges::find_first_of(keys, _changed) != keys.end()) round.push_back(callback);
    }
    // Cleared before the calls, so that a callback that stores a value books a new round. Nothing
    // of the blackboard is touched after them, since a callback may destroy it.
    _changed.clear();
    Detail::CallEach(round);
}

void Blackboard::ThrowWrongType(std::string_view key) {
    throw std::logic_error(fmt::format("blackboard key \"{}\" holds another type", key));
}

} // namespace Engine::Trees
