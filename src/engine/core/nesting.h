#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// How deep the arrays and objects of a file or reply may nest. Copying, printing or walking a tree takes stack at
/// every level, so a tree a hundred thousand deep would end the game; nothing that the game reads nests more than a
/// few levels.
inline constexpr std::size_t kMaxNesting = 100;

/// The end of the JSON string that begins with the quote at `start`, just past its closing quote, or the end of the
/// text.
std::size_t EndOfJsonString(std::string_view text, std::size_t start);

/// Whether the arrays and objects of a JSON text nest no deeper than `kMaxNesting`. It counts the brackets outside
/// strings in one pass and says nothing of whether the text is JSON, so it comes before the parse.
bool IsShallowJson(std::string_view text);

} // namespace Engine
