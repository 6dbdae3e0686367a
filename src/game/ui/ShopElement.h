// One blade's tile in the shop.
#pragma once

#include "game/flow/ShopBlade.h"
#include "game/ui/Layer.h"

namespace Game {

class ShopElement : public Component {
public:
    static void Describe(Schema<ShopElement>& schema);

    void Load();
    void UpdateUI();
    // Equips an owned blade, and says how a locked one is got.
    void OnClick();
    bool IsOwned() const;

    std::shared_ptr<ShopBlade> data;
    Ref<Image> backGround;
    // Marks the equipped blade.
    Ref<Node> usingBG;
    std::shared_ptr<Sprite> readyBG;
    std::shared_ptr<Sprite> lockBG;
    // The coloured icon hides the grey one once the blade is owned.
    Ref<Image> bladeImage;
    Ref<Image> bladeGrayImage;
    // Says, on a locked tile, the soonest way to get the blade.
    Ref<Node> levelRequired;
    Ref<Text> levelRequiredText;

private:
    void OnCreate() override { Load(); }

    void OnUsing();
    void OnUnlock();
    void OnLock();
};

}  // namespace Game
