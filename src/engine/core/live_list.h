#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// The live components of one class, in the order in which they were enabled. Joining and leaving take constant time,
/// and are safe in the middle of a visit.
template <class T>
class LiveList {
public:
    /// The member keeps `place` for the list, which updates it.
    void Add(T& member, std::size_t& place) {
        if (!_visiting && _gaps > _entries.size() / 2) CloseGaps();
        place = _entries.size();
        _entries.push_back({&member, &place});
    }

    void Remove(std::size_t place) {
        _entries[place] = {};
        ++_gaps;
    }

    /// Those that join meanwhile are visited too. `visit` neither throws nor starts another visit.
    template <class Visit>
    void ForEach(Visit visit) {
        _visiting = true;
        for (std::size_t index = 0; index < _entries.size(); ++index) {
            if (T* member = _entries[index].member) visit(*member);
        }
        _visiting = false;
    }

private:
    struct Entry {
        T* member = nullptr;
        std::size_t* place = nullptr;
    };

    void CloseGaps() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t index = 0; index < _entries.size(); ++index) *_entries[index].place = index;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    bool _visiting = false;
};

} // namespace Engine
