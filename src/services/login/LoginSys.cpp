#include "services/login/LoginSys.h"

#include "framework/root/GameRoot.h"
#include "framework/scenes/SceneChangeController.h"
#include "services/login/GameLogin.h"
#include "services/login/LoginBase.h"
#include "services/payment/PayBase.h"
#include "ui/login/UIAccount.h"
#include "ui/login/UILogin.h"
#include "ui/login/UILoginBind.h"
#include "ui/login/UILoginNotice.h"
#include "ui/login/UILoginSDKNoUI.h"
#include "ui/login/UILoginVormi.h"
#include "ui/login/UIRegister.h"
#include "ui/login/UIServerList.h"

namespace game {
namespace {

constexpr const char* m_uiLoginPath = "Login";
constexpr const char* m_uiNetPath = "Net";
constexpr const char* m_uiLoginAccountPath = "LoginAccount";
constexpr const char* m_uiLoginNoticePath = "LoginNotice";
constexpr const char* m_uiLoginRegisterPath = "LoginRegister";
constexpr const char* m_uiServerPath = "ServerSelect";
constexpr const char* m_uiLoginVormiPath = "LoginVormi";
constexpr const char* m_uiLoginSDKNoUIPath = "LoginSDKNoUI";
constexpr const char* m_uiLoginBindPath = "LoginBind";

constexpr std::array kScenes{m_uiLoginPath,       m_uiNetPath,           m_uiLoginAccountPath,
                             m_uiLoginNoticePath, m_uiLoginRegisterPath, m_uiServerPath,
                             m_uiLoginVormiPath,  m_uiLoginSDKNoUIPath,  m_uiLoginBindPath};

} // namespace

bool LoginSys::SysEnter() {
    // By the time this request's turn comes `Login` is current, so it only warns.
    GameRoot::SwitchToState(EGameStateType::Login);
    return false;
}

void LoginSys::LoadScene() {
    SceneChangeController& changer = SceneChangeController::Instance();
    changer.m_loadSceneFinish = Handler<void()>{this, &LoginSys::OnScenesLoaded};
    changer.StartChange(std::vector<std::string>(kScenes.begin(), kScenes.end()));
}

void LoginSys::OnScenesLoaded() {
    for (const char* scene : kScenes)
        FindScreenOf(scene);
    StartLoginIfScreensAreThere();
}

void LoginSys::OnUILoaded(Ref<Scene> scene, ELoadSceneMode) {
    if (FindScreenOf(scene->Name()))
        StartLoginIfScreensAreThere();
}

bool LoginSys::FindScreenOf(std::string_view scene) {
    const auto find = [scene]<class T>(Ref<T>& screen, std::string_view home) {
        if (scene == home)
            screen = FindObjectOfType<T>();
        return scene == home;
    };
    return find(m_uiLogin, m_uiLoginPath) || find(m_uiAccount, m_uiLoginAccountPath) ||
           find(m_uiLoginNotice, m_uiLoginNoticePath) || find(m_uiRegister, m_uiLoginRegisterPath) ||
           find(m_uiServerList, m_uiServerPath) || find(m_uiLoginVormi, m_uiLoginVormiPath) ||
           find(m_uiLoginSDKNoUI, m_uiLoginSDKNoUIPath) || find(m_uiLoginBind, m_uiLoginBindPath);
}

void LoginSys::StartLoginIfScreensAreThere() {
    if (m_uiLogin && m_uiServerList && m_uiLoginVormi && m_uiLoginSDKNoUI && m_uiLoginBind)
        StartLogin();
}

void LoginSys::StartLogin() {
    GameLogin::Instance().Start(&LoginBase::Instance(), &PayBase::Instance());
}

void LoginSys::UpdateLogin() {
    GameLogin::Instance().Update(static_cast<float>(Time::Real()));
}

} // namespace game
