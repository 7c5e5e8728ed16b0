"""Drives the real editor on Qt's wayland platform under a compositor that wayland_e2e.sh
started, and checks the bytes of the files it saves. Keys come from a keyboard of the test's
own (virtual_keys: the system's standard keymap, evdev codes, as a real keyboard sends them)
and from wtype (a virtual keyboard with a keymap of its own); buttons are pressed over the
accessibility bus, as the compositor gives no pointer. Nothing waits for a fixed time: after
its keys each case waits until the editing area shows them, since the keys and the bus reach
the editor by two roads.

Usage: wayland_e2e.py PROGRAM VIRTUAL_KEYS WORK MARKS accepting|refusing
WORK is a scratch folder; MARKS the folder where the compositor's own shortcuts leave a file
of their name when they act (super-k, alt-tab, print). The compositor either grants the
editor's request for its shortcuts or refuses it, and the cases differ accordingly. The
environment names the compositor, the session bus and accessibility on. Exit status 0 when
every check passed."""

import os
import signal
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from atspi_bus import (PATIENCE, GaveUp, act, application, check, failures, find,  # noqa: E402
                       gone, showing, states, text_of, top_level, wait_for)

passes = []


def expect(condition, message):
    if check(condition, message):
        passes.append(message)
    return condition


class Keyboard:
    """The test's own keyboard: one line of key names at a time, each sent once the last has
    reached the compositor. It stays for the whole run, as a real keyboard stays plugged in,
    but for the cases that unplug it to leave the seat without a keyboard."""

    def __init__(self, tool):
        self.process = subprocess.Popen([tool], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise GaveUp("the test's keyboard did not start")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        if self.process.stdout.readline().strip() != "done":
            raise GaveUp(f"the test's keyboard could not send {line!r}")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=PATIENCE)


def wtype(*args):
    subprocess.run(["wtype", *args], check=True, timeout=PATIENCE)


class Editor:
    """The real program on a unit drive of its own, found on the accessibility bus."""

    def __init__(self, program, work, name, pedals):
        self.drive = os.path.join(work, name)
        os.makedirs(os.path.join(self.drive, "active"))
        self.pedals = os.path.join(self.drive, "active", "pedals.txt")
        with open(self.pedals, "wb") as file:
            file.write(pedals)
        copy = os.path.join(self.drive, "velmora-setwright")
        subprocess.run(["cp", program, copy], check=True)
        self.log = open(os.path.join(self.drive, "out.log"), "w")
        self.process = subprocess.Popen([copy], stdout=self.log, stderr=subprocess.STDOUT)
        self.app = application(self.process.pid)
        self.window = top_level(self.app, pyatspi.ROLE_FRAME, "Velmora Setwright App")
        self.editing = wait_for("the editing area", lambda: find(
            self.window, role=pyatspi.ROLE_TEXT, name="Action being edited"))

    def press(self, name, action="Press"):
        button = wait_for(f"{name!r} to be enabled", lambda: enabled(find(self.window,
                                                                          name=name)))
        act(button, action)

    def focused(self):
        """Waits until the main window has the keyboard, as after a dialog closed."""
        wait_for("the main window to have the keyboard",
                 lambda: "active" in states(self.window))

    def shown(self):
        return text_of(self.editing)

    def edit(self, macro):
        """Begins an edit of the left pedal; the keys sent after it reach the edit."""
        self.press("Configure left pedal", "Toggle")
        macro_button = find(self.window, name="Multiple Actions (Macro)")
        wait_for("the edit to begin", lambda: "enabled" in states(macro_button))
        if macro:
            act(macro_button, "Toggle")
            wait_for("the macro mode", lambda: "checked" in states(macro_button))
        self.focused()

    def save(self):
        self.press("Save")
        dialog = top_level(self.app, pyatspi.ROLE_DIALOG, "Save")
        act(find(dialog, role=pyatspi.ROLE_PUSH_BUTTON, name="OK"), "Press")
        wait_for("the save message to close", lambda: gone(dialog))

    def saved(self):
        with open(self.pedals, "rb") as file:
            return file.read()

    def quit(self):
        """Ends the program by its Exit button; its exit status (the sanitizers' checks end
        with another)."""
        self.press("Exit program")
        try:
            return self.process.wait(timeout=PATIENCE)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            self.log.close()


def enabled(node):
    return node if node is not None and "enabled" in states(node) else None


