#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

using Json = nlohmann::ordered_json;
using Random = std::mt19937_64;

/// The most that one input holds, so that a short run stays short: a little over what the game takes in one reply.
constexpr std::size_t kLongest = std::size_t{1} << 20;
/// As deep as a hostile input nests, in brackets or in CBOR.
constexpr std::size_t kDeepest = 100'000;

std::size_t Below(Random& random, std::size_t bound);
bool OneIn(Random& random, std::size_t chances);

/// Well-formed JSON of the wrong shape, grown from a record that has the right one: a few of its members, or the
/// whole of it, replaced by a value of another type, an extreme number, a string with NUL or a lone surrogate, a very
/// long string, array or object, or nesting a hundred thousand deep; members dropped, and unknown ones added.
std::string WrongShape(Random& random, const Json& model);

/// One value of the kinds above, as JSON text.
std::string HostileJson(Random& random, const Json& near);

/// A text with the same traps for a parser of lines: NUL, lone surrogates and bytes that are no UTF-8, placeholders
/// that ask for a vast width, very long lines, very many lines.
std::string HostileText(Random& random);

/// CBOR, written by hand so that it may be as deep, as long or as strange as wanted.
namespace Cbor {

std::string Head(int major, std::uint64_t argument);
std::string Text(std::string_view text);
std::string Bytes(std::string_view bytes);
std::string Array(const std::vector<std::string>& items);
/// The pairs' keys and values, already encoded.
std::string Map(const std::vector<std::pair<std::string, std::string>>& pairs);

/// One value of a wrong kind: a number at the edges, NaN, a tag, an indefinite length, a declared length that the
/// bytes do not hold, nesting two hundred thousand deep, a long text or array, a key that is not text.
std::string Hostile(Random& random);

/// A map of entries, as the preferences keep them, with some values and keys of the wrong shape.
std::string HostileEntries(Random& random, const std::vector<std::pair<std::string, Json>>& model);

} // namespace Cbor

/// Today's damage to bytes: flipped bits, bytes that parsers treat specially, cuts, repeats and splices.
std::string Damaged(Random& random, const std::vector<std::string>& seeds);

} // namespace Fuzz
