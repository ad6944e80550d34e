#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace Playtest {

class Driver;

/// Carries out one command and gives its answer as one line of JSON: {"ok":true,...} or {"ok":false,"error":"..."}.
std::string Answer(Driver& driver, std::string_view line);

/// Answers line after line, until the game quits or the input ends.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace Playtest
