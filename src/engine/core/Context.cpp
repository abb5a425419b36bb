#include "engine/core/Context.h"

namespace engine {
namespace {
// The one mutable pointer the engine keeps: which stage's context the services use (Context.h).
Context* g_active = nullptr;
}  // namespace

Context::Context() : _previous(g_active) { g_active = this; }

Context::~Context() {
    if (g_active == this) g_active = _previous;
}

Context* activeContext() { return g_active; }

}  // namespace engine
