#pragma once

#include "foundation/Engine.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace game {

/// A bar with a marker for each kind of robber that takes notoriety to hire.
class BadFameGrid final : public Component {
public:
    void Init();

    Ref<RectTransform> m_grid;
    Ref<Image> m_imagePrefab;

    AUTHORED_FIELDS(BadFameGrid, Component, m_grid, m_imagePrefab)
};

} // namespace game
