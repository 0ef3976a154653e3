// The released browser edition, opened from disk in the system's headless chromium, holds a
// scene given in its address and draws the picture that the installed marovelin-render draws
// (outside the text, which the browser's own font rasterizer places).
//   MAROVELIN_PAGE (dist/marovelin-<version>.html) and MAROVELIN_RENDER (/usr/bin/marovelin-render).
// Uses the browser tests' puppeteer-core (tests/web, installed by scripts/web --deps).
import { after, before, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readPng } from '../web/png.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const pageFile = process.env.MAROVELIN_PAGE;
const render = process.env.MAROVELIN_RENDER;
const scratch = mkdtempSync(join(tmpdir(), 'marovelin-release-'));
const watchdog = 120000;  // against a hung page only

let browser;
before(async () => {
  const args = ['--headless=new', '--window-size=1040,800'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new', args, protocolTimeout: 600000 });
});
after(async () => {
  if (browser) await browser.close();
  rmSync(scratch, { recursive: true, force: true });
});

it('the page holds a double box scene after 200 frames with the desktop picture', { timeout: 300000 }, async () => {
  const settings = ['alpha=0', 'amplitude[1]=1'];
  const frames = 200;
  const page = await browser.newPage();
  await page.setViewport({ width: 1040, height: 800 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.evaluateOnNewDocument(() => { window.mvRecordTextRects = true; });
  const fragment = ['demo=double-box', ...settings.map((s) => `set=${s}`), `frames=${frames}`, 'scale=1'].join('&');
  await page.goto('file://' + pageFile + '#' + fragment);
  await page.waitForFunction((n) => document.body.dataset.held === String(n), { timeout: watchdog }, frames);
  assert.equal(await page.evaluate(() => Module._mv_web_frames_shown()), frames);

  const { url, rects } = await page.evaluate(() => ({
    url: document.getElementById('picture').toDataURL('image/png'),
    rects: Object.values(MV.textRects),
  }));
  const shotFile = join(scratch, 'page.png');
  writeFileSync(shotFile, Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  const shown = readPng(shotFile);

  const desktopFile = join(scratch, 'desktop.png');
  const args = ['double-box', '--frames', String(frames), '--size', `${shown.width}x${shown.height}`, '--out', desktopFile];
  for (const s of settings) args.push('--set', s);
  execFileSync(render, args, { stdio: 'ignore', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  const desktop = readPng(desktopFile);
  assert.equal(desktop.width, shown.width);
  assert.equal(desktop.height, shown.height);

  const margin = 4;
  const inText = (x, y) => rects.some(([l, t, r, b]) => x >= l - margin && x < r + margin && y >= t - 1 && y < b + 1);
  let differing = 0, drawn = 0;
  for (let y = 0; y < shown.height; ++y) {
    for (let x = 0; x < shown.width; ++x) {
      const k = (y * shown.width + x) * 4;
      const same = [0, 1, 2].every((c) => shown.rgba[k + c] === desktop.rgba[k + c]);
      if (shown.rgba[k] || shown.rgba[k + 1] || shown.rgba[k + 2]) ++drawn;
      if (!same && !inText(x, y)) ++differing;
    }
  }
  assert.equal(differing, 0, `${differing} pixels differ from the desktop's picture`);
  // The comparison looked at a drawn picture, not at two blank ones.
  assert.ok(drawn > 1000, `only ${drawn} drawn pixels`);
  assert.deepEqual(errors, []);
  await page.close();
});
