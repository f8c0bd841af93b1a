# Sourced by the tests that start the program as a user would: a scratch
# folder, $work, and the clean-up of what the test started when it exits;
# an Xvfb server of its own, and the check that the window "Náhodná čísla"
# opened alone, with the introduction in its upper pane; a failed start
# shows an error box instead. Needs the functions fail (the start failed;
# expect_introduction returns 1 after it, should it return) and broken (the
# check could not run).

title='Náhodná čísla'

# What the test started: the program ($app), the Xvfb server ($xvfb) and a
# wine prefix ($prefix) whose server is ended; all go when the test exits,
# with the scratch folder.
work=$(mktemp -d)
xvfb='' app='' prefix=''
cleanup() {
  status=$?
  [ -z "$prefix" ] || WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  for pid in $app $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap 'cleanup' EXIT
trap 'exit 2' INT TERM

# require_windows_builds BUILDS: fails the test when the two Windows builds
# are not in BUILDS. A run without them is configured with
# NAHODNA_WINDOWS_PACKAGE_TESTS=OFF, which leaves these tests out.
require_windows_builds() {
  for build in build-win64 build-win32; do
    if [ ! -f "$1/$build/app/nahodna-cisla.exe" ]; then
      echo "no Windows build in $1/$build: run scripts/build-windows.sh $1," \
        "or configure with -DNAHODNA_WINDOWS_PACKAGE_TESTS=OFF to leave this test out"
      exit 1
    fi
  done
}

# start_xvfb: starts Xvfb on a free display, which it writes to the
# descriptor; sets xvfb to its process and exports DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  tries=0
  until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || { cat "$work/xvfb.log" >&2; broken "Xvfb did not start"; }
    sleep 0.1
  done
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
}

# Lines of text in the upper pane: bands of rows that hold a dark pixel,
# inside the pane's frame. The introduction fills the pane; the pane's
# design-time text "Memo1" is one line.
text_lines() {
  import -window "$1" "$work/window.png" 2>/dev/null || { echo 0; return; }
  convert "$work/window.png" -crop 760x190+10+10 +repage -colorspace Gray \
    -threshold 60% -scale 1x190! -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 { dark = ($2 + 0 < 255) } dark && !was { n++ } { was = dark } END { print n + 0 }'
}

# Visible windows other than the program's main window: an error box.
other_windows() {
  xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
    name=$(xdotool getwindowname "$w")
    [ "$name" = "$title" ] || echo "\"$name\""
  done
}

# expect_introduction PROCESS LOG SCREENSHOT [SECONDS]: waits, 30 s unless
# told, for the window with the introduction while PROCESS, which writes to
# LOG, runs; leaves a screenshot of the whole screen and fails unless the
# window is there with the introduction and no other window is.
expect_introduction() {
  deadline=$(($(date +%s) + ${4:-30}))
  window='' lines=0 others=''
  while [ "$(date +%s)" -lt "$deadline" ]; do
    kill -0 "$1" 2>/dev/null || { cat "$2" >&2; fail "the program ended"; return 1; }
    others=$(other_windows)
    [ -z "$others" ] || break
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ]; then
      lines=$(text_lines "$window")
      [ "$lines" -ge 6 ] && break
    fi
    sleep 0.2
  done
  import -window root "$3"
  echo "screenshot: $3"
  [ -z "$others" ] || { fail "another window is open (an error box?): $others"; return 1; }
  [ -n "$window" ] || { fail "no window \"$title\""; return 1; }
  [ "$lines" -ge 6 ] || { fail "the upper pane shows $lines lines of text, not the introduction"; return 1; }
  echo "window \"$title\" open, $lines lines of text in the upper pane"
}
