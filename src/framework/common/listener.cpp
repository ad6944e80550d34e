/*
 * Reports an event whose data is not of the type that the listener's method takes, naming both
 * types.
 */
#include "framework/common/listener.h"

#include <stdexcept>

namespace Extensions::Ostrovane::Common {

void Listener::ThrowMismatch(const std::type_info& expected, const std::type_info& given) {
    throw std::invalid_argument(
        fmt::format("a listener takes {} but its event carries {}", expected.name(), given.name()));
}

} // namespace Extensions::Ostrovane::Common
