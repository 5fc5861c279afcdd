#pragma once

#include "ui/popups/UIBase.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {

enum class LoginPlatform;

/// A login screen that stays hidden until its event comes.
class LoginScreen : public UIBase {
protected:
    /// Wires the buttons.
    virtual void UIEvents() {}

private:
    void OnFirstFrame() final;
};

/// One that offers the login platforms.
class PlatformScreen : public LoginScreen {
protected:
    void WhenPlatformChosen(const std::function<void(LoginPlatform)>& action);
    /// Leaves out those that the channel does not allow.
    void ShowPlatforms();

private:
    Ref<VormiButton> m_facebookBtn;
    Ref<VormiButton> m_wechatBtn;

    AUTHORED_FIELDS(PlatformScreen, UIBase, m_facebookBtn, m_wechatBtn)
};

/// One that asks for an account's name and password.
class CredentialsScreen : public LoginScreen {
protected:
    /// Copies: logging in begins with a logout, which empties the form.
    std::string Account() const { return m_accountInput->m_input->Text(); }
    std::string Password() const { return m_passwordInput->m_input->Text(); }
    /// Logs which of the two is empty, under that tag.
    bool IsFilledIn(std::string_view tag) const;

    Ref<VormiInput> m_accountInput;
    Ref<VormiInput> m_passwordInput;

    AUTHORED_FIELDS(CredentialsScreen, UIBase, m_accountInput, m_passwordInput)
};

/// Has a click on the button raise a plain event.
void RaiseOnClick(VormiButton& button, EEventType key);

/// The text in an event's parameter; empty when it holds none.
std::string TextOf(const std::any& param);

} // namespace game
