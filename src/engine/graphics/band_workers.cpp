#include "engine/graphics/band_workers.h"

#include <algorithm>

namespace Engine {

BandWorkers::BandWorkers() {
    constexpr unsigned kMostHelpers = 3;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = std::min(kMostHelpers, cores > 1 ? cores - 1 : 0);
    for (unsigned thread = 1; thread <= helpers; ++thread) {
        _helpers.emplace_back([this, thread] { Help(static_cast<int>(thread)); });
    }
}

BandWorkers::~BandWorkers() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _helpers.clear(); // joins them
}

void BandWorkers::Run(int bands, const std::function<void(int band, int thread)>& draw) {
    {
        const std::scoped_lock lock(_mutex);
        _draw = &draw;
        _bands = bands;
        _nextBand = 0;
        _busy = static_cast<int>(_helpers.size());
        ++_generation;
    }
    _wake.notify_all();
    Take(0);
    std::unique_lock lock(_mutex);
    _done.wait(lock, [&] { return _busy == 0; });
    _draw = nullptr;
}

void BandWorkers::Help(int thread) {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || _generation != seen; });
            if (_stopping) return;
            seen = _generation;
        }
        Take(thread);
        const std::scoped_lock lock(_mutex);
        if (--_busy == 0) _done.notify_one();
    }
}

void BandWorkers::Take(int thread) {
    for (;;) {
        int band = 0;
        {
            const std::scoped_lock lock(_mutex);
            if (_nextBand >= _bands) return;
            band = _nextBand++;
        }
        (*_draw)(band, thread);
    }
}

} // namespace Engine
