/*
 * Gives each `Referent` a serial that is never reused and a cell that holds it while the object
 * lives. A `Ref` compares the two, so a cell can serve a new object without reviving old
 * references.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace tolvenar {
namespace {

struct Cells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> spare;
    std::uint64_t lastSerial = 0;
};

Cells& TheCells() {
    static auto* cells = new Cells; // never freed: static references are tested until the program ends
    return *cells;
}

} // namespace

Referent::Referent() : serial(++TheCells().lastSerial) {
    Cells& cells = TheCells();
    // A deque keeps its elements in place as it grows at the end, so cell pointers stay valid.
    if (cells.spare.empty()) cells.spare.push_back(&cells.all.emplace_back());
    cell = cells.spare.back();
    cells.spare.pop_back();
    *cell = serial;
}

void Referent::Expire() {
    // A second call does nothing, so the destructor may follow an early expiry.
    if (!cell) return;
    *cell = 0;
    TheCells().spare.push_back(cell);
    cell = nullptr;
}

void ThrowAbsent(const std::type_info& refType) { throw std::logic_error("used an absent " + TypeName(refType)); }

} // namespace tolvenar
