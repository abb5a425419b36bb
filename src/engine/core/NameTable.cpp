/*
 * Numbers names through a hash table whose slots hold indexes into _names, whose views in turn
 * point into character blocks. add() makes room, copies the text, then writes the number into the
 * slot where slotOf() stops; find() reads that same slot, so an unknown name yields the -1 stored
 * there.
 */
#include "engine/core/NameTable.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace engine {

NameTable::NameTable(size_t names, size_t characters) {
    _names.reserve(names);
    _slots.assign(std::bit_ceil(std::max<size_t>(2 * names, 16)), -1);
    _blocks.reserve(16);
    _blockSize = std::max<size_t>(characters, 256);
    _blocks.push_back(std::make_unique<char[]>(_blockSize));
}

size_t NameTable::slotOf(std::string_view name) const {
    const size_t mask = _slots.size() - 1;
    size_t slot = std::hash<std::string_view>{}(name)&mask;
    while (_slots[slot] >= 0 && _names[size_t(_slots[slot])] != name) slot = (slot + 1) & mask;
    return slot;
}

int NameTable::find(std::string_view name) const { return _slots[slotOf(name)]; }

int NameTable::add(std::string_view name) {
    // Empty slots are what end the probe in slotOf(): 16 slots take 8 names, and the ninth doubles
    // them to 32.
    if (2 * (_names.size() + 1) > _slots.size()) growSlots();
    const int number = int(_names.size());
    _names.push_back(keep(name));
    _slots[slotOf(name)] = number;
    return number;
}

void NameTable::growSlots() {
    _slots.assign(2 * _slots.size(), -1);
    for (size_t i = 0; i < _names.size(); ++i) _slots[slotOf(_names[i])] = int(i);
}

std::string_view NameTable::keep(std::string_view name) {
    const size_t need = name.size() + 1;
    // The tail of the old block stays unused, since a name and its '\0' must lie in one piece.
    if (_blockUsed + need > _blockSize) {
        // A name longer than a whole block gets a block of its own size.
        _blockSize = std::max(_blockSize, need);
        _blocks.push_back(std::make_unique<char[]>(_blockSize));
        _blockUsed = 0;
    }
    char* copy = _blocks.back().get() + _blockUsed;
    if (!name.empty()) std::memcpy(copy, name.data(), name.size());
    copy[name.size()] = '\0';
    _blockUsed += need;
    return {copy, name.size()};
}

}  // namespace engine
