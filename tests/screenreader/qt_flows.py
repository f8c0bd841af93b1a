#!/usr/bin/python3
"""The Qt program as a blind learner meets it through Orca, in one locale:
the window opened, the Tab round, presses by Space, Enter and a click with
each digit heard (a repeated one too), Space held and fast presses without
a queue of stale digits, "where am I" and flat review giving the counts,
a fragment announced by its first line once, and each missing text file's
error box read once, the focus back and spoken after it.

What was said after each key is printed with the time from the key.

Usage: qt_flows.py PROGRAM DATA_FOLDER LOCALE [TESTS...]
(TESTS as unittest names them, for example HeardWindow.test_2_the_tab_round_...)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, end_process, wait_until  # noqa: E402

PROGRAM = DATA = LOCALE = None
SESSION = None
# Presses after which two equal digits in a row have come with all but
# certainty (a chance of 0.9 ** 79 that they have not).
MOST_PRESSES = 80
TEXT_FILES = ("t10_uvod.txt", "t10_Butt1.txt", "t10_Img1.txt", "t10_Img1_dole.txt")


def orca_words(locale):
    """Orca's own words in the locale, from Orca's translations."""
    # Orca 48 (Debian 13) names its function in snake case, Orca 43 not.
    script = ("from orca import object_properties as o, keynames\n"
              "name = getattr(keynames, 'get_key_name', None) or keynames.getKeyName\n"
              "print(o.STATE_CHECKED); print(o.STATE_NOT_CHECKED)\n"
              "print(name('space')); print(name('Return'))\n")
    env = dict(os.environ, LANG=locale, LC_ALL=locale)
    lines = subprocess.run(["/usr/bin/python3", "-c", script], env=env, check=True,
                           capture_output=True, text=True).stdout.splitlines()
    return dict(zip(("checked", "not_checked", "space", "return"), lines))


# The error box's OK button as Orca says it, "OK push button." or
# "OK tlačítko.".
OK_BUTTON = re.compile(r"OK\b")


def bare(text):
    """An utterance without the full stop that Orca ends it with."""
    return re.sub(r"[.\s]+$", "", text)


def file_text(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8-sig") as f:
        return f.read()


def first_line(text):
    return next(line for line in text.splitlines() if line.strip())


class Window:
    """The program's window as the accessibility tree has it: the truth the
    speech is held against."""

    def __init__(self, process):
        import pyatspi
        self.pyatspi = pyatspi
        self.process = process
        self.frame = None

    def find(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                for window in app:
                    if window is not None and window.getRole() == self.pyatspi.ROLE_FRAME \
                            and window.childCount >= 6:
                        self.frame = window
                        return window
        return None

    def child(self, role):
        return next(c for c in self.frame if c.getRole() == role)

    def digit(self):
        return self.child(self.pyatspi.ROLE_LABEL).name

    def counts(self):
        return self.child(self.pyatspi.ROLE_IMAGE).description

    def centre(self, role, offset_y=None):
        """A point of a child on the screen: its centre, or offset_y below its top."""
        extents = self.child(role).queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        y = extents.y + (extents.height // 2 if offset_y is None else offset_y)
        return extents.x + extents.width // 2, y


def start_program(folder, window_first=True):
    """Starts the program; waits for its window unless an error box comes
    first."""
    process, mark = SESSION.run([PROGRAM], folder)
    window = Window(process)
    if not window_first:
        return process, window, mark
    deadline = time.time() + 60
    while not window.find():
        if time.time() > deadline or process.poll() is not None:
            raise AssertionError("the program's window never reached the accessibility bus")
        time.sleep(0.2)
    return process, window, mark


def stop_program(process):
    end_process(process, 10)
    SESSION.settle()


def copy_of_data(without=()):
    folder = tempfile.mkdtemp(prefix="texts-")
    for name in TEXT_FILES:
        if name not in without:
            shutil.copy(os.path.join(DATA, name), folder)
    return folder


class Flow(unittest.TestCase):
    def heard_in_order(self, mark, what, pieces):
        """Waits until the pieces are said since the mark, in their order, in
        one utterance or several; then until speech is quiet. Gives all
        that was said."""
        def in_order(_):
            heard, position = " | ".join(u.text for u in SESSION.since(mark)), 0
            for piece in pieces:
                position = heard.find(piece, position)
                if position < 0:
                    return False
                position += len(piece)
            return True
        try:
            SESSION.wait_for_speech(mark, in_order, "%r said in order" % (pieces,))
        except AssertionError as error:
            SESSION.report(mark, what)
            self.fail(str(error))
        return self.said_after(mark, what)

    def said_after(self, mark, what):
        SESSION.settle()
        SESSION.report(mark, what)
        return [u.text for u in SESSION.since(mark)]

    def less_the_counts(self, said, counts=None):
        """What was said, less the button's present counts (asked of the
        window unless given) read out at its end: Orca 48 reads a new
        description of the focused control when it is told, after the digit;
        Orca 43 does not."""
        counts = bare(counts if counts is not None else self.shown.counts())
        while said and bare(said[-1]) == counts:
            said = said[:-1]
        return said

    def assertDigitHeard(self, mark, digit, how):
        """The digit is said after the press, and is the last thing said
        but for the counts."""
        SESSION.wait_for_speech(mark, lambda u: bare(u.text) == digit or bare(u.text).startswith(digit + ". "),
                                "the digit %s" % digit)
        said = self.less_the_counts(self.said_after(mark, how))
        self.assertTrue(said[-1] == digit or bare(said[-1]).startswith(digit), "last said %r" % said[-1])
        # Promptly: the press's counts do not hold it back.
        before = said[:next(i for i, u in enumerate(said) if bare(u).startswith(digit))]
        self.assertNotIn(bare(self.shown.counts()), [bare(u) for u in before], "said before the digit")
        return said

    def assertRepeatedDigitHeard(self):
        """Presses Space until a digit comes twice in a row, each heard; the
        repeated one must be heard again."""
        previous = None
        for _ in range(MOST_PRESSES):
            mark, digit = self.press(lambda: SESSION.key("space"))
            SESSION.wait_for_speech(mark, lambda u: bare(u.text) == digit, "the digit %s" % digit)
            if digit == previous:
                self.assertDigitHeard(mark, digit, "space drawing %s again" % digit)
                return
            previous = digit
        self.fail("no digit came twice in a row in %d presses" % MOST_PRESSES)

    # The program's window or page under test, with digit() and counts()
    # as its accessibility tree tells them: set by each flow's class.
    shown = None

    def press(self, act):
        """Presses the button by act() (which gives a mark); gives the mark
        and the digit drawn, as the tree has it."""
        total = self.total() + 1
        mark = act()
        deadline = time.time() + 15
        while self.total() < total:
            self.assertLess(time.time(), deadline, "the press by %s was not counted" % mark.what)
            time.sleep(0.05)
        return mark, self.shown.digit()

    def last_digit(self):
        """The digit shown once the presses stop being counted: Qt's AT-SPI
        bridge may hand the program the last keys some time after they were
        played."""
        total = -1
        while total != self.total():
            total = self.total()
            time.sleep(0.5)
        return self.shown.digit()

    def total(self):
        match = re.search(r"(\d+)\s*$", self.shown.counts())
        return int(match.group(1)) if match else 0


class HeardWindow(Flow):
    """The window with all its text files."""

    @classmethod
    def setUpClass(cls):
        cls.words = orca_words(LOCALE)
        cls.folder = copy_of_data()
        cls.process, cls.window, cls.start = start_program(cls.folder)
        cls.shown = cls.window

    @classmethod
    def tearDownClass(cls):
        stop_program(cls.process)
        shutil.rmtree(cls.folder)

    def test_1_opening_says_the_window_and_the_focused_pane(self):
        self.heard_in_order(self.start, "the window opens", ["Náhodná čísla", "Úvod"])

    def test_2_the_tab_round_names_the_panes_the_button_and_the_box_with_its_state(self):
        pyatspi = self.window.pyatspi
        self.heard_in_order(SESSION.key("Tab"), "Tab", ["Fragment zdrojového kódu"])
        self.heard_in_order(SESSION.key("Tab"), "Tab", ["Vygeneruj náhodné číslo"])
        self.heard_in_order(SESSION.key("Tab"), "Tab",
                            ["Zobrazit fragmenty zdrojového kódu", self.words["not_checked"]])
        self.heard_in_order(SESSION.key("Tab"), "Tab", ["Úvod"])
        self.heard_in_order(SESSION.key("shift+Tab"), "shift+Tab", ["Zobrazit fragmenty zdrojového kódu"])
        self.heard_in_order(SESSION.key("shift+Tab"), "shift+Tab", ["Vygeneruj náhodné číslo"])
        button = self.window.child(pyatspi.ROLE_PUSH_BUTTON)
        self.assertIn(pyatspi.STATE_FOCUSED, button.getState().getStates())

    def test_3_each_press_says_its_digit_a_repeated_one_too(self):
        pyatspi = self.window.pyatspi
        for key in ("space", "Return"):
            self.assertDigitHeard(*self.press(lambda: SESSION.key(key)), key)
        x, y = self.window.centre(pyatspi.ROLE_PUSH_BUTTON)
        self.assertDigitHeard(*self.press(lambda: SESSION.click(x, y)), "a click on the button")
        self.assertRepeatedDigitHeard()

    def test_4_where_am_i_on_the_button_says_the_counts(self):
        counts = self.window.counts()
        self.heard_in_order(SESSION.key("KP_Enter"), "where am I (KP_Enter)", ["Vygeneruj náhodné číslo", counts])

    def test_5_flat_review_reads_the_chart_with_its_present_counts(self):
        self.review_to_the_chart("flat review to the chart's line")
        # A press, with the focus still on the button: the chart's line
        # found again has the new counts.
        self.assertDigitHeard(*self.press(lambda: SESSION.key("space")), "space")
        self.review_to_the_chart("flat review to the chart's line after a press")

    def review_to_the_chart(self, what):
        """Reviews the window line by line from the focused button's line, as
        a learner looks for the chart: the line itself, the lines below,
        then those above. The chart's line must give its present counts."""
        counts = self.window.counts()
        mark = SESSION.mark(what)
        for key in ["KP_Up"] + ["KP_Page_Up"] * 3 + ["KP_Home"] * 6:
            SESSION.key(key)
            SESSION.settle(1.0)
            if any(counts in u.text for u in SESSION.since(mark)):
                break
        self.heard_in_order(mark, what, ["Graf četností číslic", counts])

    def test_7_a_new_fragment_is_announced_by_its_first_line_once(self):
        pyatspi = self.window.pyatspi
        mark = SESSION.key("Tab", "space")
        checked, not_checked = self.words["checked"], self.words["not_checked"]
        SESSION.wait_for_speech(mark, lambda u: bare(u.text).endswith(checked) and not bare(u.text).endswith(not_checked),
                                "the box ticked")
        self.said_after(mark, "Tab, space on the box")
        SESSION.key("shift+Tab")
        SESSION.settle()
        fragment = file_text(self.folder, "t10_Butt1.txt")
        lines = [line for line in fragment.splitlines() if line.strip()]
        mark, digit = self.press(lambda: SESSION.key("space"))
        said = self.less_the_counts(self.said_after(mark, "space with the box ticked"))
        announced = [u for u in said if lines[0] in u]
        self.assertEqual(len(announced), 1, said)
        self.assertTrue(bare(announced[0]).startswith(digit), "the digit before the fragment: %r" % announced[0])
        self.assertIn("Fragment zdrojového kódu", announced[0])
        self.assertNotIn(lines[1], " ".join(said), "more than the fragment's first line said")
        # The rest of a longer text would come as further utterances.
        self.assertEqual(said[-1], announced[0], "more said after the fragment's first line")
        mark, digit = self.press(lambda: SESSION.key("space"))
        said = self.less_the_counts(self.said_after(mark, "space again: the same fragment"))
        self.assertFalse([u for u in said if lines[0] in u], "the same fragment announced again")
        self.assertEqual(bare(said[-1]), digit)
        # A click on the chart above its baseline: the chart's fragment.
        x, y = self.window.centre(pyatspi.ROLE_IMAGE, offset_y=20)
        self.heard_in_order(SESSION.click(x, y), "a click on the chart",
                            [first_line(file_text(self.folder, "t10_Img1.txt"))])

    def test_8_held_space_and_fast_presses_leave_no_queue(self):
        for how in ("fast", "held"):
            with self.subTest(how):
                before = self.total()
                if how == "held":
                    mark = SESSION.hold("space", 3)
                else:
                    # As fast as a person presses a key again and again:
                    # ten times a second.
                    mark = SESSION.key(*["space"] * 15, delay=100)
                # The last digit must come after every key's echo, however
                # long Orca takes to work through them; the digit is the
                # one of the last press, once the program has had them all.
                digit = self.last_digit()
                # The presses are over: the counts are asked once, not at
                # every look at what was said.
                counts = self.shown.counts()
                def last_is_digit():
                    said = self.less_the_counts([u.text for u in SESSION.since(mark)], counts)
                    return said and bare(said[-1]) == digit
                try:
                    wait_until(last_is_digit, "the last digit %s said last" % digit)
                except AssertionError:
                    pass
                said = self.less_the_counts(self.said_after(mark, "space " + how))
                presses = self.total() - before
                digits = [u for u in said if re.fullmatch(r"\d", bare(u))]
                echoes = [i for i, text in enumerate(said) if bare(text) == self.words["space"]]
                if how == "held":
                    # A held Space clicks the button once, when it is let
                    # go; its repeats do nothing, and are not echoed either.
                    self.assertEqual(presses, 1, "space held pressed the button %d times" % presses)
                    self.assertEqual(len(echoes), 1, "space held echoed %d times" % len(echoes))
                else:
                    self.assertGreater(presses, 5, "space %s pressed the button %d times" % (how, presses))
                    self.assertLess(len(digits), presses / 2, "%d digits said for %d presses" % (len(digits), presses))
                self.assertEqual(bare(said[-1]), self.window.digit(), "the last thing said is the last digit")
                # Once the echoes are over, the last digit alone: an older
                # one said before it is stale.
                after_echoes = [bare(text) for text in said[echoes[-1] + 1:]] if echoes else said
                self.assertEqual(after_echoes, [self.window.digit()], "said after the last echo")


