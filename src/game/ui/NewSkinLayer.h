// The popup that presents one blade, either as the player's or as theirs for an advertisement.
#pragma once

#include "game/ui/Layer.h"

namespace Game {

// `Claim` gives the blade at once. `Watch` offers the suggested blade, and `Keep` one found in the level.
enum class NewSkinShowType { Claim, Watch, Keep };

class NewSkinLayer : public Layer {
public:
    static void Describe(Schema<NewSkinLayer>& schema);

    void Show(int id, NewSkinShowType showType, std::function<void()> onClose = {});
    void Hide() { GetNode().SetActive(false); }

    void OnClickClaim();
    void OnClose();

    Ref<Image> bladeIcon;
    Ref<Text> bladeName;
    // The views before and after the blade is the player's.
    Ref<Node> UIWatchVideo;
    Ref<Node> UIClaim;
    Ref<Text> watchText;
    Ref<Node> group;

private:
    void Grant(int id);

    std::function<void()> actionOnClose;
    int bladeID = 0;
};

}  // namespace Game
