#pragma once

#include <string>

/// What the game asks of the program around it.
namespace engine::Application {

std::string Version();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Started with --developer.
bool IsDeveloper();
void SetDeveloper(bool developer);

/// Asks the loop to end after this frame. Safe in a signal handler.
void RequestQuit();
bool IsQuitRequested();

} // namespace engine::Application
