/*
 * Keeps a run's enabled drawables in one shared list, which OnEnable and OnDisable maintain, and
 * sorts them afresh at each request for the drawing order.
 */
#include "engine/graphics/drawable.h"

#include "engine/core/live_list.h"
#include "engine/core/object.h"

#include <tuple>

namespace Engine {
namespace {

struct Drawables {
    struct Ranked {
        std::tuple<SortingLayer, int, float> rank;
        const Drawable* drawable;
    };

    LiveList<Drawable> live;
    std::vector<Ranked> ranked;
    std::vector<const Drawable*> ordered;
};

} // namespace

std::span<const Drawable* const> Drawable::InDrawingOrder() {
    auto& all = RunState<Drawables>();
    all.ranked.clear();
    all.live.ForEach([&all](const Drawable& drawable) {
        // Negating z makes the larger z come first and so lie behind: z 5 ranks as -5, before z 2
        // as -2.
        all.ranked.push_back({{drawable.layer, drawable.order, -drawable.Owner().Position().z}, &drawable});
    });
    // Stable, so that equals keep the order of the live list.
    std::ranges::stable_sort(all.ranked, {}, &Drawables::Ranked::rank);

    all.ordered.clear();
    for (const Drawables::Ranked& entry : all.ranked) all.ordered.push_back(entry.drawable);
    return all.ordered;
}

void Drawable::OnEnable() { RunState<Drawables>().live.Add(*this, _place); }

void Drawable::OnDisable() { RunState<Drawables>().live.Remove(_place); }

} // namespace Engine
