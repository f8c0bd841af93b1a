#!/usr/bin/python3
"""The page as a blind learner meets it through Orca, in Chromium or in
Firefox ESR, in one locale: the page opened, the Tab round, presses by
Space, Enter and a click with each digit heard (a repeated one too), keys
held and fast presses without a queue of stale digits, "where am I" on the
button giving the counts, browse mode reading the digit's line and the
chart's counts, a fragment announced by its first line once, and each
missing text file's error box read once, the focus back and spoken after
it. The page is served by scripts/serve-web.py from a copy of the site.

What was said after each key is printed with the time from the key.

Usage: web_flows.py SITE_FOLDER ENGINE LOCALE [TESTS...]   (ENGINE chromium or firefox;
TESTS as unittest names them, for example MissingFiles)
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import qt_flows  # noqa: E402
from qt_flows import Flow, bare, first_line, orca_words  # noqa: E402
from session import Session, end_process, number_range  # noqa: E402

SITE = ENGINE = LOCALE = None
SESSION = None
SERVE = os.path.join(HERE, "..", "..", "scripts", "serve-web.py")
TEXT_FILES = qt_flows.TEXT_FILES


class Page:
    """The page in the browser, as the browser's accessibility tree hands it
    to Orca: the truth the speech is held against. Its elements are found
    by the ids the page gives them, which both engines tell as attributes."""

    def __init__(self, browser):
        import pyatspi
        self.pyatspi = pyatspi
        self.browser = browser
        self.found = {}

    def document(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != self.browser.pid:
                continue
            document = self.pyatspi.findDescendant(
                app, lambda o: o.getRole() == self.pyatspi.ROLE_DOCUMENT_WEB and o.name == "Náhodná čísla")
            if document is not None:
                return document
        return None

    def wait_for_active_window(self, patience=90):
        """Waits for the browser's window to be the active one."""
        def active():
            for app in self.pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.browser.pid:
                    return any(window is not None and window.getState().contains(self.pyatspi.STATE_ACTIVE)
                               for window in app)
            return False
        deadline = time.time() + patience
        while not active():
            if time.time() > deadline or self.browser.poll() is not None:
                raise AssertionError("the browser's window never became active")
            time.sleep(0.5)

    def element(self, id):
        element = self.found.get(id)
        if element is None or not self._alive(element, id):
            document = self.document()
            element = document and self.pyatspi.findDescendant(document, lambda o: self._id(o) == id)
            if element is None:
                raise AssertionError("no element %s in the browser's tree" % id)
            self.found[id] = element
        return element

    def _alive(self, element, id):
        try:
            return self._id(element) == id
        except Exception:
            return False

    @staticmethod
    def _id(element):
        for attribute in element.getAttributes() or []:
            if attribute.startswith("id:"):
                return attribute[3:]
        return None

    def text(self, id):
        element = self.element(id)
        return element.queryText().getText(0, -1).replace("\ufffc", "").strip()

    def digit(self):
        return self.text("Label1-reader")

    def counts(self):
        return self.element("Image1-reader").description

    def focused(self, id):
        return self.pyatspi.STATE_FOCUSED in self.element(id).getState().getStates()

    def centre(self, id, offset_y=None):
        extents = self.element(id).queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        y = extents.y + (extents.height // 2 if offset_y is None else offset_y % extents.height)
        return extents.x + extents.width // 2, y


def copy_of_site(without=()):
    folder = tempfile.mkdtemp(prefix="site-")
    site = os.path.join(folder, "site")
    shutil.copytree(SITE, site)
    for name in without:
        os.remove(os.path.join(site, name))
    return folder, site


def serve(site):
    """The project's serve command for the folder; gives it and its address.
    It takes a free port of the system's choosing, or the first free one of
    NAHODNA_SCREENREADER_PORTS=FIRST-LAST where the machine's ports are
    shared out."""
    wanted = os.environ.get("NAHODNA_SCREENREADER_PORTS")
    for port in (number_range(wanted) if wanted else [0]):
        server = subprocess.Popen(["python3", SERVE, site, "--port", str(port)], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, text=True)
        address = server.stdout.readline().strip()
        if address.startswith("http://127.0.0.1:"):
            return server, address
        end_process(server, 5)
    raise AssertionError("serve-web.py did not start")


def browser_command(profile, address):
    """The browser as a learner starts it, with a profile of its own that
    asks nothing at its first start and makes no connection of its own."""
    if ENGINE == "chromium":
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
            json.dump({"translate": {"enabled": False}, "browser": {"has_seen_welcome_page": True}}, preferences)
        # The browser as a user starts it has its sandbox; as root it cannot.
        sandbox = ["--no-sandbox"] if os.getuid() == 0 else []
        return ["chromium", *sandbox, "--force-renderer-accessibility", "--no-first-run", "--disable-gpu",
                "--test-type", "--password-store=basic", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                "--window-position=0,0", "--window-size=1100,900", address]
    os.makedirs(profile)
    # Firefox loads a hidden New Tab page in the background as it starts;
    # its "finished loading", which Orca announces and follows, then falls
    # into the page's own start (an error box as it opens). A learner opens
    # the page in a browser that has long started: the harness's browser
    # loads no such page.
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for name, value in {
                "browser.shell.checkDefaultBrowser": False, "browser.startup.homepage_override.mstone": "ignore",
                "browser.aboutwelcome.enabled": False, "datareporting.policy.dataSubmissionEnabled": False,
                "toolkit.telemetry.reportingpolicy.firstRun": False, "app.update.enabled": False,
                "browser.safebrowsing.malware.enabled": False, "browser.safebrowsing.phishing.enabled": False,
                "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
                "startup.homepage_welcome_url": "", "browser.startup.page": 0,
                "browser.newtab.preload": False}.items():
            prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
    return ["firefox-esr", "--no-remote", "--profile", profile, "-width", "1100", "-height", "900", address]


def open_page(site_folder, site, window_first=True, typed=False):
    """Serves the site and opens it in the browser in the session; waits for
    the window in the tree unless an error box comes first. Typed, the
    address is typed into the browser's address bar, as a learner does,
    and the mark is that of its Enter."""
    server, address = serve(site)
    profile = os.path.join(site_folder, "profile")
    # Both engines build their tree for screen readers when asked by these.
    SESSION.env.update({"GNOME_ACCESSIBILITY": "1", "ACCESSIBILITY_ENABLED": "1"})
    browser, mark = SESSION.run(browser_command(profile, "about:blank" if typed else address), site_folder,
                                name=ENGINE)
    page = Page(browser)
    if typed:
        page.wait_for_active_window()
        SESSION.settle()
        SESSION.key("ctrl+l")
        SESSION.settle()
        SESSION.type(address)
        SESSION.settle()
        mark = SESSION.key("Return")
    deadline = time.time() + 90
    while window_first:
        try:
            page.counts()
            break
        except Exception:
            if time.time() > deadline or browser.poll() is not None:
                raise AssertionError("the page's window never reached the accessibility bus")
            time.sleep(0.5)
    return server, browser, page, mark


def close_page(server, browser):
    end_process(browser, 15)
    end_process(server, 10)
    SESSION.settle()


class HeardPage(Flow):
    """The page with all its text files."""

    @classmethod
    def setUpClass(cls):
        cls.words = orca_words(LOCALE)
        cls.folder, site = copy_of_site()
        cls.server, cls.browser, cls.page, cls.start = open_page(cls.folder, site)
        cls.shown = cls.page

    @classmethod
    def tearDownClass(cls):
        close_page(cls.server, cls.browser)
        shutil.rmtree(cls.folder)

    def test_1_opening_says_the_page(self):
        # Orca then says the focused pane too, unless the window took the
        # focus while it still read the page's loading.
        self.heard_in_order(self.start, "the page opens", ["Náhodná čísla"])

    def test_2_the_tab_round_names_the_panes_the_button_and_the_box_with_its_state(self):
        self.heard_in_order(SESSION.key("Tab"), "Tab", ["Fragment zdrojového kódu"])
        self.heard_in_order(SESSION.key("Tab"), "Tab", ["Vygeneruj náhodné číslo"])
        self.heard_in_order(SESSION.key("Tab"), "Tab",
                            ["Zobrazit fragmenty zdrojového kódu", self.words["not_checked"]])
        self.heard_in_order(SESSION.key("Tab"), "Tab", ["Úvod"])
        self.heard_in_order(SESSION.key("shift+Tab"), "shift+Tab", ["Zobrazit fragmenty zdrojového kódu"])
        self.heard_in_order(SESSION.key("shift+Tab"), "shift+Tab", ["Vygeneruj náhodné číslo"])
        button = self.page.element("Button1")
        self.assertIn(self.page.pyatspi.STATE_FOCUSED, button.getState().getStates())

    def test_3_each_press_says_its_digit_a_repeated_one_too(self):
        for key in ("space", "Return"):
            self.assertDigitHeard(*self.press(lambda: SESSION.key(key)), key)
        x, y = self.page.centre("Button1")
        self.assertDigitHeard(*self.press(lambda: SESSION.click(x, y)), "a click on the button")
        self.assertRepeatedDigitHeard()

    def setUp(self):
        # Each flow but the Tab round starts on the button, where the one
        # before may have left the focus elsewhere.
        if not self._testMethodName.startswith(("test_1", "test_2")):
            for _ in range(4):
                if self.page.focused("Button1"):
                    break
                SESSION.key("Tab")
                SESSION.settle()

    def test_4_where_am_i_on_the_button_says_the_counts(self):
        self.assertDigitHeard(*self.press(lambda: SESSION.key("space")), "space")
        counts = self.page.counts()
        self.heard_in_order(SESSION.key("KP_Enter"), "where am I (KP_Enter)", ["Vygeneruj náhodné číslo", counts])

    def test_5_a_new_fragment_is_announced_by_its_first_line_once(self):
        mark = SESSION.key("Tab", "space")
        # Chromium's box says its new state alone, Firefox's with its name.
        ticked = lambda u: bare(u.text) == self.words["checked"] or (
            bare(u.text).endswith(" " + self.words["checked"]) and not bare(u.text).endswith(self.words["not_checked"]))
        SESSION.wait_for_speech(mark, ticked, "the box ticked")
        self.said_after(mark, "Tab, space on the box")
        self.heard_in_order(SESSION.key("shift+Tab"), "shift+Tab", ["Vygeneruj náhodné číslo"])
        lines = [line for line in qt_flows.file_text(self.site(), "t10_Butt1.txt").splitlines() if line.strip()]
        mark, digit = self.press(lambda: SESSION.key("space"))
        said = self.said_after(mark, "space with the box ticked")
        announced = [u for u in said if lines[0] in u]
        self.assertEqual(len(announced), 1, said)
        self.assertTrue(bare(announced[0]).startswith(digit), "the digit before the fragment: %r" % announced[0])
        self.assertIn("Fragment zdrojového kódu", announced[0])
        self.assertNotIn(lines[1], " ".join(said), "more than the fragment's first line said")
        mark, digit = self.press(lambda: SESSION.key("space"))
        said = self.said_after(mark, "space again: the same fragment")
        self.assertFalse([u for u in said if lines[0] in u], "the same fragment announced again")
        self.assertEqual(bare(said[-1]), digit)
        # A click on the chart above its baseline: the chart's fragment.
        x, y = self.page.centre("Image1-reader", offset_y=20)
        self.heard_in_order(SESSION.click(x, y), "a click on the chart",
                            [first_line(qt_flows.file_text(self.site(), "t10_Img1.txt"))])

    def site(self):
        return os.path.join(self.folder, "site")

    def test_6_held_keys_and_fast_presses_leave_no_queue(self):
        # A held key presses the button once (the layer's rule for held
        # keys): Enter at its first stroke, Space when it is let go. Orca
        # echoes every repeat, and each echo cuts off what was being said:
        # the one digit must still be the last thing said.
        for how, act, presses_expected in (
                ("fast", lambda: SESSION.key(*["space"] * 15), None),
                ("held Return", lambda: SESSION.hold("Return", 1.5), 1),
                ("held space", lambda: SESSION.hold("space", 1.5), 1)):
            with self.subTest(how):
                before = self.total()
                mark = act()
                said = self.said_after(mark, how)
                presses = self.total() - before
                digits = [u for u in said if re.fullmatch(r"\d", bare(u))]
                if presses_expected is None:
                    self.assertGreater(presses, 5, "%s pressed the button %d times" % (how, presses))
                    self.assertLess(len(digits), presses / 2, "%d digits said for %d presses" % (len(digits), presses))
                else:
                    self.assertEqual(presses, presses_expected, "%s pressed the button %d times" % (how, presses))
                self.assertTrue(said, "nothing said after " + how)
                self.assertEqual(bare(said[-1]), self.page.digit(), "the last thing said is the last digit")

    def test_7_browse_mode_reads_the_digit_and_the_counts(self):
        # From the button down the page line by line, in Orca's browse mode
        # (Orca+A turns it on where the focus left Orca in focus mode).
        self.assertDigitHeard(*self.press(lambda: SESSION.key("space")), "space")
        digit, counts = self.page.digit(), self.page.counts()
        mark = SESSION.mark("browse mode from the button")
        for _ in range(10):
            SESSION.key("Down")
            SESSION.settle(0.8)
            said = [bare(u.text) for u in SESSION.since(mark)]
            if any(counts in u for u in said) and digit in said:
                break
        said = self.said_after(mark, mark.what)
        self.assertIn(digit, [bare(u) for u in said], "the digit's line")
        self.assertTrue(any(counts in u for u in said), "the chart's counts")


class MissingFiles(Flow):
    """Without any of the text files, in one page: the introduction's box
    as the page opens, then each box a press or a click opens; each read
    once, and the focus back and spoken after it."""

    def test_each_box_is_read_once_and_the_focus_comes_back_spoken(self):
        folder, site = copy_of_site(without=TEXT_FILES)
        # Opened as a learner opens it, by Enter, not after the arrow keys of
        # the flows before: after an arrow key Orca 43 reads a dialog that
        # takes the focus from a place gone from the page by its first line.
        server, browser, page, start = open_page(folder, site, window_first=False, typed=True)
        try:
            self.box_read_once(start, "t10_uvod.txt", "Úvod")
            SESSION.settle()
            # The box ticked, the focus on the button.
            SESSION.key("Tab", "Tab", "Tab", "space", "shift+Tab")
            SESSION.settle()
            cases = [("t10_Butt1.txt", lambda: SESSION.key("space")),
                     ("t10_Img1.txt", lambda: SESSION.click(*page.centre("Image1-reader", offset_y=20))),
                     # Below the chart's baseline, at its foot.
                     ("t10_Img1_dole.txt", lambda: SESSION.click(*page.centre("Image1-reader", offset_y=-5)))]
            for name, act in cases:
                with self.subTest(name):
                    self.box_read_once(act(), name, "Vygeneruj náhodné číslo")
        finally:
            close_page(server, browser)
            shutil.rmtree(folder)

    def box_read_once(self, mark, name, back):
        """The box for the missing file is read once since the mark, with its
        title; OK then puts the focus back on `back`, which is said."""
        SESSION.wait_for_speech(mark, lambda u: name in u.text, "the box for " + name)
        said = self.said_after(mark, "the box for " + name)
        self.assertEqual(len([u for u in said if name in u]), 1, said)
        self.assertTrue(any("nahodna-cisla" in u for u in said), "the box's title: %s" % said)
        self.heard_in_order(SESSION.key("space"), "space on OK", [back])


if __name__ == "__main__":
    SITE, ENGINE, LOCALE = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    SESSION = qt_flows.SESSION = Session(LOCALE)
    SESSION.start()
    try:
        os.environ["DISPLAY"] = SESSION.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = SESSION.env["DBUS_SESSION_BUS_ADDRESS"]
        result = unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2, exit=False).result
    finally:
        SESSION.stop()
    sys.exit(0 if result.wasSuccessful() else 1)
