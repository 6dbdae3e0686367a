// A toast: one line of text that goes away by itself. Its node's animator brings it in with "Show Up".
#pragma once

#include "game/ui/Layer.h"

namespace Game {

class NotifyLayer : public Layer {
public:
    static void Describe(Schema<NotifyLayer>& schema);

    void Show(const std::string& text);
    void Hide() { GetNode().SetActive(false); }

    Ref<Text> notifyText;

private:
    Routine HideLater();
};

}  // namespace Game
