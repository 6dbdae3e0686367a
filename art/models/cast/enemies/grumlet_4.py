"""The brute: a small head and a huge jaw on a wall of armour, with a shield and a mace."""
from lib.shapes import ball, cone, cylinder, extrude, lathe
from lib.shell import Group
from models.cast.lib.biped import Biped, skirt
from models.cast.lib.face import Mouth, brow, eyes, on

SKIN = "skin_brute"
brute = Biped(hip=(0.11, 0.27), shoulder=(0.26, 0.7), neck=0.76, reach=0.38, size=1.2)

head = ball((0, 0.9, 0.07), (0.135, 0.14, 0.13), SKIN, 14, 8, 0.8)
jaw = ball((0, 0.8, 0.11), (0.17, 0.085, 0.135), SKIN + "_light", 12, 6, 0.65)
mouth = Mouth(jaw, 0.838, 0.125, 0.042, -0.018)
helmet = lathe([(0.135, 0.975), (0.133, 1.0), (0.09, 1.05), (0.025, 1.068), (0, 1.095)],
               ["gold", "iron_light", "iron_light", "gold"], 10)
brute.add("Head", head, jaw, helmet.move(0, 0, 0.065), mouth.hollow(tongue=None), mouth.tusks(0.72, 0.11, 0.024),
          mouth.teeth((-0.35, 0, 0.35), 0.028, 0.021, lower=True, blunt=True),
          eyes(head, 0.058, 0.925, 0.04, iris="red"),
          brow(head, (0.004, 0.942), (0.112, 0.975), 0.021, "navy_dark").pair(),
          ball(on(head, 0, 0.888, 0.01), (0.036, 0.022, 0.03), SKIN + "_dark", 6, 4))

chest = lathe([(0.17, 0.34), (0.2, 0.43), (0.22, 0.435), (0.245, 0.51), (0.265, 0.515), (0.275, 0.68), (0.2, 0.79),
               (0, 0.82)],
              ["iron_light", "gold", "steel", "gold", "steel", "steel", "iron"], 12, 40, 0.8).scale((1, 1, 0.72))
brute.add("Spine", chest,
          lathe([(0.055, 0), (0.04, 0.022), (0, 0.035)], ["gold", "red"], 6, 20).turn(x=90).seat(chest, 0, 0.58))
pauldron = (lathe([(0.135, -0.03), (0.14, 0), (0.11, 0.07), (0, 0.11)], ["gold", "iron_light", "iron_light"], 12, 60)
            + cone((0, 0.09, 0), (0, 0.22, 0), 0.042, "cream_pale", 5)
            + cone((0.08, 0.05, 0.02), (0.17, 0.14, 0.03), 0.032, "cream_pale", 5))
brute.shapes.append(pauldron.turn(z=-25).move(0.29, 0.74, 0).bind("Spine").pair())
brute.add("Hips", skirt(0.35, 0.19, 0.18, 0.23, "red_dark", 6, 0.75))
brute.belt(0.35, (0.2, 0.155), 0.06, "brown_dark")
brute.arms([0.07, 0.085, 0.062, 0.075, 0.06], [SKIN, SKIN, SKIN, "iron"])
brute.fists(0.078, SKIN)
brute.legs([0.085, 0.07, 0.066], [SKIN, "iron_light"])
brute.feet(0.092, 0.12, "steel", sole="iron")

spike = cone((0, 0, 0.07), (0, 0, 0.16), 0.032, "steel_pale", 4)
brute.hold(cylinder((0, -0.12, 0), (0, 0.26, 0), 0.022, "wood_dark", 6),
           Group([ball((0, 0, 0), 0.1, "iron", 10, 7), spike.around(6),
                  spike.turn(x=-50, y=30).around(3)]).move(0, 0.3, 0))
outline = [(0, 0.25), (0.17, 0.2), (0.16, -0.07), (0, -0.26), (-0.16, -0.07), (-0.17, 0.2)]
bolt = [(0.05, 0.15), (-0.075, -0.02), (-0.01, -0.02), (-0.04, -0.15), (0.08, 0.04), (0.015, 0.04)]
shield = (extrude(outline, 0.04, "steel_light", 0.012) + extrude(outline, 0.06, "red").scale((0.8, 0.82, 1))
          + extrude(bolt, 0.075, "yellow"))
brute.hold(shield.move(-0.04, 0, 0.1), left=True)

guard = brute.left((0.7, -0.7, 0.3), (-0.2, -0.2, 1), (0, 5, 0))
brute.enlarge_head(1.16, drop=0.05)
brute.stand |= guard | {"HandR": (24, 0, -16)}
brute.shoot, brute.melee = (tuple(pose | guard for pose in poses) for poses in (brute.shoot, brute.melee))
brute.muzzles = [("HandR", brute.hand)]
brute.save("grumlet_4")
