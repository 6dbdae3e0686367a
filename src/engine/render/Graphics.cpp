#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ShaderWarmUp.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Targets.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr int kSamples = 4;

// Keep a lit surface from shadowing itself: the first two go to glPolygonOffset, the last is in texels.
constexpr float kShadowSlopeBias = 1.5f;
constexpr float kShadowDepthBias = 8;
constexpr float kShadowNormalOffset = 1;

// Shaders get the time as a float, which would grow coarse in a long run.
constexpr double kShaderTimePeriod = 3600;

struct DrawStep : System {
    void Run(Phase phase) override {
        if (phase == Phase::Draw && graphics && graphics->drawsEveryStep) graphics->Draw();
    }

    Graphics* graphics = nullptr;
};

Smoothing BestSmoothing() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (renderer.find(software) != std::string_view::npos) return Smoothing::EdgeFilter;
    }
    return Smoothing::Multisample;
}

glm::ivec2 FrameSize(World& world) {
    return glm::max(glm::ivec2(world.GetScreen().width, world.GetScreen().height), 1);
}

// Beyond this the fog has turned everything to the colour of the sky.
float HiddenDistance(const ShaderValues& globals) {
    return globals.GetColor("_FogColor").a >= 1 ? std::sqrt(globals.GetFloat("_FarDistanceSqr")) : kInfinity;
}

}  // namespace

class Graphics::Pipeline {
public:
    Pipeline(Content& content, Smoothing smoothing)
        : smoothing(smoothing == Smoothing::Automatic ? BestSmoothing() : smoothing),
          sky(content.Load<Material>("materials/engine/Sky")),
          shadowCaster(content.Load<Material>("materials/engine/ShadowCaster")),
          edgeFilter(content.Load<Material>("materials/engine/EdgeFilter")) {}

    DrawStats Draw(const RenderScene& scene, glm::ivec2 size) {
        device.BeginFrame(scene.globals);
        FitTargets(size);
        if (!warmUp.IsDone()) WarmUpNext();
        if (const Camera* camera = Camera::Main()) {
            DrawScene(scene, *camera);
            Finish();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
            device.Clear(kBlack);
        }
        return device.EndFrame();
    }

    ShaderWarmUp warmUp;

private:
    // What this draws is cleared away before the frame itself is drawn.
    void WarmUpNext() {
        const DrawCall call = warmUp.TakeNext();
        target->Bind();
        if (call.material->readsDepth) CopyDepth();
        device.textures.shadowMap = shadowMap.TextureName();
        device.values.Set("uViewProjection", Mat4(1));
        device.Draw(call);
        device.textures = {};
    }

    void FitTargets(glm::ivec2 size) {
        if (target && target->Size() == size) return;
        target.emplace(size, smoothing == Smoothing::Multisample ? kSamples : 0);
        depthCopy.reset();
    }

    void DrawScene(const RenderScene& scene, const Camera& camera) {
        const Environment& environment =
            Environment::Current() ? *Environment::Current() : defaultEnvironment;
        const bool hasSky = camera.showSky && Environment::Current();
        const std::optional<SunView> sun = SunView::For(camera, environment);
        const DrawList list = DrawList::Collect(scene.renderers, camera, sun,
                                                hasSky ? HiddenDistance(scene.globals) : kInfinity);

        SetLight(environment, hasSky, scene.globals.GetColor("_FogColor"));
        if (std::ranges::any_of(list.opaque, &DrawCall::receivesShadows))
            DrawShadows(list.shadowCasters, *sun);

        SetView(camera);
        target->Bind();
        device.Clear(camera.backgroundColor);
        for (const DrawCall& call : list.opaque) device.Draw(call);
        if (hasSky) CoverScreen(*sky);

        const auto readsDepth = [](const DrawCall& call) { return call.material->readsDepth; };
        if (camera.depthTextureMode == DepthTextureMode::Depth &&
            std::ranges::any_of(list.transparent, readsDepth)) {
            CopyDepth();
        }
        for (const DrawCall& call : list.transparent) device.Draw(call);
    }

    void SetLight(const Environment& environment, bool hasSky, const Color& fog) {
        ShaderValues& values = device.values;
        values.SetColor("uHorizonColor", hasSky ? Lerp(environment.horizonColor, fog, fog.a) : fog);
        values.SetColor("uZenithColor", hasSky ? environment.zenithColor : fog);
        values.SetVector("uToSun", Normalized(environment.toSun));
        values.SetColor("uSunColor", environment.sunColor);
        values.SetColor("uAmbientAbove", environment.ambientAbove);
        values.SetColor("uAmbientBelow", environment.ambientBelow);
        values.SetFloat("uShadowStrength", environment.shadowStrength);
        values.SetFloat("uTime", static_cast<float>(std::fmod(Time::Now(), kShaderTimePeriod)));
    }

