#pragma once

#include "engine/core/signal.h"
#include "engine/services/service.h"

#include <optional>
#include <string_view>

namespace Engine {

/// The publisher's library of adverts, toasts and dialogs: methods are called by name and answer by message.
class ChannelSdk : public Service<ChannelSdk> {
public:
    virtual void Call(std::string_view method, std::optional<std::string_view> argument = std::nullopt) = 0;

    /// The name of the game's method that a message is meant for, and the message. Always on the main thread.
    Signal<std::string_view, std::string_view> messageSent;
};

} // namespace Engine
