#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when game code follows a reference to an object that is gone.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything the game holds references to (scene objects, components).
// Each object owns a slot in a process-wide table; a slot's generation moves on
// when its object dies, so a stale Ref reads as null instead of dangling.
class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with a slot of its own
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint32_t SlotIndex() const { return slotIndex; }
    std::uint32_t SlotGeneration() const { return slotGeneration; }

    // Looks a slot up; nullptr when the generation no longer matches.
    static Object* Resolve(std::uint32_t index, std::uint32_t generation);

private:
    std::uint32_t slotIndex;
    std::uint32_t slotGeneration;
};

// A weak, generation-checked reference. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            index = object->SlotIndex();
            generation = object->SlotGeneration();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        Object* object = Object::Resolve(index, generation);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const {
        T* object = Get();
        if (!object) {
            throw NullReferenceError("the object of this reference has been destroyed");
        }
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // generation 0 is never issued: a default Ref is null
};

}  // namespace engine
