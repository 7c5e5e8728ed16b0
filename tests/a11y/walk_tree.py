"""Walks the running editor's accessible tree as a screen reader sees it on the AT-SPI bus, and
drives it through the bus's own actions, or with the real mouse where the bus's extents say:
checks the names, roles, texts and states that a screen reader reads out.

Usage: walk_tree.py PROGRAM LOG LEFT_SHOWN JACK4_SHOWN
Starts the editor (its output into LOG) and ends it again; DISPLAY, the session bus and the
environment that turns accessibility on are set up by the caller. LEFT_SHOWN and JACK4_SHOWN
are the texts that the left pedal's and Jack 4's boxes show for the file loaded.
Exit status 0 when every check passed."""

import os
import signal
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from atspi_bus import (PATIENCE, act, action_names, application, check, failures,  # noqa: E402
                       find, gone, showing, states, text_of, top_level, wait_for, walk)

# Roles are compared by their numbers: their names are for reading and change between releases
# of AT-SPI (a push button reads "button" in 2.56), which would make a check by name pass over
# what it is to check.
MENU_ITEM_ROLES = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                   pyatspi.ROLE_RADIO_MENU_ITEM}
# Roles of the things a user acts on or types into: each one shown must carry a name.
REACHABLE_ROLES = MENU_ITEM_ROLES | {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LINK, pyatspi.ROLE_SPIN_BUTTON,
}

INPUTS = ["Left Pedal", "Middle Pedal", "Right Pedal", "Jack 1", "Jack 2", "Jack 3", "Jack 4"]

# Pop-up menus that came on screen, newest last. A pop-up menu is no child of the application
# in the tree: a screen reader learns of it from the bus's event, and so does this test.
shown_menus = []


def on_showing(event):
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            shown_menus.append(event.source)
    except Exception:
        pass


def click_at(node):
    """A real mouse click in the middle of the node, where the bus says it is on screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)


def open_menu(button):
    """Opens the button's pop-up menu with a real click and gives it. Its item is then clicked
    with the mouse too, as one user does both: Qt 6.8 takes no click on an item of a menu that
    the bus's Press opened while the pointer was elsewhere."""
    shown_menus.clear()
    click_at(button)
    return wait_for(f"the menu of {button.name!r}", lambda: shown_menus and shown_menus[-1])


def shown_controls(root):
    """The controls shown under root, each as (role name, name, parent's name)."""
    found = []
    for node in walk(root):
        try:
            if node.getRole() in REACHABLE_ROLES and showing(node):
                found.append((node.getRoleName(), node.name, node.parent.name))
        except Exception:
            continue
    return found


def check_all_named(root, where):
    controls = shown_controls(root)
    # Every window checked here shows a button or an item: none found means the roles are
    # not recognised, and the check below would pass without looking at anything.
    check(controls, f"{where}: the controls shown are recognised ({len(controls)})")
    unnamed = [f"{role} under {parent!r}" for role, name, parent in controls if not name.strip()]
    check(not unnamed, f"{where}: every control shown has a name {unnamed if unnamed else ''}")


def check_main_window(window, left_shown, jack4_shown):
    check_all_named(window, "main window")

    for input_name in INPUTS:
        box = find(window, role=pyatspi.ROLE_TEXT, name=input_name + " action")
        check(box is not None, f"the box {input_name + ' action'!r} is there as a text")
    left = find(window, role=pyatspi.ROLE_TEXT, name="Left Pedal action")
    if left is not None:
        shown = text_of(left)
        check(shown == left_shown, f"the left pedal's box reads {left_shown!r} (got {shown!r})")
    jack4 = find(window, role=pyatspi.ROLE_TEXT, name="Jack 4 action")
    if jack4 is not None:
        check(text_of(jack4) == jack4_shown, f"the Jack 4 box reads {jack4_shown!r}")
    editing = find(window, role=pyatspi.ROLE_TEXT, name="Action being edited")
    check(editing is not None and "read only" in states(editing),
          "the editing area is named and read-only")

    picture = find(window, role=pyatspi.ROLE_IMAGE, name="Picture of the unit")
    check(picture is not None, "the unit's picture is an image with a name")
    if picture is not None:
        words = picture.description
        check(all(part in words for part in ["USB", "Jack 1", "Jack 2", "Jack 3", "Jack 4",
                                             "left", "middle", "right pedal"]),
              "the picture's description names the cable, the four jacks and the pedals")

    for input_name in INPUTS:
        mark = find(window, role=pyatspi.ROLE_LABEL, name=input_name + " modified")
        check(mark is not None and not showing(mark),
              f"the mark {input_name + ' modified'!r} is there and not shown")

    for input_name in INPUTS:
        name = "Configure " + input_name.lower()
        button = find(window, name=name)
        check(button is not None and button.getRole() == pyatspi.ROLE_CHECK_BOX and
              "Toggle" in action_names(button) and "checked" not in states(button),
              f"{name!r} is a checkable button, released, with a Toggle action")
    single = find(window, name="Single Action")
    macro = find(window, name="Multiple Actions (Macro)")
    check(single is not None and single.getRole() == pyatspi.ROLE_CHECK_BOX and
          "checked" in states(single), "'Single Action' is a checkable button, pressed")
    check(macro is not None and macro.getRole() == pyatspi.ROLE_CHECK_BOX and
          "checked" not in states(macro), "'Multiple Actions (Macro)' is released")


