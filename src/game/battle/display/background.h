#pragma once

#include "framework/common/listening_component.h"

/// A screen's backdrop that moves out to fill a container shared by all screens for as long as its own is open.
class Background final : public Extensions::Ostrovane::ListeningComponent {
public:
    Engine::Handle<Engine::Object> containerRect;
    Engine::Handle<Engine::Object> ownContainer;

private:
    void OnEnable() override;

    void GoHome();
};
