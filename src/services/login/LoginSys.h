#pragma once

#include "engine/scene/Scenes.h"
#include "framework/root/GameSystem.h"

namespace game {

class UIAccount;
class UILogin;
class UILoginBind;
class UILoginNotice;
class UILoginSDKNoUI;
class UILoginVormi;
class UIRegister;
class UIServerList;

/// The system of the `Login` state: it loads the login screens and steps the login state machine.
class LoginSys : public OneFrameReadySystem {
public:
    bool SysEnter() override;
    void SysUpdate() override { UpdateLogin(); }

    /// Loads the screens and then starts the login. Entering the state does not do this by itself.
    void LoadScene();
    /// For scenes that are loaded one by one: takes this one's screen, and starts the login if it can.
    void OnUILoaded(Ref<Scene> scene, ELoadSceneMode mode);
    void StartLogin();
    void UpdateLogin();

private:
    void OnScenesLoaded();
    /// False for a scene that holds no login screen.
    bool FindScreenOf(std::string_view scene);
    void StartLoginIfScreensAreThere();

    Ref<UILogin> m_uiLogin;
    Ref<UIAccount> m_uiAccount;
    Ref<UILoginNotice> m_uiLoginNotice;
    Ref<UIRegister> m_uiRegister;
    Ref<UIServerList> m_uiServerList;
    Ref<UILoginVormi> m_uiLoginVormi;
    Ref<UILoginSDKNoUI> m_uiLoginSDKNoUI;
    Ref<UILoginBind> m_uiLoginBind;
};

} // namespace game
