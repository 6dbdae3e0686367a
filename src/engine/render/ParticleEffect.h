// Emits, moves and draws particles, in game time. It runs with or without a GL context, on random numbers of
// its own, so effects never change how a seeded game plays out. Effects on the nodes below play and stop with
// it.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace Engine {

// For a component on the node of an effect whose stop action is Notify.
class ParticleStopListener {
public:
    virtual void OnParticlesStopped() = 0;

protected:
    ~ParticleStopListener() = default;
};

// Each particle draws its own value. Written as one number or as [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;
};

struct ParticleBurst {
    static void Describe(Schema<ParticleBurst>& schema);

    float time = 0;
    int count = 0;
};

// Where particles start and which way they fly, about the node's +Y.
//   Sphere: within `radius`, outwards.     Cone: on a disc of `radius`, up to `angle` from the axis.
//   Circle: on a ring of `radius`, outwards.     Box: within `boxSize`, along the axis.
enum class ParticleShape { Sphere, Cone, Circle, Box };
constexpr const char* EnumNames(ParticleShape) {
    return "Sphere Cone Circle Box";
}

//   Billboard: a square that faces the camera.     Stretched: one that also lies along its flight.
//   Streak: a thin line across the view, in the plane normal to the node's +Y.     Mesh: a copy of `mesh`.
enum class ParticleLook { Billboard, Stretched, Streak, Mesh };
constexpr const char* EnumNames(ParticleLook) {
    return "Billboard Stretched Streak Mesh";
}

// What happens once an effect and all those below it have stopped emitting and have no particles left.
enum class ParticleStopAction { None, Destroy, Notify };
constexpr const char* EnumNames(ParticleStopAction) {
    return "None Destroy Notify";
}

class ParticleEffect : public Renderer {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    ParticleEffect() { castShadows = receiveShadows = false; }

    bool playOnEnable = true;
    // Emission lasts `duration` seconds, at `rate` particles a second; `burst` more come at its start.
    float duration = 0;
    bool loop = false;
    float rate = 0;
    int burst = 0;
    std::vector<ParticleBurst> laterBursts;
    int maxParticles = 200;
    ParticleStopAction stopAction = ParticleStopAction::None;

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 boxSize{1};
    // Otherwise particles move with the node. Either way they take its scale.
    bool worldSpace = true;

    FloatRange lifetime{1, 1};
    FloatRange speed;
    FloatRange size{0.1f, 0.1f};
    // Degrees, and degrees a second. A mesh turns about an axis of its own, chosen at random.
    FloatRange rotation;
    FloatRange spin;
    // Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    // Added to each particle's starting velocity, along the world's axes.
    Vec3 drift{0};
    // In multiples of the earth's.
    float gravity = 0;
    // The rate, a second, at which speed decays.
    float drag = 0;

    // Factors over a particle's life from 0 to 1. The colours are evenly spaced.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    std::vector<Color> colorOverLife;

    ParticleLook look = ParticleLook::Billboard;
    // A stretched particle is longer by the way it flies in this many seconds.
    float stretch = 0.03f;
    std::shared_ptr<Mesh> mesh;
    // A particle that flies close is drawn no larger than this many times its distance from the camera.
    float maxApparentSize = 1;

    // Starts the emission over. Nothing is emitted until the frame's particle step, so the node may still be
    // moved.
    void Play();
    // Ends the emission; particles live out their lives.
    void Stop();
    // True while this effect, or one below it, emits or has particles.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    Geometry Prepare(const Transform& eye) override;

private:
    friend class ParticleStepper;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
    };

    void OnCreate() override { DefaultMaterialTo("materials/Particle"); }
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Advance(float seconds);
    void AdvanceEmission(float seconds);
    void Emit(int count);
    Ray ChooseStart();
    void RunStopActionIfDue();

    // From the particles' space to the world's, and how much that magnifies.
    Mat4 ToWorld() const;
    float Scale() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    void AddMeshCopy(const Vec3& position, const Quat& turn, float scale, const Color& color);

    Random random;
    std::vector<Particle> particles;
    bool emitting = false;
    bool awaitingStop = false;
    bool burstDue = false;
    float time = 0;
    // The fraction of a particle that `rate` still owes.
    float owed = 0;
    Mesh drawn;
};

}  // namespace Engine
