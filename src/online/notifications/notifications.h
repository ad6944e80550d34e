#pragma once

#include "framework/framework.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Push messages and the handlers that turn them into the game's events. The registry stays dormant until something
/// calls `NotificationsManager::Initialize`, and then hears "NOTIFICATION_PUSH".
namespace Extensions::Ostrovane::Notifications {

/// A push message: texts by name, one of which, "msg-type", tells its kind.
class Message {
public:
    static constexpr std::string_view MSG_TYPE_KEY = "msg-type";

    explicit Message(std::vector<std::pair<std::string, std::string>> properties);

    /// In upper case; absent when the message names no kind.
    const std::optional<std::string>& MsgType() const { return _msgType; }
    const std::vector<std::pair<std::string, std::string>>& Properties() const { return _properties; }
    std::optional<std::string_view> Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> _properties;
    std::optional<std::string> _msgType;
};

/// Takes the messages of one kind.
class Notification : public Tracked {
public:
    static constexpr std::string_view PUSH_EVENT_NAME = "NOTIFICATION_PUSH";

    explicit Notification(std::string type) : Type(std::move(type)) {}
    virtual ~Notification() = default;

    const std::string Type;

    void OnEnable();
    void OnDisable();

    /// Does nothing with a message of another kind.
    virtual void Receiver(const Message& message) = 0;

protected:
    bool IsMine(const Message& message) const { return message.MsgType() == Type; }
    /// A decimal count of coins, or nothing.
    static std::optional<std::uint64_t> Amount(std::optional<std::string_view> text);

private:
    void Hear(const Message& message) { Receiver(message); }
};

/// Pays coins through the reward popup.
class RewardNotification final : public Notification {
public:
    static constexpr std::string_view REWARD_TYPE = "REWARD";
    static constexpr std::string_view EVENT_NAME = "NOTIFICATION_REWARD";

    RewardNotification() : Notification(std::string(REWARD_TYPE)) {}
    void Receiver(const Message& message) override;
};

/// Leads to the store's review page, and pays for it.
class ReviewNotification final : public Notification {
public:
    static constexpr std::string_view REVIEW_TYPE = "REVIEW";
    static constexpr std::string_view EVENT_NAME = "NOTIFICATION_REVIEW";

    ReviewNotification() : Notification(std::string(REVIEW_TYPE)) {}
    void Receiver(const Message& message) override;
};

class ChallengeNotification final : public Notification {
public:
    static constexpr std::string_view TYPE = "CHALLENGE";
    static constexpr std::string_view EVENT_NAME = "NOTIFICATION_CHALLENGE";

    ChallengeNotification() : Notification(std::string(TYPE)) {}
    void Receiver(const Message& message) override;
};

/// Leads to a newer version: to the address that it carries when that is a web or store address, else to the
/// configured one.
class UpgradeNotification final : public Notification {
public:
    static constexpr std::string_view TYPE = "UPGRADE";
    static constexpr std::string_view EVENT_NAME = "NOTIFICATION_UPGRADE";

    UpgradeNotification() : Notification(std::string(TYPE)) {}
    void Receiver(const Message& message) override;

    /// A web address, or one of an app store.
    static bool IsOpenable(std::string_view address);
};

/// Marks the installation as banned; nothing reads the mark.
class BanNotification final : public Notification {
public:
    static constexpr std::string_view TYPE_NAME = "BAN";

    BanNotification() : Notification(std::string(TYPE_NAME)) {}
    void Receiver(const Message& message) override;
};

/// The handlers of push messages, by kind, in the order of registration.
class NotificationsManager final : public Component, public Singleton<NotificationsManager> {
public:
    /// The same kind may have several handlers, and each acts.
    void Add(std::unique_ptr<Notification> notification);
    template <std::derived_from<Notification> T>
    void Add() {
        Add(std::make_unique<T>());
    }

    /// Whether a handler of that kind has been added.
    bool Handles(std::string_view type) const;

    /// Lets every handler hear the messages.
    void Initialize();

private:
    void OnCreate() override;
    void OnDisable() override;

    std::vector<std::pair<std::string, std::vector<std::unique_ptr<Notification>>>> _components;
};

} // namespace Extensions::Ostrovane::Notifications
