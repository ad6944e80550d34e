#pragma once

#include "framework/data/with_properties.h"
#include "game/game.h"

namespace Shardvane::Data {

enum class TypeGuide { FINISHED = -1, STEP_1, STEP_2, STEP_3, STEP_4 };

/// How far the player is through the tutorial: three steps in the battle and one in the garage.
/// Whoever has played past the first levels counts as having seen them.
class GuidesProperties final : public BaseProperties {
public:
    static constexpr std::string_view NAME = "GUIDES";

    bool Step1Finished() const { return IsFinished(TypeGuide::STEP_1); }
    bool Step2Finished() const { return IsFinished(TypeGuide::STEP_2); }
    bool Step3Finished() const { return IsFinished(TypeGuide::STEP_3); }
    bool Step4Finished() const { return IsFinished(TypeGuide::STEP_4); }
    bool IsFinished(TypeGuide step) const;
    void SetFinished(TypeGuide step, bool finished = true) { _steps.at(static_cast<std::size_t>(step)) = finished; }

    /// All four.
    bool IsFinished() const { return Next() == TypeGuide::FINISHED; }
    void SetIsFinished(bool finished);

    /// The first step that is not finished.
    TypeGuide Next() const;

    PropertyMap ToProperties() const override { return {}; }

private:
    static CloudBool Flag(std::string_view key) { return {NAME, key, PersistenceType::Highest, false}; }

    std::array<CloudBool, 4> _steps{Flag("GUIDES_STEP_1_FINISHED"), Flag("GUIDES_STEP_2_FINISHED"),
                                    Flag("GUIDES_STEP_3_FINISHED"), Flag("GUIDES_STEP_4_FINISHED")};
};

} // namespace Shardvane::Data
