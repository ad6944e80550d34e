/*
 * Measures bracket depth in JSON text with a counter instead of recursion, skipping strings whole.
 */
#include "engine/core/nesting.h"

namespace Engine {

std::size_t EndOfJsonString(std::string_view text, std::size_t start) {
    for (std::size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at; // an escaped quote does not end the string
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

bool IsShallowJson(std::string_view text) {
    std::size_t depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // The loop's increment then lands just past the closing quote: in {"a"} the string
            // ends at 4, so at becomes 3.
            at = EndOfJsonString(text, at) - 1;
        } else if (c == '[' || c == '{') {
            // A depth of exactly kMaxNesting still passes.
            if (++depth > kMaxNesting) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // An unmatched closing bracket must not wrap the unsigned depth.
            --depth;
        }
    }
    return true;
}

} // namespace Engine
