/*
 * Keeps the register of a crystal's parts and gives those parts their shared services: halo,
 * particle effects and the watch on the walls. Parts enter through Add, which ends in Enter on the
 * component it was called on. The watch starts when the main part is enabled and stops when it is
 * disabled.
 */
#include "game/crystals/base_crystal_component.h"

#include "game/battle/arena/arena.h"
#include "game/battle/flow/canvas_script.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/galo_color.h"
#include "game/crystals/motion/spawners.h"
#include "game/data/contacts.h"

#include <stdexcept>

namespace Shardvane::Scenes::GameScene::Crystals {

BaseCrystalComponent& BaseCrystalComponent::Add(Children children) { return Add<CreateChildren>(std::move(children)); }

void BaseCrystalComponent::SetupGalo(std::string_view nameGalo) {
    if (const Template halo = GaloColor::Find(nameGalo)) Instantiate(halo, Owner().Position(), &Owner());
}

bool BaseCrystalComponent::IsBattleStopped() { return CanvasScript::Status() == TypeGameStatus::STOPPED; }

void BaseCrystalComponent::OnEnable() {
    BaseGameObject::OnEnable();
    // Without the check for the main part, each part that calls this OnEnable would run a watch of
    // its own on the same object.
    if (!IsMain() || Owner().tag != Tags::STONE) return;
    const Handle<WallLeft> left = WallLeft::Instance();
    const Handle<WallRight> right = WallRight::Instance();
    if (left && right) _offFieldCheck = StartRoutine(KeepInField(left->BorderX(), right->BorderX()));
}

void BaseCrystalComponent::OnDisable() {
    BaseGameObject::OnDisable();
    _offFieldCheck.Stop();
}

CrystalParticlesData* BaseCrystalComponent::ParticlesData() {
    if (!_particlesData) {
        if (CrystalParticlesData* found = Owner().GetInChildren<CrystalParticlesData>()) _particlesData = *found;
    }
    return _particlesData.Get();
}

void BaseCrystalComponent::Glitter(Effect effect, bool playing) {
    const CrystalParticlesData* particles = ParticlesData();
    if (!particles) return;
    ParticleSystem* system = (particles->*effect).Get();
    if (!system) return;
    if (playing) {
        system->Play();
    } else {
        system->Stop();
    }
}

// Initialize runs before the part is registered, so Has does not report its kind there yet. For a
// second of a kind emplace keeps the first and returns false, hence the exception.
BaseCrystalComponent& BaseCrystalComponent::Enter(BaseCrystalComponent& added) {
    added.Initialize();
    if (!_components.emplace(added.NameComponent(), added).second) {
        throw std::invalid_argument(fmt::format("the crystal has a {} already", NameOf(added.NameComponent())));
    }
    return *this;
}

bool BaseCrystalComponent::IsMain() const { return Owner().Get<BaseCrystalComponent>() == this; }

Routine BaseCrystalComponent::KeepInField(float borderLeftX, float borderRightX) {
    while (true) {
        const float x = Owner().Position().x;
        // A crystal exactly on a border stays: with borders at -3 and 3, x = 3 is left alone and
        // 3.1 goes back to the spawner manager. Without a manager it stays outside and is looked
        // at again next time.
        if (x > borderRightX || x < borderLeftX) {
            if (const auto manager = SpawnerManager::Instance()) Owner().SetPosition(manager->Owner().Position());
        }
        co_await EndOfFrame();
    }
}

} // namespace Shardvane::Scenes::GameScene::Crystals
