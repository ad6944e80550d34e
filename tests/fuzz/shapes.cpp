#include "fuzz/shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>

namespace Fuzz {
namespace {

using namespace std::string_view_literals;

template <class T, std::size_t N>
const T& Pick(Random& random, const std::array<T, N>& choices) {
    return choices[Below(random, N)];
}

std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

/// A length that is small, near a power of two, or close to the most an input holds.
std::size_t Length(Random& random, std::size_t pieceBytes) {
    const std::size_t most = std::max<std::size_t>(1, kLongest / std::max<std::size_t>(1, pieceBytes));
    switch (Below(random, 3)) {
    case 0: return Below(random, 64);
    case 1: return std::min(most, (std::size_t{1} << Below(random, 21)) + Below(random, 3));
    default: return most - Below(random, std::min<std::size_t>(most, 16));
    }
}

constexpr std::array<std::string_view, 14> kWrongTypes{"null", "true", "false",          "0",          "1",
                                                       "0.5",  "\"\"", "\"x\"",          "\"7\"",      "\"true\"",
                                                       "[]",   "{}",   "[1,\"two\",{}]", "{\"\":null}"};

constexpr std::array<std::string_view, 42> kExtremeNumbers{"1e308",
                                                           "-1e308",
                                                           "1.7976931348623157e308",
                                                           "1e309",
                                                           "-1e309",
                                                           "4.9e-324",
                                                           "1e-400",
                                                           "-0",
                                                           "-0.0",
                                                           "-1",
                                                           "2147483647",
                                                           "2147483648",
                                                           "-2147483648",
                                                           "-2147483649",
                                                           "4294967295",
                                                           "4294967296",
                                                           "9223372036854775807",
                                                           "9223372036854775808",
                                                           "-9223372036854775808",
                                                           "-9223372036854775809",
                                                           "18446744073709551615",
                                                           "18446744073709551616",
                                                           "1e19",
                                                           "3.4028235e38",
                                                           "3.4028236e38",
                                                           "-3.4028236e38",
                                                           "1e39",
                                                           "123456789012345678901234567890",
                                                           "0.1e-99999",
                                                           "1E+999999",
                                                           "\"NaN\"",
                                                           "\"Infinity\"",
                                                           "\"-Infinity\"",
                                                           "\"nan\"",
                                                           "\"1e308\"",
                                                           "\"-1\"",
                                                           "\"9223372036854775808\"",
                                                           "\"2147483648\"",
                                                           "\" 12\"",
                                                           "\"12abc\"",
                                                           "\"0x7fffffff\"",
                                                           "\"-0\""};

/// Not JSON, though a lax parser takes them for numbers.
constexpr std::array<std::string_view, 4> kNotNumbers{"NaN", "Infinity", "-Infinity", "+1"};

constexpr std::array<std::string_view, 22> kTrapStrings{
    R"("\u0000")",       R"("a\u0000b")",     R"("\ud800")",  R"("\udfff")",         R"("\ud800A")",
    R"("\udc00\ud800")", "\"\xed\xa0\x80\"",  "\"\xff\xfe\"", "\"\xc0\x80\"",        "\"\xf4\x90\x80\x80\"",
    R"("\u202e")",       R"("\ud83d\ude00")", R"("{0}")",     R"("{0:>999999999}")", R"("{{game_id}}")",
    R"("%s%n%x")",       R"("../../../x")",   R"("\n\r\t")",  R"("\\u0000")",        R"("me")",
    R"("top")",          R"("	")"};

std::string LongValue(Random& random, const Json& near) {
    switch (Below(random, 6)) {
    case 0: return "\"" + std::string(Length(random, 1), 'a') + "\"";
    case 1: return "\"" + Repeated(R"(\u0000)", Length(random, 6)) + "\"";
    case 2: return "\"" + Repeated("\xc3\xa9", Length(random, 2)) + "\"";
    case 3: {
        // An array of many copies of what stood there, or of what an array of it would hold.
        std::string item = near.is_array() && !near.empty() ? near.front().dump() : near.dump();
        if (item.size() > 200) item = "0";
        const std::size_t count = Length(random, item.size() + 1);
        std::string array = "[";
        array.reserve(count * (item.size() + 1) + 2);
        for (std::size_t i = 0; i < count; ++i) (array += i ? "," : "") += item;
        return array + "]";
    }
    case 4: {
        const std::size_t count = Length(random, 12);
        std::string object = "{";
        object.reserve(count * 12 + 2);
        for (std::size_t i = 0; i < count; ++i) object += fmt::format("{}\"k{}\":0", i ? "," : "", i);
        return object + "}";
    }
    default: return "[" + Repeated("null,", Length(random, 5)) + "null]";
    }
}

std::string DeepValue(Random& random) {
    const std::size_t depth = OneIn(random, 4) ? 1000 + Below(random, 2000) : kDeepest;
    switch (Below(random, 5)) {
    case 0: return Repeated("[", depth) + Repeated("]", depth);
    case 1: return Repeated("{\"a\":", depth) + "null" + Repeated("}", depth);
    case 2: return Repeated("[{\"id\":", depth / 2) + "0" + Repeated("}]", depth / 2);
    case 3: return "\"" + Repeated("[", depth) + "\""; // deep only once a second parser reads the text
    default: return Repeated("[", depth);              // never closed
    }
}

/// Every node of the record, by its JSON pointer, the whole record first.
void Paths(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& into) {
    into.push_back(at);
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) Paths(value, at / name, into);
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) Paths(json[i], at / i, into);
    }
}

