/*
 * Sends each event to the registered trackers, after completing its name and adding the providers'
 * properties. The prefix, reserved names, providers and trackers sit in one state per run, and the
 * accessors return references into it, so callers configure reporting by changing those in place.
 * The state starts with a tracker for the analytics service.
 */
#include "framework/analytics/tracker.h"

#include "engine/services/analytics_service.h"
#include "framework/utilities/string_helpers.h"

#include <algorithm>

namespace Extensions::Ostrovane::Analytics {
namespace {

struct TrackerState {
    TrackerState() { trackers.push_back(std::make_unique<AnalyticsServiceTracker>()); }

    std::string prefix = "qx";
    std::vector<std::string> reserved{"level_up"};
    std::vector<const IProperties*> providers;
    std::vector<std::unique_ptr<IAnalyticsTracker>> trackers;
};

/// An entry of the second replaces one of the first.
PropertyMap Merge(PropertyMap properties1, PropertyMap properties2) {
    // `merge` moves over only the keys that are still absent, so on a clash the entry of the
    // second stays.
    properties2.merge(properties1);
    return properties2;
}

std::string FullName(std::string_view name) {
    // Dashes are replaced before the lookup, so reserved names must be listed with underscores.
    // With the initial settings "level-up" is sent as "level_up", and "shop-open" as
    // "qx_shop_open".
    std::string plain = StringHelpers::Replace(name, "-", "_");
    if (std::ranges::count(Tracker::Reserved(), plain) > 0) return plain;
    return fmt::format("{}_{}", Tracker::Namespace(), plain);
}

} // namespace

void AnalyticsServiceTracker::TrackEvent(std::string_view name, const PropertyMap& /*properties*/) {
    AnalyticsService::Get().SendDesignEvent(name);
}

void AnalyticsServiceTracker::AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view id) {
    AnalyticsService::Get().SendAdEvent(NameOf(action), NameOf(type), sdkName, id);
}

void Tracker::TrackEvent(std::string_view name, PropertyMap properties, bool mergeProperties) {
    Guarded([&] {
        const std::string fullName = FullName(name);
        // Having no providers is only logged; the event still goes out with the caller's own
        // properties.
        if (Properties().empty()) Log::Error("Properties should be initialized before to use the tracker");
        if (mergeProperties) {
            for (const IProperties* provider : Properties()) {
                // What has been gathered so far goes second and therefore wins, which gives the
                // caller's entries priority, then those of earlier providers.
                properties = Merge(provider->ToProperties(), std::move(properties));
            }
        }
        for (const auto& tracker : Trackers()) tracker->TrackEvent(fullName, properties);
    });
}

void Tracker::AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view id) {
    // Adverts are passed on as given, with neither the prefix nor the providers' properties.
    for (const auto& tracker : Trackers()) tracker->AdEvent(action, type, sdkName, id);
}

std::string& Tracker::Namespace() { return RunState<TrackerState>().prefix; }

std::vector<std::string>& Tracker::Reserved() { return RunState<TrackerState>().reserved; }

std::vector<const IProperties*>& Tracker::Properties() { return RunState<TrackerState>().providers; }

std::vector<std::unique_ptr<IAnalyticsTracker>>& Tracker::Trackers() { return RunState<TrackerState>().trackers; }

} // namespace Extensions::Ostrovane::Analytics
