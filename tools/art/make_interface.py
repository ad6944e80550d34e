"""The art of the screens: the kit, the icons, the large pictures and the logo."""

from interface import brand, icons, kit, rewards, upgrades, weapons

for family in (kit, icons, rewards, upgrades, weapons, brand):
    for path, sprite in family.sprites():
        sprite.save(path)
