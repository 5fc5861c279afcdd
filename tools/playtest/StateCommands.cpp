#include "framework/root/GameRoot.h"
#include "playtest/Commands.h"
#include "services/login/LoginSys.h"

namespace playtest {
namespace {

Value Switch(Playtest& playtest, const Arguments& arguments) {
    const auto state = ParseEnum<game::EGameStateType>(arguments.Word(0));
    if (!state)
        throw CommandError("there is no state \"" + arguments.Word(0) + '"');
    // The first frame prepares the resources and requests the first states, which would otherwise override this one.
    if (!game::GameRoot::IsInitialed())
        playtest.Step();
    game::GameRoot::SwitchToState(*state);
    if (state == game::EGameStateType::Login)
        game::GameSystem::LoginSys()->LoadScene();
    return {};
}

} // namespace

void AddStateCommands(Playtest& playtest) {
    playtest.AddCommand("switch", 1, Switch);
}

} // namespace playtest
