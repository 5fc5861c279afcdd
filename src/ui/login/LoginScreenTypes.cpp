/*
 * Registers the component types of the login screens, the parts of the server list included, in a
 * single call. A new login component must join one of these lists to be registered along with
 * them.
 */
#include "ui/login/LoginScreenTypes.h"

#include "ui/login/UIAccount.h"
#include "ui/login/UILogin.h"
#include "ui/login/UILoginBind.h"
#include "ui/login/UILoginNotice.h"
#include "ui/login/UILoginSDKNoUI.h"
#include "ui/login/UILoginVormi.h"
#include "ui/login/UILogo.h"
#include "ui/login/UINet.h"
#include "ui/login/UIRegister.h"
#include "ui/login/UIServerList.h"

namespace game {

void RegisterLoginScreenTypes() {
    RegisterComponents<UILogin, UILogo, UINet, UILoginNotice>();
    RegisterComponents<UILoginVormi, UIAccount, UIRegister, UILoginBind, UILoginSDKNoUI>();
    RegisterComponents<UIServerList, UIServerListContent, UIServerListItem, UIServerListTab>();
}

} // namespace game
