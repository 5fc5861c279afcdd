/*
 * Turns a shape keyword and the words after it into an AuthoredShape: a position, a form matrix
 * and a function that draws the shape. ReadShape picks the reader; each reader takes its words and
 * options from the line and wraps the finished description with Plain, Banded or Solid, which
 * settle how colours are handed out. Nothing is drawn here: the function is called later, once for
 * each copy. Words without a key are taken in the order of the calls, so reordering those calls
 * changes what a line means.
 */
#include "bake/model/ShapeReader.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <stdexcept>

namespace bake {
namespace {

template <class Shape>
AuthoredShape Plain(Vec3 position, Shape shape, const Mat4& form = Mat4(1)) {
    // The function holds its own copy of the shape, so it can be called long after the reader has
    // returned. It uses a single colour.
    return {position, form, [shape](MeshBuilder& mesh, Colours colours) { Draw(mesh, shape, colours[0]); }};
}

template <class Shape>
AuthoredShape Banded(Vec3 position, Shape shape) {
    // Passes all colours on, and the closing `true` asks for them to be handed over together
    // rather than by turns from copy to copy.
    return {position, Mat4(1), [shape](MeshBuilder& mesh, Colours colours) { Draw(mesh, shape, colours); }, true};
}

/// A lathe that stands for a simple solid: it is of one colour unless it is striped.
AuthoredShape Solid(Vec3 position, const Lathe& lathe, Vec3 scale = Vec3(1)) {
    AuthoredShape shape = Banded(position, lathe);
    shape.form = glm::scale(Mat4(1), scale);
    // Without stripes the colours go to the copies by turns; with them each copy gets all and
    // spreads them over its sides.
    shape.sharesOutColours = lathe.stripes;
    return shape;
}

Mat4 Axes(Vec3 x, Vec3 y, Vec3 z) {
    // The arguments are columns: they say where the shape's own X, Y and Z end up.
    return Mat4(glm::mat3(x, y, z));
}

Lathe ReadLatheOptions(LineReader& line, int sides, EShading shading) {
    // The profile stays empty for the caller to fill in.
    return {.profile = {},
            .sides = line.Count("n", sides, 3),
            .shading = line.Flag("flat") ? EShading::Flat : shading,
            .stripes = line.Flag("stripes"),
            .arc = glm::clamp(line.Number("arc", 360), 1.f, 360.f)};
}

AuthoredShape ReadBox(LineReader& line, bool standing) {
    const Vec3 position = line.Point("position"), size = line.Size("size");
    // A standing box has its position in the middle of its underside: with a height of 2 its
    // centre lies 1 higher. Turns and scales then work from that foot instead of the centre.
    return Plain(position, Box{.centre = {0, standing ? size.y / 2 : 0, 0},
                               .size = size,
                               .bevel = line.Number("bevel", 0),
                               .taper = line.Pair("taper", Vec2(1)),
                               .foot = line.Pair("foot", Vec2(1)),
                               .lean = line.Pair("lean", Vec2(0))});
}

AuthoredShape ReadBall(LineReader& line) {
    const Vec3 centre = line.Point("centre"), radius = line.Size("radius");
    Lathe lathe = ReadLatheOptions(line, 8, EShading::Smooth);
    // A half circle from the lower pole to the upper one. The bands follow the sides: 8 sides give
    // 5 bands. The radius is 1 here because Solid scales each axis by its own.
    lathe.profile = ArcProfile(Vec2(0), 1, -90, 90, std::max(3, lathe.sides * 2 / 3));
    return Solid(centre, lathe, radius);
}

AuthoredShape ReadDome(LineReader& line) {
    const Vec3 base = line.Point("base"), radius = line.Size("radius");
    Lathe lathe = ReadLatheOptions(line, 8, EShading::Creased);
    lathe.profile = ArcProfile(Vec2(0), 1, 0, 90, std::max(2, (lathe.sides + 1) / 3));
    // The extra point on the axis adds a floor that faces down; creased shading keeps its rim
    // sharp.
    lathe.profile.insert(lathe.profile.begin(), Vec2(0));
    return Solid(base, lathe, radius);
}

AuthoredShape ReadClump(LineReader& line) {
    const Vec3 centre = line.Point("centre"), radius = line.Size("radius");
    return Plain(centre, Clump{line.Flag("rough"), line.Count("seed", 0, 0)}, glm::scale(Mat4(1), radius));
}

AuthoredShape ReadCylinder(LineReader& line) {
    const Vec3 base = line.Point("base");
    // Without a `top` the upper radius equals the lower one.
    const float radius = line.Length("radius"), height = line.Length("height"), top = line.Number("top", radius);
    Lathe lathe = ReadLatheOptions(line, 10, EShading::Creased);
    lathe.profile = {{0, 0}, {radius, 0}, {top, height}};
    // A cone needs no lid, and a second point at the same spot would leave BandNormal without a
    // direction.
    if (top != 0)
        lathe.profile.emplace_back(0, height);
    return Solid(base, lathe);
}

AuthoredShape ReadLathe(LineReader& line) {
    const Vec3 base = line.Point("base");
    Lathe lathe = ReadLatheOptions(line, 10, EShading::Creased);
    // The outside lies to the right of the listed points, so a wall seen from outside is written
    // from the bottom up.
    lathe.profile = line.Pairs(2);
    return Banded(base, lathe);
}

AuthoredShape ReadTorus(LineReader& line) {
    const Vec3 centre = line.Point("centre");
    const float radius = line.Length("radius"), thickness = line.Length("thickness");
    Lathe lathe = ReadLatheOptions(line, 12, EShading::Smooth);
    // The full circle ends where it starts, which EndNormal recognises, so no seam shows in the
    // shading. `m` counts the bands around the tube, `n` the sides around the ring.
    lathe.profile = ArcProfile({radius, 0}, thickness, -90, 270, line.Count("m", 6, 3));
    return Solid(centre, lathe);
}

AuthoredShape ReadDisc(LineReader& line) {
    const Vec3 centre = line.Point("centre");
    const float radius = line.Length("radius");
    Lathe lathe = ReadLatheOptions(line, 10, EShading::Creased);
    // Running from the rim to the axis makes the disc face up; the reverse would face down.
    lathe.profile = {{radius, 0}, {0, 0}};
    return Solid(centre, lathe);
}

AuthoredShape ReadRod(LineReader& line) {
    const float radius = line.Length("radius");
    // The path is given in the model's own coordinates, so the position is zero and options such
    // as `yaw` turn the rod about the model's origin.
    return Banded(Vec3(0), Rod{line.Points(2), radius, line.Number("end", radius), line.Count("n", 6, 3)});
}

Mat4 PrismAxes(std::string_view axis) {
    if (axis == "x")
        return Axes({0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    if (axis == "y")
        return Axes({1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    if (axis == "z")
        return Mat4(1);
    throw std::invalid_argument(fmt::format("'{}' is no axis", axis));
}

AuthoredShape ReadPrism(LineReader& line) {
    const Vec3 centre = line.Point("centre");
    const float depth = line.Length("depth");
    // The bevel can take up at most half the depth: at a depth of 1, a bevel of .8 becomes .5.
    const Prism prism{line.Pairs(3), depth, glm::clamp(line.Number("bevel", 0), 0.f, depth / 2),
                      line.Pair("taper", Vec2(1)), line.Pair("foot", Vec2(1))};
    if (prism.outline.front() == prism.outline.back())
        throw std::invalid_argument("an outline closes by itself; its first point is given twice");
    return Plain(centre, prism, PrismAxes(line.Take("axis").value_or("z")));
}

AuthoredShape ReadRoof(LineReader& line) {
    const Vec3 base = line.Point("base");
    Roof roof{line.Size("size")};
    // An option that is not given leaves the value that Roof starts with.
    roof.rows = line.Count("rows", roof.rows, 1);
    roof.overhang = line.Number("over", roof.overhang);
    roof.thickness = line.Number("thick", roof.thickness);
    return Banded(base, roof);
}

AuthoredShape ReadRectangle(LineReader& line, const Mat4& facing) {
    const Vec3 centre = line.Point("centre");
    // The rectangle is described around zero and `facing` turns it; the centre is applied
    // afterwards as the position.
    return Plain(centre, Tile{Vec3(0), line.Pair("size")}, facing);
}

} // namespace

AuthoredShape ReadShape(std::string_view keyword, LineReader& line) {
    static const std::map<std::string_view, AuthoredShape (*)(LineReader&)> readers{
        {"box", [](LineReader& words) { return ReadBox(words, false); }},
        {"block", [](LineReader& words) { return ReadBox(words, true); }},
        {"ball", ReadBall},
        {"dome", ReadDome},
        {"clump", ReadClump},
        {"cyl", ReadCylinder},
        {"lathe", ReadLathe},
        {"torus", ReadTorus},
        {"rod", ReadRod},
        {"prism", ReadPrism},
        {"roof", ReadRoof},
        {"disc", ReadDisc},
        {"tile", [](LineReader& words) { return ReadRectangle(words, Mat4(1)); }},
        {"panel", [](LineReader& words) { return ReadRectangle(words, PrismAxes("y")); }},
        {"sheet", [](LineReader& words) { return Plain(Vec3(0), Sheet{words.Points(3)}); }},
    };
    // A reader takes only what belongs to its shape; pose and copy options are left in the line
    // for ModelLine::Parse.
    const auto reader = readers.find(keyword);
    if (reader == readers.end())
        throw std::invalid_argument(fmt::format("'{}' is no shape", keyword));
    return reader->second(line);
}

} // namespace bake
