#!/usr/bin/python3
"""Runs the system's Orca with the preferences of the given folder, writing what it says to a log
a line at a time (Orca's own debug file is written in blocks). It neither looks for nor ends
other Orca processes of the user: the user's own screen reader is left alone. Orca 43 (Debian 12)
and 48 (Debian 13) name their settings manager differently.
Usage: orca_speech.py PREFS_FOLDER LOG"""
import importlib.util
import sys

from orca import debug


def settings_manager():
    if importlib.util.find_spec("orca.debugging_tools_manager") is not None:
        # Orca 48 loads its managers in this order, as its own start does.
        from orca import debugging_tools_manager, messages, script_manager  # noqa: F401
        from orca import settings_manager as module
        return module.get_manager(), "get_prefs_dir"
    from orca import orca
    return orca.getSettingsManager(), "getPrefsDir"


def main():
    prefs, log = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    manager, prefs_dir = settings_manager()
    manager.activate(prefs, {})
    sys.path.insert(0, getattr(manager, prefs_dir)())
    from orca import orca
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
