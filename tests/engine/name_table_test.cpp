// Names numbered in the order they come, found by their text, their copies kept in place while
// the table grows past the room it was made with.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameTable.h"

namespace {

using engine::NameTable;

TEST(NameTable, NumbersNamesInOrderAndKeepsTheirCopiesInPlaceAsItGrows) {
    // Room for 4 names of 300 characters: the names below outgrow both, and one is longer than
    // a whole block of copies.
    NameTable table(4, 300);
    std::vector<std::string> names = {"", "a", "ab", "a/b.png", std::string(1000, 'x')};
    for (int i = 0; i < 200; ++i) names.push_back("folder/picture-" + std::to_string(i) + ".png");
    std::vector<std::string_view> copies;
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(table.find(names[i]), -1) << names[i];
        ASSERT_EQ(table.add(names[i]), int(i));
        copies.push_back(table.name(int(i)));
    }
    EXPECT_EQ(table.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(table.find(names[i]), int(i)) << names[i];
        // The same copy as when it was added, whole, and a C string.
        EXPECT_EQ(table.name(int(i)).data(), copies[i].data());
        EXPECT_EQ(copies[i], names[i]);
        EXPECT_EQ(copies[i].data()[copies[i].size()], '\0');
    }
    // Near misses: a prefix, a longer name, another case.
    for (const char* other : {"a/b", "a/b.png ", "A/B.PNG", "folder/picture-200.png"}) EXPECT_EQ(table.find(other), -1) << other;
}

}  // namespace
