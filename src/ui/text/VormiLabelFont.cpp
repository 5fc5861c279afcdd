/*
 * Holds three fixed tables of presets, for text colours, outline colours and sizes, and finds a
 * row by its enumeration value. Each table is built on the first call of its method and does not
 * change afterwards, so the pointers that the lookups return stay valid. The names in the rows
 * take no part in the lookup.
 */
#include "ui/text/VormiLabelFont.h"

namespace game {
namespace {

// Works for different row types, as the caller names the member to compare. The search goes from
// the front, so the rows may stand in any order, and of two with the same key the first would win.
template <class Preset, class Key>
const Preset* FindPreset(const std::vector<Preset>& presets, Key Preset::*key, Key wanted) {
    const auto found = std::ranges::find(presets, wanted, key);
    return found == presets.end() ? nullptr : &*found;
}

} // namespace

const std::vector<DefaultColorFont>& VormiLabelFont::FontColorArr() {
    using enum EFontColor;
    static const std::vector<DefaultColorFont> presets{
        {c1, "白", Color::Rgb(0xFFFFFF)},       {c2, "黑", Color::Rgb(0x4E4C4A)},
        {c3, "灰", Color::Rgb(0x696969)},       {c4, "橙", Color::Rgb(0xFF9001)},
        {c5, "文字浅黄", Color::Rgb(0xFFECB9)}, {c6, "文字黄", Color::Rgb(0xEAB010)},
        {c7, "文字蓝", Color::Rgb(0x6EB2DF)},   {c8, "文字绿", Color::Rgb(0x48D922)},
        {c9, "文字红", Color::Rgb(0xE92114)},   {c10, "粉绿", Color::Rgb(0x71FF46)},
        {c11, "粉紫", Color::Rgb(0xFF9CEE)},    {c12, "粉褐", Color::Rgb(0xEDA858)},
        {c13, "粉红", Color::Rgb(0xFF7E7E)},    {c14, "粉黄", Color::Rgb(0xFEDE61)},
    };
    return presets;
}

const std::vector<DefaultColorFontEffect>& VormiLabelFont::FontEffectArr() {
    using enum EFontEffect;
    // `none` alone has no row. A label's 默认棕灰 has the number 1, as has c26, so the cast in
    // `LocalizationTextHandler` finds the first row. A new preset needs the same place in both
    // enumerations and a row here.
    static const std::vector<DefaultColorFontEffect> presets{
        {c26, "默认棕灰", Color::Rgb(0x3E2E1D)},
        {c27, "纯黑", Color::Rgb(0x000000)},
        {c28, "纯白", Color::Rgb(0xFFFFFF)},
        {c29, "警告红", Color::Rgb(0x890000)},
        {c30, "提示褐", Color::Rgb(0x523416)},
        {c31, "增益绿", Color::Rgb(0x0C570C)},
        {c32, "魔幻紫", Color::Rgb(0x581059)},
        {c33, "减益蓝", Color::Rgb(0x2A4761)},
        {c34, "无", Color::Rgb(0xFFFFFF)},
        {c35, "名次黄边框", Color::Rgb(0x431308)},
        {c36, "名次橙边框", Color::Rgb(0x4B1605)},
        {c37, "胜利结算金边框", Color::Rgb(0x000000)},
        {c38, "失败结算灰边框", Color::Rgb(0x111111)},
    };
    return presets;
}

const std::vector<DefaultSize>& VormiLabelFont::FontSizeArr() {
    using enum EFontSize;
    static const std::vector<DefaultSize> presets{
        {size_32, "32号最小字号", 32},
        {size_36, "36号数量、数值、数字类文字", 36},
        {size_42, "42号常规、控件、名称类文字", 42},
        {size_48, "48号标题、警示语、询问语类文字", 48},
        {size_56, "56号大标题、大名称、大警示语类文字", 56},
        {size_80, "80号超大标题", 80},
        {size_120, "120号超超大标题", 120},
        {size_160, "160号最大字号", 160},
    };
    return presets;
}

const DefaultColorFont* VormiLabelFont::GetFontColor(EFontColor c) {
    return FindPreset(FontColorArr(), &DefaultColorFont::colorType, c);
}

const DefaultColorFontEffect* VormiLabelFont::GetEffectColor(EFontEffect c) {
    return FindPreset(FontEffectArr(), &DefaultColorFontEffect::colorType, c);
}

const DefaultSize* VormiLabelFont::GetFontSize(EFontSize sizeType) {
    return FindPreset(FontSizeArr(), &DefaultSize::e, sizeType);
}

} // namespace game
