/*
 * Hides the callable's type behind a pointer to a constant table of three functions: call, move
 * and destroy. The constructor picks the table, and only the table knows whether the buffer holds
 * the callable itself or a pointer to it on the heap. A null table pointer means empty, so
 * whatever gives up the callable must clear it.
 */
#pragma once
// A callable taking nothing and returning nothing, kept in a buffer of its own: a lambda that
// captures up to four pointers' worth lives inside it and costs no heap block. Larger callables
// are kept on the heap. Move-only.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class InlineFunction {
public:
    static constexpr std::size_t kBuffer = 4 * sizeof(void*);

    InlineFunction() = default;
    // Excluding InlineFunction itself leaves moves to the move constructor instead of wrapping one
    // function in another.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_v<D&>>>
    InlineFunction(F&& f) {  // NOLINT: converts like std::function does
        if constexpr (fitsInside<D>()) {
            ::new (static_cast<void*>(_buffer)) D(std::forward<F>(f));
            _ops = &kInside<D>;
        } else {
            *reinterpret_cast<D**>(_buffer) = new D(std::forward<F>(f));
            _ops = &kOutside<D>;
        }
    }
    InlineFunction(InlineFunction&& o) noexcept : _ops(o._ops) {
        if (_ops) _ops->move(o._buffer, _buffer);
        // The move has already destroyed or handed over what `o` held; clearing its table keeps
        // its destructor from doing so again.
        o._ops = nullptr;
    }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        // Without this check, moving onto itself would destroy the callable before moving it.
        if (this != &o) {
            reset();
            _ops = o._ops;
            if (_ops) _ops->move(o._buffer, _buffer);
            o._ops = nullptr;
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    // Must not be called while empty: the table pointer is followed unchecked.
    void operator()() { _ops->call(_buffer); }

private:
    struct Ops {
        void (*call)(void* buffer);
        void (*move)(void* from, void* to);  // leaves `from` destroyed
        void (*destroy)(void* buffer);
    };
    // Moves here are noexcept, so a callable whose own move might throw goes to the heap, where
    // only a pointer moves. With 8-byte pointers the buffer is 32 bytes: four captured pointers
    // fit, five (40) do not.
    template <class D>
    static constexpr bool fitsInside() {
        return sizeof(D) <= kBuffer && alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;
    }
    template <class D>
    static constexpr Ops kInside = {
        [](void* b) { (*std::launder(static_cast<D*>(b)))(); },
        [](void* from, void* to) {
            D* f = std::launder(static_cast<D*>(from));
            ::new (to) D(std::move(*f));
            f->~D();
        },
        [](void* b) { std::launder(static_cast<D*>(b))->~D(); },
    };
    template <class D>
    static constexpr Ops kOutside = {
        [](void* b) { (**static_cast<D**>(b))(); },
        [](void* from, void* to) { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* b) { delete *static_cast<D**>(b); },
    };
    void reset() {
        if (_ops) _ops->destroy(_buffer);
        _ops = nullptr;
    }

    alignas(std::max_align_t) unsigned char _buffer[kBuffer];
    const Ops* _ops = nullptr;
};

}  // namespace engine
