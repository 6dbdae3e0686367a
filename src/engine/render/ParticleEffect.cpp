#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/render/Quads.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kMostParticles = 10'000;
constexpr float kGravity = 9.81f;
// As a share of its length.
constexpr float kStreakThickness = 0.06f;

float Draw(Random& random, const FloatRange& range) {
    return random.Range(range.min, range.max);
}

Color Gradient(const std::vector<Color>& colors, float t) {
    if (colors.empty()) return kWhite;
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - std::floor(place));
}

}  // namespace

// Advances the world's enabled effects, and hands out their seeds.
class ParticleStepper : public System {
public:
    static ParticleStepper& Current() { return World::Current().Get<ParticleStepper>(); }

    void Run(Phase phase) override {
        if (phase != Phase::Particles) return;
        for (ParticleEffect* effect : effects) effect->Advance(Time::Delta());
        // A stop action may enable, disable or destroy any effect.
        for (const auto& effect : std::vector<Ref<ParticleEffect>>(effects.begin(), effects.end())) {
            if (effect) effect->RunStopActionIfDue();
        }
    }

    std::vector<ParticleEffect*> effects;
    Random seeds;
};

template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& range, const Data& data, ReadContext& context) {
        Vec2 ends{};
        ReadValue(ends, data, context);
        if (ends.x > ends.y) data.Expected("the smaller number first");
        range = {ends.x, ends.y};
    }
};

void ParticleBurst::Describe(Schema<ParticleBurst>& schema) {
    schema.Required("time", &ParticleBurst::time).Required("count", &ParticleBurst::count);
}

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Base<Renderer>()
        .Field("playOnEnable", &ParticleEffect::playOnEnable)
        .Field("duration", &ParticleEffect::duration)
        .Field("loop", &ParticleEffect::loop)
        .Field("rate", &ParticleEffect::rate)
        .Field("burst", &ParticleEffect::burst)
        .Field("laterBursts", &ParticleEffect::laterBursts)
        .Field("maxParticles", &ParticleEffect::maxParticles)
        .Field("stopAction", &ParticleEffect::stopAction)
        .Field("shape", &ParticleEffect::shape)
        .Field("radius", &ParticleEffect::radius)
        .Field("angle", &ParticleEffect::angle)
        .Field("boxSize", &ParticleEffect::boxSize)
        .Field("worldSpace", &ParticleEffect::worldSpace)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("speed", &ParticleEffect::speed)
        .Field("size", &ParticleEffect::size)
        .Field("rotation", &ParticleEffect::rotation)
        .Field("spin", &ParticleEffect::spin)
        .Field("colors", &ParticleEffect::colors)
        .Field("drift", &ParticleEffect::drift)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("drag", &ParticleEffect::drag)
        .Field("sizeOverLife", &ParticleEffect::sizeOverLife)
        .Field("alphaOverLife", &ParticleEffect::alphaOverLife)
        .Field("colorOverLife", &ParticleEffect::colorOverLife)
        .Field("look", &ParticleEffect::look)
        .Field("stretch", &ParticleEffect::stretch)
        .Field("mesh", &ParticleEffect::mesh)
        .Field("maxApparentSize", &ParticleEffect::maxApparentSize)
        .Handler("Play", &ParticleEffect::Play)
        .Handler("Stop", &ParticleEffect::Stop)
        .Check([](const ParticleEffect& effect) {
            if (effect.maxParticles > kMostParticles) return "expected at most 10000 particles";
            if (effect.lifetime.min <= 0) return "expected a lifetime above 0";
            if (effect.look == ParticleLook::Mesh && !effect.mesh)
                return "expected a mesh for mesh particles";
            if ((effect.loop || effect.rate > 0) && effect.duration <= 0)
                return "expected a duration above 0";
            const auto late = [&](const ParticleBurst& burst) { return burst.time >= effect.duration; };
            return std::ranges::any_of(effect.laterBursts, late) ? "expected bursts within the duration" : "";
        });
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    ParticleStepper::Current().effects.push_back(this);
    if (playOnEnable) Restart();
}

void ParticleEffect::OnDisable() {
    Renderer::OnDisable();
    std::erase(ParticleStepper::Current().effects, this);
    particles.clear();
    emitting = awaitingStop = false;
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : GetNode().GetAllInChildren<ParticleEffect>()) {
        if (effect->IsEnabled()) effect->Restart();
    }
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : GetNode().GetAllInChildren<ParticleEffect>()) effect->emitting = false;
}

bool ParticleEffect::IsPlaying() const {
    const auto isBusy = [](const ParticleEffect* effect) {
        return effect->emitting || !effect->particles.empty();
    };
    return isBusy(this) || std::ranges::any_of(GetNode().GetAllInChildren<ParticleEffect>(), isBusy);
}

void ParticleEffect::Restart() {
    random = Random(ParticleStepper::Current().seeds.Next());
    emitting = awaitingStop = burstDue = true;
    time = owed = 0;
}

