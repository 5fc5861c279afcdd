/*
 * Saves the progress on pause and on quit; coming back from a pause saves nothing.
 */
#include "player/GameSaverApplication.h"

#include "player/GameSaver.h"

namespace game {

void GameSaverApplication::PauseNotice(bool paused) {
    if (paused)
        GameSaver::Instance().Save();
}

void GameSaverApplication::QuitNotice() {
    GameSaver::Instance().Save();
}

} // namespace game
