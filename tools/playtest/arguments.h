#pragma once

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Playtest {

/// The words of one command, taken from the left. Taking one that is missing or unfit throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) { SkipBlanks(); }

    bool AtEnd() const { return _rest.empty(); }

    std::string_view Word() {
        if (AtEnd()) throw std::invalid_argument("an argument is missing");
        const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
        _rest.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    /// All that is left, blanks inside it included; it may be nothing.
    std::string_view Rest() { return std::exchange(_rest, {}); }

    template <class T>
    T Number(T least, T most) {
        const std::string_view word = Word();
        T number{};
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (failure != std::errc() || end != word.data() + word.size() || !(number >= least && number <= most)) {
            throw std::invalid_argument(fmt::format("expected a number from {} to {}, not {}", least, most, word));
        }
        return number;
    }

    /// True for the word `yes`, false for the word `no`.
    bool Either(std::string_view yes, std::string_view no) {
        const std::string_view word = Word();
        if (word != yes && word != no)
            throw std::invalid_argument(fmt::format("expected {} or {}, not {}", yes, no, word));
        return word == yes;
    }

    /// Takes the word if it comes next.
    bool Flag(std::string_view word) {
        Arguments ahead = *this;
        if (AtEnd() || ahead.Word() != word) return false;
        *this = ahead;
        return true;
    }

    /// A command calls this before it acts, so that a mistyped one changes nothing.
    void End() const {
        if (!AtEnd()) throw std::invalid_argument(fmt::format("unexpected argument: {}", _rest));
    }

private:
    static constexpr std::string_view kBlanks = " \t";

    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size())); }

    std::string_view _rest;
};

} // namespace Playtest