std::string Hole(std::size_t number) { return fmt::format("\x01hole{}\x01", number); }

} // namespace

std::size_t Below(Random& random, std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

bool OneIn(Random& random, std::size_t chances) { return Below(random, chances) == 0; }

std::string HostileJson(Random& random, const Json& near) {
    switch (Below(random, 10)) {
    case 0:
    case 1:
    case 2: return std::string(Pick(random, kWrongTypes));
    case 3:
    case 4: return std::string(Pick(random, kExtremeNumbers));
    case 5: return std::string(Pick(random, kNotNumbers));
    case 6: return std::string(Pick(random, kTrapStrings));
    case 7: return LongValue(random, near);
    case 8: return DeepValue(random);
    default: return Below(random, 2) ? "[" + near.dump() + "]" : "{\"value\":" + near.dump() + "}";
    }
}

std::string WrongShape(Random& random, const Json& model) {
    Json shaped = model;
    std::vector<Json::json_pointer> paths;
    Paths(model, Json::json_pointer(), paths);

    std::vector<std::string> holes;
    for (std::size_t edits = 1 + Below(random, 3); edits > 0; --edits) {
        const Json::json_pointer& path = paths[Below(random, paths.size())];
        if (!shaped.contains(path)) continue; // a member dropped by an earlier edit
        Json& node = shaped[path];
        switch (Below(random, 8)) {
        case 0:
            if (!path.empty() && shaped[path.parent_pointer()].is_object()) {
                shaped[path.parent_pointer()].erase(path.back());
                break;
            }
            [[fallthrough]];
        case 1:
            if (node.is_object()) {
                node[fmt::format("unknown{}", Below(random, 100))] = Hole(holes.size());
                holes.push_back(HostileJson(random, node));
                break;
            }
            [[fallthrough]];
        default: {
            std::string value = HostileJson(random, node);
            node = Hole(holes.size());
            holes.push_back(std::move(value));
        }
        }
    }
    std::string text = shaped.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (std::size_t number = 0; number < holes.size(); ++number) {
        const std::string quoted = Json(Hole(number)).dump();
        if (const std::size_t at = text.find(quoted); at != std::string::npos) {
            text.replace(at, quoted.size(), holes[number]);
        }
    }
    if (OneIn(random, 8)) text.resize(Below(random, text.size() + 1)); // and cut short
    return text;
}

std::string HostileText(Random& random) {
    static constexpr std::array<std::string_view, 26> kPieces{std::string_view("\0", 1),
                                                              "\xed\xa0\x80",
                                                              "\xff",
                                                              "\xc0\x80",
                                                              "\xef\xbb\xbf",
                                                              "\r",
                                                              "\\n",
                                                              R"(""")",
                                                              "\"",
                                                              ";",
                                                              ";;;;",
                                                              "{0}",
                                                              "{1}",
                                                              "{99}",
                                                              "{-1}",
                                                              "{",
                                                              "}",
                                                              "{:d}",
                                                              "{0:>999999999}",
                                                              "{0:.999999999}",
                                                              "{0:{1}}",
                                                              "{0:>{0}}",
                                                              "{0:%Y}",
                                                              "{0:999999999999}",
                                                              "English",
                                                              "Klingon"};
    switch (Below(random, 4)) {
    case 0: return std::string(Length(random, 1), OneIn(random, 2) ? 'a' : ';');
    case 1: return Repeated(Pick(random, kPieces), Length(random, 8));
    default: {
        std::string text;
        for (std::size_t count = 1 + Below(random, 6); count > 0; --count) text += Pick(random, kPieces);
        return text;
    }
    }
}

