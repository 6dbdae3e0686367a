/*
 * Hands the widget types to the registry in families: animations, buttons, containers, progress
 * displays, and the vertical group with its alignments.
 */
#include "runtime/ui/Register.h"

#include "engine/content/Registry.h"
#include "runtime/ui/ColliderBtn.h"
#include "runtime/ui/UIBtnStringEvent.h"
#include "runtime/ui/UIBtnURL.h"
#include "runtime/ui/UIManager.h"
#include "runtime/ui/UIProgressStaticElements.h"
#include "runtime/ui/UISafeArea.h"
#include "runtime/ui/UIToggle.h"
#include "runtime/ui/alignment/UIVerticalGroup.h"
#include "runtime/ui/animation/UIAnimationFade.h"
#include "runtime/ui/animation/UIAnimationMove.h"
#include "runtime/ui/animation/UIAnimationScale.h"

namespace Zamtor::Runtime {

// A new widget has to join one of these lists, with its header included above, before content can
// use it through this registration.
void RegisterUiKit(Engine::Registry& registry) {
    registry.Add<UIAnimationController, UIAnimationFade, UIAnimationMove, UIAnimationScale>();
    registry.Add<UIBtn, UIBtnStringEvent, UIBtnURL, UIToggle, ColliderBtn>();
    registry.Add<UIContainer, UIView, UIManager, UISafeArea>();
    registry.Add<Progress, ProgressGroup, UIProgressStaticElements>();
    registry.Add<UIVerticalGroup, AlignAround, AlignEvenly, AlignCenter, AlignSpaceBetween>();
}

}  // namespace Zamtor::Runtime
