#pragma once

#include "framework/data/cloud_variable.h"
#include "framework/framework.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// Local achievements: a goal for one of the values that the game measures, and a persisted mark once it is reached.
namespace Extensions::Ostrovane::Components::Achievements {

template <class TKey, class TValue>
class BaseAchievement {
public:
    /// Values taken at one moment, by key.
    using Values = std::map<TKey, TValue, std::less<>>;

    BaseAchievement(std::string id, std::function<TKey()> get, std::function<TValue()> complete)
        : ID(std::move(id)), _get(std::move(get)), _complete(std::move(complete)) {}
    virtual ~BaseAchievement() = default;

    const std::string ID;

    /// In percent.
    virtual double Progress(const Values& freezedValues) = 0;
    virtual bool IsDone() const = 0;

protected:
    std::function<TKey()> _get;
    /// Runs once, when the goal is reached.
    std::function<TValue()> _complete;
};

class IntAchievement final : public BaseAchievement<std::string, int> {
public:
    static constexpr double FINISH = 100.0;

    IntAchievement(std::string id, int goal, std::function<std::string()> get, std::function<int()> complete);

    /// Completes the achievement when its value has reached the goal. A goal of 0 is never reached.
    double Progress(const Values& freezedValues) override;
    bool IsDone() const override { return _done; }

private:
    int _goal;
    Data::CloudBool _done;
};

/// Keeps the game's integer achievements for the whole run.
class AchievementsManager final : public Component, public Singleton<AchievementsManager> {
public:
    std::vector<std::unique_ptr<IntAchievement>> IntComponents;

    /// Tells, for each achievement, whether it is done; changes nothing.
    std::vector<bool> Perform(const IntAchievement::Values& values) const;

private:
    void OnCreate() override;
};

} // namespace Extensions::Ostrovane::Components::Achievements