namespace Cbor {

std::string Head(int major, std::uint64_t argument) {
    const auto type = static_cast<char>(major << 5);
    std::string head;
    const auto bigEndian = [&head, argument](int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) head += static_cast<char>(argument >> shift);
    };
    if (argument < 24) {
        head += static_cast<char>(type | static_cast<char>(argument));
    } else if (argument <= 0xFF) {
        head += static_cast<char>(type | 24);
        bigEndian(1);
    } else if (argument <= 0xFFFF) {
        head += static_cast<char>(type | 25);
        bigEndian(2);
    } else if (argument <= 0xFFFFFFFF) {
        head += static_cast<char>(type | 26);
        bigEndian(4);
    } else {
        head += static_cast<char>(type | 27);
        bigEndian(8);
    }
    return head;
}

std::string Text(std::string_view text) { return Head(3, text.size()) + std::string(text); }
std::string Bytes(std::string_view bytes) { return Head(2, bytes.size()) + std::string(bytes); }

std::string Array(const std::vector<std::string>& items) {
    std::string array = Head(4, items.size());
    for (const std::string& item : items) array += item;
    return array;
}

std::string Map(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string map = Head(5, pairs.size());
    for (const auto& [key, value] : pairs) map += key + value;
    return map;
}

namespace {

std::string Double(double value) {
    std::string bytes = "\xfb";
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(bits >> shift);
    return bytes;
}

std::string Float(float value) {
    std::string bytes = "\xfa";
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(bits >> shift);
    return bytes;
}

std::string Deep(Random& random) {
    const std::size_t depth = OneIn(random, 4) ? 1000 + Below(random, 2000) : 2 * kDeepest;
    switch (Below(random, 3)) {
    case 0: return Repeated("\x81", depth) + "\xf6";
    case 1: return Repeated("\xa1\x61\x61", depth / 3) + "\xf6";
    default: return Repeated("\x9f", depth) + Repeated("\xff", depth);
    }
}

std::string Long(Random& random) {
    switch (Below(random, 4)) {
    case 0: return Text(std::string(Length(random, 1), 'a'));
    case 1: return Bytes(std::string(Length(random, 1), '\0'));
    case 2: return Array(std::vector<std::string>(Length(random, 1), "\xf6"));
    default: {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::size_t i = Length(random, 10); i > 0; --i)
            pairs.emplace_back(Text(fmt::format("k{}", i)), std::string(1, '\0'));
        return Map(pairs);
    }
    }
}

} // namespace

