"""Who is drawn: the fifteen soldier types, the eight heroes, the monsters of the six tower
themes and the bosses, as specifications for the drawing code."""

TIER = [  # common, veteran, elite
    {"cloth": "#4a78c8", "metal": "#cfd8e3", "accent": "#e8c04a", "shield": "#3d6fb8", "legs": "#40465e"},
    {"cloth": "#4f9a4a", "metal": "#d9a55a", "accent": "#f1dd7a", "shield": "#3f8a3a", "legs": "#4a4a34"},
    {"cloth": "#b23a55", "metal": "#e9e3ef", "accent": "#ffcf3f", "shield": "#7c3fb2", "legs": "#3c2a44"},
]


def _soldier(kind, tier):
    t = TIER[tier]
    colours = {"metal": t["metal"], "accent": t["accent"], "shield": t["shield"], "cloth": t["cloth"]}
    base = {"body_colour": t["cloth"], "legs": t["legs"], "colours": colours, "hair": ["#6b4226", "#2f2a2a", "#c98a3a"][tier]}
    if kind == 0:  # melee
        base.update(head=["cap", "crest", "winged"][tier], body="tunic", weapon=["sword", "sword", "greatsword"][tier],
                    offhand=["buckler", "kite", None][tier])
    elif kind == 1:  # armoured
        base.update(head=["visor", "visor", "horned"][tier], body="plate", bulk=1.15, weapon=["mace", "spear", "hammer"][tier],
                    offhand=["kite", "tower", "tower"][tier], sleeve=t["metal"], glove=t["metal"])
        if tier == 1:
            base["offhand"] = "tower"
    elif kind == 2:  # ranged
        base.update(head=["hood", "feathercap", "tricorn"][tier], body=["tunic", "tunic", "coat"][tier],
                    weapon=["bow", "crossbow", "musket"][tier])
    elif kind == 3:  # damage dealer
        base.update(head=["bandana", "cap", "horned"][tier], body=["tunic", "tunic", "bare"][tier],
                    weapon=["axe", "halberd", "axe"][tier])
        if tier == 2:
            base.update(body_colour="#f0b98f", sleeve="#f0b98f", colours=dict(colours, belt="#5a2a3a", horn="#f2e8d0"))
    else:  # healer
        base.update(head=["hair", "leafcrown", "halo"][tier], body="robe",
                    body_colour=["#f2efe6", "#6fae5a", "#f4eefc"][tier], sleeve=["#f2efe6", "#6fae5a", "#f4eefc"][tier],
                    weapon="staff", colours=dict(colours, ornament=["cross", "leaf", "star"][tier], orb="#9dfc8f",
                                                 accent=t["accent"], belt=t["cloth"]))
        if tier == 0:
            base["head"] = "long"
    return base


SOLDIERS = [_soldier(i % 5, i // 5) for i in range(15)]
SOLDIER_NAMES = ["swordsman", "shieldbearer", "archer", "axeman", "acolyte",
                 "veteran", "guardian", "crossbowman", "halberdier", "druid",
                 "champion", "bastion", "musketeer", "berserker", "priestess"]


HERO_NAMES = ["knight", "defender", "assassin", "healer", "mage", "paladin", "gunner", "shaman"]
# Accent colours follow the heroes' name colours of the hero panel.
HERO_ACCENT = ["#fd7070", "#90a1e8", "#ff9d3d", "#fff479", "#81e6cb", "#f2f2f2", "#6479d2", "#c3c3ab"]

HEROES = [
    {"head": "plume", "body": "plate", "body_colour": "#c63a3a", "sleeve": "#dfe6ee", "glove": "#dfe6ee", "legs": "#5a5f72",
     "weapon": "greatsword", "cape": "#e04848", "colours": {"metal": "#e4ebf2", "accent": "#fd7070", "wood": "#6b4226"},
     "emblem": True},
    {"head": "horned", "body": "plate", "body_colour": "#4b63c9", "bulk": 1.2, "sleeve": "#c7d3ea", "glove": "#c7d3ea",
     "legs": "#3e4766", "weapon": "hammer", "offhand": "round", "cape": "#6f84d8",
     "colours": {"metal": "#c7d3ea", "accent": "#ffd34d", "shield": "#90a1e8", "horn": "#f7f1e0"}},
    {"head": "hood", "body": "tunic", "body_colour": "#3b2f4f", "sleeve": "#3b2f4f", "legs": "#2a2233", "boots": "#241c2c",
     "weapon": "daggers", "cape": "#ff9d3d", "skin": "#f0c29a",
     "colours": {"cloth": "#4a3a63", "metal": "#e9eef5", "accent": "#ff9d3d", "wood": "#2a2233", "belt": "#ff9d3d"}},
    {"head": "long", "hair": "#ffd97a", "body": "robe", "body_colour": "#fffdf2", "sleeve": "#fffdf2", "weapon": "staff",
     "cape": "#fff479", "colours": {"accent": "#f0c030", "orb": "#fff479", "ornament": "orb", "belt": "#f0c030"}},
    {"head": "wizard", "hair": "#e8e8f0", "body": "robe", "body_colour": "#2f8a7a", "sleeve": "#2f8a7a", "weapon": "staff",
     "colours": {"cloth": "#3aa591", "accent": "#ffe066", "orb": "#81e6cb", "ornament": "crystal", "belt": "#81e6cb"}},
    {"head": "halo", "hair": "#f3d27a", "body": "plate", "body_colour": "#f2f2f2", "sleeve": "#f5e3a1", "glove": "#f5e3a1",
     "legs": "#8a7a5a", "weapon": "mace", "offhand": "kite", "cape": "#f2f2f2", "emblem": True,
     "colours": {"metal": "#f5dc8a", "accent": "#ffcf3f", "shield": "#f2f2f2"}},
    {"head": "widehat", "hair": "#3a2a20", "body": "coat", "body_colour": "#4256a8", "sleeve": "#4256a8", "legs": "#4a3a2a",
     "weapon": "musket", "colours": {"cloth": "#6b4a2a", "accent": "#e8c04a", "wood": "#7a4a2a", "belt": "#6b4a2a"}},
    {"head": "mask", "hair": "#2f2a2a", "skin": "#c98e62", "body": "bare", "body_colour": "#c98e62", "sleeve": "#c98e62",
     "legs": "#7a6a4a", "weapon": "staff", "cape": "#a89e7a",
     "colours": {"belt": "#c3c3ab", "orb": "#9dfc8f", "ornament": "skull", "accent": "#e05a3a", "wood": "#6b4a2a"}},
]
