/*
 * Loads the halo templates into shared run state on the first call, then hands them out by name,
 * so that a lookup reads the map and never the resources.
 */
#include "game/crystals/galo_color.h"

namespace Shardvane::Scenes::GameScene::Crystals {

void GaloColor::InitGalo() {
    auto& dict = RunState<State>().dict;
    if (!dict.empty()) return;
    for (const std::string_view name : listNameGalo)
        dict.emplace(name, Template::Load(fmt::format("{}{}", kFolder, name)));
}

Template GaloColor::Find(std::string_view nameGalo) {
    const auto& dict = RunState<State>().dict;
    const auto found = dict.find(nameGalo);
    return found == dict.end() ? Template() : found->second;
}

} // namespace Shardvane::Scenes::GameScene::Crystals
