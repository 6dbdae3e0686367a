// The base of the screens on the game's canvas, with the few steps that they share.
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Image;
}

namespace Game {

class ShopBlade;

class Layer : public Component {
protected:
    static void ReportShown(std::string name, std::string source);
    // Hides a button for two seconds of game time, in place of whatever routine the screen had running.
    void RevealLater(Node& button);

private:
    static Routine Reveal(Ref<Node> button);
};

// Gives the image the blade's icon at its own size.
void ShowBladeIcon(Image& image, const ShopBlade& blade);

}  // namespace Game
