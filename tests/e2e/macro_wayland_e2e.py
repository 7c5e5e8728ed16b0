"""Macros on Qt's wayland platform under the compositor that macro_wayland_e2e.sh started,
with a keyboard of the test's own on a German keymap (virtual_keys): a macro recorded with the
pauses between its keys, which the keys' own times tell, and a text typed through "Type text…"
on the keymap that the compositor hands the editor. Buttons and menu items are pressed over the
accessibility bus; the saved bytes are compared.

Usage: macro_wayland_e2e.py PROGRAM VIRTUAL_KEYS WORK
Exit status 0 when every check passed."""

import os
import signal
import sys

import pyatspi

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "common"))
import wayland_e2e as base  # noqa: E402
from atspi_bus import GaveUp, act, failures, find, gone, top_level, wait_for  # noqa: E402


# Pop-up menus that came on screen, newest last: a pop-up menu is no child of the application in
# the tree, and is learnt of from the bus's event.
shown_menus = []


def on_showing(event):
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            shown_menus.append(event.source)
    except Exception:
        pass


def record_with_pauses(editor, keyboard):
    """Each key is pressed and released 15 ms apart and the pauses come between: 0.6 s is
    0.625 s, 1.2 s is 1.25 s."""
    editor.edit(True)
    editor.press("Record pauses", "Toggle")
    # The bus and the keys reach the editor by two roads: the keys only once it is on.
    toggle = find(editor.window, name="Record pauses")
    wait_for("Record pauses to be on", lambda: "checked" in base.states(toggle))
    keyboard.send("AC01 @600 AB05 @1200 AB03")
    base.wait_shown(editor, "a{pause\u20050.625\u2005s}b{pause\u20051.25\u2005s}c")
    editor.press("Record pauses", "Toggle")
    wait_for("Record pauses to be off", lambda: "checked" not in base.states(toggle))
    editor.press("Done")
    editor.save()
    line = b"{lpedal}>{a}{d500}{d125}{b}{d500}{d500}{d125}{d125}{c}\r\n"
    base.expect(editor.saved() == line, f"a macro recorded with its pauses ({editor.saved()!r})")
    editor.focused()


def type_text_on_german(editor, keyboard):
    """z and y by their places, @ and { with AltGr (Ctrl and Alt in the file), a on its own
    key, the line end as Enter."""
    editor.edit(True)
    shown_menus.clear()
    editor.press("Special Actions")
    menu = wait_for("the special actions menu", lambda: shown_menus and shown_menus[-1])
    act(wait_for("its item Type text", lambda: find(menu, name="Type text\u2026")), "Press")
    dialog = top_level(editor.app, pyatspi.ROLE_DIALOG, "Type text")
    wait_for("the dialog to have the keyboard", lambda: "active" in base.states(dialog))
    # On the German keymap: z y @ { ä, a line end, 1.
    keyboard.send("AD06 AB01 +RALT AD01 AE07 -RALT AC11 RTRN AE01")
    add = wait_for("the steps to be addable", lambda: base.enabled(
        find(dialog, role=pyatspi.ROLE_PUSH_BUTTON, name="Add the steps")))
    act(add, "Press")
    wait_for("the dialog to close", lambda: gone(dialog))
    editor.focused()
    editor.press("Done")
    editor.save()
    line = (b"{lpedal}>{y}{z}{-ctrl}{-alt}{q}{+ctrl}{+alt}{-ctrl}{-alt}{7}{+ctrl}{+alt}{'}"
            b"{enter}{1}\r\n")
    base.expect(editor.saved() == line, f"a text typed on a German keymap ({editor.saved()!r})")
    editor.focused()


def main():
    program, tool, work = sys.argv[1:4]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL stopped from outside"))
    keyboard = base.Keyboard(tool)
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    editor = None
    try:
        # The keyboard is German before the editor starts: the compositor hands the editor its
        # keymap as the editor takes the keyboard up.
        keyboard.send("layout de")
        keyboard.send("LFSH")
        editor = base.Editor(program, work, "macros", b"[lpedal]>\r\n")
        editor.focused()
        record_with_pauses(editor, keyboard)
        type_text_on_german(editor, keyboard)
        status = editor.quit()
        editor = None
        base.expect(status == 0, f"the editor ends after 'Exit program', with status {status}")
    except GaveUp as stop:
        base.expect(False, str(stop))
    except Exception as stop:
        base.expect(False, f"{type(stop).__name__}: {stop}")
    finally:
        if editor is not None and editor.process.poll() is None:
            editor.process.kill()
            editor.process.wait()
        keyboard.close()
    print(f"macros on wayland: {len(base.passes)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
