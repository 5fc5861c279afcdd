#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace game {

/// The notice that follows a login.
class LoginNotice : public Singleton<LoginNotice> {
public:
    /// True once for each version on this device: asking counts as showing it.
    bool IsShow() const;

    std::string Notice = "没有公告";
    std::string Version; ///< Without one there is nothing to show.
};

} // namespace game
