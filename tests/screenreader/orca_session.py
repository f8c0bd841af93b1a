"""Starts Debian's Orca for one harness session, as /usr/bin/orca does,
less its refusal to run beside another Orca of the same user: sessions of
the harness run side by side, each on its own display and buses, and must
neither stop nor be stopped by another one's screen reader.

Usage: orca_session.py SETTINGS_FOLDER [DEBUG_FILE]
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

if len(sys.argv) > 2:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[2], "w")

# Orca 48 (Debian 13) hands out its settings manager from a module of its
# own, with names in snake case; Orca 43 (Debian 12) from its main module.
if hasattr(orca, "getSettingsManager"):
    manager = orca.getSettingsManager()
    prefs_dir = manager.getPrefsDir
else:
    from orca import settings_manager
    manager = settings_manager.get_manager()
    prefs_dir = manager.get_prefs_dir
manager.activate(sys.argv[1], {})
sys.path.insert(0, prefs_dir())
sys.exit(orca.main())
