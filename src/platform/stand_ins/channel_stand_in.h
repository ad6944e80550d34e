#pragma once

#include "engine/services/channel_sdk.h"
#include "platform/stand_ins/dialog.h"

namespace Platform {

/// Stands in for the publisher's library. A rewarded advert is a card that says what it is and holds the game for a
/// moment; toasts and the login and exit dialogs show; the other adverts and the analytics only go to the journal.
class ChannelStandIn final : public Engine::ChannelSdk {
public:
    static constexpr float kAdvertSeconds = 2;

    void Call(std::string_view method, std::optional<std::string_view> argument) override;

    /// The id of the rewarded advert that is showing.
    std::optional<int> ShowingAdvert() const;
    /// Throws when none is showing.
    void EndAdvert(bool reward);

    /// A rewarded advert stays until it is closed or `EndAdvert` is called.
    bool advertsWait = false;

private:
    struct Advert {
        int id;
        /// The message that reports it as watched.
        std::string result;
        Dialog card;
        std::function<void(float)> showSecondsLeft;
        int framesShown = 0;
    };

    void Poll() override;

    void RequestAdvert(std::string_view method, std::string_view message);
    void ShowAdvert(int id, std::string result);
    void Toast(std::string_view text);
    /// In place of the one before.
    const Dialog& OpenDialog(std::string name, std::string_view icon);
    void ShowLogin();
    void ShowExit();

    std::optional<Advert> _advert;
    Dialog _dialog;
    Engine::Handle<Engine::Object> _toast;
};

} // namespace Platform
