#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

/// The stand-ins' few texts are kept with the game's translations, which the application lends them.
void SetTranslator(std::function<std::string(std::string_view key)> translate);

/// In the player's language; the key itself until there is a translator.
std::string Translated(std::string_view key);

} // namespace Platform