std::string Hostile(Random& random) {
    static constexpr std::array<std::string_view, 34> kOdd{
        "\xf6"sv,                                         // null
        "\xf7"sv,                                         // undefined
        "\xf5"sv,                                         // true
        "\xf4"sv,                                         // false
        "\xf0"sv,                                         // an unassigned simple value
        "\xf8\x20"sv,                                     // a simple value in two bytes
        "\x1b\xff\xff\xff\xff\xff\xff\xff\xff"sv,         // 2^64 - 1
        "\x1b\x80\x00\x00\x00\x00\x00\x00\x00"sv,         // 2^63
        "\x1a\x80\x00\x00\x00"sv,                         // 2^31
        "\x3b\xff\xff\xff\xff\xff\xff\xff\xff"sv,         // -2^64
        "\x3b\x7f\xff\xff\xff\xff\xff\xff\xff"sv,         // -2^63
        "\x3a\x80\x00\x00\x00"sv,                         // -2^31 - 1
        " "sv,                                            // -1
        "\xf9\x7e\x00"sv,                                 // NaN
        "\xf9\x7c\x00"sv,                                 // infinity
        "\xf9\xfc\x00"sv,                                 // minus infinity
        "\xf9\x00\x01"sv,                                 // the least half
        "\xc1\x1a\x7f\xff\xff\xff"sv,                     // tagged as a date
        "\xc2\x49\x01\x00\x00\x00\x00\x00\x00\x00\x00"sv, // a big number
        "\xd9\xd9\xf7\xf6"sv,                             // the self-described tag
        "\x5b\xff\xff\xff\xff\xff\xff\xff\xff"sv,         // bytes longer than any file
        "\x7b\x00\x00\x00\x01\x00\x00\x00\x00"sv,         // a text of 4 GiB that is not there
        "\x9b\x00\x00\x00\x01\x00\x00\x00\x00"sv,         // an array that is not there
        "\xbb\xff\xff\xff\xff\xff\xff\xff\xff"sv,         // a map that is not there
        "\x5f\x41\x61\x41\x62\xff"sv,                     // bytes in pieces
        "\x7f\x61\x61\x61\x62\xff"sv,                     // text in pieces
        "\x9f\x01\x02\xff"sv,                             // an array of no stated length
        "\xbf\x61\x61\x01\xff"sv,                         // a map of no stated length
        "\xff"sv,                                         // a stray break
        "\x1c"sv,                                         // a reserved length
        "\x63\xed\xa0\x80"sv,                             // a lone surrogate as text
        "\x63\x61\x00\x62"sv,                             // a NUL inside text
        "\x62\xc0\x80"sv,                                 // an overlong NUL
        "\x82\x41\x00\x41\x00"sv};                        // a pair of bytes
    switch (Below(random, 8)) {
    case 0:
    case 1:
    case 2: return std::string(Pick(random, kOdd));
    case 3: {
        static constexpr std::array<double, 7> kDoubles{1e308, -1e308, 3.5e38, -3.5e38, 1e-320, 2147483648.0, -0.0};
        return Double(Pick(random, kDoubles));
    }
    case 4: return Float(OneIn(random, 2) ? 3.4028235e38f : -1.0f);
    case 5: return Deep(random);
    case 6: return Long(random);
    default: return Map({{"\x01", "\x02"}, {"\xf6", "\xf6"}, {Text("a"), Array({"\x01", Text("b")})}});
    }
}

std::string HostileEntries(Random& random, const std::vector<std::pair<std::string, Json>>& model) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : model) {
        std::string cbor;
        Json::to_cbor(value, cbor);
        pairs.emplace_back(Text(key), std::move(cbor));
    }
    for (std::size_t edits = 1 + Below(random, 3); edits > 0; --edits) {
        const std::size_t at = Below(random, pairs.size() + 1);
        if (at == pairs.size()) {
            // A key of the wrong kind, or an odd one, with an odd value.
            pairs.emplace_back(OneIn(random, 2) ? Hostile(random) : Text(HostileText(random)), Hostile(random));
        } else {
            pairs[at].second = Hostile(random);
        }
    }
    std::string map = Map(pairs);
    if (OneIn(random, 8)) map.resize(Below(random, map.size() + 1));
    return map;
}

} // namespace Cbor

std::string Damaged(Random& random, const std::vector<std::string>& seeds) {
    static constexpr std::array<std::string_view, 16> kTokens{
        "{",   "}", "[", "]", "\"", ":", ",", "\\", "\\u", "\\ud800", "null", "-1", "1e999", "99999999999999999999",
        "{0}", ";"};
    std::string input = seeds[Below(random, seeds.size())];
    for (std::size_t edits = 1 + Below(random, 8); edits > 0; --edits) {
        const std::size_t at = input.empty() ? 0 : Below(random, input.size() + 1);
        switch (Below(random, 7)) {
        case 0: // a flipped bit
            if (!input.empty()) input[Below(random, input.size())] ^= static_cast<char>(1 << Below(random, 8));
            break;
        case 1: // any byte
            if (!input.empty()) input[Below(random, input.size())] = static_cast<char>(Below(random, 256));
            break;
        case 2: input.insert(at, Pick(random, kTokens)); break;
        case 3: input.erase(at, Below(random, 16) + 1); break;
        case 4: input.resize(at); break;
        case 5: // a piece repeated
            if (!input.empty()) input.insert(at, input.substr(Below(random, input.size()), Below(random, 32) + 1));
            break;
        default: { // a piece of another seed
            const std::string& other = seeds[Below(random, seeds.size())];
            if (!other.empty()) input.insert(at, other.substr(Below(random, other.size())));
        }
        }
        if (input.size() > kLongest) input.resize(kLongest);
    }
    return input;
}

} // namespace Fuzz
