#pragma once

#include "framework/framework.h"

#include <map>
#include <string>

namespace Extensions::Ostrovane::Analytics {

using PropertyMap = std::map<std::string, std::string>;

/// Something that describes itself to analytics.
class IProperties {
public:
    virtual ~IProperties() = default;
    virtual PropertyMap ToProperties() const = 0;
};

/// A group of persisted variables that exists once in a run; see `WithProperties`.
class BaseProperties : public IProperties {
public:
    BaseProperties(const BaseProperties&) = delete;
    BaseProperties& operator=(const BaseProperties&) = delete;

protected:
    BaseProperties() = default;
};

} // namespace Extensions::Ostrovane::Analytics
