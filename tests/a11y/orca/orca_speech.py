#!/usr/bin/python3
"""Runs the system's Orca with the preferences of the given folder, writing what it says to a log
a line at a time (Orca's own debug file is written in blocks). It neither looks for nor ends
other Orca processes of the user: the user's own screen reader is left alone.
Usage: orca_speech.py PREFS_FOLDER LOG"""
import sys

from orca import debug


def main():
    prefs, log = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
