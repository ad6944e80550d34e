#pragma once

#include "framework/framework.h"

namespace Extensions::Ostrovane::Components {

/// Shows the application's version in the label on its object.
class ApplicationVersionComponent final : public Component {
    void OnStart() override;
};

/// Shortens the text of the label on its object when it is enabled.
class TruncateText final : public Component {
public:
    int size = 12;

private:
    void OnEnable() override;
};

} // namespace Extensions::Ostrovane::Components
