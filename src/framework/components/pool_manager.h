#pragma once

#include "engine/core/resources.h"
#include "framework/framework.h"

namespace Extensions::Ostrovane::Components {

/// A component whose object is used again and again instead of being destroyed.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    /// The pool hands it out.
    virtual void SetEnabled() = 0;
    /// It goes back into the pool.
    virtual void SetDisabled() = 0;

private:
    friend class PoolManager;

    bool _inPool = false;
};

/// Keeps idle objects for reuse, filed by the name of their template. It works with or without an instance.
class PoolManager final : public Component, public Singleton<PoolManager> {
public:
    /// The `T` of the object that has waited longest, or of a new one; enabled, and for the caller to place.
    /// Null when the template makes no pool object.
    template <class T = IPoolObject>
    static T* GetOrCreate(Template source) {
        return dynamic_cast<T*>(Take(source));
    }

    /// Returning an object that is in the pool already does nothing.
    static void BackInPool(Object& object);

private:
    static IPoolObject* Take(Template source);

    void OnCreate() override;
};

} // namespace Extensions::Ostrovane::Components