def wait_shown(editor, shown):
    """The editing area shows the keys sent; what it shows when it gives up is in the message."""
    try:
        wait_for(f"the editing area to show {shown!r}", lambda: editor.shown() == shown)
    except GaveUp:
        raise GaveUp(f"the editing area shows {editor.shown()!r}, not {shown!r}")


# Each case: its name, whether the edit is a macro, the keys ("keys": a line for the test's
# keyboard; "wtype": wtype's arguments; "layout": the test's keyboard switched over; "focused":
# until the window has the keyboard), what the editing area then shows and the line that the
# save writes. The same macros as the X11 test.
STANDARD_CASES = [
    ("ctrl+c in a macro", True, [("keys", "+LCTL AB03 -LCTL")], "{ctrl+c}",
     b"{lpedal}>{-ctrl}{c}{+ctrl}\r\n"),
    ("shift with letters and digits", True, [("keys", "+LFSH AC06 AD08 AE01 -LFSH AE02")],
     "HI!2", b"{lpedal}>{-shift}{h}{i}{1}{+shift}{2}\r\n"),
    ("lone shift and ctrl", True, [("keys", "LFSH LCTL")], "{shift}{ctrl}",
     b"{lpedal}>{shift}{ctrl}\r\n"),
    # Held past the compositor's repeat delay, so that the keyboard repeats it.
    ("held key counted once", True, [("keys", "+AC01 @1200 -AC01 AB05")], "ab",
     b"{lpedal}>{a}{b}\r\n"),
    ("keypad enter, enter, tab, escape", True, [("keys", "KPEN RTRN TAB ESC")],
     "{kpenter}{enter}{tab}{escape}", b"{lpedal}>{kpenter}{enter}{tab}{escape}\r\n"),
    ("print screen counted once", True, [("keys", "PRSC AC01")], "{prtscr}a",
     b"{lpedal}>{prtscr}{a}\r\n"),
    ("right windows key", False, [("keys", "RWIN")], "[win]", b"[lpedal]>[win]\r\n"),
    ("102nd key", False, [("keys", "LSGT")], "[intl-\\]", b"[lpedal]>[intl-\\]\r\n"),
    ("key outside the table ignored", True, [("keys", "AC01 MENU FK05")], "a{F5}",
     b"{lpedal}>{a}{F5}\r\n"),
    ("alt+f4 is a step and closes nothing", True, [("keys", "+LALT FK04 -LALT")], "{alt+F4}",
     b"{lpedal}>{-alt}{F4}{+alt}\r\n"),
    # A German keyboard: its keymap changes what the keys type, not the codes of their places.
    ("german layout recorded by position", True,
     [("layout", "de"), ("keys", "AB01 AD06"), ("layout", "us")], "zy",
     b"{lpedal}>{z}{y}\r\n"),
]

# A virtual keyboard numbers the keys of its own keymap in the order it first types them: its
# keys are recorded as what they type, its modifiers held by their state alone.
VIRTUAL_CASES = [
    ("wtype's keys by what they type", True,
     [("wtype", ["-M", "ctrl", "-k", "Tab", "-m", "ctrl"]), ("wtype", ["-k", "Escape"]),
      ("wtype", ["-k", "Return"]), ("wtype", ["-M", "shift", "a", "-m", "shift"]),
      ("wtype", ["-M", "alt", "-k", "F4", "-m", "alt"]), ("wtype", ["-k", "Super_L"]),
      ("wtype", ["-k", "Print"]), ("wtype", ["abc"]), ("wtype", ["-k", "Tab"])],
     "{ctrl+tab}{escape}{enter}A{alt+F4}{win}{prtscr}abc{tab}",
     b"{lpedal}>{-ctrl}{tab}{+ctrl}{escape}{enter}{-shift}{a}{+shift}{-alt}{F4}{+alt}{win}"
     b"{prtscr}{a}{b}{c}{tab}\r\n"),
    ("a german keyboard and wtype in turn", True,
     [("layout", "de"), ("keys", "AB01"), ("wtype", ["y"]), ("keys", "AB01"),
      ("layout", "us")], "zyz", b"{lpedal}>{z}{y}{z}\r\n"),
]

