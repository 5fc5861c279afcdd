/*
 * Puts work off to the next frame by wrapping a function in an operation that runs it once and
 * finishes. A host message is such a function, with its own copies of the strings.
 */
#include "engine/host/HostMessages.h"

#include "engine/core/Log.h"
#include "engine/core/Operation.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

class DeferredAnswer final : public Operation {
public:
    explicit DeferredAnswer(std::function<void()> answer) : m_answer(std::move(answer)) {}

private:
    void Advance() override {
        m_answer();
        Finish();
    }

    std::function<void()> m_answer;
};

} // namespace

void PostHostMessage(std::string objectName, std::string method, std::string text) {
    AnswerNextFrame([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // Looked up on delivery, so an object created since the call still hears the message, and
        // one that is gone costs only a warning.
        const Ref<GameObject> object = GameObject::Find(objectName);
        if (!object)
            return Log::Warning("There is no object " + objectName + " to receive " + method);
        object->ForEachComponent<IHostMessageReceiver>([&](auto& receiver) { receiver.OnHostMessage(method, text); });
    });
}

void AnswerNextFrame(std::function<void()> answer) {
    StartOperation<DeferredAnswer>(std::move(answer));
}

} // namespace engine
