// Sits beside the real `Camera` and gives it the view of the live virtual camera, blending when
// another takes over.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <span>

namespace Engine {

struct CameraBlend {
    // Any camera, where left out.
    std::optional<Ref<VirtualCamera>> from;
    std::optional<Ref<VirtualCamera>> to;
    // 0 is a cut.
    float seconds = 0;
    Ease ease = Ease::InOutSine;

    static void Describe(Schema<CameraBlend>& schema);
};

class CameraDirector : public Component {
public:
    // One that names both cameras wins over one that names `to`, then `from`, then neither.
    // Where none fits, it cuts.
    std::vector<CameraBlend> blends;

    // The camera being shown or blended to.
    VirtualCamera* LiveCamera() const { return shots.empty() ? nullptr : shots.back().camera.Get(); }
    bool IsBlending() const { return shots.size() > 1; }

    static void Describe(Schema<CameraDirector>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;

    // Each blends in over those before it, which go on following their cameras meanwhile.
    struct Shot {
        Ref<VirtualCamera> camera;
        CameraView view;  // stays when the camera is destroyed
        float seconds = 0;
        Ease ease = Ease::Linear;
        float elapsed = 0;
    };

    void Direct(std::span<const Ref<VirtualCamera>> activations, float seconds);
    void SwitchTo(VirtualCamera& camera);
    CameraBlend BlendTo(const VirtualCamera& camera) const;
    void Show();

    std::vector<Shot> shots;
};

}  // namespace Engine
