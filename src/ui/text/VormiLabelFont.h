#pragma once

#include "foundation/Engine.h"

namespace game {

// Each kind of preset has two enumerations with the same numbers: one for the lists, and one with the designers'
// names for the labels. 0 is no preset.
enum class EFontColor { none, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14 };
enum class EFontEffect { none, c26, c27, c28, c29, c30, c31, c32, c33, c34, c35, c36, c37, c38 };
enum class EFontSize { none, size_32, size_36, size_42, size_48, size_56, size_80, size_120, size_160 };

// clang-format off
BOOST_DEFINE_ENUM_CLASS(EFontColorCN, 无, 白, 黑, 灰, 橙, 文字浅黄, 文字黄, 文字蓝, 文字绿, 文字红,
                        粉绿, 粉紫, 粉褐, 粉红, 粉黄)
BOOST_DEFINE_ENUM_CLASS(EFontEffectCN, none, 默认棕灰, 纯黑, 纯白, 警告红, 提示褐, 增益绿, 魔幻紫, 减益蓝, 无,
                        名次黄边框, 名次橙边框, 胜利结算金边框, 失败结算灰边框)
BOOST_DEFINE_ENUM_CLASS(EFontSizeCN, 无, _32号最小字号, _36号数量_数值_数字类文字, _42号常规_控件_名称类文字,
                        _48号标题_警示语_询问语类文字, _56号大标题_大名称_大警示语类文字, _80号超大标题,
                        _120号超超大标题, _160号最大字号)
// clang-format on

/// A named colour: solid, or a gradient from top to bottom.
struct DefaultColor {
    DefaultColor(std::string name, Color color) : name(std::move(name)), color(color) {}
    DefaultColor(std::string name, Color top, Color bottom)
        : name(std::move(name)), isGradient(true), topColor(top), bottomColor(bottom) {}

    std::string name;
    Color color;
    bool isGradient = false;
    Color topColor;
    Color bottomColor;
};

template <class EType>
struct ColorPreset : DefaultColor {
    template <class... Colors>
    ColorPreset(EType type, std::string name, Colors... colors)
        : DefaultColor(std::move(name), colors...), colorType(type) {}

    EType colorType;
};
using DefaultColorFont = ColorPreset<EFontColor>;
using DefaultColorFontEffect = ColorPreset<EFontEffect>;

struct DefaultSize {
    EFontSize e;
    std::string name;
    int size;
};

/// The presets that a label can name. Each lookup gives null for a value without one.
class VormiLabelFont {
public:
    static const std::vector<DefaultColorFont>& FontColorArr();
    static const std::vector<DefaultColorFontEffect>& FontEffectArr();
    static const std::vector<DefaultSize>& FontSizeArr();

    static const DefaultColorFont* GetFontColor(EFontColor c);
    static const DefaultColorFontEffect* GetEffectColor(EFontEffect c);
    static const DefaultSize* GetFontSize(EFontSize sizeType);
};

} // namespace game
