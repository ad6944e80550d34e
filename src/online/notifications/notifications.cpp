/*
 * Carries push messages from the event system to their effects in the game. NotificationsManager
 * owns the handlers, grouped by kind, and Initialize makes each of them listen to the same push
 * event. A message therefore reaches every listening handler, and IsMine at the top of each
 * Receiver lets only the matching kind act. Add does not start listening, so handlers must be
 * added before Initialize runs.
 */
#include "online/notifications/notifications.h"

#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "framework/data/global_properties.h"
#include "framework/ui/popups/notification_reward_popup.h"
#include "framework/ui/popups/review.h"
#include "framework/utilities/string_helpers.h"

#include <cctype>

namespace Extensions::Ostrovane::Notifications {
namespace {

std::string Upper(std::string text) {
    // The parameter is unsigned because std::toupper is undefined for negative character values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void EmitReward(std::uint64_t coins) {
    EventManager::EmitEvent(UI::Notifications::NotificationRewardPopup::EVENT_NAME, coins);
}

} // namespace

Message::Message(std::vector<std::pair<std::string, std::string>> properties) : _properties(std::move(properties)) {
    // The properties are already in place here, so Find can search them. Handlers compare this
    // text exactly with their Type, which must be in upper case: "reward" in a message matches
    // "REWARD".
    if (const auto type = Find(MSG_TYPE_KEY)) _msgType = Upper(std::string(*type));
}

std::optional<std::string_view> Message::Find(std::string_view name) const {
    // The first of several equal names wins. The view points into this message's own text and must
    // not outlive it.
    const auto found = std::ranges::find(_properties, name, &std::pair<std::string, std::string>::first);
    return found == _properties.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

void Notification::OnEnable() { EventManager::StartListening(PUSH_EVENT_NAME, *this, &Notification::Hear); }

void Notification::OnDisable() { EventManager::StopListening(PUSH_EVENT_NAME, *this, &Notification::Hear); }

std::optional<std::uint64_t> Notification::Amount(std::optional<std::string_view> text) {
    return text ? StringHelpers::ParseNumber<std::uint64_t>(*text) : std::nullopt;
}

void RewardNotification::Receiver(const Message& message) {
    if (!IsMine(message)) return;
    const auto amount = Amount(message.Find("value"));
    // This tests for presence, not size: an amount of zero still goes on.
    if (!amount) return;
    EmitReward(*amount);
    EventManager::EmitEvent(EVENT_NAME, *amount);
}

void ReviewNotification::Receiver(const Message& message) {
    if (!IsMine(message)) return;
    // The review comes before the amount is read, so a message without a valid amount still leads
    // there and merely pays nothing.
    Review::ReviewButton::Do(true);
    const auto amount = Amount(message.Find("value"));
    if (!amount) return;
    EmitReward(*amount);
    EventManager::EmitEvent(EVENT_NAME, *amount);
}

void ChallengeNotification::Receiver(const Message& message) {
    if (!IsMine(message)) return;
    const auto value = message.Find("value");
    if (!value) return;
    EventManager::EmitEvent(EVENT_NAME, std::string(*value));
}

bool UpgradeNotification::IsOpenable(std::string_view address) {
    // Spaces, control characters and DEL are refused anywhere in the address.
    const bool isPlain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    const auto hasScheme = [address](std::string_view scheme) {
        return address.size() > scheme.size() &&
               StringHelpers::EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
    };
    return isPlain && std::ranges::any_of(std::array{"https://", "http://", "market://", "itms-apps://"}, hasScheme);
}

void UpgradeNotification::Receiver(const Message& message) {
    if (!IsMine(message)) return;
    const auto value = message.Find("value");
    if (!value) return;
    std::string address(*value);
    // Listeners get the address as it came, possibly empty, before the configured one replaces it.
    EventManager::EmitEvent(EVENT_NAME, address);
    // "value" holds the address here, so the coins have a name of their own.
    if (const auto coins = Amount(message.Find("coins"))) EmitReward(*coins);
    if (address.empty()) address = GlobalProperties::UpgradeApp();
    // A message may come from anyone who learnt the push key: it may lead only to the web or to a store.
    if (!IsOpenable(address)) {
        Log::Warning("[notifications] an upgrade message leads to an address that is not opened");
        return;
    }
    Device::Get().OpenUrl(address);
}

void BanNotification::Receiver(const Message& message) {
    if (!IsMine(message)) return;
    Preferences::Get().SetEncrypted("BAN", "BAN");
}

void NotificationsManager::OnCreate() {
    // A second manager removes its whole owner and must return before it is kept across scenes.
    if (!BecomeInstanceIfFirst()) return Owner().DestroyNow();
    Owner().KeepAcrossScenes();
}

void NotificationsManager::Add(std::unique_ptr<Notification> notification) {
    // Looked up before the handler is moved from below. A new kind goes to the end, so groups keep
    // the order of first registration.
    auto kind = std::ranges::find(_components, notification->Type, &decltype(_components)::value_type::first);
    if (kind == _components.end()) {
        _components.emplace_back(notification->Type, std::vector<std::unique_ptr<Notification>>());
        kind = std::prev(_components.end());
    }
    kind->second.push_back(std::move(notification));
}

bool NotificationsManager::Handles(std::string_view type) const {
    const auto kind = std::ranges::find(_components, type, &decltype(_components)::value_type::first);
    return kind != _components.end() && !kind->second.empty();
}

void NotificationsManager::Initialize() {
    for (const auto& [type, handlers] : _components) {
        for (const auto& handler : handlers) handler->OnEnable();
    }
}

void NotificationsManager::OnDisable() {
    for (const auto& [type, handlers] : _components) {
        for (const auto& handler : handlers) handler->OnDisable();
    }
}

} // namespace Extensions::Ostrovane::Notifications
