#!/usr/bin/python3
"""The running window as a screen reader meets it on the accessibility bus
(AT-SPI): every screen walked for an interactive object without a name, and a
result, an addition to the job and a new total heard as announcements.

Driven as a screen reader's user drives it: the choices and buttons pressed
through their accessible actions, fields focused through the bus and typed
into with the real keyboard (xdotool), the tool row reached with F6.
Started by accessibility_bus_e2e.sh with the program already running."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Qt names a list by its chosen item; a screen reader names it by its label.
LABELLED_BY_THEIR_LABELS = {pyatspi.ROLE_COMBO_BOX}
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LINK,
}
# Text to read, not to use, though a label selectable with the mouse takes focus.
DISPLAY_ONLY = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_NOTIFICATION}
# Each calculator's choice on the start screen; the lumber calculator last.
CALCULATORS = ["Строительный раствор", "Кирпичная кладка", "Фундамент", "Газобетонные блоки",
               "Пиломатериал"]
TIMEOUT = 30.0

failures = []
shown = []  # the name of each notification that showed, in order
focused = []  # (role, name) of each object that took the keyboard focus, in order


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def within(seconds, condition):
    """Pumps the bus's events until condition() gives something true, for at
    most `seconds`; gives what it gave, or None."""
    end = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = condition()
        except Exception:  # an object gone while it was read: read again
            found = None
        if found:
            return found
        if time.monotonic() > end:
            return None
        time.sleep(0.05)


def wait_for(what, condition, timeout=TIMEOUT, report=None):
    """Waits as within() does; on failure report() tells what there is instead."""
    found = within(timeout, condition)
    if found:
        return found
    print("FAIL: waited %.0f s for %s" % (timeout, what), flush=True)
    print("focus went to: %r" % focused[-10:], flush=True)
    print("notifications shown: %r" % shown, flush=True)
    if report is not None:
        print(report(), flush=True)
    raise SystemExit(1)


EVENTS = ("object:state-changed:showing", "object:state-changed:focused")


def listen(frame):
    """Listens to the window's events, once they are seen to come. A program
    sends events only for those some listener asked for, and learns of a new
    listener from the registry's signal, which it may miss while it joins the
    bus; it asks for the whole list again on any later registration."""
    choices = [find(frame, pyatspi.ROLE_RADIO_BUTTON, choice) for choice in CALCULATORS[:2]]
    for attempt in range(20):
        pyatspi.Registry.registerEventListener(on_event, *EVENTS)
        choice = choices[attempt % 2]
        choice.queryComponent().grabFocus()
        if within(1.0, lambda: (pyatspi.ROLE_RADIO_BUTTON, choice.name) in focused):
            return
        pyatspi.Registry.deregisterEventListener(on_event, *EVENTS)
    raise SystemExit("FAIL: the program sends no events on the accessibility bus")


def on_event(event):
    try:
        if event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                shown.append(event.source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            focused.append((event.source.getRole(), event.source.name))
    except Exception:
        pass


def states(accessible):
    return accessible.getState()


def showing(accessible):
    return states(accessible).contains(pyatspi.STATE_SHOWING)


def children(accessible):
    for i in range(accessible.getChildCount()):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def shown_objects(root):
    """Every object in view under root, root first."""
    if not showing(root):
        return
    yield root
    for child in children(root):
        yield from shown_objects(child)


def labels(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            names.append(relation.getTarget(i).name)
    return " ".join(name for name in names if name)


def spoken_name(accessible):
    if accessible.getRole() in LABELLED_BY_THEIR_LABELS:
        return labels(accessible)
    return accessible.name or labels(accessible)


def has_word(text):
    letters = 0
    for character in text:
        letters = letters + 1 if character.isalpha() else 0
        if letters >= 2:
            return True
    return False


def walk(screen, root):
    """Fails on each interactive object in view without a name; returns the
    number walked, so that an empty walk is seen."""
    count = 0
    failed = len(failures)
    for accessible in shown_objects(root):
        role = accessible.getRole()
        interactive = role in INTERACTIVE or states(accessible).contains(pyatspi.STATE_FOCUSABLE)
        if not interactive or role in DISPLAY_ONLY:
            continue
        count += 1
        name = spoken_name(accessible)
        # A cell may say a bare figure; a control says what it is.
        if not (name.strip() if role == pyatspi.ROLE_TABLE_CELL else has_word(name)):
            fail("%s: a %s without a name (%r)" % (screen, accessible.getRoleName(), name))
    print("%s: %d interactive objects, %s" % (
        screen, count, "each named" if failed == len(failures) else "not all named"), flush=True)
    if count < 3:
        fail("%s: only %d interactive objects walked" % (screen, count))
    return count


def find(root, role, name):
    for accessible in shown_objects(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    return None


def find_panel(root):
    """The screen in view over the start screen: a panel with its "X"."""
    for accessible in shown_objects(root):
        if accessible.getRole() == pyatspi.ROLE_PANEL and find(
                accessible, pyatspi.ROLE_PUSH_BUTTON, "Закрыть") is not None:
            return accessible
    return None


def find_labelled(root, role, label):
    for accessible in shown_objects(root):
        if accessible.getRole() == role and labels(accessible) == label:
            return accessible
    return None


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    action.doAction(0)


def keys(*sequence):
    subprocess.run(["xdotool", "key", "--delay", "30", *sequence], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def focus(accessible, what):
    accessible.queryComponent().grabFocus()
    wait_for(what + " focused", lambda: states(accessible).contains(pyatspi.STATE_FOCUSED))


def texts(root):
    """The fields in view and what they hold."""
    return [(a.name, a.queryText().getText(0, -1)) for a in shown_objects(root)
            if a.getRole() == pyatspi.ROLE_TEXT]


def told(what, words, root):
    """Waits for a notification whose name begins with `words`."""
    return wait_for(what, lambda: next((name for name in shown if name.startswith(words)), None),
                    report=lambda: texts(root))


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the program on the bus", lambda: next(
        (a for a in children(desktop) if a is not None and a.name == "kladomer"), None))
    frame = wait_for("its window", lambda: next(
        (f for f in children(app) if f.name == "Кладомер" and showing(f)), None))
    wait_for("the start screen's choices", lambda: find(frame, pyatspi.ROLE_RADIO_BUTTON,
                                                        CALCULATORS[1]))
    listen(frame)

    walk("start screen", frame)

    for choice in CALCULATORS:
        press(wait_for("the choice " + choice,
                       lambda: find(frame, pyatspi.ROLE_RADIO_BUTTON, choice)))
        panel = wait_for("the panel of " + choice, lambda: find_panel(frame))
        walk(choice, panel)
        if choice == CALCULATORS[-1]:
            break
        press(wait_for("its X", lambda: find(panel, pyatspi.ROLE_PUSH_BUTTON, "Закрыть")))
        wait_for("the start screen again", lambda: not showing(panel))

    # The lumber worked example, typed: its result is announced.
    for field, text in (("Толщина (мм)", "25"), ("Ширина (мм)", "150"), ("Длина (м)", "6"),
                        ("Количество шт", "10")):
        control = wait_for(field, lambda: find(panel, pyatspi.ROLE_TEXT, field))
        focus(control, field)
        type_text(text)
    keys("Return")
    result = told("the result announced", "Результаты: ", panel)
    for words in ("Объем: 0.224 куб. м", "Штук в 1 куб. м: 44.444 шт"):
        if words not in result:
            fail("the result announced is %r, without %r" % (result, words))
    print("heard: " + result, flush=True)

    # F6 reaches the tool row; Right goes along it, Enter presses, Esc goes back.
    del focused[:]
    keys("F6")
    wait_for("F6 on the copy button", lambda: (pyatspi.ROLE_PUSH_BUTTON, "Копировать расчет")
             in focused)
    keys("Right", "Right", "Right")
    wait_for("Right to the add button", lambda: (pyatspi.ROLE_PUSH_BUTTON, "Добавить в смету")
             in focused)
    keys("Return")
    print("heard: " + told("the addition announced", "Добавлено в смету. Расчетов в смете: 1", panel),
          flush=True)
    del focused[:]
    keys("Escape")
    wait_for("Esc back to the count field", lambda: (pyatspi.ROLE_TEXT, "Количество шт") in focused)

    # The list screen, opened from the end of the row.
    keys("F6", "End", "Return")
    screen = wait_for("the list screen", lambda: find(frame, pyatspi.ROLE_PANEL, "Смета"))
    wait_for("the lumber panel gone", lambda: not showing(panel))
    walk("Смета", screen)
    if find_labelled(screen, pyatspi.ROLE_COMBO_BOX, "Мешок цемента:") is None:
        fail("the bag size list is not labelled «Мешок цемента:»")
    del focused[:]
    keys("F6")
    wait_for("F6 on the list's first button", lambda: (pyatspi.ROLE_PUSH_BUTTON, "Копировать смету")
             in focused)
    del focused[:]
    keys("Escape")
    wait_for("Esc back to the list", lambda: (pyatspi.ROLE_LIST, "Расчеты в смете") in focused)

    # A price typed in the shopping list, reached with Tab as the screen's tab
    # order goes: its editor is named, the new total told.
    table = wait_for("the shopping list",
                     lambda: find(screen, pyatspi.ROLE_TABLE, "К закупке по смете"))
    for _ in range(4):
        before = len(focused)
        keys("Tab")
        wait_for("Tab to move the focus", lambda: len(focused) > before)
        if focused[-1][0] in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL):
            break
    else:
        fail("Tab does not reach the shopping list: %r" % focused)
    del shown[:]
    keys("Home", "Right", "Right", "Right")
    type_text("120")
    # The editor takes the focus, named for the price of the row's material.
    wait_for("the price editor", lambda: focused[-1][0] == pyatspi.ROLE_TEXT)
    if focused[-1][1] != "Цена, руб.: " + table.queryTable().getAccessibleAt(0, 0).name:
        fail("the price editor is named %r" % focused[-1][1])
    keys("Return")
    total = told("the total announced", "Итого: ", screen)
    if total == "Итого: 0,00 руб.":
        fail("the total told is the one before the price: %r" % total)
    print("heard: " + total, flush=True)

    if failures:
        print("%d failures" % len(failures), flush=True)
        return 1
    print("every screen named; result, addition and total heard", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
