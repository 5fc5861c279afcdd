/*
 * Keeps a list of icons by id and puts their sprites on images and sprite renderers. `Init` fills
 * the list from the table, and a sprite is loaded from its atlas only when it is first to be
 * shown. Both kinds of target go through `Show`, which leaves the target alone when the sprite is
 * already there or cannot be loaded.
 */
#include "player/IconHelper.h"

#include "data/Lookups.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/ResourceManager.h"
#include "framework/helpers/VE3Zuduze.h"

namespace game {

namespace {

constexpr std::string_view kCloneMark = "(Clone)";

struct Registration {
    // Can differ from the icon's own `m_id`, since a second id may share the same icon.
    int id;
    std::shared_ptr<IconExcelData> icon;
};

/// In the order of registration.
std::vector<Registration>& IconDataDic() {
    // Made at the first call, so registering does not depend on the order in which statics are set
    // up.
    static std::vector<Registration> icons;
    return icons;
}

std::shared_ptr<IconExcelData> Registered(int id) {
    const auto found = std::ranges::find(IconDataDic(), id, &Registration::id);
    return found != IconDataDic().end() ? found->icon : nullptr;
}

std::string WithoutCloneMarks(std::string name) {
    // The search goes on from where it erased, as the rest has moved up: "A(Clone)(Clone)" becomes
    // "A(Clone)" and then "A".
    for (size_t at = name.find(kCloneMark); at != name.npos; at = name.find(kCloneMark, at))
        name.erase(at, kCloneMark.size());
    return name;
}

bool IsSpriteOf(Ref<Sprite> sprite, const IconExcelData& icon) {
    // The plain name is tried first, so an icon whose own name contains the mark still matches.
    return sprite && (sprite->Name() == icon.m_icon || WithoutCloneMarks(sprite->Name()) == icon.m_icon);
}

template <class Target>
void Show(Target& target, IconExcelData& icon) {
    if (icon.m_icon.empty() || icon.m_atlas.empty() || IsSpriteOf(target.GetSprite(), icon))
        return;
    if (const Ref<Sprite> sprite = icon.GetSprite()) {
        target.SetSprite(sprite);
    } else {
        Debugger::LogError("加载Sprite错误 iconName = {0} spriteAtlasABPath = {1} gameObject = {2}", icon.m_icon,
                           icon.m_atlas, VE3Zuduze::GetHierarchyPath(target.GetTransform()));
    }
}

} // namespace

IconExcelData::IconExcelData(int id, std::string icon, std::string atlas)
    : m_id(id), m_icon(std::move(icon)), m_atlas(std::move(atlas)) {}

Ref<Sprite> IconExcelData::GetSprite() {
    if (!m_sprite)
        m_sprite = IconHelper::LoadSpriteFromAssetBundle(m_icon, m_atlas);
    return m_sprite;
}

void IconHelper::Init() {
    for (const CONSTANT_ICON_DATA& row : DICT_CONSTANT_ICON::Para())
        AddIconData(row.ID, row.SPRITE, row.ATLAS);
}

void IconHelper::AddIconData(int id, const std::string& icon, const std::string& atlas) {
    if (const auto first = Registered(id)) {
        // The log names the refused entry first and the registered one second.
        Debugger::LogError(
            "初始化图标数据出错,id重复\n数据1:id:{0},icon:{1},atlas:{2}\n数据2,id:{3},icon:{4},atlas:{5}", id, icon,
            atlas, first->m_id, first->m_icon, first->m_atlas);
    } else {
        AddIconData(id, std::make_shared<IconExcelData>(id, icon, atlas));
    }
}

void IconHelper::AddIconData(int id, std::shared_ptr<IconExcelData> icon) {
    if (!icon)
        return;
    if (Registered(id))
        Debugger::LogError("初始化图标数据出错,id重复\n数据1:id:{0}", id);
    else
        IconDataDic().push_back({id, std::move(icon)});
}

void IconHelper::AddIconData(int key, int existsKey) {
    // `GetIcon` serves as the check because it refuses 0 and warns of an unknown id. Both ids then
    // lead to one object, and so to one loaded sprite.
    if (GetIcon(existsKey))
        AddIconData(key, Registered(existsKey));
}

IconExcelData* IconHelper::GetIcon(int id) {
    if (id == 0)
        return nullptr;
    // The bare pointer stays valid when the list grows: that moves the shared pointers, not the
    // icons, and no entry is removed.
    IconExcelData* icon = Registered(id).get();
    if (!icon)
        Debugger::LogWarning("无法找到图标:{0}", id);
    return icon;
}

IconExcelData* IconHelper::GetIcon(std::string_view icon, std::string_view atlas) {
    // Goes by the order of registration, and finding nothing logs no warning.
    for (const Registration& entry : IconDataDic()) {
        if (entry.icon->m_icon == icon && entry.icon->m_atlas == atlas)
            return entry.icon.get();
    }
    return nullptr;
}

Ref<Sprite> IconHelper::LoadSpriteFromAssetBundle(const std::string& iconName, const std::string& spriteAtlasABPath) {
    const Ref<SpriteAtlas> atlas = ResourceManager::Instance().LoadResource<SpriteAtlas>(spriteAtlasABPath);
    // A missing atlas gives an empty sprite, which `Show` reports as an error.
    return atlas ? atlas->GetSprite(iconName) : Ref<Sprite>();
}

void IconHelper::LoadSprite(Ref<Image> image, IconExcelData* icon) {
    if (image && icon)
        Show(*image, *icon);
}

void IconHelper::LoadSprite(Ref<SpriteRenderer> renderer, IconExcelData* icon) {
    // Unlike an image, a renderer on an inactive object is skipped without a log.
    if (renderer && icon && renderer->Owner().ActiveInHierarchy())
        Show(*renderer, *icon);
}

} // namespace game
