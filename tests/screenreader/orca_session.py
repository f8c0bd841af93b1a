"""Starts Debian's Orca for one harness session, as /usr/bin/orca does,
less its refusal to run beside another Orca of the same user: sessions of
the harness run side by side, each on its own display and buses, and must
neither stop nor be stopped by another one's screen reader.

Usage: orca_session.py SETTINGS_FOLDER [DEBUG_FILE]
"""

import sys

from orca import debug, orca

if len(sys.argv) > 2:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[2], "w")

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
