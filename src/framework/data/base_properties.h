#pragma once

#include "framework/analytics/analytics_properties.h"

namespace Extensions::Ostrovane::Data {

/// A group of persisted variables that exists once in a run; see `WithProperties`.
class BaseProperties : public IProperties {
public:
    BaseProperties(const BaseProperties&) = delete;
    BaseProperties& operator=(const BaseProperties&) = delete;

protected:
    BaseProperties() = default;
};

} // namespace Extensions::Ostrovane::Data
