/*
 * Keeps one plain pointer to the current runner, null until set, without owning it.
 */
#include "engine/scene/ActionRunner.h"

namespace engine {
namespace {
ActionRunner* g_current = nullptr;
}

ActionRunner* ActionRunner::current() { return g_current; }
void ActionRunner::setCurrent(ActionRunner* runner) { g_current = runner; }

}  // namespace engine
