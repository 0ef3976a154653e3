// The page's unit phases (its kernel as built for the page) against the page's reference, bit
// for bit: both must give the correctly rounded float cosine and sine of every float angle.
//   MAROVELIN_UNIT_PHASES (build-web/cmake/unit-phase-sample.js) is the module to test.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const Module = await require(process.env.MAROVELIN_UNIT_PHASES)();

// Runs both over the bit patterns given; returns the first few angles (as bit patterns) where
// they differ, with both answers.
function differences(patterns) {
  const n = patterns.length;
  const base = Module._malloc(n * 4 * 5);
  const heap = () => new Uint32Array(Module.HEAPU8.buffer);
  const at = (k) => base / 4 + k * n;
  heap().set(patterns, at(0));
  Module._mv_unit_phases(base, base + n * 4, base + n * 8, n);
  Module._mv_unit_phase_reference(base, base + n * 12, base + n * 16, n);
  const h = heap(), found = [];
  for (let i = 0; i < n && found.length < 5; ++i) {
    const c = h[at(1) + i], s = h[at(2) + i], rc = h[at(3) + i], rs = h[at(4) + i];
    if (c !== rc || s !== rs) found.push({ angle: h[at(0) + i].toString(16), cos: [c, rc].map((v) => v.toString(16)), sin: [s, rs].map((v) => v.toString(16)) });
  }
  Module._free(base);
  return found;
}

const f32 = new Float32Array(1), u32 = new Uint32Array(f32.buffer);
const bitsOf = (x) => { f32[0] = x; return u32[0]; };
// The float nearest x and its neighbours d steps either way (not across zero).
function around(x, d, out) {
  const b = bitsOf(x);
  for (let k = -d; k <= d; ++k) if (b + k >= 0) out.push(b + k);
}

describe('page unit phases', () => {
  it('agree with the reference on a spread of every float bit pattern', () => {
    // Every 997th pattern: all exponents, both signs, infinities and not-a-numbers among them.
    const patterns = [];
    for (let b = 0; b < 2 ** 32; b += 997) patterns.push(b);
    assert.deepEqual(differences(Uint32Array.from(patterns)), []);
  });

  it('agree where the reduction and the quadrants are hardest', () => {
    const patterns = [];
    // Nearest to k pi/2 (reduced angle near 0, sine and cosine swap), and to the odd multiples of
    // pi/4 (the largest reduced angles, where the quadrant changes).
    for (let k = 1; k <= 1 << 15; ++k) {
      around(k * Math.PI / 2, 2, patterns);
      around((2 * k + 1) * Math.PI / 4, 1, patterns);
    }
    // Both signs of everything so far.
    for (const b of patterns.slice()) patterns.push((b | 0x80000000) >>> 0);
    assert.deepEqual(differences(Uint32Array.from(patterns)), []);
  });

  it('agree over the angles of a running scene', () => {
    // Pseudo-random angles within a scene's range (below 4e5) and small ones.
    let seed = 2463534242;
    const next = () => { seed ^= seed << 13; seed ^= seed >>> 17; seed ^= seed << 5; return (seed >>> 0) / 2 ** 32; };
    const patterns = [];
    for (let k = 0; k < 200000; ++k) patterns.push(bitsOf((next() - 0.5) * 8e5), bitsOf((next() - 0.5) * 20));
    assert.deepEqual(differences(Uint32Array.from(patterns)), []);
  });

  it('keep signed zeros, the kernel limit and the special values in every lane', () => {
    const special = [0, 0x80000000, bitsOf(2 ** 22), bitsOf(2 ** 22) - 1, bitsOf(2 ** 22) + 1, bitsOf(-(2 ** 22)),
                     0x7f800000, 0xff800000, 0x7fc00000, 1, 0x80000001, bitsOf(1e-30)];
    // Each special value at every position of a run of ordinary angles, and runs whose length is
    // no whole number of blocks.
    for (let length = 1; length <= 19; ++length)
      for (const value of special)
        for (let position = 0; position < length; ++position) {
          const patterns = new Uint32Array(length).map((_, k) => bitsOf(0.75 + k));
          patterns[position] = value;
          assert.deepEqual(differences(patterns), [], `value ${value.toString(16)} at ${position} of ${length}`);
        }
    // The sine of -0 is -0, of +0 is +0; the cosine of both 1.
    const n = 2, base = Module._malloc(n * 12), h = () => new Uint32Array(Module.HEAPU8.buffer);
    h().set([0x80000000, 0], base / 4);
    Module._mv_unit_phases(base, base + n * 4, base + n * 8, n);
    assert.deepEqual(Array.from(h().subarray(base / 4 + n, base / 4 + 3 * n)), [bitsOf(1), bitsOf(1), 0x80000000, 0]);
    Module._free(base);
  });

  it('round results that lie on halfway between two floats to the nearer one, in every lane', () => {
    // 9830.4 as a float: its sine's double lies exactly halfway; the expected floats are the exact
    // values rounded once (worked out in 300-bit arithmetic).
    const cases = [{ angle: 0x46199998, cos: 0xbf70090b, sin: 0xbeb1fa5d }];
    const n = 8, base = Module._malloc(n * 12), h = () => new Uint32Array(Module.HEAPU8.buffer);
    for (const k of cases)
      for (const sign of [0, 0x80000000])
        for (let lane = 0; lane < n; ++lane) {
          const angles = new Uint32Array(n).map((_, m) => bitsOf(0.5 * m));
          angles[lane] = (k.angle | sign) >>> 0;
          h().set(angles, base / 4);
          Module._mv_unit_phases(base, base + n * 4, base + n * 8, n);
          const out = h();
          assert.equal(out[base / 4 + n + lane], k.cos, `cosine, lane ${lane}`);
          assert.equal(out[base / 4 + 2 * n + lane], (k.sin ^ sign) >>> 0, `sine, lane ${lane}`);
        }
    Module._free(base);
  });
});
