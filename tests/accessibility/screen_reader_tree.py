#!/usr/bin/python3
"""What a screen reader finds in the program's window, read through AT-SPI
from outside the program: every part named, in the order of the keyboard
and then the painted parts, the digit label announcing each new digit, the
chart describing the counts, before and after presses.

Usage: screen_reader_tree.py PROGRAM DATA_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = DATA = None
# How long a step may take before the test gives up on it; never a measure.
PATIENCE = 30
PRESSES = 12


def wait_for(condition, what):
    """Runs the event loop until condition() holds; fails after PATIENCE seconds."""
    deadline = time.monotonic() + PATIENCE
    context = GLib.MainContext.default()
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        while context.iteration(False):
            pass
        time.sleep(0.02)


def states(accessible):
    return set(accessible.getState().getStates())


def pane_text(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def file_text(name):
    with open(os.path.join(DATA, name), encoding="utf-8-sig") as f:
        return f.read().replace("\r\n", "\n")


def counts_in(description):
    """The ten counts and the total of the chart's description."""
    match = re.fullmatch(r"Četnosti: (.*); celkem (\d+)", description)
    assert match, "not a description of counts: " + repr(description)
    pairs = [pair.split(": ") for pair in match.group(1).split(", ")]
    assert [digit for digit, _ in pairs] == [str(d) for d in range(10)], description
    return [int(count) for _, count in pairs], int(match.group(2))


class ScreenReaderTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The program reads its texts from its working folder.
        cls.folder = tempfile.mkdtemp()
        for name in os.listdir(DATA):
            if name.endswith(".txt"):
                shutil.copy(os.path.join(DATA, name), cls.folder)
        cls.events = []
        pyatspi.Registry.registerEventListener(cls.events.append, "object:property-change")
        cls.program = subprocess.Popen([PROGRAM], cwd=cls.folder)
        cls.frame = wait_for(cls.find_frame, "the program's window on the accessibility bus")

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.events.append, "object:property-change")
        cls.program.terminate()
        cls.program.wait()
        shutil.rmtree(cls.folder)

    @classmethod
    def find_frame(cls):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == cls.program.pid and app.childCount:
                frame = app[0]
                if frame is not None and frame.childCount >= 6:
                    return frame
        return None

    def child(self, role, name=None):
        found = [c for c in self.frame if c.getRole() == role and (name is None or c.name == name)]
        self.assertEqual(len(found), 1, "one %s named %r among %s" % (
            role, name, [(c.getRoleName(), c.name) for c in self.frame]))
        return found[0]

    def label(self):
        return self.child(pyatspi.ROLE_LABEL)

    def chart(self):
        return self.child(pyatspi.ROLE_IMAGE, "Graf četností číslic")

    def press(self, accessible, action_name):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn(action_name, names)
        action.doAction(names.index(action_name))

    def test_1_before_any_press_every_part_is_named(self):
        self.assertEqual(self.frame.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.frame.name, "Náhodná čísla")
        intro = self.child(pyatspi.ROLE_TEXT, "Úvod")
        fragment = self.child(pyatspi.ROLE_TEXT, "Fragment zdrojového kódu")
        for pane in (intro, fragment):
            self.assertIn(pyatspi.STATE_EDITABLE, states(pane))
        self.assertEqual(pane_text(intro).rstrip("\n"), file_text("t10_uvod.txt").rstrip("\n"))
        self.assertEqual(pane_text(fragment), "")
        self.child(pyatspi.ROLE_PUSH_BUTTON, "Vygeneruj náhodné číslo")
        box = self.child(pyatspi.ROLE_CHECK_BOX, "Zobrazit fragmenty zdrojového kódu")
        self.assertNotIn(pyatspi.STATE_CHECKED, states(box))
        self.assertEqual(self.label().name, "0")
        self.assertEqual(self.chart().description, "Zatím nebylo vylosováno žádné číslo.")
        # The painted parts are read, never focused.
        for painted in (self.label(), self.chart()):
            self.assertNotIn(pyatspi.STATE_FOCUSABLE, states(painted))
            self.assertIn(pyatspi.STATE_SHOWING, states(painted))

    def test_1a_the_controls_come_in_tab_order_then_the_painted_parts(self):
        self.assertEqual([(c.getRole(), c.name) for c in self.frame], [
            (pyatspi.ROLE_TEXT, "Úvod"),
            (pyatspi.ROLE_TEXT, "Fragment zdrojového kódu"),
            (pyatspi.ROLE_PUSH_BUTTON, "Vygeneruj náhodné číslo"),
            (pyatspi.ROLE_CHECK_BOX, "Zobrazit fragmenty zdrojového kódu"),
            (pyatspi.ROLE_LABEL, "0"),
            (pyatspi.ROLE_IMAGE, "Graf četností číslic"),
        ])
        for index, child in enumerate(self.frame):
            self.assertEqual(child.getIndexInParent(), index, child.name)

    def test_2_each_press_names_the_digit_and_counts_it(self):
        button = self.child(pyatspi.ROLE_PUSH_BUTTON, "Vygeneruj náhodné číslo")
        before = [0] * 10
        names_announced = 0
        for press in range(1, PRESSES + 1):
            shown = self.label().name
            self.events.clear()
            self.press(button, "Press")
            chart = self.chart()
            description = wait_for(
                lambda: chart.description if "celkem %d" % press in chart.description else None,
                "the chart's description after press %d" % press)
            counts, total = counts_in(description)
            self.assertEqual(total, press)
            self.assertEqual(sum(counts), press)
            grown = [d for d in range(10) if counts[d] != before[d]]
            self.assertEqual(len(grown), 1, description)
            self.assertEqual(counts[grown[0]], before[grown[0]] + 1)
            digit = str(grown[0])
            self.assertEqual(self.label().name, digit, "the label names the digit just counted")
            wait_for(lambda: self.announced("accessible-description", pyatspi.ROLE_IMAGE),
                     "the chart's new description announced after press %d" % press)
            # The same digit again is no new name, and nothing to announce. The
            # label's caption changes before the chart is drawn, so its event
            # would have come before the chart's.
            if digit != shown:
                wait_for(lambda: self.announced("accessible-name", pyatspi.ROLE_LABEL),
                         "the label's new name announced after press %d" % press)
                names_announced += 1
            else:
                self.assertFalse(self.announced("accessible-name", pyatspi.ROLE_LABEL))
            before = counts
        self.assertGreater(names_announced, 0, "twelve presses all drew the digit shown before")

    def announced(self, kind, role):
        return [e for e in self.events if e.type.endswith(kind) and e.source is not None
                and e.source.getRole() == role]

    def test_3_the_check_box_reports_its_state_and_the_fragment_reaches_its_pane(self):
        box = self.child(pyatspi.ROLE_CHECK_BOX, "Zobrazit fragmenty zdrojového kódu")
        chart = self.chart()
        presses = counts_in(chart.description)[1] if "celkem" in chart.description else 0
        self.press(box, "Toggle")
        wait_for(lambda: pyatspi.STATE_CHECKED in states(box), "the check box checked")
        self.press(self.child(pyatspi.ROLE_PUSH_BUTTON, "Vygeneruj náhodné číslo"), "Press")
        fragment = self.child(pyatspi.ROLE_TEXT, "Fragment zdrojového kódu")
        expected = file_text("t10_Butt1.txt").rstrip("\n")
        wait_for(lambda: pane_text(fragment).rstrip("\n") == expected, "the button's fragment in the lower pane")
        wait_for(lambda: "celkem %d" % (presses + 1) in chart.description, "the press counted")


if __name__ == "__main__":
    PROGRAM, DATA = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
