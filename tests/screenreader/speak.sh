#!/bin/sh
# The speech synthesizer of the harness's speech-dispatcher output module:
# it notes the text with the time it starts to be said, has espeak-ng
# synthesize it, and takes as long as the sound lasts, as a sound card would,
# so that newer speech interrupts older speech as it does for a learner. The
# module kills the command when the speech is interrupted: an utterance
# that lacks its "done" line was cut short.
#
# Usage: speak.sh LOG VOICE RATE < TEXT
set -u
log=$1 voice=$2 rate=$3
text=$(tr '\n\t' '  ')
# Nothing of what follows holds the module's output (see below).
exec >/dev/null 2>&1
printf '%s\t%s\tsay\t%s\t%s\n' "$(date +%s.%N)" "$$" "$voice" "$text" >>"$log"
wav=$(dirname "$log")/utterance-$$.wav
printf '%s' "$text" | espeak-ng -v "$voice" -s "$rate" --stdin -w "$wav" || exit 1
# espeak-ng writes 16-bit mono at 22050 Hz after a 44-byte header; the
# sound plays to no device, so it is paced here.
seconds=$(awk -v bytes="$(stat -c %s "$wav")" 'BEGIN { printf "%.3f", (bytes - 44) / 44100 }')
rm -f "$wav"
# The module ends a command that newer speech interrupts, and then waits
# until nothing that the command started holds its output: the sleep that
# paces the sound holds none, so the interruption lets go at once. (A loop
# of short sleeps would do the same at the cost of three processes every
# 50 ms, which a learner's speech module never spends.)
sleep "$seconds" </dev/null
printf '%s\t%s\tdone\n' "$(date +%s.%N)" "$$" >>"$log"
