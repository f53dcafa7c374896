#pragma once

#include <cstdint>
#include <memory>

namespace Veltra {

/// What the scene owns and a `Ref` points to: a scene object or a component.
///
/// Destroying one turns every `Ref` to it dead at once. Its memory stays until the end of the frame, and for as
/// long as one of its member coroutines is under way, so `this` never dangles in the object's own code.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique in the process, and never 0.
    int32_t InstanceId() const { return _instanceId; }

    bool IsDestroyed() const { return _isDestroyed; }

    /// Objects and components whose memory is held right now, for leak checks.
    static int64_t LiveCount();

protected:
    Object();
    void markDestroyed() { _isDestroyed = true; }

private:
    int32_t _instanceId;
    bool _isDestroyed = false;
};

} // namespace Veltra
