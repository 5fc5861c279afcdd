#include "services/login/LoginConsts.h"

#include "foundation/Engine.h"

namespace game {

std::string LoginConsts::ProcessMsg(ELoginState state) {
    using enum ELoginState;
    switch (state) {
    case None: return "等待中... ...";
    case InitSDK: return "初始化SDK...";
    case GameConfigure: return "配置游戏信息...";
    case GameConfigureSuccess: return "游戏信息配置成功.";
    case GameConfigureFailed: return "游戏信息配置失败.";
    case ServerListDownLoading: return "下载服务器列表...";
    case ServerListDownLoadSuccess: return "服务器列表下载成功.";
    case ServerListDownLoadFailed: return "服务器列表配置错误.";
    case ServerListDownLoadTimeout: return "服务器列表下载超时.请点击重试.";
    case AccountConfigure: return "配置帐号信息...";
    case AccountConfigureSuccess: return "帐号信息配置成功.";
    case AccountConfigureFailed: return "帐号信息配置失败.";
    case AccountConfigureFirst: return "帐号信息无法配置.第一次登录需注册.";
    case ServerConfigure: return "配置服务器信息...";
    case ServerConfigureSuccess: return "服务器信息配置成功.";
    case ServerConfigureFailed: return "服务器信息配置失败.";
    case LoginStart: return "开始登录...";
    case Logining: return "登录中...";
    case LoginSuccess: return "登录成功.";
    case LoginFailed: return "登录失败.请点击重试.";
    case BindSuccess: return "帐号绑定成功.";
    case BindFailed: return "帐号绑定失败.";
    case Logout: return "正在登出当前帐号...";
    case LogoutSuccess: return "登出当前帐号成功.";
    case LogoutFailed: return "登出当前帐号失败.";
    case SwitchAccountSuccess: return "切换帐号成功.";
    case Pay: return "支付中...";
    case PaySuccess: return "支付成功.";
    case PayFailed: return "支付失败.";
    case UnBindSuccess: return "解绑帐号成功.";
    case UnBindFailed: return "解绑帐号失败.";
    }
    return Format("不明确的登录状态.  state = {0}", state);
}

} // namespace game
