// The monkey's generator, the same as the desktop monkey's, so that a seed
// names one run in both: splitmix64 on a 64-bit state that starts as the
// seed; a draw below n is the next output modulo n.

'use strict';

const kMask = (1n << 64n) - 1n;

class SplitMix64 {
  constructor(seed) { this.state = BigInt(seed) & kMask; }

  next() {
    this.state = (this.state + 0x9E3779B97F4A7C15n) & kMask;
    let z = this.state;
    z = ((z ^ (z >> 30n)) * 0xBF58476D1CE4E5B9n) & kMask;
    z = ((z ^ (z >> 27n)) * 0x94D049BB133111EBn) & kMask;
    return z ^ (z >> 31n);
  }

  below(n) { return Number(this.next() % BigInt(n)); }

  // One entry of a list of {weight}, each with a chance of its weight over the sum.
  weighted(entries) {
    const total = entries.reduce((sum, entry) => sum + entry.weight, 0);
    let draw = this.below(total);
    for (const entry of entries) {
      if (draw < entry.weight) return entry;
      draw -= entry.weight;
    }
    throw new Error('weights changed while drawing');
  }
}

module.exports = {SplitMix64};
