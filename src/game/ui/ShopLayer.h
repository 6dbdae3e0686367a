// The blade shop, where the player equips a blade, buys a random one, or earns coins by an advertisement.
#pragma once

#include "game/ui/Layer.h"

#include <map>

namespace Engine {
class AlphaGroup;
}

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
    // One of the locked blades that the player's level allows, if there is any, drawn at random.
    ShopElement* GetRandomBlade() const;
    // Makes `listBlade` the tiles below `content`.
    void GetListBlade();

    // How a locked blade is got, the soonest way first: a few words for its tile, and a whole answer.
    struct Way {
        std::string label;
        std::string answer;
    };
    Way WayToGet(const ShopBlade& data) const;
    // Answers a tap on a locked blade's tile.
    void SayHowToGet(const ShopBlade& data) const;

    void OnClickElement(const ShopBlade& data);
    void OnClickUnlockRandom();
    void OnClickAds();
    void OnClickBack();

    Ref<Text> coinText;
    Ref<Image> previewBlade;
    Ref<Text> previewName;
    Ref<Text> randomPrice;
    // Fades the random-unlock button while it can give nothing; a tap on it then says why.
    Ref<AlphaGroup> randomLook;
    Ref<Node> content;
    // Also the catalogue in which the rest of the game looks blades up.
    std::vector<Ref<ShopElement>> listBlade;

private:
    void OnCreate() override;
    void OnDestroy() override;
    // All the locked blades that the player's level allows.
    std::vector<ShopElement*> RandomCandidates() const;

    void UpdateResource();
    // Why the random unlock can give nothing now, or nothing when it can.
    std::string WhyNoRandomBlade() const;

    int price = 0;
    // From `LevelManager::LevelsFindingBlades` at the player's level, as of the last `UpdateUI`.
    std::map<int, int> levelsFindingBlades;
};

}  // namespace Game
