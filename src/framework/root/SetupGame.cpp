/*
 * Prepares the application on the first frame, provided its object is found: the object is kept
 * across scenes, then the bundle configuration, the resources and the objects are set up in that
 * order, and crash reporting comes last.
 */
#include "framework/root/SetupGame.h"

#include "engine/host/kits/CrashReporter.h"
#include "engine/scene/Scenes.h"
#include "foundation/Deployment.h"
#include "foundation/VessaSingleton.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/AssetBundleManager.h"
#include "foundation/resources/ResourceManager.h"
#include "net/websocket/WebSocket.h"

namespace game {
namespace {

// Takes the pointer by value, so the routine itself keeps the socket alive until connecting ends.
Routine Connect(std::shared_ptr<WebSocket> ws) {
    co_await ws->Connect();
}

} // namespace

void SetupGame::FirstFrameStep() {
    const Ref<GameObject> appObject = GameObject::Find(kAppObjectName);
    if (!appObject) {
        Debugger::LogError("Game Obj {0} is not exist! Exit this game", kAppObjectName);
        // Skips all the setup below, crash reporting included.
        return;
    }
    Scenes::KeepAcrossScenes(*appObject);
    AssetBundleManager::Instance().LoadAssetBundleConfig();
    ResourceManager::Instance().Init();
    ObjectManager::Instance().Init();
    StartCrashReports();
}

void SetupGame::StartWebSocket(std::shared_ptr<WebSocket> ws) {
    StartRoutine(Connect(std::move(ws)));
}

void SetupGame::StartCrashReports() {
    m_crashReportId = Deployment::Get().crashReportId;
    Owner().AddComponent<CrashReporterInit>()->Init(m_crashReportId);
    ICrashReporter::OfPlatform().SetLogCallback(&Debugger::LogCallBack);
}

} // namespace game
