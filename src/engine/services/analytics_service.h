#pragma once

#include "engine/services/service.h"

#include <string_view>

namespace Engine {

/// Where usage events go.
class AnalyticsService : public Service<AnalyticsService> {
public:
    virtual void SendDesignEvent(std::string_view name) = 0;
    /// `action` and `type` are names from the service's own lists.
    virtual void SendAdEvent(std::string_view action, std::string_view type, std::string_view sdkName,
                             std::string_view id) = 0;
};

} // namespace Engine
