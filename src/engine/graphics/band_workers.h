#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// A few threads, kept for the whole run, that draw bands of a picture side by side with the thread that asks.
class BandWorkers {
public:
    /// Workers for the machine's spare cores, up to a few: more would wait on memory rather than draw.
    BandWorkers();
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    /// The workers and the thread that calls `Run`.
    int Threads() const { return static_cast<int>(_workers.size()) + 1; }

    /// Calls `draw(band, thread)` once for each band from 0 to `bands` - 1, spread over the threads, and returns once
    /// all are drawn. `thread` is below `Threads()`, and no two calls at once have the same.
    void Run(int bands, const std::function<void(int band, int thread)>& draw);

private:
    /// What each worker does, for the whole run.
    void Work(int thread);
    /// Draws bands until none is left.
    void Take(int thread);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const std::function<void(int, int)>* _draw = nullptr;
    int _bands = 0;
    int _nextBand = 0;
    int _bandsDrawn = 0;
    unsigned _generation = 0; // counts the jobs
    bool _stopping = false;
    std::vector<std::jthread> _workers;
};

} // namespace Engine
