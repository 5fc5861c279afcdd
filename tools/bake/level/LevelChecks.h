#pragma once

#include "bake/level/Layout.h"
#include "engine/navigation/NavMesh.h"

namespace bake {

/// Records with the bakery whatever in a level would strand a player. True when there is nothing.
bool CheckLevel(Bakery& bakery, const Level& level, const NavMesh& mesh);

/// Throws a `ContentError` when a level's expanded scene lacks a controller, or the game has no car to put in it.
void CheckLevelScene(Bakery& bakery, const Value& objects, SourcePlace place);

/// Records with the bakery each row of LEVEL whose scene is none of these files.
void CheckEveryLevelHasAFile(Bakery& bakery, const std::vector<ContentFile>& files);

} // namespace bake
