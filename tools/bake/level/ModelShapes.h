#pragma once

#include "bake/Bakery.h"
#include "bake/level/Route.h"

namespace bake {

/// The room that a model takes, in its own space.
struct ModelShape {
    std::string mesh; ///< Its resource path.
    Bounds bounds;
    Outline outline;   ///< As seen from above.
    Outline base;      ///< Of all that is lower than a person.
    Outline footprint; ///< Of what a person would walk into; empty for what is flat.
};

/// Measures each model once: `bakery.Shared<ModelShapes>()`.
class ModelShapes {
public:
    explicit ModelShapes(Bakery& bakery) : m_bakery(bakery) {}

    /// Throws a `ContentError` at `place` when there is no such model.
    const ModelShape& Of(const std::string& model, SourcePlace place);

private:
    Bakery& m_bakery;
    std::mutex m_mutex;
    std::map<std::string, ModelShape> m_shapes;
};

/// Where the points of a model that stands in `frame` lie in the world.
Outline Placed(Outline points, const Frame& frame, float scale = 1);

} // namespace bake
