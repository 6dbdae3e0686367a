// Routines: functions of a component that wait across frames. Write one as a member function that
// returns `Routine` and takes its arguments by value, and run it with `Component::StartRoutine`.
// A capturing lambda cannot be a routine: its captures are gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept {
                const std::coroutine_handle<> caller = finished.promise().caller;
                return caller ? caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    // `co_await Other()` runs the other routine as a part of this one.
    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const {
        coroutine.promise().state = caller.promise().state;
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

// What a routine can `co_await`. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, EndOfFrame, PhysicsStep };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}
};

Wait NextFrame();
Wait Seconds(double gameSeconds);
Wait RealSeconds(double seconds);
Wait EndOfFrame();
Wait PhysicsStep();
// Goes on at once if the condition holds, and otherwise in the first later frame in which it does.
Wait Until(std::function<bool()> condition);

// Refers to a started routine or a delayed call. Harmless to use when empty or after the end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    std::weak_ptr<RoutineState> state;
};

}  // namespace Engine
