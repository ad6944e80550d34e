#pragma once

#include "framework/framework.h"

namespace Extensions::Ostrovane::Common {

/// Hears every line of the log: the place for a crash reporter, of which the game has none.
class LoggingHandler final : public Component {
    void OnEnable() override { Log::MessageReceived().Connect(*this, &LoggingHandler::HandleLog); }
    void OnDisable() override { Log::MessageReceived().Disconnect(*this); }
    void HandleLog(LogLevel /*level*/, std::string_view /*line*/) {}
};

} // namespace Extensions::Ostrovane::Common
