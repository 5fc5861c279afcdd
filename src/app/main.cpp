#include "app/Game.h"

int main() {
    game::StartGame({});
    // TODO(render): options, the window and its loop.
    engine::Engine::Quit();
}
