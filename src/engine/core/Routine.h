#pragma once

#include "engine/core/Object.h"
#include "engine/core/Operation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Wait;
struct RunningRoutine;

/// A function that waits across frames. It does nothing until it is started (`Component::StartRoutine`) or awaited
/// by another routine, which then also receives its exceptions. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    /// No routine at all; awaiting it costs nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return bool(m_frame); }

    bool await_ready() const { return !m_frame || m_frame.done(); }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// The base of everything a routine can wait for.
class Wait {
public:
    enum class EStage { Routines, EndOfFrame, AnotherRoutine };

    virtual bool IsOver() const = 0;
    virtual EStage Stage() const { return EStage::Routines; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

protected:
    ~Wait() = default;
};

struct NextFrame final : Wait {
    bool IsOver() const override { return true; }
};

struct EndOfFrame final : Wait {
    bool IsOver() const override { return true; }
    EStage Stage() const override { return EStage::EndOfFrame; }
};

/// Game time; at least one frame.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() const override;

private:
    double m_end;
};

/// Real time, whatever the time scale; at least one frame.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() const override;

private:
    double m_end;
};

/// Tests at once and then once a frame. Capture by reference: g++ 12 destroys by-value captures twice here.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool IsOver() const override { return m_condition(); }
    bool await_ready() const { return IsOver(); }

private:
    std::function<bool()> m_condition;
};

template <std::derived_from<Operation> T>
Until operator co_await(const std::shared_ptr<T>& operation) {
    return Until([operation] { return !operation || operation->IsDone(); });
}

/// A started routine, to stop or to wait for. Dropping the handle does not stop it.
class RoutineHandle final : public Wait {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

    bool IsOver() const override { return !IsRunning(); }
    EStage Stage() const override { return EStage::AnotherRoutine; }
    bool await_ready() const { return IsOver(); }

private:
    std::weak_ptr<RunningRoutine> m_routine;
};

namespace Routines {

/// Runs `routine` up to its first wait. It dies with `owner`; what it throws is logged.
RoutineHandle Start(Ref<Object> owner, Routine routine);

/// For the frame loop.
void Resume(Wait::EStage stage);
void DropAll();

} // namespace Routines

} // namespace engine
