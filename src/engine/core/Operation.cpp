/*
 * Holds the started operations in one list, gives each unfinished one a turn per AdvanceAll and
 * then drops those that are done.
 */
#include "engine/core/Operation.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<Operation>>& Pending() {
    static std::vector<std::shared_ptr<Operation>> pending;
    return pending;
}

} // namespace

void Operation::Start(std::shared_ptr<Operation> operation) {
    Pending().push_back(std::move(operation));
}

void Operation::AdvanceAll() {
    // A copy is walked because Advance may start more operations, which would invalidate the
    // iterators; those get their first turn in the next call.
    for (const std::shared_ptr<Operation>& operation : std::vector(Pending())) {
        try {
            if (!operation->IsDone())
                operation->Advance();
        } catch (const std::exception& error) {
            Log::Exception(error);
            operation->Fail(error.what());
        } catch (...) {
            Log::CurrentException();
            operation->Fail({});
        }
    }
    std::erase_if(Pending(), [](const auto& operation) { return operation->IsDone(); });
}

void Operation::DropAll() {
    Pending().clear();
}

void Operation::Finish() {
    m_progress = 1;
    m_done = true;
}

void Operation::Fail(std::string error) {
    // Failed looks only for a non-empty error, so a failure without a message needs some text
    // here.
    m_error = error.empty() ? "failed" : std::move(error);
    Finish();
}

} // namespace engine
