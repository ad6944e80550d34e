/*
 * Answers calls by method name with dialogs, toasts and journal entries. A rewarded advert passes
 * from `RequestAdvert` to `ShowAdvert`, which holds the application, and `Poll` then counts it
 * down. `EndAdvert` lifts the hold, whether the time ran out or the card was closed. `_advert` is
 * set for just that span, so one advert shows at a time.
 */
#include "platform/stand_ins/channel_stand_in.h"

#include "engine/core/application.h"
#include "engine/core/nesting.h"
#include "platform/journal.h"
#include "platform/stand_ins/texts.h"

#include <nlohmann/json.hpp>

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view kRewardMethod = "showRewardAd";
constexpr std::string_view kAdvertMethods[] = {
    kRewardMethod, "showBannerAd", "showBannerHide", "showIntersAd", "shownativePic", "shownativePicHide",
};
constexpr std::string_view kResultMethod = "AndroidCallBackUnity";

} // namespace

void ChannelStandIn::Call(std::string_view method, std::optional<std::string_view> argument) {
    // A missing argument is treated as empty text, which an advert method logs as an error.
    const std::string_view text = argument.value_or("");
    if (std::ranges::count(kAdvertMethods, method) > 0) return RequestAdvert(method, text);
    if (method == "ShowToast") return Toast(text);
    if (method == "ShowYouMeng") return Journal::Get().analytics.Add(text);
    if (method == "ShowLogin") return ShowLogin();
    if (method == "ShowExit") return ShowExit();
    Log::Error("the channel has no method {}", method);
}

std::optional<int> ChannelStandIn::ShowingAdvert() const { return _advert ? std::optional(_advert->id) : std::nullopt; }

void ChannelStandIn::EndAdvert(bool reward) {
    if (!_advert) throw std::logic_error("no rewarded advert is showing");
    // `_advert` is emptied before the message goes out, so a listener that asks for the next
    // advert at once is not turned away by the check in `RequestAdvert`.
    const Advert advert = *std::exchange(_advert, std::nullopt);
    advert.card.Close();
    Application::Hold(false);
    // An advert that was closed early sends no message.
    if (reward) Guarded([&] { messageSent.Emit(kResultMethod, advert.result); });
}

void ChannelStandIn::Poll() {
    if (!_advert) return;
    // Time is counted in calls, not read from a clock. At 60 frames per second, the 30th call
    // would leave 1.5 of the 2 seconds.
    const float secondsLeft = kAdvertSeconds - static_cast<float>(++_advert->framesShown) / Time::kFramesPerSecond;
    _advert->showSecondsLeft(std::max(secondsLeft, 0.0f));
    // With `advertsWait` set, the card stays at zero until something else ends it.
    if (secondsLeft <= 0 && !advertsWait) EndAdvert(true);
}

void ChannelStandIn::RequestAdvert(std::string_view method, std::string_view message) {
    // The parser is told not to throw, so bad text gives a discarded value that fails the check
    // below. The ordered type keeps the keys as they came.
    auto request = IsShallowJson(message) ? nlohmann::ordered_json::parse(message, nullptr, false)
                                          : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    // The object check must come first, because looking up a key in an array or a number throws. A
    // missing "videoId" is inserted as null and so fails the integer check.
    if (!request.is_object() || !request["videoId"].is_number_integer()) {
        return Log::Error("{} was given no advert message: {}", method, message);
    }
    const int id = request["videoId"];
    // Recorded before the return below, so a request made while another advert shows is in the
    // journal as well.
    Journal::Get().adverts.Add({std::string(method), id});
    if (method != kRewardMethod || _advert) return;

    // The reply is the request with one more entry: {"videoId":7} becomes
    // {"videoId":7,"result":1}.
    request["result"] = 1;
    ShowAdvert(id, request.dump());
}

void ChannelStandIn::ShowAdvert(int id, std::string result) {
    const Dialog card = Dialog::Open("Advert");
    card.AddPicture("Image/Rewards/gift", 320);
    card.AddTitle(Translated("platform.advert.title"));
    card.AddText(Translated("platform.advert.text"));
    _advert = Advert{id, std::move(result), card, card.AddCountdown(kAdvertSeconds)};
    card.AddCloseButton("Advert.Close", BindTo(*this, [this] { EndAdvert(false); }));
    Application::Hold(true);
}

void ChannelStandIn::Toast(std::string_view text) {
    Journal::Get().toasts.Add(text);
    // The last toast may still be fading, and two would overlap.
    if (_toast) _toast->DestroyNow();
    _toast = ShowToast(std::string(text));
}

const Dialog& ChannelStandIn::OpenDialog(std::string name, std::string_view icon) {
    // Login and exit share this one slot, so opening either closes the other. The advert's card is
    // kept apart and stays.
    _dialog.Close();
    _dialog = Dialog::Open(std::move(name));
    _dialog.AddPicture(icon, 128);
    return _dialog;
}

void ChannelStandIn::ShowLogin() {
    const Dialog& dialog = OpenDialog("Login", "Image/Icons/user");
    dialog.AddTitle(Translated("platform.login.title"));
    dialog.AddText(Translated("platform.login.text"));
    // The lambda captures a copy of the dialog, not a reference to `_dialog`, which the next
    // `OpenDialog` replaces.
    dialog.AddButton("Login.Continue", Translated("platform.login.continue"), Dialog::Emphasis::Main,
                     [dialog] { dialog.Close(); });
}

void ChannelStandIn::ShowExit() {
    const Dialog& dialog = OpenDialog("Exit", "Image/Icons/exit");
    dialog.AddTitle(Translated("platform.exit.title"));
    dialog.AddButton("Exit.Stay", Translated("platform.exit.stay"), Dialog::Emphasis::Main,
                     [dialog] { dialog.Close(); });
    dialog.AddButton("Exit.Leave", Translated("platform.exit.leave"), Dialog::Emphasis::Danger, Application::Quit);
}

} // namespace Platform
