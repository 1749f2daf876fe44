#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// A callable handed down a call without being owned. Unlike std::function it never
// allocates, whatever the lambda captures, so per-frame walks and raycasts can take one.
// The callable must outlive the call it is passed to.
template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& f)  // NOLINT(google-explicit-constructor): stands in for a lambda
        : object(const_cast<std::remove_const_t<std::remove_reference_t<F>>*>(&f)),
          call([](void* o, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call(object, std::forward<Args>(args)...); }

private:
    void* object;
    R (*call)(void*, Args...);
};

}  // namespace engine
