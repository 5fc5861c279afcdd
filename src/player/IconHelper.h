#pragma once

#include "foundation/Engine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace game {

/// The icons that the code names.
enum class EIconId : int32_t { HighQualityBooty = 5020006 };

/// One icon: a sprite of a bundled atlas.
class IconExcelData {
public:
    IconExcelData(int id, std::string icon, std::string atlas);

    /// Loads the sprite when first asked, and again after every failure.
    Ref<Sprite> GetSprite();

    int m_id;
    std::string m_icon;  ///< The sprite's name.
    std::string m_atlas; ///< The atlas's asset path.
    Ref<Sprite> m_sprite;
};

/// Icons by id, as `CONSTANT_ICON` lists them. Entries and their atlases stay for the whole run.
class IconHelper {
public:
    /// Registers every row of the table. Called once.
    static void Init();

    /// An id that is taken keeps its icon, and an error is logged.
    static void AddIconData(int id, const std::string& icon, const std::string& atlas);
    static void AddIconData(int id, std::shared_ptr<IconExcelData> icon);
    static void AddIconData(int key, int existsKey); ///< A second id for a registered icon.

    /// Null for 0, and with a warning for an id that is not registered.
    static IconExcelData* GetIcon(int id);
    static IconExcelData* GetIcon(std::string_view icon, std::string_view atlas);

    static Ref<Sprite> LoadSpriteFromAssetBundle(const std::string& iconName, const std::string& spriteAtlasABPath);

    /// Shows the icon. Where there is none, or it cannot be loaded, the target keeps what it shows.
    static void LoadSprite(Ref<Image> image, IconExcelData* icon);
    static void LoadSprite(Ref<Image> image, int id) { LoadSprite(image, GetIcon(id)); }
    static void LoadSprite(Ref<Image> image, EIconId id) { LoadSprite(image, static_cast<int>(id)); }
    static void LoadSprite(Ref<SpriteRenderer> renderer, IconExcelData* icon); ///< Only on an active object.
};

} // namespace game
