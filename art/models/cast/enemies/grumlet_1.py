"""The clubber: a bat-eared goblin with a mohawk and a spiked club."""
from lib.shapes import ball, cone, curve, lathe, oval, patch, torus, tube
from lib.shell import Group
from models.cast.lib.biped import Biped, skirt
from models.cast.lib.face import Mouth, brow, ear, eyes, on

SKIN = "skin_goblin"
goblin = Biped(hip=(0.07, 0.2), shoulder=(0.125, 0.405), neck=0.45, reach=0.25)

head = ball((0, 0.61, 0.02), (0.205, 0.175, 0.17), SKIN, 20, 11, 0.85)
mouth = Mouth(head, 0.545, 0.145, 0.075, 0.04)
mohawk = Group(tube(curve([(0, 0.74, z), (0, 0.78 + rise * 0.6, z + 0.03), (lean, 0.78 + rise, z - 0.04)], 2),
                    [0.05, 0.038, 0], color, 5, 100)
               for z, rise, lean,
               color in ((0.1, 0.11, 0.025, "orange"), (0.02, 0.15, -0.02, "red_light"), (-0.06, 0.1, 0, "orange")))
goblin.add("Head", head, mohawk, mouth.hollow(), mouth.teeth((-0.42, -0.14, 0.14, 0.42), 0.032, 0.021),
           mouth.tusks(0.66, 0.075, 0.019), eyes(head, 0.08, 0.65, 0.056),
           brow(head, (0.018, 0.678), (0.145, 0.728), 0.021, SKIN + "_dark", 0.028).pair(),
           ball(on(head, 0, 0.588, 0.012), (0.042, 0.03, 0.04), SKIN + "_light", 8, 4),
           ear((0.17, 0.62, 0), (0.4, 0.75, -0.03), 0.07, SKIN, "pink").pair(),
           torus((0, 0, 0), 0.028, 0.008, "gold", 7, 3).turn(x=90, y=20).move(-0.28, 0.575, 0))

torso = ball((0, 0.34, 0), (0.14, 0.145, 0.12), SKIN, 12, 6, 0.9)
goblin.add("Spine", torso, patch(torso, oval(0, 0.335, 0.08, 0.075, 14), SKIN + "_pale", 0.011, 2))
goblin.add("Hips", skirt(0.26, 0.125, 0.13, 0.165, "purple"))
goblin.belt(0.26, (0.142, 0.125), 0.04, "brown_dark")
goblin.arms([0.042, 0.043, 0.033, 0.038, 0.034], SKIN)
goblin.cuffs(0.046, "brown_dark")
goblin.fists(0.052, SKIN)
goblin.legs([0.05, 0.04, 0.036], SKIN)
goblin.feet(0.058, 0.08, SKIN, claws="cream_pale")

club = lathe([(0.026, -0.085), (0.018, -0.05), (0.024, 0.09), (0.058, 0.23), (0.062, 0.26), (0.075, 0.33),
              (0.05, 0.385), (0, 0.4)],
             ["cream", "cream", "wood", "iron", "wood", "wood", "wood_light"], 8)
spike = cone((0, 0, 0.04), (0, 0.01, 0.115), 0.024, "steel_light", 4)
goblin.hold(club, spike.move(0, 0.32, 0.01).around(5), spike.move(0, 0.2, -0.02).turn(y=36).around(5))
goblin.muzzles = [("HandR", goblin.hand)]
goblin.save("grumlet_1")
