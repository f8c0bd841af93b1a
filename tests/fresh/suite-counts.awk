# The pass count of each CTest run in a log of scripts/test.sh, as
# "build-win64 166/166, build-win32 166/166, ...": a run is named by its
# build folder and counted from CTest's closing summary. A suite that
# scripts/build-windows.sh runs in lanes side by side prints each line of a
# lane as "[lane N] ..."; its lanes' runs of the same build are one suite,
# their counts added up. A run that never printed its summary (ended early)
# is said so.
#
# Usage: awk -f suite-counts.awk TEST_LOG

{
  lane = ""
  if (match($0, /^\[lane [0-9]+\] /)) {
    lane = substr($0, 7, RLENGTH - 8)
    $0 = substr($0, RLENGTH + 1)
  }
}

/^Test project / {
  n = split($3, parts, "/")
  suite = parts[n]
  if (lane == "") {
    # The lanes' runs are over: a later run of the same build is another suite.
    delete laned
    current[lane] = new_suite(suite)
  } else {
    # A lane joins the suite that the other lanes of its build started,
    # unless it ran there already.
    if (!(suite in laned) || (laned[suite], lane) in members) laned[suite] = new_suite(suite)
    members[laned[suite], lane] = 1
    current[lane] = laned[suite]
  }
  runs[current[lane]]++
}

/^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+/ && (lane in current) {
  entry = current[lane]
  passed[entry] += $9 - $4
  total[entry] += $9
  summaries[entry]++
}

function new_suite(name) {
  names[++count] = name
  return count
}

END {
  for (i = 1; i <= count; i++) {
    line = line (i > 1 ? ", " : "") names[i] " " (passed[i] + 0) "/" (total[i] + 0)
    missing = runs[i] - summaries[i]
    if (missing == 1 && runs[i] == 1) line = line " (no summary: it ended early)"
    else if (missing > 0) line = line " (" missing " of its " runs[i] " lanes without a summary: ended early)"
  }
  print line
}
