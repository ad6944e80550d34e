#pragma once

#include <cstddef>
#include <vector>

#include "synth/sound.h"

namespace Synth {

/// A two-pole state-variable filter that stays stable however fast it is retuned.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    explicit Filter(double hertz, double quality = 0.707) : _damping(1 / quality) { Tune(hertz); }

    void Tune(double hertz);
    Bands Process(double input);

private:
    double _damping;
    double _gain = 0;
    double _band = 0;
    double _low = 0;
};

/// A delay whose every pass comes back quieter and duller.
class Echo {
public:
    /// `feedback` is the gain of one pass; `dullness`, from 0 to 1, is how much treble it loses.
    Echo(double seconds, double feedback, double dullness);

    /// What comes out of the line now.
    double Front() const { return _line[_head]; }
    void Push(double input);

    /// Feeds the line back into itself.
    double Process(double input);

private:
    Signal _line;
    std::size_t _head = 0;
    double _feedback;
    double _dullness;
    double _smoothed = 0;
};

/// A hall: echoes of unrelated lengths that all feed one another.
class Reverb {
public:
    /// Dies away over `seconds`. Halls of slightly different `size` make a stereo pair.
    Reverb(double seconds, double size);

    double Process(double input);

private:
    Filter _rumble{220};
    std::vector<Echo> _walls;
};

} // namespace Synth
