#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Work that the engine finishes in a later frame. A routine waits for it with `co_await operation`.
class Operation {
public:
    virtual ~Operation() = default;

    bool IsDone() const { return m_done; }
    /// From 0 to 1.
    float Progress() const { return m_progress; }
    /// A failed operation is done too.
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

    /// Has the engine advance `operation` at the start of each frame until it is done.
    static void Start(std::shared_ptr<Operation> operation);
    static void AdvanceAll();
    static void DropAll();

protected:
    /// One frame's share of the work. What it throws is logged and fails the operation.
    virtual void Advance() = 0;

    void SetProgress(float progress) { m_progress = progress; }
    void Finish();
    void Fail(std::string error);

private:
    float m_progress = 0;
    bool m_done = false;
    std::string m_error;
};

template <class T, class... Args>
std::shared_ptr<T> StartOperation(Args&&... args) {
    auto operation = std::make_shared<T>(std::forward<Args>(args)...);
    Operation::Start(operation);
    return operation;
}

} // namespace engine
