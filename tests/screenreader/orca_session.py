"""Starts Debian's Orca for one harness session, as /usr/bin/orca does,
less its refusal to run beside another Orca of the same user: sessions of
the harness run side by side, each on its own display and buses, and must
neither stop nor be stopped by another one's screen reader.

Usage: orca_session.py SETTINGS_FOLDER UNPRESENTED_LOG [DEBUG_FILE]

UNPRESENTED_LOG gets a line each time Orca's script moves its place without
presenting the new one (see below).
"""

import sys

import speechd
from orca import debug, orca

# The harness's speech module, speech-dispatcher's sd_generic, hands its
# command garbage in place of a single character or a key (seen with
# speech-dispatcher 0.12, Debian 13), and Orca sends a text of one
# character, a digit among them, as a character. A learner's espeak-ng module
# says it as it says a text of one character, so here it goes as a text.
speechd.SSIPClient.char = lambda client, character: client.speak(character)
speechd.SSIPClient.key = lambda client, key: client.speak(key)

if len(sys.argv) > 3:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[3], "w")

# Orca 48 (Debian 13) hands out its settings manager from a module of its
# own, with names in snake case; Orca 43 (Debian 12) from its main module.
if hasattr(orca, "getSettingsManager"):
    manager = orca.getSettingsManager()
    prefs_dir = manager.getPrefsDir
else:
    from orca import settings_manager
    manager = settings_manager.get_manager()
    prefs_dir = manager.get_prefs_dir

# Orca 43 handles a mouse press by the window active when it gets to it,
# and takes a newer one as its place without presenting it ("Notify:
# False"); the flows tell that from a fault of the program by this log.
# Orca 48 moves its place elsewhere, and logs nothing here.
if hasattr(orca, "setLocusOfFocus"):
    focus_log = open(sys.argv[2], "w", buffering=1)
    present_and_move = orca.setLocusOfFocus

    def set_locus_of_focus(event, obj, notifyScript=True, force=False):
        if not notifyScript:
            try:
                focus_log.write("%s | %s\n" % (obj.getRoleName(), obj.name))
            except Exception:
                focus_log.write("?\n")
        return present_and_move(event, obj, notifyScript, force)

    orca.setLocusOfFocus = set_locus_of_focus

manager.activate(sys.argv[1], {})
sys.path.insert(0, prefs_dir())
sys.exit(orca.main())