void ParticleEffect::Advance(float seconds) {
    if (emitting) AdvanceEmission(seconds);

    const Vec3 down = worldSpace ? -kUp * Scale() : Inverse(GetNode().Rotation()) * -kUp;
    const Vec3 fall = down * (gravity * kGravity * seconds);
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::AdvanceEmission(float seconds) {
    if (std::exchange(burstDue, false)) Emit(burst);

    const float end = std::min(time + seconds, duration);
    for (const ParticleBurst& later : laterBursts) {
        if (later.time >= time && later.time < end) Emit(later.count);
    }
    owed += rate * (loop ? seconds : end - time);
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    time = end;
    if (time >= duration) {
        time = 0;
        emitting = burstDue = loop;
    }
}

void ParticleEffect::Emit(int count) {
    const Node& node = GetNode();
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        const Ray start = ChooseStart();
        const Vec3 velocity = start.direction * Draw(random, speed);
        const int choices = static_cast<int>(colors.size());
        particles.push_back({
            .position = worldSpace ? node.TransformPoint(start.origin) : start.origin,
            .velocity = worldSpace ? (node.Rotation() * velocity + drift) * Scale()
                                   : velocity + Inverse(node.Rotation()) * drift,
            .axis = random.OnUnitSphere(),
            .color = choices == 0 ? kWhite : colors[random.Range(0, choices)],
            .age = 0,
            .lifetime = Draw(random, lifetime),
            .size = Draw(random, size),
            .rotation = Draw(random, rotation),
            .spin = Draw(random, spin),
        });
    }
}

Ray ParticleEffect::ChooseStart() {
    const float around = random.Range(0.0f, 2 * kPi);
    const Vec3 outwards(std::cos(around), 0, std::sin(around));
    switch (shape) {
        case ParticleShape::Sphere: {
            const Vec3 direction = random.OnUnitSphere();
            return {direction * radius * std::cbrt(random.Value()), direction};
        }
        case ParticleShape::Cone: {
            const float spread = std::sqrt(random.Value());
            const float tilt = angle * kDegToRad * spread;
            return {outwards * radius * spread, outwards * std::sin(tilt) + kUp * std::cos(tilt)};
        }
        case ParticleShape::Circle: return {outwards * radius, outwards};
        case ParticleShape::Box: break;
    }
    const Vec3 place{random.Value(), random.Value(), random.Value()};
    return {(place - 0.5f) * boxSize, kUp};
}

void ParticleEffect::RunStopActionIfDue() {
    if (!awaitingStop || stopAction == ParticleStopAction::None || IsPlaying()) return;
    awaitingStop = false;
    if (stopAction == ParticleStopAction::Destroy) {
        GetNode().Destroy();
    } else {
        GetNode().Notify<ParticleStopListener>(
            [](ParticleStopListener& listener) { listener.OnParticlesStopped(); });
    }
}

Mat4 ParticleEffect::ToWorld() const {
    return worldSpace ? Mat4(1) : GetNode().LocalToWorld();
}

float ParticleEffect::Scale() const {
    return glm::length(Vec3(GetNode().LocalToWorld()[0]));
}

float ParticleEffect::SizeOf(const Particle& particle) const {
    return particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const Color color = particle.color * Gradient(colorOverLife, life);
    return color.WithAlpha(color.a * alphaOverLife.Evaluate(life));
}

Bounds ParticleEffect::WorldBounds() const {
    const float extent = look == ParticleLook::Mesh && mesh ? glm::length(mesh->LocalBounds().Size()) : 1;
    const float scale = extent * (worldSpace ? Scale() : 1);
    Bounds bounds;
    for (const Particle& particle : particles) {
        const float reach = SizeOf(particle) * scale + glm::length(particle.velocity) * stretch;
        bounds.Add({particle.position - reach, particle.position + reach});
    }
    return bounds.Transformed(ToWorld());
}

Geometry ParticleEffect::Prepare(const Transform& eye) {
    const Mat4 toWorld = ToWorld();
    const float scale = Scale();
    drawn.Clear();
    for (const Particle& particle : particles) {
        const Vec3 position = TransformPoint(toWorld, particle.position);
        const Vec3 view = position - eye.Position();
        const float half = std::min(SizeOf(particle) * scale, maxApparentSize * glm::length(view)) / 2;
        const Color color = ColorOf(particle);

        const Vec3 velocity = TransformVector(toWorld, particle.velocity);
        const Vec3 across = Normalized(glm::cross(velocity, view));
        if (look == ParticleLook::Mesh) {
            AddMeshCopy(position, GetNode().Rotation() * AngleAxis(particle.rotation, particle.axis),
                        2 * half, color);
        } else if (look == ParticleLook::Streak) {
            const Vec3 along = Normalized(glm::cross(GetNode().Up(), view));
            AddQuad(drawn, position, along * half,
                    Normalized(glm::cross(view, along)) * half * kStreakThickness, color);
        } else if (look == ParticleLook::Stretched && !IsZero(across)) {
            // The body lies square to the view, so a particle that flies at the camera stays round.
            const Vec3 along = Normalized(glm::cross(view, across));
            const float flown =
                std::min(glm::dot(velocity, along) * stretch, maxApparentSize * glm::length(view));
            AddQuad(drawn, position, across * half, along * (half + flown / 2), color);
        } else {
            const Quat turn = eye.Rotation() * AngleAxis(particle.rotation, kForward);
            AddQuad(drawn, position, turn * kRight * half, turn * kUp * half, color);
        }
    }
    return {.mesh = &drawn};
}

void ParticleEffect::AddMeshCopy(const Vec3& position, const Quat& turn, float scale, const Color& color) {
    if (!mesh) return;
    const auto first = static_cast<std::uint32_t>(drawn.positions.size());
    for (const Vec3& point : mesh->positions) drawn.positions.push_back(position + turn * (point * scale));
    for (const Vec3& normal : mesh->normals) drawn.normals.push_back(turn * normal);
    drawn.uvs.insert(drawn.uvs.end(), mesh->uvs.begin(), mesh->uvs.end());
    drawn.colors.resize(drawn.positions.size(), color);
    drawn.submeshes.resize(1);
    for (const auto& indices : mesh->submeshes) {
        for (const std::uint32_t index : indices) drawn.submeshes.front().push_back(first + index);
    }
}

}  // namespace Engine
