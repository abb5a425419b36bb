#pragma once
// Names numbered in the order they come (0, 1, 2 ...), each kept once in storage that never
// moves, and found again by their text. With room made up front, neither finding a name nor
// adding a new one takes anything from the heap: the texture cache adds a picture's path in the
// middle of play, the first time a scene shows it.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class NameTable {
public:
    // Room for `names` names of `characters` in all before anything grows (it grows as needed).
    NameTable(size_t names, size_t characters);

    // The number of `name`, or -1 when it was never added.
    int find(std::string_view name) const;
    // Gives `name` (not added before) the next number and keeps a copy of it.
    int add(std::string_view name);
    // The kept copy: valid, at the same address, for the table's whole life, and followed by a
    // '\0' (its data() is a C string).
    std::string_view name(int number) const { return _names[size_t(number)]; }
    size_t size() const { return _names.size(); }

private:
    size_t slotOf(std::string_view name) const;
    void growSlots();
    std::string_view keep(std::string_view name);

    std::vector<std::string_view> _names;  // by number
    // Open addressing: a power of two of numbers, -1 where empty, at most half of them used.
    std::vector<int> _slots;
    // The copies, in blocks that are never moved or freed before the table goes.
    std::vector<std::unique_ptr<char[]>> _blocks;
    size_t _blockSize = 0;
    size_t _blockUsed = 0;
};

}  // namespace engine