# Keys with no wait between them. Each wtype call is a virtual keyboard of its own, which hands
# the compositor its keymap just before its first key, and gives all its keys the time 0. A
# keyboard that comes to a seat with no other (the test's own, unplugged and plugged back)
# reaches the editor only once the editor has taken the keyboard up, by when its first key may
# be down: the compositor tells of that key only as held when the keyboard enters the window
# ("focused" waits for that while the key is held; a key both pressed and released before then
# reaches no program at all). The test's keyboard also switches keymaps between two keys, as a
# layout switch does.
BACK_TO_BACK_CASES = [
    ("one-key wtype calls back to back", True,
     [("wtype", ["-k", "Tab"]), ("wtype", ["-k", "Tab"]), ("wtype", ["a"]), ("wtype", ["a"]),
      ("wtype", ["aa"]), ("wtype", ["-k", "Return"]), ("wtype", ["-k", "Return"])],
     "{tab}{tab}aaaa{enter}{enter}", b"{lpedal}>{tab}{tab}{a}{a}{a}{a}{enter}{enter}\r\n"),
    ("modifier combinations first in wtype calls back to back", True,
     [("wtype", ["-M", "ctrl", "-k", "Tab", "-m", "ctrl"]),
      ("wtype", ["-M", "ctrl", "-k", "Tab", "-m", "ctrl"]),
      ("wtype", ["-M", "shift", "a", "-m", "shift"]),
      ("wtype", ["-M", "shift", "a", "-m", "shift"]),
      ("wtype", ["-M", "alt", "-k", "F4", "-m", "alt"]),
      ("wtype", ["-M", "alt", "-k", "F4", "-m", "alt"])],
     "{ctrl+tab}{ctrl+tab}AA{alt+F4}{alt+F4}",
     # Shift held by the keyboard's state alone stays held over the next key that comes with it.
     b"{lpedal}>{-ctrl}{tab}{+ctrl}{-ctrl}{tab}{+ctrl}{-shift}{a}{a}{+shift}"
     b"{-alt}{F4}{+alt}{-alt}{F4}{+alt}\r\n"),
    ("a keyboard that comes with its first key down", True,
     [("keys", "unplug plug +AC01"), ("focused", None), ("keys", "-AC01 AB05"),
      ("keys", "unplug plug +LCTL"), ("focused", None), ("keys", "AB03 -LCTL"),
      ("keys", "unplug plug +LFSH +AC01"), ("focused", None), ("keys", "-AC01 -LFSH AC02")],
     "ab{ctrl+c}As", b"{lpedal}>{a}{b}{-ctrl}{c}{+ctrl}{-shift}{a}{+shift}{s}\r\n"),
    ("keymaps switched between two keys", True,
     [("keys", "AC01 layout:de AB01 AD06 layout:us AB01 layout:de +LFSH AD06 -LFSH layout:us"),
      ("wtype", ["x"]), ("keys", "AB01")],
     "azyzYxz", b"{lpedal}>{a}{z}{y}{z}{-shift}{y}{+shift}{x}{z}\r\n"),
]

# The compositor's own shortcuts, as the sway configuration of wayland_e2e.sh binds them.
SHORTCUTS = "+LWIN AC08 -LWIN +LALT TAB -LALT PRSC"
SHORTCUT_MARKS = ["super-k", "alt-tab", "print"]


def type_case(editor, keyboard, steps):
    for kind, what in steps:
        if kind == "keys":
            keyboard.send(what)
        elif kind == "focused":
            editor.focused()
        elif kind == "layout":
            keyboard.send("layout " + what)
        else:
            wtype(*what)


def run_cases(editor, keyboard, cases):
    for name, macro, steps, shown, line in cases:
        try:
            editor.edit(macro)
            type_case(editor, keyboard, steps)
            wait_shown(editor, shown)
            if name.startswith("german"):
                hint = find(editor.window, role=pyatspi.ROLE_LABEL, name="Keyboard layout hint")
                expect(showing(hint) and "layout this key types z" in hint.description,
                       f"{name}: the line beside the editing area says what the layout types "
                       f"({hint.description!r})")
            editor.press("Done")
            editor.save()
            saved = editor.saved()
            expect(saved == line, name if saved == line else
                   f"{name}: saved {saved!r}, expected {line!r}")
            editor.focused()
        except GaveUp as stop:
            # An edit left open would ask before the window closes: the run ends here.
            raise GaveUp(f"{name}: {stop}") from None


def marks_made(marks):
    return [name for name in SHORTCUT_MARKS if os.path.exists(os.path.join(marks, name))]


def clear_marks(marks):
    for name in marks_made(marks):
        os.remove(os.path.join(marks, name))


def shortcut_line(editor):
    return find(editor.window, role=pyatspi.ROLE_LABEL, name="Desktop shortcuts")


