#pragma once

#include "engine/core/Log.h"
#include "engine/host/kits/KitRecord.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// The service that collects errors and crashes from players' devices.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    static ICrashReporter& OfPlatform();

    virtual void Start(const std::string& appId) = 0;
    /// An error that the game has survived. Any thread may report one.
    virtual void Report(const std::string& text, const std::string& stack) = 0;
    /// Hears what the service catches by itself, which has not passed through the engine's log.
    virtual void SetLogCallback(Log::Listener callback) = 0;
};

/// Starts the crash reporter, and passes it every error in the log for as long as it lives.
class CrashReporterInit : public Component {
public:
    void Init(const std::string& appId);
    void DestructionStep() override;
};

/// A copy of what the desktop's crash reporter was given.
KitRecord DesktopCrashRecord();

} // namespace engine