    void SetView(const Camera& camera) {
        const Node& eye = camera.GetNode();
        ShaderValues& values = device.values;
        values.Set("uViewProjection", camera.ViewProjection());
        values.Set("uScreenToView", Compose(Vec3(0), eye.Rotation(), Vec3(camera.HalfViewSize(), 1)));
        values.SetVector("uCameraPosition", eye.Position());
        values.SetVector("uClipPlanes", {camera.nearClip, camera.farClip, 0});
        values.SetFloat("uViewHeight", 2 * camera.HalfViewSize().y);
    }

    void DrawShadows(const std::vector<DrawCall>& casters, const SunView& sun) {
        const Mat4 clipToTexture = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f));
        device.values.Set("uViewProjection", sun.worldToClip);
        device.values.Set("uWorldToShadow", clipToTexture * sun.worldToClip);
        device.values.SetFloat("uShadowNormalOffset", kShadowNormalOffset * sun.texelSize);

        shadowMap.Bind();
        device.Clear(kBlack);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(kShadowSlopeBias, kShadowDepthBias);
        for (const DrawCall& caster : casters)
            device.Draw({caster.geometry, caster.submesh, shadowCaster.get()});
        glDisable(GL_POLYGON_OFFSET_FILL);
        device.textures.shadowMap = shadowMap.TextureName();
    }

    void CopyDepth() {
        if (!depthCopy) depthCopy.emplace(target->Size(), GL_DEPTH24_STENCIL8);
        target->CopyDepthTo(*depthCopy);
        device.textures.cameraDepth = depthCopy->TextureName();
    }

    void Finish() {
        const Gl::TextureTarget& picture = target->Resolve();
        if (smoothing != Smoothing::EdgeFilter) return target->CopyToWindow();

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        device.textures.picture = picture.TextureName();
        device.values.SetVector("uPixel", Vec3(1.0f / Vec2(target->Size()), 0));
        CoverScreen(*edgeFilter);
    }

    void CoverScreen(const Material& material) {
        device.Draw({.geometry = {.mesh = &screenTriangle}, .material = &material});
    }

    const Smoothing smoothing;
    const std::shared_ptr<Material> sky;
    const std::shared_ptr<Material> shadowCaster;
    const std::shared_ptr<Material> edgeFilter;
    const Environment defaultEnvironment;
    const Mesh screenTriangle{{.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .submeshes = {{0, 1, 2}}}};

    Gl::Device device;
    Gl::TextureTarget shadowMap{glm::ivec2(SunView::kMapSize), GL_DEPTH_COMPONENT16};
    std::optional<Gl::SceneTarget> target;
    std::optional<Gl::TextureTarget> depthCopy;
};

Graphics::Graphics(World& world, Smoothing smoothing)
    : world(world), pipeline(std::make_unique<Pipeline>(world.GetContent(), smoothing)) {
    world.Get<DrawStep>().graphics = this;
}

Graphics::~Graphics() {
    DrawStep& step = world.Get<DrawStep>();
    if (step.graphics == this) step.graphics = nullptr;
}

void Graphics::WarmUp(std::string_view folder) {
    for (const auto& material : world.GetContent().LoadAll<Material>(folder)) pipeline->warmUp.Add(material);
}

void Graphics::Draw() {
    stats = pipeline->Draw(world.Get<RenderScene>(), FrameSize(world));
    if (overlay) stats += overlay();
}

Pixels Graphics::ReadPixels() const {
    constexpr std::size_t kChannels = 4;
    const glm::ivec2 size = FrameSize(world);
    const std::size_t rowSize = size.x * kChannels;
    std::vector<std::uint8_t> bottomUp(rowSize * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Pixels pixels{size.x, size.y};
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowSize) {
        pixels.rgba.insert(pixels.rgba.end(), rowEnd - rowSize, rowEnd);
    }
    // A window has no use for alpha, so whatever is stored there is not part of the picture.
    for (std::size_t i = kChannels - 1; i < pixels.rgba.size(); i += kChannels) pixels.rgba[i] = 255;
    return pixels;
}

}  // namespace Engine
