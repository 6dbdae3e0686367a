"""What all enemies share: one set of clips, timed alike and built from each creature's own key poses."""
from math import cos, pi, sin

from mathutils import Vector

from lib.model import Model
from lib.rig import Clip, Rig, blend, keyed, layer, slow_down, speed_up
from lib.shell import Group

IDLE_TIME, RUN_TIME, ATTACK_TIME = 2.0, 0.5, 0.9
# The moment at which the game lets a shot go or lands a blow.
RELEASE_TIME = 0.55
BUDGET, BOSS_BUDGET = 2600, 4500

SHUT, POPPED, GLARE = {"Eyes.scale": (1, 0.12, 1)}, {"Eyes.scale": (1.08, 1.35, 1.05)}, {"Eyes.scale": (1, 0.75, 1)}
BLINK = keyed((0, {}), (1.3, {}), (1.375, SHUT), (1.475, {}), (IDLE_TIME, {}))


class Enemy:
    """A creature adds its bones and shapes, changes whichever key poses it likes, and saves."""
    def __init__(self, size):
        self.rig, self.shapes = Rig(), []
        self.size = size  # scales the distances in the clips
        self.sway = 1.0  # how freely the spine bends
        # Bones whose names start like this may dip into the ground without lifting the creature.
        self.loose = ("Arm", "Forearm", "Hand", "Ammo", "Tail", "Cape", "Flame", "Ear")
        self.stand = {}
        self.spread = {}  # every limb flung out
        self.crouch = {}
        self.tuck = {}
        self.taunt = {}, {}  # two poses that Bored2 bounces between
        self.shoot = {}, {}  # wind-up and release
        self.melee = {}, {}
        self.fallen = {"Hips": (-88, 0, 0)}
        self.muzzles = []  # (bone, point at rest)

    def stride(self, phase):
        """The running pose at an angle through the cycle."""
        raise NotImplementedError

    def add(self, bones, *shapes):
        """Binds shapes to a bone, or to several names separated by spaces."""
        self.shapes.append(Group(shapes).bind(*bones.split()))

    def enlarge_head(self, factor, drop=0.0):
        """Grows everything on the head about the neck, so that the face reads from far away."""
        def grow(shell):
            on_head = shell.bones in (("Head", ), ("Eyes", ), ("Jaw", ))
            return shell.scale(factor, self.rig.head("Head")).move(0, -drop, 0) if on_head else shell

        self.shapes = [shape.each(grow) for shape in self.shapes]

    def save(self, name, budget=BUDGET):
        body = Group(self.shapes)
        eyes = [point for shell in body.shells if shell.bones == ("Eyes", ) for point in shell.points]
        if eyes:
            middle = sum(eyes, Vector()) / len(eyes)
            self.rig.bone("Eyes", "Head", middle, middle + Vector((0, 0, 0.1)))
        supports = self._supports(body)
        self.rig.clips = {title: _grounded(clip, self.rig, supports) for title, clip in self._clips().items()}
        model = Model(self.rig)
        model.mesh("Body", body)
        model.save(f"enemies/{name}", budget)
        release = self.rig.matrices(self.rig.clips["Shoot"].pose_at(RELEASE_TIME))
        for bone, point in self.muzzles:
            print("wrote {}.glb: a shot leaves from [{:.2f}, {:.2f}, {:.2f}]".format(name,
                                                                                     *release[bone] @ Vector(point)))

    def _supports(self, body):
        """(bone, point) for every point that the creature can rest on."""
        weighted = ((self.rig.weights(point, shell.bones), point) for shell in body.shells
                    for point in shell.points if not shell.bones[0].startswith(self.loose))
        return [(max(weights, key=weights.get), point) for weights, point in weighted]

    def _clips(self):
        return {"Idle": self._alive(keyed((0, self.stand), (IDLE_TIME, self.stand))),
                "Bored1": self._alive(self._look_around()), "Bored2": self._alive(self._taunt()),
                "Run": Clip(RUN_TIME, self._run), "Hit": self._hit(), "Die": self._die(), "Jump": self._jump(),
                "Shoot": self._attack(*self.shoot), "MeleeAttack": self._attack(*self.melee)}

    def _lift(self, height, forward=0.0):
        return {"Hips.move": (0, height * self.size, forward * self.size)}

    def _trailing(self, phase):
        """Tails, capes and the like, for the creatures that have them."""
        return {"Tail": (0, 16 * sin(phase), 8 * sin(phase)), "Cape": (3 + 3 * sin(phase), 0, 2 * cos(phase)),
                "EarR": (0, 0, 6 * sin(phase)), "EarL": (0, 0, -6 * sin(phase)), "Flame": (0, 0, 9 * sin(2 * phase)),
                "Flame.scale": (1, 1 + 0.12 * sin(3 * phase), 1)}

    def _alive(self, clip):
        """Adds breathing and a blink."""
        def pose_at(time):
            phase = 4 * pi * time / IDLE_TIME
            breath = {"Spine.move": (0, 0.006 * self.size * (cos(phase) - 1), 0),
                      "Spine": (0, 0, 2.5 * self.sway * sin(phase / 2)),
                      "Head": (2.5 * sin(phase), 0, -4 * sin(phase / 2)), "ArmR": (0, 0, 5 * sin(phase)),
                      "ArmL": (0, 0, -5 * sin(phase))}
            return layer(clip.pose_at(time), breath, self._trailing(phase), BLINK.pose_at(time))

        return Clip(clip.duration, pose_at)

    def _look_around(self):
        left, right = (layer(self.stand, GLARE,
                             {"Head": (-4, 34 * side, 7 * side), "Spine": (0, 14 * side * self.sway, 0)})
                       for side in (-1, 1))
        return keyed((0, self.stand), (0.3, left), (0.75, left), (1.1, right), (1.6, right), (IDLE_TIME, self.stand))

    def _taunt(self):
        high, low = layer(self.taunt[0], self._lift(0.04)), self.taunt[1]
        return keyed((0, self.stand), (0.3, low), (0.5, high), (0.7, low), (0.9, high), (1.1, low), (1.3, high),
                     (1.55, low), (IDLE_TIME, self.stand))

    def _run(self, time):
        phase = 2 * pi * time / RUN_TIME
        return layer(self.stride(phase), self._trailing(phase), self._lift(0.035 * sin(phase) ** 2),
                     {"Cape": (18, 0, 0)})

    def _hit(self):
        reel = layer(blend(self.stand, self.spread, 0.7), POPPED, self._lift(0.02, -0.06),
                     {"Spine": (-20 * self.sway, 0, 6), "Head": (-16, 0, 8)})
        return keyed((0, self.stand), (0.075, reel, slow_down), (0.35, self.stand))

    def _die(self):
        down = layer(self.spread, self.fallen, SHUT, self._lift(0, -0.2))
        flung = layer(self.spread, blend({}, self.fallen, 0.4), POPPED, self._lift(0.14, -0.1))
        return keyed((0, self.stand), (0.2, flung, slow_down), (0.5, down, speed_up),
                     (0.625, layer(down, self._lift(0.04)), slow_down),
                     (0.8, layer(down, {"Head": (0, 25, 0)}), speed_up))

    def _jump(self):
        crouch = layer(self.stand, self.crouch, GLARE)
        return keyed((0, self.stand), (0.15, crouch), (0.3, layer(self.spread, self._lift(0.1)), slow_down),
                     (0.55, layer(self.spread, self.tuck, POPPED, self._lift(0.2))), (0.775, self.spread, speed_up),
                     (0.85, crouch, slow_down), (1.0, self.stand))

    def _attack(self, windup, release):
        windup, release = layer(self.stand | windup, GLARE), layer(self.stand | release, POPPED)
        return keyed((0, self.stand), (0.275, blend(self.stand, windup, 0.88)), (0.45, windup, slow_down),
                     (RELEASE_TIME, release, speed_up), (0.675, blend(release, self.stand, 0.06)),
                     (ATTACK_TIME, self.stand))


def _grounded(clip, rig, supports):
    """Keeps the body's lowest point on the ground, or as high above it as the clip lifts the hips."""
    def pose_at(time):
        pose = clip.pose_at(time)
        matrices = rig.matrices(pose)
        lowest = min((matrices[bone] @ point).y for bone, point in supports)
        return layer(pose, {"Hips.move": (0, pose.get("Hips.move", (0, 0, 0))[1] - lowest, 0)})

    return Clip(clip.duration, pose_at)
