#pragma once

#include "engine/services/service.h"

#include <functional>
#include <string>

namespace Engine {

/// Asks the player to agree to the use of their data.
class ConsentDialog : public Service<ConsentDialog> {
public:
    /// An empty address gets no link.
    struct Links {
        std::string privacyPolicy;
        std::string terms;
    };

    virtual void Show(const Links& links, std::function<void(bool agreed)> closed) = 0;
};

} // namespace Engine
