/*
 * Turns a snapshot of the game and its journal into the JSON that scripts read. The two public
 * functions at the end list the outer members and hand nested values to the overloads above them.
 * Overload resolution picks the form: a type with an overload of its own takes it, optionals and
 * vectors unwrap themselves and recurse, and the rest goes to the library's own conversion.
 * Members keep the order in which they are written here, since Json is the ordered kind.
 */
#include "playtest/json_forms.h"

#include "engine/core/enum_names.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

// The fallback for numbers and strings. Overloads for single types must stand above the optional
// and vector templates: for a type from another namespace, such as Platform::LogLine, a template
// finds only those declared before it.
template <class T>
Json ToJson(const T& plain) {
    return plain;
}

Json ToJson(std::chrono::milliseconds duration) { return duration.count(); }

Json ToJson(const Button& button) {
    // The rectangle goes out as an array of left, top, width and height, not as two corners.
    const Engine::Rect& rect = button.rect;
    return {{"name", button.name},
            {"text", button.text},
            {"interactable", button.interactable},
            {"rect", {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}}};
}

Json ToJson(const Counts& counts) {
    return {{"objects", counts.objects},
            {"projectiles", counts.projectiles},
            {"listeners", counts.listeners},
            {"routines", counts.routines},
            {"errors", counts.errors}};
}

Json ToJson(Engine::Vec2 point) { return {{"x", point.x}, {"y", point.y}}; }

Json ToJson(const Ship& ship) {
    // The position is merged in, so x and y lie beside radius and speed instead of in an object of
    // their own.
    Json json = ToJson(ship.position);
    json.update({{"radius", ship.radius}, {"speed", ship.speed}});
    return json;
}

Json ToJson(const Thing& thing) {
    Json json{{"kind", Engine::NameOf(thing.kind)}, {"id", thing.id}, {"class", thing.className}};
    json.update(ToJson(thing.position));
    json.update(
        {{"vx", thing.velocity.x}, {"vy", thing.velocity.y}, {"radius", thing.radius}, {"gravity", thing.gravity}});
    // A thing without hit points has no such member at all, unlike the optionals in a state, which
    // are written as null.
    if (thing.hp) json["hp"] = *thing.hp;
    return json;
}

Json ToJson(const Platform::AdvertRequest& advert) { return {{"method", advert.method}, {"id", advert.id}}; }

Json ToJson(const Platform::LogLine& line) {
    constexpr std::string_view kLevels[] = {"info", "warning", "error"};
    // The level's number is the index, so the names must keep the order of the enumerators: 0
    // gives info, 2 gives error.
    return {{"level", kLevels[static_cast<int>(line.level)]}, {"text", line.text}};
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& values) {
    // Made an array from the start, so that an empty vector is written as [] and not as null.
    Json list = Json::array();
    for (const T& value : values) list.push_back(ToJson(value));
    return list;
}

} // namespace

Json ToJson(const State& state) {
    // The battle's members are lifted to the top level. Its arena, bounce and frame time are left
    // out, and its projectiles appear under counts.
    return {
        {"frame", state.frame},
        {"time_scale", state.timeScale},
        {"scene", state.scene},
        {"screen", state.screen},
        {"status", state.field.status},
        {"level", state.level},
        {"coins", state.field.coins},
        {"earned", state.field.earned},
        {"left_hp", state.field.leftHp},
        {"total_hp", state.field.totalHp},
        {"waiting_hp", state.field.waitingHp},
        {"ship", ToJson(state.field.ship)},
        {"things", ToJson(state.field.things)},
        {"advert", ToJson(state.advert)},
        {"buttons", ToJson(state.buttons)},
        {"texts", state.texts},
        {"counts", ToJson(state.counts)},
    };
}

Json ToJson(const Happenings& happenings) {
    return {
        {"events", happenings.events},
        {"adverts", ToJson(happenings.adverts)},
        {"analytics", happenings.analytics},
        {"sounds", happenings.sounds},
        {"toasts", happenings.toasts},
        {"urls", happenings.urls},
        {"vibrations", ToJson(happenings.vibrations)},
        {"log", ToJson(happenings.log)},
    };
}

} // namespace Playtest
