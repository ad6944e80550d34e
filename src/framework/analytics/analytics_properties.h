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

} // namespace Extensions::Ostrovane::Analytics
