/*
 * Turns keys into texts through a function kept in RunState, which hands the key back until
 * SetTranslator replaces it.
 */
#include "platform/stand_ins/texts.h"

#include "engine/core/run_state.h"

namespace Platform {
namespace {

struct Translator {
    std::function<std::string(std::string_view)> translate = [](std::string_view key) { return std::string(key); };
};

} // namespace

// An empty function makes the next Translated throw std::bad_function_call.
void SetTranslator(std::function<std::string(std::string_view)> translate) {
    Engine::RunState<Translator>().translate = std::move(translate);
}

std::string Translated(std::string_view key) { return Engine::RunState<Translator>().translate(key); }

} // namespace Platform
