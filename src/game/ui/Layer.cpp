/*
 * Gives the screens a shown event, a button that appears late and a blade icon; the delay runs as
 * a routine on the screen itself.
 */
#include "game/ui/Layer.h"

#include "engine/ui/Image.h"
#include "game/flow/Constant.h"
#include "game/flow/EventCenter.h"
#include "game/flow/ShopBlade.h"

namespace Game {

namespace {

constexpr float kRevealDelay = 2;

}  // namespace

void Layer::ReportShown(std::string name, std::string source) {
    EventCenter::TriggerEvent(EventName::ScreenShow, {Constant::AnalyticsParam,
                                                      DesignParams{std::move(name), "", std::move(source)}});
}

void Layer::RevealLater(Node& button) {
    button.SetActive(false);
    // A second call within the delay starts the wait anew, since the earlier reveal would
    // otherwise show the button too soon.
    StopAllRoutines();
    StartRoutine(Reveal(&button));
}

Routine Layer::Reveal(Ref<Node> button) {
    co_await Seconds(kRevealDelay);
    button->SetActive(true);
}

void ShowBladeIcon(Image& image, const ShopBlade& blade) {
    image.sprite = blade.icon;
    // An image without a sprite would be a plain rectangle.
    image.SetEnabled(blade.icon != nullptr);
    if (blade.icon) image.SetNativeSize();
}

}  // namespace Game
