#pragma once

#include "bake/level/Route.h"
#include "bake/model/Palette.h"

namespace bake {

/// A way to cover the ground: cells in a few colours, on a fill that shows in the gaps, inside rims.
struct Surface {
    struct Rim {
        Rgb colour;
        float width;
    };

    std::optional<Rgb> fill;
    std::vector<Rgb> colours; ///< Two make a checker, three a gingham.
    bool mixed = false;       ///< The colours fall at random.
    Vec2 cell;                ///< 0 spans the whole patch that way.
    Vec2 gap;
    std::vector<Rim> rims; ///< From the outside in.
    bool deep = false;     ///< Nobody stands inside its rims.
    /// Water drawn lighter, over the sea or ashore: nobody stands inside its rims either, and something to stand on is
    /// laid over it wherever people should walk.
    bool shallow = false;

    bool IsWater() const { return deep || shallow; }

    Surface(const Value& data, const Palette& palette);
};

/// A piece of ground with a surface of its own.
struct Patch {
    const Surface* surface;
    Frame frame;
    Vec2 half; ///< Along and out.
    bool round = false;
    SourcePlace place;

    /// Its edge, `inset` further in.
    Outline Edge(float inset = 0) const;
};

/// A patch is two sheets deep: its cells lie this far above its fill.
inline constexpr float kSheet = 0.006f;

void DrawPatch(MeshBuilder& mesh, const Patch& patch, float height);
void DrawFlat(MeshBuilder& mesh, const Outline& outline, float height, Rgb colour);

Rgb ReadColour(const Value& name, const Palette& palette);
/// A whole number that looks random and depends on the two given alone.
uint32_t Scramble(int a, int b);

} // namespace bake
