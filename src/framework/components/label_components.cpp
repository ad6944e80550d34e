/*
 * Two small components that change the text of the label on their object, one at its start and one
 * whenever it is enabled.
 */
#include "framework/components/label_components.h"

#include "engine/core/application.h"
#include "engine/ui/label.h"
#include "framework/utilities/string_helpers.h"

namespace Extensions::Ostrovane::Components {

void ApplicationVersionComponent::OnStart() {
    Owner().Require<Label>().text = fmt::format("v{}", Application::Version());
}

void TruncateText::OnEnable() {
    std::string& text = Owner().Require<Label>().text;
    // This overwrites the label's own string, so enabling it again works on the shortened text.
    text = StringHelpers::Truncate(text, size, "...");
}

} // namespace Extensions::Ostrovane::Components
