"""The desktop program as a screen reader finds it through AT-SPI: started by this reader inside an
AT-SPI bus (atspi_test.sh makes one), it must show its menu, the drawing told in words, one
announcement per command and none while the animation runs, and the statistics window's figures
with the labels of its chart.

    atspi_reader.py PROGRAM

Prints "ok: ..." or "FAIL: ..." per check; the exit status is the number of failures (at most 1
when the program cannot be found on the bus at all)."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PRESENTATION = "Jeden gaz w stałej objętości z rozproszeniami"
failures = 0


def check(name, condition, detail=""):
    global failures
    if condition:
        print("ok: " + name)
    else:
        failures += 1
        print("FAIL: %s%s" % (name, ": " + detail if detail else ""))


def pump(seconds):
    """Lets the events that arrive meanwhile reach the listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def children(obj):
    return [c for c in obj if c is not None]


def find_all(obj, predicate, depth=0):
    found = [obj] if predicate(obj) else []
    if depth < 8:
        for c in children(obj):
            found += find_all(c, predicate, depth + 1)
    return found


def application():
    for a in children(pyatspi.Registry.getDesktop(0)):
        if a.name == "kinemol":
            return a
    return None


def wait_for(what, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = what()
        if value:
            return value
        pump(0.1)
    return None


def role(obj, r):
    return obj.getRole() == r


def frames(app):
    return [f for f in children(app) if role(f, pyatspi.ROLE_FRAME)]


def menu_item(app, name):
    items = find_all(app, lambda o: role(o, pyatspi.ROLE_MENU_ITEM) and o.name == name)
    return items[0] if items else None


def choose(app, name):
    item = menu_item(app, name)
    if item is None:
        check("the menu item %r is found" % name, False)
        return
    item.queryAction().doAction(0)


class Announcements:
    """What the program tells through its notification: the name it shows with each showing."""

    def __init__(self):
        self.told = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_showing(self, event):
        if event.detail1 and role(event.source, pyatspi.ROLE_NOTIFICATION):
            self.told.append(event.source.name)

    def take(self):
        told, self.told = self.told, []
        return told


def read_main_window(app):
    frame = [f for f in frames(app) if find_all(f, lambda o: role(o, pyatspi.ROLE_MENU_BAR))][0]
    bars = find_all(frame, lambda o: role(o, pyatspi.ROLE_MENU_BAR))
    check("the main window has one menu bar", len(bars) == 1, str(len(bars)))
    top = [c.name for c in children(bars[0])] if bars else []
    check("the menu bar holds its commands",
          top == ["Start", "Prezentacje", "Pokaż Statystyki", "Restart", "Ukryj", "O Kinemol"],
          str(top))
    presentations = find_all(frame, lambda o: role(o, pyatspi.ROLE_POPUP_MENU))
    entries = [c.name for p in presentations for c in children(p)]
    check("the presentations' menu lists six", len(entries) == 6 and PRESENTATION in entries,
          str(entries))
    drawing = find_all(frame, lambda o: o.name == "Cząstki gazu w pudle")
    check("the drawing is found by its name", len(drawing) == 1)
    return drawing[0] if drawing else None


def read_statistics(app):
    def statistics():
        return [f for f in frames(app) if f.name.startswith("Histogram - ")] or None
    window = wait_for(statistics, 5)
    check("the statistics window is on the bus, titled by its quantity", window is not None,
          str([f.name for f in frames(app)]))
    if not window:
        return
    window = window[0]
    labels = [o.name for o in find_all(window, lambda o: role(o, pyatspi.ROLE_LABEL))]
    for figure in ("Liczba cząstek: ", "Średnia: ", "Maksimum: ", "Minimum: "):
        check("the figure %r is read with its label" % figure.strip(": "),
              any(n.startswith(figure) and len(n) > len(figure) for n in labels), str(labels))
    charts = find_all(window, lambda o: o.name == "Wykres")
    check("the chart is named", len(charts) == 1)
    if not charts:
        return
    chart = charts[0]
    check("the chart is told in words",
          chart.description.startswith("Histogram: prędkości cząstek; najliczniejszy przedział"),
          chart.description)
    labelled_by = [r for r in chart.getRelationSet()
                   if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    names = [r.getTarget(i).name for r in labelled_by for i in range(r.getNTargets())]
    check("the scale under the chart labels it",
          sum(n.startswith(("Skala od ", "Środek skali ", "Skala do ")) for n in names) == 3,
          str(names))


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    announcements = Announcements()
    started = subprocess.Popen([program], env=environment)
    try:
        app = wait_for(lambda: (lambda a: a if a is not None and frames(a) else None)(application()))
        if app is None:
            check("the program is on the AT-SPI bus", False)
            return
        pump(0.5)
        drawing = read_main_window(app)
        if drawing is None:
            return
        check("the drawing says the animation stopped",
              drawing.description.endswith("Animacja zatrzymana."), drawing.description)
        check("start-up announces nothing", announcements.take() == [])

        choose(app, PRESENTATION)
        pump(0.5)
        told = announcements.take()
        check("the presentation chosen is announced once",
              told == ["Prezentacja: %s. Animacja uruchomiona." % PRESENTATION], str(told))
        notices = find_all(app, lambda o: role(o, pyatspi.ROLE_NOTIFICATION))
        check("the announcement stays as the name of one notification, shown",
              len(notices) == 1 and told[-1:] == [notices[0].name]
              and notices[0].getState().contains(pyatspi.STATE_SHOWING),
              str([(n.name, n.getState().getStates()) for n in notices]))
        check("the drawing follows: its presentation, running",
              drawing.description.startswith(PRESENTATION + ".")
              and drawing.description.endswith("Animacja trwa."), drawing.description)
        pump(2.2)  # some forty steps and two refreshes of the statistics
        told = announcements.take()
        check("the running animation announces nothing", told == [], str(told))
        read_statistics(app)

        choose(app, "Stop")
        pump(0.5)
        told = announcements.take()
        check("Stop is announced once", told == ["Animacja zatrzymana."], str(told))
    finally:
        started.terminate()
        started.wait(10)


main()
sys.exit(min(failures, 100))
