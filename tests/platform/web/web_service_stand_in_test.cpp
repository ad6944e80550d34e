#include "platform/web/web_service_stand_in.h"

#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

#include <fstream>

namespace Platform {
namespace {

using namespace Engine;
using namespace testing;

constexpr std::string_view kList = "/leaderboard/v1/scores/list";
constexpr std::string_view kBoards = R"({"leaderboard_id":["levels"]})";

TEST(WebServiceStandIn, AScoreFileItCannotReadIsSetAsideAndARequestItCannotReadRefused) {
    const Playtest::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / WebServiceStandIn::kFileName;
    // Text where a number belongs, and a name nested too deep to parse.
    for (const std::string& damaged : {std::string(R"({"levels":{"value":"high"}})"),
                                       R"({"levels":{"value":3,"name":)" + Testing::NestedTooDeep() + "}}"}) {
        std::ofstream(file) << damaged;
        // A new service each round, since the file must be there before it starts.
        WebServiceStandIn service(folder.Path());

        EXPECT_THAT(service.Answer(HttpMethod::POST, std::string(kList), kBoards).body, HasSubstr(R"("scores":[])"));
        EXPECT_EQ(service.Answer(HttpMethod::POST, std::string(kList), Testing::NestedTooDeep()).status, 400);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

} // namespace
} // namespace Platform
