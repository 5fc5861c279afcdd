#pragma once

#include "bake/Bakery.h"
#include "bake/level/Route.h"

/// Scene objects as the baker writes them.
namespace bake {

/// To a 256th of a unit, which packs well and hides the last bits of the sines and cosines.
Value Rounded(Vec3 vector);

/// An object with at most one component, which has no fields.
Value Marker(std::string name, Vec3 position, std::string_view component = {});

/// Names `object` and puts it where `frame` says; as a child of an object that stands in `parent`.
Value Posed(Value object, std::string name, const Frame& frame, const Frame& parent);
Value Posed(Value object, std::string name, const Frame& frame);

/// A point of the world, as a child of an object that stands in `parent` sees it.
Vec3 Within(const Frame& parent, Vec2 point, float height = 0);

Value MeshObject(const std::string& mesh, std::string_view material);

} // namespace bake
