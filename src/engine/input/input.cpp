/*
 * Turns reports that arrive at any time into a state that frames and physics steps can each read
 * at their own rate. InputFeed only queues finger reports and accumulates the wheel and key
 * changes. BeginFrame takes the reports up to the first press or release, and passes beginnings
 * and ends of touches on to a second queue, from which each BeginStep takes one. Finger and the
 * key changes answer from the step's side or the frame's, depending on Time::InStep, while IsHeld
 * follows the feed at once.
 */
#include "engine/input/input.h"

#include "engine/core/time.h"

#include <bitset>
#include <deque>
#include <utility>

namespace Engine {
namespace {

/// A press is a further tap when it comes this soon after the last one began, and this near.
constexpr int kTapFrames = 24;
constexpr float kTapDistance = 150;
/// While no steps are taken, what they have yet to see goes stale.
constexpr int kFramesKeptForSteps = 10;

using Keys = std::bitset<static_cast<std::size_t>(Key::JoystickButton10) + 1>;

struct KeyChanges {
    Keys pressed;
    Keys released;
};

struct Report {
    enum class Kind { Press, Move, Release, Cancel };

    Kind kind;
    Vec2 position;
};

struct Moment {
    Touch touch;
    std::int64_t frame;
};

struct InputState {
    std::deque<Report> reports;
    std::int64_t frame = 0; // also counts those in which the game is held
    Vec2 position;
    std::optional<Touch> pointer;
    std::optional<Moment> lastPress;
    bool claimed = false;

    // Beginnings and ends of unclaimed touches, oldest first, each waiting for a step of its own.
    std::deque<Moment> dueToSteps;
    std::optional<Touch> stepFinger;

    float wheelReported = 0;
    float wheel = 0;

    Keys held;
    KeyChanges keysReported;
    KeyChanges keysOfFrame;
    KeyChanges keysDueToStep;
    KeyChanges keysOfStep;

    void TakeReports();
    void BeginTouch();
    const KeyChanges& Changes() const { return Time::InStep() ? keysOfStep : keysOfFrame; }
};

InputState& State() { return RunState<InputState>(); }

std::size_t IndexOf(Key key) { return static_cast<std::size_t>(key); }

// Successive moves merge into one frame, while a beginning or an end stops the loop and leaves the
// rest queued. A press, a release and another press thus take three frames, even if all were
// reported together.
void InputState::TakeReports() {
    while (!reports.empty()) {
        const Report report = reports.front();
        reports.pop_front();
        if (report.kind == Report::Kind::Release || report.kind == Report::Kind::Cancel) {
            // An end without a touch is dropped and does not use up the frame.
            if (!pointer) continue;
            pointer->phase = report.kind == Report::Kind::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
            return;
        }
        position = report.position;
        if (pointer && pointer->position != position) {
            pointer->position = position;
            pointer->phase = TouchPhase::Moved;
        } else if (!pointer && report.kind == Report::Kind::Press) {
            return BeginTouch();
        }
    }
}

void InputState::BeginTouch() {
    // `claimed` still speaks of the previous touch here, so a claimed tap does not count towards a
    // double tap. After a first tap in frame 100, a near one in frame 124 has a count of 2, but
    // one in frame 125 starts again at 1.
    const bool isRepeat = lastPress && !claimed && frame - lastPress->frame <= kTapFrames &&
                          glm::distance(lastPress->touch.position, position) <= kTapDistance;
    pointer = Touch{position, TouchPhase::Began, isRepeat ? lastPress->touch.tapCount + 1 : 1};
    lastPress = Moment{*pointer, frame};
    claimed = false;
}

} // namespace

std::optional<Touch> Input::Finger() {
    if (Time::InStep()) return State().stepFinger;
    return State().claimed ? std::nullopt : State().pointer;
}

std::optional<Touch> Input::Pointer() { return State().pointer; }

void Input::Claim() {
    InputState& state = State();
    if (!state.pointer) return;
    state.claimed = true;
    // Withdraws what this touch has queued for the steps; moments of earlier touches have lower
    // frames and still get through. BeginTouch sets `lastPress` together with the pointer, so it
    // has a value here.
    std::erase_if(state.dueToSteps, [&](const Moment& moment) { return moment.frame >= state.lastPress->frame; });
}

Vec2 Input::PointerPosition() { return State().position; }

float Input::Wheel() { return State().wheel; }

bool Input::IsHeld(Key key) { return State().held[IndexOf(key)]; }

bool Input::WasPressed(Key key) { return State().Changes().pressed[IndexOf(key)]; }

bool Input::WasReleased(Key key) { return State().Changes().released[IndexOf(key)]; }

void Input::BeginFrame() {
    InputState& state = State();
    ++state.frame;
    // An ended touch has had its one frame. It must go before the reports are taken, or a queued
    // press would be treated as a move of the old touch.
    if (state.pointer && state.pointer->IsOver()) state.pointer.reset();
    if (state.pointer) state.pointer->phase = TouchPhase::Stationary;
    state.TakeReports();

    std::erase_if(state.dueToSteps,
                  [&](const Moment& moment) { return state.frame - moment.frame > kFramesKeptForSteps; });
    // Moves are not queued: a step that finds the queue empty reads the pointer directly.
    if (state.pointer && !state.claimed && (state.pointer->phase == TouchPhase::Began || state.pointer->IsOver())) {
        state.dueToSteps.push_back({*state.pointer, state.frame});
    }

    state.wheel = std::exchange(state.wheelReported, 0);
    state.keysOfFrame = std::exchange(state.keysReported, {});
    // Merged, not replaced, so that a key pressed in a frame without a step still reaches the next
    // step. BeginStep empties the set, so a second step in the same frame does not see the press
    // again.
    state.keysDueToStep.pressed |= state.keysOfFrame.pressed;
    state.keysDueToStep.released |= state.keysOfFrame.released;
}

void Input::BeginStep() {
    InputState& state = State();
    state.keysOfStep = std::exchange(state.keysDueToStep, {});

    const std::optional<Touch> previous = std::exchange(state.stepFinger, std::nullopt);
    if (!state.dueToSteps.empty()) {
        state.stepFinger = state.dueToSteps.front().touch;
        state.dueToSteps.pop_front();
    } else if (state.pointer && !state.claimed && !state.pointer->IsOver()) {
        // Compared with the last step's finger, so movement during frames without a step still
        // counts.
        const bool moved = previous && previous->position != state.position;
        state.stepFinger = state.pointer;
        state.stepFinger->phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

void InputFeed::Press(Vec2 position) { State().reports.push_back({Report::Kind::Press, position}); }

void InputFeed::Move(Vec2 position) { State().reports.push_back({Report::Kind::Move, position}); }

void InputFeed::Release() { State().reports.push_back({Report::Kind::Release}); }

void InputFeed::Cancel() { State().reports.push_back({Report::Kind::Cancel}); }

void InputFeed::TurnWheel(float notches) { State().wheelReported += notches; }

bool InputFeed::IsDrained() { return State().reports.empty(); }

void InputFeed::SetKey(Key key, bool held) {
    InputState& state = State();
    // A repeated report of the same state makes no new press. A press and release between two
    // frames leave both bits set, although the key is no longer held.
    if (state.held[IndexOf(key)] == held) return;
    state.held[IndexOf(key)] = held;
    (held ? state.keysReported.pressed : state.keysReported.released).set(IndexOf(key));
}

} // namespace Engine
