/*
 * Shares the bands of one job between a fixed set of threads and the caller. Run publishes the job
 * under the mutex and raises the generation, which wakes the workers. Each thread then claims
 * bands from one shared counter, and the caller waits until the last is drawn.
 */
#include "engine/graphics/band_workers.h"

#include <algorithm>

namespace Engine {

BandWorkers::BandWorkers() {
    constexpr unsigned kMostWorkers = 5;
    const unsigned cores = std::thread::hardware_concurrency();
    // With 4 cores this gives 3 workers, with 16 it gives 5. An unknown count is reported as 0 and
    // gives none, so Run draws every band itself.
    const unsigned workers = std::min(kMostWorkers, cores > 1 ? cores - 1 : 0);
    for (unsigned thread = 1; thread <= workers; ++thread) {
        _workers.emplace_back([this, thread] { Work(static_cast<int>(thread)); });
    }
}

BandWorkers::~BandWorkers() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _workers.clear(); // joins them
}

void BandWorkers::Run(int bands, const std::function<void(int band, int thread)>& draw) {
    {
        const std::scoped_lock lock(_mutex);
        _draw = &draw;
        _bands = bands;
        _nextBand = 0;
        _bandsDrawn = 0;
        ++_generation;
    }
    _wake.notify_all();
    Take(0);
    // Only for the bands that others have begun: a worker that wakes late finds none left, and holds nobody up.
    std::unique_lock lock(_mutex);
    _done.wait(lock, [&] { return _bandsDrawn == _bands; });
    _draw = nullptr;
}

void BandWorkers::Work(int thread) {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || _generation != seen; });
            if (_stopping) return;
            seen = _generation;
        }
        Take(thread);
    }
}

void BandWorkers::Take(int thread) {
    std::unique_lock lock(_mutex);
    while (_nextBand < _bands) {
        const int band = _nextBand++;
        // Stays valid while unlocked: Run cannot return before this band is counted.
        const auto& draw = *_draw;
        lock.unlock();
        draw(band, thread);
        lock.lock();
        if (++_bandsDrawn == _bands) _done.notify_one();
    }
}

} // namespace Engine
