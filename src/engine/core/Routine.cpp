#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <vector>

namespace engine {

/// A started routine with the chain of routines that it is awaiting.
struct RunningRoutine {
    RunningRoutine(Ref<Object> startedBy, Routine routine) : owner(startedBy), root(std::move(routine)) {
        root.m_frame.promise().running = this;
        innermost = root.m_frame;
    }

    bool IsOver() const { return stopped || !owner; }

    bool IsDue(Wait::EStage stage) const {
        if (IsOver() || !wait)
            return false;
        if (wait->Stage() == Wait::EStage::AnotherRoutine)
            return wait->IsOver();
        return wait->Stage() == stage && (stage == Wait::EStage::EndOfFrame || waitFrame < Time::FrameCount()) &&
               wait->IsOver();
    }

    /// Goes on if what it waits for has come, and tells whether it did.
    bool Poll(Wait::EStage stage) {
        try {
            if (!IsDue(stage))
                return false;
        } catch (...) {
            Log::CurrentException();
            stopped = true;
            return true;
        }
        Run();
        return true;
    }

    void Run() {
        wait = nullptr;
        innermost.resume();
        if (root.m_frame.done()) {
            stopped = true;
            Guarded([&] { root.await_resume(); });
        }
    }

    Ref<Object> owner;
    Routine root;
    std::coroutine_handle<> innermost;
    /// Lives in the innermost routine's frame.
    const Wait* wait = nullptr;
    int64_t waitFrame = 0;
    /// A routine may stop itself, so its frames are freed later, by the frame loop.
    bool stopped = false;
};

namespace {

/// Sums of frame times fall a hair short of the round numbers that routines wait for.
constexpr double kTimeSlack = 1e-6;

std::vector<std::shared_ptr<RunningRoutine>>& Running() {
    static auto& running = *new std::vector<std::shared_ptr<RunningRoutine>>;
    return running;
}

/// Routines started meanwhile wait for the next pass.
bool PollAll(Wait::EStage stage) {
    bool anyWentOn = false;
    for (size_t i = 0, count = Running().size(); i < count; ++i)
        anyWentOn |= Running()[i]->Poll(stage);
    return anyWentOn;
}

void FreeEnded() {
    // Freeing a frame runs destructors, which may start routines, so the list is settled first.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : Running()) {
        if (routine->IsOver())
            ended.push_back(std::move(routine));
    }
    std::erase(Running(), nullptr);
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine replaced(std::move(other));
    std::swap(m_frame, replaced.m_frame);
    return *this;
}

Routine::~Routine() {
    if (m_frame)
        m_frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    m_frame.promise().running = caller.promise().running;
    m_frame.promise().caller = caller;
    return m_frame;
}

void Routine::await_resume() const {
    if (m_frame && m_frame.promise().error)
        std::rethrow_exception(m_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.wait = this;
    running.waitFrame = Time::FrameCount();
}

Seconds::Seconds(double seconds) : m_end(Time::Now() + seconds - kTimeSlack) {}

bool Seconds::IsOver() const {
    return Time::Now() >= m_end;
}

RealSeconds::RealSeconds(double seconds) : m_end(Time::Real() + seconds - kTimeSlack) {}

bool RealSeconds::IsOver() const {
    return Time::Real() >= m_end;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = m_routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto routine = m_routine.lock())
        routine->stopped = true;
}

RoutineHandle Routines::Start(Ref<Object> owner, Routine routine) {
    if (!owner || routine.await_ready())
        return {};
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    Running().push_back(running);
    running->Run();
    return RoutineHandle(running);
}

void Routines::Resume(Wait::EStage stage) {
    // Whoever waits for a routine that has just ended goes on in the same frame.
    bool anyWentOn = PollAll(stage);
    while (anyWentOn)
        anyWentOn = PollAll(Wait::EStage::AnotherRoutine);
    FreeEnded();
}

void Routines::DropAll() {
    for (const auto& routine : Running())
        routine->stopped = true;
    FreeEnded();
}

} // namespace engine
