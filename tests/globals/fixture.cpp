// State of every kind the writable-data check must find, and a constant table it must not.
#include <string>

namespace {
int counter = 0;
constexpr int kTable[] = {1, 2, 3};
}  // namespace

struct Owner {
    static inline std::string name;
};

int fixtureCount() {
    ++counter;
    return counter + kTable[counter % 3];
}

int fixtureCalls() {
    static int calls = 0;
    thread_local int perThread = 0;
    Owner::name += "x";
    return ++calls + ++perThread;
}
