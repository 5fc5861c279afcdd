#include "services/login/LoginSys.h"

#include "framework/root/GameRoot.h"
#include "framework/scenes/SceneChangeController.h"

namespace game {

bool LoginSys::SysEnter() {
    // By the time this request's turn comes `Login` is current, so it only warns.
    GameRoot::SwitchToState(EGameStateType::Login);
    return false;
}

void LoginSys::LoadScene() {
    SceneChangeController& changer = SceneChangeController::Instance();
    changer.m_loadSceneFinish = Handler<void()>{this, &LoginSys::OnScenesLoaded};
    changer.StartChange({"Login", "Net", "LoginAccount", "LoginNotice", "LoginRegister", "ServerSelect", "LoginVormi",
                         "LoginSDKNoUI", "LoginBind"});
}

void LoginSys::OnScenesLoaded() {
    // TODO(services): look up the screens, then StartLogin()
}

void LoginSys::UpdateLogin() {
    // TODO(services): step the login state machine
}

} // namespace game
