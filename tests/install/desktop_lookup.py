# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds a program the way a desktop's menu does: its desktop entry by id in
the XDG data directories, its icon by name in the hicolor theme there, and
the program its Exec line starts on the PATH."""
import os
import shutil

ICON_SIZES = (32, 64, 128, 256)
# The sizes the window itself carries, for the title bar and the task bar;
# the larger ones come from the icon theme.
WINDOW_ICON_SIZES = (32, 64)
STANDARD_DATA_DIRS = ("/usr/local/share", "/usr/share")


def desktop_entry(app_id, data_dirs):
    """Path and keys of the [Desktop Entry] group of the entry `app_id`."""
    for d in data_dirs:
        path = os.path.join(d, "applications", app_id + ".desktop")
        if os.path.isfile(path):
            keys, group = {}, None
            for line in open(path, encoding="utf-8"):
                line = line.strip()
                if line.startswith("["):
                    group = line
                elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                    key, value = line.split("=", 1)
                    keys[key.strip()] = value.strip()
            return path, keys
    raise AssertionError(f"no desktop entry {app_id}.desktop in {data_dirs}")


def icon(name, size, data_dirs):
    """Path of the icon `name` at `size` in the hicolor theme."""
    for d in data_dirs:
        path = os.path.join(d, "icons", "hicolor", f"{size}x{size}", "apps", name + ".png")
        if os.path.isfile(path):
            return path
    raise AssertionError(f"no {size}x{size} icon {name} in {data_dirs}")


def program(keys, path):
    """The program the entry's Exec line starts, found on `path`."""
    command = [arg for arg in keys["Exec"].split() if not arg.startswith("%")]
    found = shutil.which(command[0], path=path)
    if found is None:
        raise AssertionError(f"{command[0]} of Exec={keys['Exec']} is not on {path}")
    return [found] + command[1:]


def check_entry(app_id, data_dirs, path):
    """Looks everything up by `app_id` and checks the entry is a game in the
    menu with its icon; returns the command that starts the program."""
    entry_path, keys = desktop_entry(app_id, data_dirs)
    assert keys.get("Type") == "Application", entry_path
    assert {"Game", "BoardGame"} <= set(keys.get("Categories", "").split(";")), keys
    assert keys.get("Icon") == app_id, keys
    for size in ICON_SIZES:
        icon(keys["Icon"], size, data_dirs)
    return program(keys, path)