def check_editing(app, window):
    configure = find(window, name="Configure left pedal")
    act(configure, "Toggle")
    wait_for("the left pedal's Configure button to read checked",
             lambda: "checked" in states(configure))
    check(True, "pressing 'Configure left pedal' through the bus makes it read checked")
    others = [find(window, name="Configure " + n.lower()) for n in INPUTS[1:]]
    check(all("checked" not in states(b) for b in others),
          "the other Configure buttons stay released")

    macro = find(window, name="Multiple Actions (Macro)")
    single = find(window, name="Single Action")
    act(macro, "Toggle")
    wait_for("the macro mode to read checked", lambda: "checked" in states(macro))
    check("checked" not in states(single), "pressing the macro mode releases 'Single Action'")

    # The special actions menu: every item named; one chosen with a real click.
    menu = open_menu(find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="Special Actions"))
    items = [n for n in walk(menu) if n.getRole() in MENU_ITEM_ROLES and showing(n)]
    check(len(items) > 10, f"the special actions menu shows its items ({len(items)})")
    check_all_named(menu, "special actions menu")
    chosen = None
    mute = find(menu, name="Mute")
    if check(mute is not None, "the special actions menu has the item 'Mute'"):
        click_at(mute)
        wait_for("the menu to close", lambda: gone(menu))
        editing = find(window, role=pyatspi.ROLE_TEXT, name="Action being edited")
        chosen = wait_for("the chosen action in the editing area", lambda: text_of(editing))
        check(True, f"the editing area reads the chosen action ({chosen!r})")

    act(find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="Done"), "Press")
    mark = find(window, role=pyatspi.ROLE_LABEL, name="Left Pedal modified")
    wait_for("the left pedal's modified mark to show", lambda: showing(mark))
    check(True, "after Done the mark 'Left Pedal modified' is shown")
    check("checked" not in states(configure), "after Done the Configure button reads released")
    left = find(window, role=pyatspi.ROLE_TEXT, name="Left Pedal action")
    shown = text_of(left)
    check(shown != "" and shown == chosen,
          f"the left pedal's box reads the action chosen ({shown!r}, chosen {chosen!r})")


def check_message_dialog(app, window):
    save = find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="Save")
    wait_for("Save to be enabled", lambda: "enabled" in states(save))
    act(save, "Press")
    dialog = top_level(app, pyatspi.ROLE_DIALOG, "Save")
    check_all_named(dialog, "message dialog")
    labels = [n.name for n in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL]
    check(any(label.startswith("SAVE DONE.") and "PLAY MODE" in label for label in labels),
          f"the message dialog's text is read as a label ({labels})")
    check(find(dialog, role=pyatspi.ROLE_IMAGE, name="Question") is not None,
          "the message dialog's picture is named by its kind")
    ok = find(dialog, role=pyatspi.ROLE_PUSH_BUTTON, name="OK")
    if check(ok is not None, "the message dialog's button reads 'OK'"):
        act(ok, "Press")
        wait_for("the message dialog to close", lambda: gone(dialog))
        mark = find(window, role=pyatspi.ROLE_LABEL, name="Left Pedal modified")
        wait_for("the mark to hide after the save", lambda: not showing(mark))


def check_about_box(app, window):
    menu = open_menu(find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="Help"))
    check_all_named(menu, "help menu")
    names = [n.name for n in walk(menu) if n.getRole() == pyatspi.ROLE_MENU_ITEM]
    check(names == ["Help", "About"], f"the help menu's items read Help and About ({names})")
    about_item = find(menu, role=pyatspi.ROLE_MENU_ITEM, name="About")
    click_at(about_item)
    about = top_level(app, pyatspi.ROLE_DIALOG, "About")
    check_all_named(about, "About box")
    labels = [n.name for n in walk(about) if n.getRole() == pyatspi.ROLE_LABEL]
    check(any(label.startswith("Version : ") for label in labels) and
          any("Firmware version" in label for label in labels),
          f"the About box's texts are read ({labels})")
    link = find(about, role=pyatspi.ROLE_LINK)
    check(link is not None and link.name.strip() != "" and "Press" in action_names(link),
          "the maker's web address is a link that can be followed")
    ok = find(about, role=pyatspi.ROLE_PUSH_BUTTON, name="OK")
    if check(ok is not None, "the About box's button reads 'OK'"):
        act(ok, "Press")
        wait_for("the About box to close", lambda: gone(about))


def run_checks(app, left_shown, jack4_shown):
    window = top_level(app, pyatspi.ROLE_FRAME, "Velmora Setwright App")
    # The window is on the bus before its boxes are filled: wait for the loaded file.
    left = wait_for("the left pedal's box", lambda: find(window, name="Left Pedal action"))
    wait_for("the loaded action in the left pedal's box", lambda: text_of(left) != "")
    steps = [
        lambda: check_main_window(window, left_shown, jack4_shown),
        lambda: check_editing(app, window),
        lambda: check_message_dialog(app, window),
        lambda: check_about_box(app, window),
    ]
    for step in steps:
        try:
            step()
        except Exception as stop:  # a step that cannot go on fails; the later ones need it
            check(False, f"{type(stop).__name__}: {stop}")
            return
    act(find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="Exit program"), "Press")


def main():
    program, log, left_shown, jack4_shown = sys.argv[1:5]
    # A time limit from outside still ends the editor below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL stopped from outside"))
    # Listening first: the program learns at its start which events anyone listens to, and
    # sends only those.
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    with open(log, "w") as output:
        editor = subprocess.Popen([program], stdout=output, stderr=subprocess.STDOUT)
    try:
        run_checks(application(editor.pid), left_shown, jack4_shown)
        try:
            status = editor.wait(timeout=PATIENCE)
            check(status == 0, f"the editor ends after 'Exit program', with status {status}")
        except subprocess.TimeoutExpired:
            check(False, "the editor ends after 'Exit program'")
    except Exception as stop:
        check(False, f"{type(stop).__name__}: {stop}")
    finally:
        if editor.poll() is None:
            editor.kill()
            editor.wait()
    print(f"accessibility: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
