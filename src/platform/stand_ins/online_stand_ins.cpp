/*
 * Answers sign-in, platform screen and consent requests locally. A sign-in takes two steps: the
 * request queues its callback, and a later Poll answers the queue by the value `refuses` has then.
 * Requests for a platform screen lead to a toast, and consent is a card whose two answer buttons
 * report the choice.
 */
#include "platform/stand_ins/online_stand_ins.h"

#include "engine/services/device.h"
#include "platform/journal.h"
#include "platform/stand_ins/texts.h"

namespace Platform {

using namespace Engine;

std::string SocialStandIn::UserId() const { return _authenticated ? "local-" + Device::Get().UniqueIdentifier() : ""; }

void SocialStandIn::ShowLeaderboards() { SayThereAreNoScreens(); }

void SocialStandIn::ShowAchievements() { SayThereAreNoScreens(); }

void SocialStandIn::SayThereAreNoScreens() {
    const std::string text = Translated("platform.social.no_screens");
    Journal::Get().toasts.Add(text);
    if (_toast) _toast->DestroyNow();
    _toast = ShowToast(text);
}

void SocialStandIn::Poll() {
    // The queue is emptied first, so a callback that asks to sign in again waits for the next
    // Poll.
    for (const Completion& done : std::exchange(_waiting, {})) {
        // A refusal does not sign out a player who is already in, though the callback still gets
        // false.
        _authenticated = _authenticated || !refuses;
        done(!refuses, refuses ? "the player did not sign in" : "");
    }
}

void ConsentDialogStandIn::Show(const Links& links, std::function<void(bool agreed)> closed) {
    // A card that is still open is replaced without its `closed` being called.
    _dialog.Close();
    const Dialog dialog = _dialog = Dialog::Open("Consent");
    dialog.AddPicture("Image/Icons/privacy", 128);
    dialog.AddTitle(Translated("platform.consent.title"));
    dialog.AddText(Translated("platform.consent.text"));
    const struct {
        std::string link;
        const char* name;
        const char* key;
    } kLinks[] = {{links.privacyPolicy, "Consent.Privacy", "platform.consent.privacy"},
                  {links.terms, "Consent.Terms", "platform.consent.terms"}};
    for (const auto& [link, name, key] : kLinks) {
        if (link.empty()) continue;
        dialog.AddButton(name, Translated(key), Dialog::Emphasis::Link, [link] { Device::Get().OpenUrl(link); });
    }
    // The buttons hold their own copy of the dialog, so they close their own card whatever
    // `_dialog` refers to by then.
    const auto close = [dialog, closed](bool agreed) {
        dialog.Close();
        if (closed) closed(agreed);
    };
    dialog.AddButton("Consent.Agree", Translated("platform.consent.agree"), Dialog::Emphasis::Main,
                     [close] { close(true); });
    dialog.AddButton("Consent.Leave", Translated("platform.consent.leave"), Dialog::Emphasis::Plain,
                     [close] { close(false); });
}

} // namespace Platform