class MissingFiles(Flow):
    """Without any of the text files: each box read once, and the focus back."""

    def test_each_box_is_read_once_and_the_focus_comes_back_spoken(self):
        folder = copy_of_data(without=TEXT_FILES)
        process, window, start = start_program(folder, window_first=False)
        try:
            pyatspi = window.pyatspi
            SESSION.wait_for_speech(start, lambda u: "t10_uvod.txt" in u.text, "the box for t10_uvod.txt")
            said = self.said_after(start, "start without t10_uvod.txt")
            self.assertEqual(len([u for u in said if "t10_uvod.txt" in u]), 1, said)
            self.heard_in_order(SESSION.key("space"), "space on OK", ["Úvod"])
            self.assertTrue(window.find(), "the window after the box")
            # The box ticked, the focus on the button.
            SESSION.key("Tab", "Tab", "Tab", "space", "shift+Tab")
            SESSION.settle()
            cases = [("t10_Butt1.txt", lambda: SESSION.key("space")),
                     ("t10_Img1.txt", lambda: SESSION.click(*window.centre(pyatspi.ROLE_IMAGE, offset_y=20))),
                     # Below the chart's baseline, 150 pixels from its top.
                     ("t10_Img1_dole.txt", lambda: SESSION.click(*window.centre(pyatspi.ROLE_IMAGE, offset_y=170)))]
            for name, act in cases:
                unpresented = len(SESSION.unpresented())
                mark = act()
                SESSION.wait_for_speech(mark, lambda u: name in u.text or OK_BUTTON.match(u.text), "the box for " + name)
                said = self.said_after(mark, "the box for " + name)
                taken = [place for place in SESSION.unpresented()[unpresented:] if place.startswith("alert |")]
                if taken and not any(name in u for u in said):
                    # Orca 43 handles a mouse press by the window active when
                    # it gets to the press; on a busy machine the box that
                    # the press opened is active by then, and Orca takes it
                    # as its window without a word, so that on the box's
                    # activation it says only the focused OK (README).
                    SESSION.log("    Orca took the box as its window at the mouse press: only its OK said")
                    self.assertTrue(any(OK_BUTTON.match(u) for u in said), said)
                else:
                    self.assertEqual(len([u for u in said if name in u]), 1, said)
                self.heard_in_order(SESSION.key("space"), "space on OK", ["Vygeneruj náhodné číslo"])
        finally:
            stop_program(process)
            shutil.rmtree(folder)


if __name__ == "__main__":
    PROGRAM, DATA, LOCALE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    SESSION = Session(LOCALE)
    SESSION.start()
    try:
        os.environ["DISPLAY"] = SESSION.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = SESSION.env["DBUS_SESSION_BUS_ADDRESS"]
        result = unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2, exit=False).result
    finally:
        SESSION.stop()
    sys.exit(0 if result.wasSuccessful() else 1)
