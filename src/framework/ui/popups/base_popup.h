#pragma once

#include "framework/ui/base_button.h"

#include <cstdint>
#include <map>
#include <string>

namespace Extensions::Ostrovane::UI::Popups {

/// What a popup's "done" event carries: the amount to pay, under `kCoinsKey`.
using CoinsMap = std::map<std::string, std::uint64_t>;
inline constexpr const char* kCoinsKey = "coins";

/// A small overlay. It stays enabled to listen, and shows and hides its container, also on the events that are its
/// name followed by "_SHOW" and "_HIDE".
class BasePopup : public ListeningComponent {
public:
    Handle<Object> container;

    virtual std::string_view Name() const = 0;
    void Show() { container->SetActive(true); }
    void Hide() { container->SetActive(false); }

protected:
    void OnEnable() override;
};

class CloseOutPopupButton final : public BaseButton {
public:
    Handle<BasePopup> popup;

    void OnClick() override { popup->Hide(); }
};

} // namespace Extensions::Ostrovane::UI::Popups
