#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Base/Enum.h"
#include "Engine/Base/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Veltra::Core {

/// A tag that the game may put on its motion declarations, as a static member. The framework never reads it.
class MotionAttribute {
public:
    explicit MotionAttribute(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

private:
    std::string _name;
};

/// Lets pieces of code that do not know each other wait for animated sequences (motions) and their phases (steps).
/// A motion is keyed by a name, or by a type, which stands for its simple name. Waits never fail and never time out.
/// Main thread only.
class MotionTracker {
public:
    /// The base of the types that key motions: `struct Chest : MotionTracker::MotionKey {};`.
    class MotionKey {
    public:
        static std::string GetName(const std::type_info& motionType) { return TypeName(motionType); }

        template <std::derived_from<MotionKey> T>
        static std::string GetName()
        {
            return GetName(typeid(T));
        }

    protected:
        MotionKey() = default;
    };

    /// A step's name, or an enumerator (of a `VELTRA_ENUM`), which stands for its name.
    struct StepKey {
        StepKey(std::string stepName) : Text(std::move(stepName)) {}
        StepKey(const char* stepName) : Text(stepName) {}

        template <class E>
            requires std::is_enum_v<E>
        StepKey(E stepKey) : Text(EnumName(stepKey)), IsEnumerator(true)
        {}

        std::string Text;
        bool IsEnumerator = false;
    };

    /// One motion. Whoever began it finishes it; dropping the handle does not.
    class MotionCtrl final : public std::enable_shared_from_this<MotionCtrl> {
    public:
        class StepCtrl {
        public:
            StepCtrl(const MotionCtrl& parent, const StepKey& stepKey);

            /// Each of these two acts once. A step that has finished counts as begun.
            void Begin();
            void Finish();
            bool hasBegin() const { return _hasBegin; }

            Task<> Await() const;
            Task<> DisposeAsync();

        private:
            std::string _title;
            /// Empty once finished.
            std::optional<CompletionSource<>> tcsStep{std::in_place};
            bool _hasBegin = false;
        };

        /// A handle made this way is not known to the tracker.
        MotionCtrl(std::string motionName, Action<> whenFinished);
        MotionCtrl(const std::type_info& motionKey, Action<> whenFinished);

        /// Exactly one of these two is set.
        const std::type_info* GetMotionKey() const { return _motionKey; }
        const std::optional<std::string>& MotionName() const { return _motionName; }

        /// Frees the key, then finishes the steps, then releases the motion's waiters. It acts once.
        void Finish();
        Task<> Await() const;
        Task<> DisposeAsync();

        /// Null when the motion has finished, or, with an error line, when the step has begun before.
        std::shared_ptr<StepCtrl> BeginStep(const StepKey& stepKey);
        /// Ends when the step, which need not have begun yet, or the motion finishes.
        Task<> AwaitStep(const StepKey& stepKey);

    private:
        std::string displayName() const;
        std::string qualifiedName() const;
        void logStart() const;
        std::shared_ptr<StepCtrl> stepOf(const StepKey& stepKey);

        const std::type_info* _motionKey = nullptr;
        std::optional<std::string> _motionName;
        /// Empty once finished.
        std::optional<CompletionSource<>> tcsMotion{std::in_place};
        OrderedMap<std::string, std::shared_ptr<StepCtrl>> dictStepCtrls;
        Action<> onFinish;
    };

    using Handle = std::shared_ptr<MotionCtrl>;

    /// Null, with an error line, while a motion of that key is running.
    static Handle BeginMotion(const std::string& motionName) { return begin(motionName, nullptr); }
    /// Waits until the key is free. Those who wait for one key begin one after another.
    static Task<Handle> AwaitAndBegin(std::string motionName) { return awaitAndBegin(std::move(motionName), nullptr); }
    /// These two end at once when no motion of that key is running.
    static Task<> AwaitMotion(const std::string& motionName);
    static Task<> AwaitMotionStep(const std::string& motionName, const StepKey& stepKey);
    static bool IsMotionPlaying(const std::string& motionName);
    static bool IsAnyMotionPlaying();

    template <std::derived_from<MotionKey> T>
    static Handle BeginMotion()
    {
        return begin(MotionKey::GetName<T>(), &typeid(T));
    }

    template <std::derived_from<MotionKey> T>
    static Task<Handle> AwaitAndBegin()
    {
        return awaitAndBegin(MotionKey::GetName<T>(), &typeid(T));
    }

    template <std::derived_from<MotionKey> T>
    static Task<> AwaitMotion()
    {
        return AwaitMotion(MotionKey::GetName<T>());
    }

    template <std::derived_from<MotionKey> T>
    static Task<> AwaitMotionStep(const StepKey& stepKey)
    {
        return AwaitMotionStep(MotionKey::GetName<T>(), stepKey);
    }

    template <std::derived_from<MotionKey> T>
    static bool IsMotionPlaying()
    {
        return IsMotionPlaying(MotionKey::GetName<T>());
    }

private:
    static Handle begin(const std::string& key, const std::type_info* type);
    static Task<Handle> awaitAndBegin(std::string key, const std::type_info* type);
};

} // namespace Veltra::Core
