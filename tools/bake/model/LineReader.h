#pragma once

#include "bake/model/MeshBuilder.h"

#include <optional>
#include <string_view>
#include <vector>

namespace bake {

/// Hands out the words of one line of a model: its arguments in order, its options (`key=value`, or a bare flag
/// after the numbers) by name. Each is handed out once. Whatever does not fit throws `std::invalid_argument`.
class LineReader {
public:
    struct Option {
        std::string_view key;
        std::string_view value;
    };

    /// The line must outlive the reader.
    explicit LineReader(std::string_view line);

    bool HasArgument() const { return m_next < m_arguments.size(); }
    std::string_view Word(std::string_view what);
    float Length(std::string_view what);
    Vec2 Pair(std::string_view what);
    Vec3 Point(std::string_view what);
    /// Three lengths, or one for all three.
    Vec3 Size(std::string_view what);
    /// All remaining arguments, at least `least` of them and no two neighbours alike.
    std::vector<Vec2> Pairs(size_t least);
    std::vector<Vec3> Points(size_t least);

    std::optional<std::string_view> Take(std::string_view key);
    /// The first option left that has one of the keys.
    std::optional<Option> TakeAny(std::initializer_list<std::string_view> keys);
    bool Flag(std::string_view key) { return Take(key).has_value(); }
    float Number(std::string_view key, float otherwise);
    int Count(std::string_view key, int otherwise, int least);
    Vec2 Pair(std::string_view key, Vec2 otherwise);

    /// Throws at an argument or option that nobody took.
    void Finish() const;

private:
    std::vector<std::string_view> m_arguments;
    size_t m_next = 0;
    std::vector<Option> m_options;
};

std::vector<std::string_view> Split(std::string_view text, char separator);

/// Numbers joined by commas, as many as one of `counts`.
std::vector<float> ParseNumbers(std::string_view text, std::initializer_list<size_t> counts);
Vec3 ParsePoint(std::string_view text);
Vec3 ParseSize(std::string_view text);
int ToCount(float number, int least);

} // namespace bake
