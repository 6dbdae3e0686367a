// The blade shop, where the player equips a blade, buys a random one, or earns coins by an advertisement.
#pragma once

#include "game/ui/Layer.h"

namespace Game {

class ShopElement;

class ShopLayer : public Layer {
public:
    static void Describe(Schema<ShopLayer>& schema);

    void Show();
    void Hide() { GetNode().SetActive(false); }
    void UpdateUI();

    // Makes the blade the player's, and equips it.
    void UnlockBlade(int id);
    // One of the locked blades that the player's level allows, if there is any.
    ShopElement* GetRandomBlade() const;
    // Makes `listBlade` the tiles below `content`.
    void GetListBlade();

    void OnClickElement(const ShopBlade& data);
    void OnClickUnlockRandom();
    void OnClickAds();
    void OnClickBack();

    Ref<Text> coinText;
    Ref<Image> previewBlade;
    Ref<Text> previewName;
    Ref<Text> randomPrice;
    Ref<Node> content;
    // Also the catalogue in which the rest of the game looks blades up.
    std::vector<Ref<ShopElement>> listBlade;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateResource();

    int price = 0;
};

}  // namespace Game
