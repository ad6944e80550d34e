/*
 * Checks, over a table of texts, which brackets the JSON nesting limit counts.
 */
#include "engine/core/nesting.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(Nesting, OnlyBracketsOutsideStringsCount) {
    const std::string many(kMaxNesting + 1, '[');
    // Square and curly brackets share one depth, and surplus closing ones earn no credit. An
    // escaped quote keeps a string open, while an escaped backslash lets the next quote close it,
    // so the brackets after it count.
    const struct {
        std::string text;
        bool shallow;
    } cases[] = {
        {Testing::NestedTooDeep(kMaxNesting), true},
        {many, false},
        {fmt::format("{}[", std::string(kMaxNesting, '{')), false},
        {fmt::format("{}[[", std::string(kMaxNesting * 2, ']')), true},
        {fmt::format(R"("{}")", many), true},
        {fmt::format(R"("\"{}")", many), true},
        {fmt::format(R"("\\"{}")", many), false},
        {fmt::format("[{}]", std::string(kMaxNesting, '"')), true},
    };
    for (const auto& [text, shallow] : cases) EXPECT_EQ(IsShallowJson(text), shallow) << text;
}

} // namespace
} // namespace Engine
