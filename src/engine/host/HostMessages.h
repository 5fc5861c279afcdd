#pragma once

#include <functional>
#include <string>

namespace engine {

/// A component that hears what the phone's Java side sends to its object.
class IHostMessageReceiver {
public:
    virtual void OnHostMessage(const std::string& method, const std::string& text) = 0;

protected:
    ~IHostMessageReceiver() = default;
};

/// Delivers a message to the active object of that name, at the start of the next frame. Main thread.
void PostHostMessage(std::string objectName, std::string method, std::string text);

/// Runs `answer` at the start of the next frame: no kit answers before the call that asked it has returned.
void AnswerNextFrame(std::function<void()> answer);

} // namespace engine
