/*
 * Turns a recipe into finished samples: two channels that loop for music, one that fades out for
 * an effect. Each track is played dry into one signal, then added to each channel's direct sound
 * and to its sends to the hall and the echo. Those run once per channel over the summed sends, not
 * once per track. The loop point or the fade comes next, and the level is set last.
 */
#include "synth/mixer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "synth/effects.h"
#include "synth/voice.h"

namespace Synth {
namespace {

constexpr double kEchoFeedback = 0.4;
constexpr double kEchoDullness = 0.5;
constexpr double kRightHallSize = 1.083;
constexpr double kRightEchoRatio = 4.0 / 3; // a dotted eighth on the left against a quarter on the right
constexpr double kLongestTail = 10;         // seconds
constexpr double kLongestPickup = 0.03;     // seconds
constexpr double kFadeShare = 0.2;

/// What one speaker plays directly, and what it sends to the hall and the echo.
struct Channel {
    Signal dry, reverb, echo;
};

Signal PlayTrack(const Track& track, const Recipe& recipe) {
    Signal signal(Samples(recipe.seconds));
    std::map<std::pair<int, std::size_t>, Signal> played; // music repeats itself: each note is synthesised once
    for (const Note& note : track.notes) {
        // A struck note rings the same however long it is held, so its length is keyed as 0 and
        // all its lengths share one signal. An empty signal means that the note has not been
        // synthesised yet.
        Signal& voice = played[{note.pitch, track.instrument.sustain > 0 ? Samples(note.seconds) : 0}];
        if (voice.empty()) voice = PlayNote(track.instrument, note.pitch, note.seconds);

        std::size_t at = Samples(note.start);
        for (const double sample : voice) {
            if (at >= signal.size()) {
                if (!recipe.isMusic) break;
                // A note that rings past the end of a loop goes on at its beginning: in 100
                // samples, position 100 becomes 0. An effect is cut off there instead.
                at %= signal.size();
            }
            signal[at++] += sample * note.level;
        }
    }
    return signal;
}

void Add(Signal& mix, const Signal& signal, double gain) {
    if (gain == 0) return;
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += signal[i] * gain;
}

Signal AddSpace(Channel channel, const Recipe& recipe, bool isRight) {
    Echo echo(recipe.echoTime * (isRight ? kRightEchoRatio : 1), kEchoFeedback, kEchoDullness);
    Reverb reverb(recipe.reverbTime, isRight ? kRightHallSize : 1);
    const auto wet = [&](std::size_t i) { return echo.Process(channel.echo[i]) + reverb.Process(channel.reverb[i]); };

    const std::size_t length = channel.dry.size();
    if (recipe.isMusic) {
        // The hall hears the ending first, so the first bar opens under the tail of the last.
        for (std::size_t before = Samples(kLongestTail); before > 0; --before) wet(length - 1 - (before - 1) % length);
    }
    for (std::size_t i = 0; i < length; ++i) channel.dry[i] += wet(i);
    return std::move(channel.dry);
}

/// Turns a loop so that it opens just before the downbeat, where both speakers are nearest to rest.
void StartAtRest(Sound& loop) {
    const auto swing = [&](std::size_t i) { return std::abs(loop.front()[i]) + std::abs(loop.back()[i]); };
    const std::size_t length = loop.front().size();
    std::size_t calmest = 0;
    // Only the last 0.03 s compete with sample 0, which stays the start unless one of them is
    // strictly quieter.
    for (std::size_t i = length - Samples(kLongestPickup); i < length; ++i) {
        if (swing(i) < swing(calmest)) calmest = i;
    }
    // Both channels turn by the same amount, or the speakers would drift apart.
    for (Signal& signal : loop) std::ranges::rotate(signal, signal.begin() + static_cast<std::ptrdiff_t>(calmest));
}

void FadeOut(Signal& signal) {
    const double fade = kFadeShare * static_cast<double>(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // In 1000 samples the fade takes 200: the argument is 1 at sample 799 and falls to 0 at
        // the last.
        signal[i] *= Ease(static_cast<double>(signal.size() - 1 - i) / fade);
    }
}

void Normalise(Sound& sound, double peak) {
    const double found = Peak(sound);
    // Silence has no peak to scale from, and the division below would be by zero.
    if (found == 0) throw RecipeError("nothing is to be heard");
    for (Signal& signal : sound) {
        // One factor for all channels keeps the balance between left and right.
        for (double& sample : signal) sample *= peak / found;
    }
}

} // namespace

Sound Render(const Recipe& recipe) {
    const Signal silence(Samples(recipe.seconds));
    std::vector<Channel> channels(recipe.isMusic ? 2 : 1, {silence, silence, silence});
    for (const Track& track : recipe.tracks) {
        const Signal signal = PlayTrack(track, recipe);
        for (std::size_t side = 0; side < channels.size(); ++side) {
            // The squares of the two gains add up to twice the track's gain squared, so panning
            // moves a sound without changing its power: a pan of 0.5 gives about 0.71 and 1.22.
            // Pan must stay within -1 to 1 for the roots to exist.
            const double gain = track.gain * std::sqrt(side == 0 ? 1 - track.pan : 1 + track.pan);
            Add(channels[side].dry, signal, gain);
            Add(channels[side].reverb, signal, gain * track.reverb);
            Add(channels[side].echo, signal, gain * track.echo);
        }
    }

    Sound sound;
    // The first channel finds the list still empty and is the left; the second is the right.
    for (Channel& channel : channels) sound.push_back(AddSpace(std::move(channel), recipe, !sound.empty()));
    if (recipe.isMusic) {
        StartAtRest(sound);
    } else {
        FadeOut(sound.front());
    }
    // Has to come last, since the hall, the echo and the fade all change the peak.
    Normalise(sound, recipe.peak);
    return sound;
}

double Peak(const Sound& sound) {
    double peak = 0;
    for (const Signal& signal : sound) {
        for (const double sample : signal) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace Synth
