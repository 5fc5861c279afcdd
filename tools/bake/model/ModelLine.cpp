/*
 * Turns one line of text into a ModelLine: what to draw, in which paints, and a matrix for each
 * copy. Parse takes the leading words first and leaves the shape's own words to ReadShape;
 * ReadPose then makes the first matrix, and the copy options multiply it. Faulty text ends the
 * parse with `std::invalid_argument`.
 */
#include "bake/model/ModelLine.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <stdexcept>

namespace bake {
namespace {

std::vector<Paint> ParsePaints(std::string_view text, const Palette& palette) {
    std::vector<Paint> paints;
    for (std::string_view name : Split(text, '/'))
        paints.push_back(palette.Parse(name));
    return paints;
}

std::vector<ModelLine::Repaint> ParseRepaints(std::string_view text, const Palette& palette) {
    std::vector<ModelLine::Repaint> repaints;
    for (std::string_view change : Split(text, ',')) {
        const auto sides = Split(change, ':');
        if (sides.size() != 2)
            throw std::invalid_argument(fmt::format("'{}' should read old:new", change));
        // Only the hue of the old paint is kept; a shade written on that side has no effect.
        // `red:blue/green` gives one repaint with two paints.
        repaints.push_back({palette.Parse(sides[0]).hue, ParsePaints(sides[1], palette)});
    }
    return repaints;
}

Vec3 Axis(char letter) {
    if (letter < 'x' || letter > 'z')
        throw std::invalid_argument(fmt::format("'{}' is no axis", letter));
    // The columns of the identity matrix are the axes: 'y' picks column 1, which is (0, 1, 0).
    return glm::mat3(1)[letter - 'x'];
}

Vec3 ParseDirection(std::string_view text) {
    if (text.size() == 1)
        return Axis(text[0]);
    if (text.size() == 2 && text[0] == '-')
        return -Axis(text[1]);
    const Vec3 direction = ParsePoint(text);
    // A zero vector cannot be normalized.
    if (direction == Vec3(0))
        throw std::invalid_argument(fmt::format("'{}' is no direction", text));
    return glm::normalize(direction);
}

/// The shortest turn that points +Y that way.
Mat4 Upright(Vec3 up) {
    // Needs a unit vector. The cross product vanishes when `up` is +Y or -Y: the first needs no
    // turn, the second a half turn, for which kRight serves as the axis. For +X the turn is 90
    // degrees about -Z.
    const Vec3 axis = glm::cross(kUp, up);
    return glm::rotate(Mat4(1), std::acos(glm::clamp(up.y, -1.f, 1.f)), glm::length(axis) > 1e-5f ? axis : kRight);
}

Mat4 ReadPose(LineReader& line, Vec3 position) {
    // The factor added last acts first: a point is scaled, tipped to `up`, rolled, pitched, yawed
    // and finally moved.
    Mat4 pose = glm::translate(Mat4(1), position);
    pose = glm::rotate(pose, glm::radians(line.Number("yaw", 0)), kUp);
    pose = glm::rotate(pose, glm::radians(line.Number("pitch", 0)), kRight);
    pose = glm::rotate(pose, glm::radians(line.Number("roll", 0)), kForward);
    pose *= Upright(ParseDirection(line.Take("up").value_or("y")));
    return glm::scale(pose, ParseSize(line.Take("scale").value_or("1")));
}

/// Makes `count` of each copy, every one a `step` from the one before.
void Multiply(std::vector<Mat4>& copies, int count, const Mat4& step) {
    // Fixed before the loop, as the list grows in it. The count must be at least 1, or the
    // subtraction wraps around.
    const size_t added = copies.size() * size_t(count - 1);
    // Reads copies that it has just added: with two copies and a count of 3, items 2 and 3 are one
    // step on, and 4 and 5 are a step from those. The step stands on the left, so it acts about
    // the model's origin, not the copy's.
    for (size_t i = 0; i < added; ++i)
        copies.push_back(step * copies[i]);
}

void AddCopies(std::vector<Mat4>& copies, const LineReader::Option& option) {
    if (option.key == "mirror") {
        // Each letter doubles the copies made so far: `xz` turns one into four.
        for (char letter : option.value.empty() ? "x" : option.value)
            Multiply(copies, 2, glm::scale(Mat4(1), 1.f - 2.f * Axis(letter)));
    } else if (option.key == "repeat") {
        const std::vector<float> numbers = ParseNumbers(option.value, {4});
        // The numbers 3, 1, 0, 0 leave copies at offsets 0, 1 and 2 along X.
        Multiply(copies, ToCount(numbers[0], 1), glm::translate(Mat4(1), {numbers[1], numbers[2], numbers[3]}));
    } else {
        const std::vector<float> numbers = ParseNumbers(option.value, {1, 2});
        const int count = ToCount(numbers[0], 1);
        // Without a step the copies share a whole turn: 6 of them stand 60 degrees apart.
        const float step = numbers.size() > 1 ? numbers[1] : 360.f / float(count);
        Multiply(copies, count, glm::rotate(Mat4(1), glm::radians(step), kUp));
    }
}

} // namespace

ModelLine ModelLine::Parse(std::string_view text, const Palette& palette) {
    LineReader line(text);
    ModelLine parsed;
    if (const std::string_view keyword = line.Word("shape"); keyword == "use") {
        parsed.usedModel = line.Word("model name");
        if (line.HasArgument())
            parsed.shape.position = line.Point("position");
        if (const auto repaints = line.Take("paint"))
            parsed.repaints = ParseRepaints(*repaints, palette);
    } else {
        const std::string_view colours = line.Word("colour");
        parsed.shape = ReadShape(keyword, line);
        parsed.paints = ParsePaints(colours, palette);
    }
    // The form acts before the pose, so a ball gets its radii before it is turned.
    parsed.copies = {ReadPose(line, parsed.shape.position) * parsed.shape.form};
    // Each option works on the copies left by the one before it, so a mirrored shape is repeated
    // together with its mirror image.
    while (const auto option = line.TakeAny({"mirror", "repeat", "ring"}))
        AddCopies(parsed.copies, *option);
    line.Finish();
    return parsed;
}

} // namespace bake
