/*
 * Keeps the slot table behind handles. A tracked thing holds a ticket of slot index and
 * generation, and untracking raises the slot's generation, so older tickets stop matching. A copy
 * scope maps originals' tickets to their copies' while a copy is made.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace Engine {
namespace Detail {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

Ticket TakeTicket() {
    // Slot 0 is never handed out, so a default handle is empty. The first ticket is {1, 0}; once
    // that slot is freed, its next is {1, 1}.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return {index, slots[index].generation};
}

} // namespace

CopyScope::CopyScope() { _current = this; }

CopyScope::~CopyScope() { _current = nullptr; }

void CopyScope::Enrol(const Tracked& original, const Tracked& copy) {
    _copies[original._ticket.index] = {original._ticket, copy._ticket};
}

// The ticket is reserved early, so parts copied before this one can already refer to it.
void CopyScope::Enrol(const Tracked& original) { _copies[original._ticket.index] = {original._ticket, TakeTicket()}; }

Ticket CopyScope::Find(Ticket ticket) const {
    const auto found = _copies.find(ticket.index);
    return found != _copies.end() && found->second.first == ticket ? found->second.second : ticket;
}

void ThrowEmptyHandle() { throw std::logic_error("an object was used that is missing or has been destroyed"); }

} // namespace Detail

Tracked::Tracked() : _ticket(Detail::TakeTicket()) { Detail::slots[_ticket.index].target = this; }

Tracked::Tracked(const Tracked& original) : _ticket(Detail::CopyScope::Translate(original._ticket)) {
    // Unchanged means not enrolled, and two things must not share a slot.
    if (_ticket == original._ticket) _ticket = Detail::TakeTicket();
    Detail::slots[_ticket.index].target = this;
}

void Tracked::Untrack() {
    Detail::Slot& slot = Detail::slots[_ticket.index];
    // A second call, as from the destructor, must not free a slot that has a new tenant.
    if (slot.generation != _ticket.generation) return;
    slot = {.generation = slot.generation + 1};
    Detail::freeSlots.push_back(_ticket.index);
}

} // namespace Engine
