/*
 * Puts the model of the selected shop row on the preview stand and turns a car into a still
 * exhibit. The handlers differ in the row they accept and in the flag they hand to `ChangeModel`,
 * which covers the meshes with `m_lockMat` when the goods are not owned. Without a stand or a
 * model, nothing further is done.
 */
#include "ui/shop/UIShopModel.h"

#include "engine/render/MeshRenderer.h"
#include "gameplay/car/CarObj.h"
#include "ui/shop/Popout_Shop.h"

namespace game {
namespace {

void StopEngine(GameObject& model) {
    const Ref<CarModel> car = model.GetComponentInChildren<CarModel>();
    // Only a model with a `CarModel` in it is stilled; for other goods this returns early and
    // their animators stay as they are.
    if (!car)
        return;
    VE3Zuduze::SetObjActive(car->m_smoke, false);
    for (const Ref<Animator>& animator : model.GetComponentsInChildren<Animator>())
        animator->SetEnabled(false);
}

} // namespace

void UIShopModel::OnSelectShopItem(const SHOP_MONEY_DATA* row) {
    if (row)
        ChangeModel(row->ASSETBUNDLE, true);
}

void UIShopModel::OnSelectShopItem(const SHOP_DIAMOND_DATA* row) {
    if (row)
        ChangeModel(row->ASSETBUNDLE, true);
}

void UIShopModel::OnSelectShopItemSelling(const SHOP_DIAMOND_DATA* row) {
    if (row)
        ChangeModel(row->ASSETBUNDLE, false);
}

void UIShopModel::ChangeModel(int assetBundleId, bool bought) {
    const Ref<Transform> stand = Popout_Shop::Instance()->PreviewParent();
    const Ref<GameObject> model = stand ? ShowModel(assetBundleId, stand) : nullptr;
    if (!model)
        return;
    StopEngine(*model);
    if (bought)
        return;
    // Posed figures draw through mesh renderers too, so these are all of the model's meshes.
    for (const Ref<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>())
        renderer->SetMaterial(m_lockMat);
}

} // namespace game