def check_shortcuts_held(editor, keyboard, marks):
    """Super, Alt+Tab and Print become steps while an input is edited, and act for the
    compositor again once the edit is done."""
    clear_marks(marks)
    editor.edit(True)
    keyboard.send(SHORTCUTS)
    wait_shown(editor, "{win+k}{alt+tab}{prtscr}")
    expect(not marks_made(marks), f"while editing the compositor's shortcuts did not act "
           f"({marks_made(marks)})")
    expect(not showing(shortcut_line(editor)),
           "no line says that the desktop keeps its shortcuts")
    editor.press("Done")
    editor.save()
    line = b"{lpedal}>{-win}{k}{+win}{-alt}{tab}{+alt}{prtscr}\r\n"
    expect(editor.saved() == line, f"the shortcuts saved as steps ({editor.saved()!r})")
    editor.focused()
    keyboard.send(SHORTCUTS)
    try:
        wait_for("the compositor's shortcuts to act",
                 lambda: len(marks_made(marks)) == len(SHORTCUT_MARKS))
        expect(True, "after the edit the compositor's shortcuts act again")
    except GaveUp:
        expect(False, f"after the edit only these shortcuts acted: {marks_made(marks)}")


def check_shortcuts_follow_the_keyboard(editor, keyboard, marks):
    """The request goes with the keyboard to a dialog that the edit opens, whose keys go into
    the action too, and comes back with it to the main window."""
    clear_marks(marks)
    editor.edit(True)
    editor.press("Configure middle pedal", "Toggle")
    dialog = top_level(editor.app, pyatspi.ROLE_DIALOG, "Apply changes")
    wait_for("the question to have the keyboard", lambda: "active" in states(dialog))
    keyboard.send("+LWIN AC08 -LWIN")
    wait_shown(editor, "{win+k}")
    act(find(dialog, role=pyatspi.ROLE_PUSH_BUTTON, name="Cancel"), "Press")
    wait_for("the question to close", lambda: gone(dialog))
    editor.focused()
    keyboard.send("+LALT TAB -LALT")
    wait_shown(editor, "{win+k}{alt+tab}")
    expect(not marks_made(marks), f"in a dialog of the edit and after it the compositor's "
           f"shortcuts are steps ({marks_made(marks)} acted)")
    editor.press("Cancel")


def check_shortcuts_kept(editor, keyboard, marks):
    """A compositor that refuses: a line says so while the edit lasts, and its shortcuts act."""
    clear_marks(marks)
    line = shortcut_line(editor)
    expect(not showing(line), "before the edit no line speaks of the desktop's shortcuts")
    editor.edit(True)
    try:
        wait_for("the line on the desktop's shortcuts", lambda: showing(line))
        expect("Special Actions" in line.description,
               f"while editing a line names Special Actions ({line.description!r})")
    except GaveUp:
        expect(False, "while editing no line says that the desktop keeps its shortcuts")
    keyboard.send("+LWIN AC08 -LWIN")
    try:
        wait_for("Super+K to act for the compositor",
                 lambda: "super-k" in marks_made(marks))
        expect(True, "the compositor kept Super+K")
    except GaveUp:
        expect(False, "Super+K did not act for the compositor")
    # Super went down and up alone, as far as the editor could see.
    wait_shown(editor, "{win}")
    editor.press("Cancel")
    wait_for("the line to go with the edit", lambda: not showing(line))
    expect(True, "the line goes when the edit ends")


def main():
    program, tool, work, marks, compositor = sys.argv[1:6]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL stopped from outside"))
    keyboard = Keyboard(tool)
    editor = None
    try:
        editor = Editor(program, work, compositor, b"[lpedal]>[a]\r\n")
        editor.focused()
        if compositor == "accepting":
            run_cases(editor, keyboard, STANDARD_CASES + VIRTUAL_CASES + BACK_TO_BACK_CASES)
            check_shortcuts_held(editor, keyboard, marks)
            check_shortcuts_follow_the_keyboard(editor, keyboard, marks)
        else:
            check_shortcuts_kept(editor, keyboard, marks)
        status = editor.quit()
        editor = None
        expect(status == 0, f"the editor ends after 'Exit program', with status {status}")
    except GaveUp as stop:
        expect(False, str(stop))
    except Exception as stop:
        expect(False, f"{type(stop).__name__}: {stop}")
    finally:
        if editor is not None and editor.process.poll() is None:
            editor.process.kill()
            editor.process.wait()
        keyboard.close()
    print(f"wayland ({compositor}): {len(passes)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
