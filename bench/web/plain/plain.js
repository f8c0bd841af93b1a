// The window of Náhodná čísla as a web developer would write it without the
// program's component layer: the same texts, chart and credit line.
'use strict';

const counts = new Array(10).fill(0);
let seed = (performance.now() * 1000) >>> 0;
const chart = document.getElementById('chart').getContext('2d');
const credits = document.getElementById('credits').getContext('2d');
const memo1 = document.getElementById('memo1');
const memo2 = document.getElementById('memo2');
const fragments = document.getElementById('fragments');

function random(range) {
  seed = (Math.imul(seed, 134775813) + 1) >>> 0;
  return Math.floor(seed * range / 4294967296);
}

async function load(memo, name) {
  const response = await fetch(name, {cache: 'no-store'});
  if (!response.ok) throw new Error(`Cannot open file "${response.url}". ${response.statusText}.`);
  memo.value = new TextDecoder('utf-8').decode(await response.arrayBuffer());
}

function drawFrame() {
  chart.fillStyle = '#fff';
  chart.fillRect(0, 0, 554, 193);
  chart.fillStyle = '#000';
  chart.fillRect(20, 150, 450, 1);
  chart.fillRect(20, 11, 1, 140);
  chart.font = '11px Tahoma';
  chart.textBaseline = 'top';
  for (let digit = 0; digit < 10; ++digit) chart.fillText(String(digit), 40 + 45 * digit, 170);
}

function drawBar(digit) {
  const left = 35 + 45 * digit, height = 2 * counts[digit];
  chart.fillStyle = '#000';
  chart.fillRect(left, 150 - height, 10, height);
  chart.fillStyle = '#fff';
  chart.fillRect(left + 1, 151 - height, 8, height - 2);
}

document.getElementById('button').addEventListener('click', () => {
  const digit = random(10);
  document.getElementById('label').textContent = String(digit);
  ++counts[digit];
  drawBar(digit);
  if (fragments.checked) load(memo2, 't10_Butt1.txt').catch((error) => alert(error.message));
});

document.getElementById('chart').addEventListener('mousedown', (event) => {
  event.preventDefault();
  if (fragments.checked)
    load(memo2, event.offsetY <= 150 ? 't10_Img1.txt' : 't10_Img1_dole.txt').catch((error) => alert(error.message));
});

const creditText = 'Autoři N. čísel 2026';
let position = 0;
let colour = '#000';
setInterval(() => {
  if (++position > 20) {
    position = 1;
    colour = `rgb(${random(256)}, 0, 0)`;
  }
  credits.font = '11px "Courier New"';
  credits.textBaseline = 'top';
  credits.fillStyle = '#f0f0f0';
  const x = 264 + 14 * (position - 1);
  credits.fillRect(x, 6, 7, 12);
  credits.fillStyle = colour;
  credits.fillText(creditText[position - 1], x, 6);
}, 100);

drawFrame();
memo1.focus();
load(memo1, 't10_uvod.txt').catch((error) => alert(error.message));
