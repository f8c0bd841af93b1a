// The chart's geometry as the chart's own code places its bars, written at
// build time by chart_geometry (ChartGeometry.cpp) into the web build's
// tests/web/chart-geometry.json, or the file NAHODNA_CHART_GEOMETRY names:
// {barLefts: [the left edge of each digit's bar], baseline, pixelsPerCount},
// in chart pixels. Read when first asked for, so that what only draws steps
// needs no web build.

'use strict';

const fs = require('node:fs');
const path = require('node:path');

const file = process.env.NAHODNA_CHART_GEOMETRY ||
  path.join(__dirname, '..', '..', 'build-web', 'tests', 'web', 'chart-geometry.json');
let geometry = null;

function chartGeometry() {
  geometry ??= JSON.parse(fs.readFileSync(file, 'utf8'));
  return geometry;
}

module.exports = {chartGeometry};
