#pragma once

#include "framework/analytics/analytics_properties.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Ostrovane::Analytics {

enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

/// A destination of analytics events.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void TrackEvent(std::string_view name, const PropertyMap& properties) = 0;
    virtual void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view id) = 0;
};

/// Forwards events to the platform's analytics service, by name alone.
class AnalyticsServiceTracker final : public IAnalyticsTracker {
public:
    static constexpr std::string_view ENV = "prod";

    void TrackEvent(std::string_view name, const PropertyMap& properties) override;
    void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view id) override;
};

/// The one place through which the game reports analytics events. A failure is logged and never reaches the caller.
class Tracker {
public:
    static constexpr bool DEFAULT_MERGE_PROPERTIES = true;

    /// When merging, the caller's own properties win over the providers', and an earlier provider's over a later one's.
    static void TrackEvent(std::string_view name, PropertyMap properties = {},
                           bool mergeProperties = DEFAULT_MERGE_PROPERTIES);
    static void TrackEvent(std::string_view name, std::same_as<bool> auto mergeProperties) {
        TrackEvent(name, PropertyMap(), mergeProperties);
    }
    static void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view id);

    /// The prefix of every name but the `Reserved` ones.
    static std::string& Namespace();
    static std::vector<std::string>& Reserved();
    /// The providers whose properties go with every event. They last as long as the run.
    static std::vector<const IProperties*>& Properties();
    static std::vector<std::unique_ptr<IAnalyticsTracker>>& Trackers();
};

} // namespace Extensions::Ostrovane::Analytics
