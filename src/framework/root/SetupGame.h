#pragma once

#include "foundation/Engine.h"

namespace game {

class WebSocket;

/// On the first frame: keeps the application object, prepares the resource layer and starts crash reporting.
/// It comes before the root object in the first scene, so that all this is ready for the first state.
class SetupGame : public Component {
public:
    void FirstFrameStep() override;

    /// Runs the socket's connecting routine, for a connection is no component and cannot.
    void StartWebSocket(std::shared_ptr<WebSocket> ws);

private:
    void StartCrashReports();

    std::string m_crashReportId;
};

} // namespace game
