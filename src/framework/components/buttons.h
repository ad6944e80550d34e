#pragma once

#include "framework/ui/base_button.h"

namespace Extensions::Ostrovane::Components::Buttons {

class ExitButton final : public BaseButton {
public:
    static void Do();

    void OnClick() override { Do(); }
};

/// Opens the maker's page in the store.
class MoreGamesButton final : public BaseButton {
public:
    static void Do();

    void OnClick() override { Do(); }
};

/// Saves a picture of the screen in the cache folder, over the one before.
class ShareButton final : public BaseButton {
public:
    void OnClick() override { StartRoutine(TakeScreenshot()); }

private:
    static Routine TakeScreenshot();
};

} // namespace Extensions::Ostrovane::Components::Buttons
