/*
 * Measures three small framework operations, a state machine update, an event with eight listeners
 * and a log call, and fails each one that calls new while it is measured.
 */
#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "framework/statemachine/StateMachine.h"

#include "Allocations.h"

namespace game {
namespace {

struct SwingData : StateDataBase {
    bool m_never = false;
};

void StateMachineStep(benchmark::State& state) {
    SwingData data;
    StateMgrBase machine{&data};
    auto& left = machine.Add<State<SwingData>>();
    auto& right = machine.Add<State<SwingData>>();
    // The flag stays false, so left can leave only through its second transition, and the machine
    // keeps swapping between the two states.
    left.To<When<SwingData, &SwingData::m_never>>(left).To<Always<SwingData>>(right);
    right.To<Always<SwingData>>(left);
    machine.StartState(left);
    bench::RunWithoutAllocating(state, [&] { machine.Update(); });
}
BENCHMARK(StateMachineStep);

bool Hear(const IEvent& event) {
    // Keeps the compiler from dropping the read of the argument.
    benchmark::DoNotOptimize(event.As<UpdateItemCountArgs>().m_itemCount);
    return false;
}

void DispatchToEightListeners(benchmark::State& state) {
    EventManager events;
    for (int i = 0; i < 8; ++i)
        events.AddListener(EEventType::UpdateItemCount, &Hear);
    bench::RunWithoutAllocating(state, [&] { events.TriggerEvent(UpdateItemCountArgs(1, 150)); });
}
BENCHMARK(DispatchToEightListeners);

void GatedLogLine(benchmark::State& state) {
    // The length matters: a copy of this string would need the heap and so fail the benchmark.
    const std::string name = "a name that is too long to be stored in place";
    bench::RunWithoutAllocating(state, [&] { Debugger::Log("{0} has carried it {1} units", name, 2.5f); });
}
BENCHMARK(GatedLogLine);

} // namespace
} // namespace game
