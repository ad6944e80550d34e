#pragma once

#include "engine/services/analytics_service.h"
#include "platform/journal.h"

#include <fmt/core.h>

namespace Platform {

/// Usage events go to the journal and never leave the machine.
class RecordedAnalytics final : public Engine::AnalyticsService {
public:
    void SendDesignEvent(std::string_view name) override { Journal::Get().analytics.Add(name); }

    void SendAdEvent(std::string_view action, std::string_view type, std::string_view sdkName,
                     std::string_view id) override {
        Journal::Get().analytics.Add(fmt::format("ad:{}:{}:{}:{}", action, type, sdkName, id));
    }
};

} // namespace Platform
