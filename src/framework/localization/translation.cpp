/*
 * Puts localised texts and pictures on their objects; a text is rendered on enabling and again at
 * its event, if it names one.
 */
#include "framework/localization/translation.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace Extensions::Ostrovane::Localization {

void Translation::Render() { Owner().Require<Label>().text = RenderedText(); }

void Translation::OnEnable() {
    Render();
    if (const std::string event = RenderEventName(); !event.empty()) {
        ListenWhileEnabled(event, &Translation::OnRenderEvent);
    }
}

void TranslationImage::Render() {
    Sprite& shown = Owner().Require<UiImage>().sprite;
    // The look-up uses the shown sprite's name, and without a localised sprite the picture stays.
    if (const Sprite localised = Sprite::Load(Strings::R(shown.Name()))) shown = localised;
}

} // namespace Extensions::Ostrovane::Localization
