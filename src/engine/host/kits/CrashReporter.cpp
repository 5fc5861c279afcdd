/*
 * Keeps error reports in a record in memory and hooks the end of the process. Init starts the
 * service and then listens to the log, from which ReportFailures passes on errors and exceptions.
 * An uncaught exception goes to the log callback instead, from the terminate handler that Start
 * installs.
 */
#include "engine/host/kits/CrashReporter.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {

/// Sends nothing. An exception that ends the process is passed to the callback, so that the log's last line names it.
class DesktopCrashReporter final : public ICrashReporter {
public:
    static DesktopCrashReporter& Instance() {
        static DesktopCrashReporter reporter;
        return reporter;
    }

    void Start(const std::string&) override {
        Keep("Start", {});
        // A second Start must not install the handler again: set_terminate would hand back this
        // same handler, and OnTerminate would then call itself without end.
        if (!m_previousHandler)
            m_previousHandler = std::set_terminate([] { Instance().OnTerminate(); });
    }
    void Report(const std::string& text, const std::string&) override { Keep("Report", {text}); }
    void SetLogCallback(Log::Listener callback) override { m_callback = callback; }

    KitRecord Record() {
        // Reports may come from any thread, so the copy is made under the lock.
        const std::lock_guard lock(m_mutex);
        return m_record;
    }

private:
    void Keep(std::string_view operation, const std::vector<KitValue>& arguments) {
        const std::lock_guard lock(m_mutex);
        m_record.Add(operation, arguments);
    }

    void OnTerminate() {
        try {
            // After a direct call of std::terminate there may be no exception, and a bare throw
            // needs one.
            if (std::current_exception())
                throw;
        } catch (const std::exception& error) {
            // The callback is loaded once, so that the pointer tested is the pointer called.
            if (const Log::Listener callback = m_callback)
                callback("Uncaught " + Describe(error), {}, ELogType::Exception);
        }
        m_previousHandler();
    }

    std::mutex m_mutex;
    KitRecord m_record;
    std::atomic<Log::Listener> m_callback = nullptr;
    std::terminate_handler m_previousHandler = nullptr;
};

void ReportFailures(const std::string& text, const std::string& stack, ELogType type) {
    if (type == ELogType::Error || type == ELogType::Exception)
        ICrashReporter::OfPlatform().Report(text, stack);
}

} // namespace

ICrashReporter& ICrashReporter::OfPlatform() {
    return DesktopCrashReporter::Instance();
}

KitRecord DesktopCrashRecord() {
    return DesktopCrashReporter::Instance().Record();
}

void CrashReporterInit::Init(const std::string& appId) {
    ICrashReporter::OfPlatform().Start(appId);
    Log::AddListener(&ReportFailures);
}

void CrashReporterInit::DestructionStep() {
    Log::RemoveListener(&ReportFailures);
}

} // namespace engine
