#pragma once

#include "framework/common/listening_component.h"
#include "framework/localization/strings.h"

namespace Extensions::Ostrovane::Localization {

/// Fills the label on its object with a localised text whenever it is enabled.
class Translation : public ListeningComponent {
public:
    explicit Translation(std::string textKey = {}) : key(std::move(textKey)) {}

    std::string key;

    /// An event that also renders it; none by default.
    virtual std::string RenderEventName() const { return {}; }
    virtual void OnRenderEvent(const std::any& /*argument*/) { Render(); }
    virtual void Render();

protected:
    /// What `Render` shows.
    virtual std::string RenderedText() { return Strings::T(key); }

    void OnEnable() override;
};

// One kind of label serves every kind of text, with one font for all languages.
using TranslationText = Translation;
using TranslationTextMesh = Translation;

/// Swaps the picture on its object for its version in the player's language, where there is one.
class TranslationImage : public Component {
public:
    virtual void Render();

protected:
    void OnEnable() override { Render(); }
};

} // namespace Extensions::Ostrovane::Localization
