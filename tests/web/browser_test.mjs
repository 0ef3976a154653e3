// The browser edition in the system's chromium: pictures against marovelin-render, panels
// against the desktop's panel procedures, the run keys, the grid states and refused addresses.
//   MAROVELIN_BIN (build/bin) and MAROVELIN_PAGE (build-web/marovelin.html) say what to test.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import puppeteer from 'puppeteer-core';
import { readPng } from './png.mjs';

const bin = process.env.MAROVELIN_BIN;
const pageFile = process.env.MAROVELIN_PAGE;
const scratch = mkdtempSync(join(tmpdir(), 'marovelin-web-'));
// Wide enough for the picture at scale 1 with the panel beside it.
const viewport = { width: 1400, height: 800 };
// Watchdog against a hung page only; every wait below ends on the page's own bookkeeping.
const watchdog = 120000;
const testWatchdog = 300000;
const demos = ['two-waves', 'five-waves', 'sixteen-waves', 'harmonic', 'morse', 'morse2', 'box', 'double-box',
               'thin-wall-box'];

// MAROVELIN_BROWSER=firefox runs the same tests in Debian's Firefox ESR (WebDriver BiDi).
const inFirefox = process.env.MAROVELIN_BROWSER === 'firefox';
let browser;
before(async () => {
  if (inFirefox) {
    browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
                                       args: [`--width=${viewport.width}`, `--height=${viewport.height}`],
                                       protocolTimeout: 600000 });
    return;
  }
  const args = ['--headless=new', `--window-size=${viewport.width},${viewport.height}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // The protocol's own limit above every watchdog below, so that a hang reports the wait it hung in.
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new', args, protocolTimeout: 600000 });
});
after(async () => {
  if (browser) await browser.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function open(fragment, address = 'file://' + pageFile) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.evaluateOnNewDocument(() => { window.mvRecordTextRects = true; });
  await page.goto(address + (fragment ? '#' + fragment : ''));
  await page.waitForFunction(() => document.body.dataset.started === '1', { timeout: watchdog });
  return page;
}

// Waits the given number of display refreshes of the page (its own clock, not ours).
function refreshes(page, count) {
  return page.evaluate((n) => new Promise((done) => {
    const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

const framesShown = (page) => page.evaluate(() => Module._mv_web_frames_shown());

async function held(demo, frames, settings = [], address = undefined, views = [], extra = []) {
  const fragment = [`demo=${demo}`, ...settings.map((s) => `set=${s}`), ...views.map((v) => `show=${v}`), `frames=${frames}`, 'scale=1',
                    ...extra].join('&');
  const page = await open(fragment, address);
  await page.waitForFunction((n) => document.body.dataset.held === String(n), { timeout: watchdog }, frames);
  return page;
}

async function pagePicture(page) {
  const { url, rects } = await page.evaluate(() => ({
    url: document.getElementById('picture').toDataURL('image/png'),
    rects: Object.values(MV.textRects),
  }));
  const file = join(scratch, `page-${Math.random().toString(36).slice(2)}.png`);
  writeFileSync(file, Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
  return { picture: readPng(file), rects };
}

function desktopPicture(demo, frames, width, height, settings = [], views = []) {
  const out = join(scratch, `${demo}-${frames}.png`);
  const args = [demo, '--frames', String(frames), '--size', `${width}x${height}`, '--out', out];
  for (const s of settings) args.push('--set', s);
  if (views.length) args.push('--show', views.join(','));
  execFileSync(join(bin, 'marovelin-render'), args, { stdio: 'ignore', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return readPng(out);
}

// Pixels that differ outside the text (placed by the browser's font rasterizer; a few pixels of
// margin for what follows measured text). Firefox's advances differ from the desktop's hinted
// ones by a little more, which adds up along a long line: there the margin grows with the text.
function differences(a, b, rects) {
  const found = [];
  const marginOf = (l, r) => (inFirefox ? 4 + Math.ceil(0.06 * (r - l)) : 4);
  const inText = (x, y) =>
    rects.some(([l, t, r, bo]) => x >= l - marginOf(l, r) && x < r + marginOf(l, r) && y >= t - 1 && y < bo + 1);
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const k = (y * a.width + x) * 4;
      if (a.rgba[k] === b.rgba[k] && a.rgba[k + 1] === b.rgba[k + 1] && a.rgba[k + 2] === b.rgba[k + 2]) continue;
      if (inText(x, y)) continue;
      found.push(`(${x},${y}) page ${a.rgba.slice(k, k + 3)} desktop ${b.rgba.slice(k, k + 3)}`);
    }
  }
  return found;
}

describe('pictures equal the desktop render outside the text', () => {
  for (const demo of demos) {
    for (const frames of [1, 200]) {
      it(`${demo}, ${frames} frame(s)`, { timeout: testWatchdog }, async () => {
        const page = await held(demo, frames);
        const { picture, rects } = await pagePicture(page);
        assert.equal(await framesShown(page), frames);
        const desktop = desktopPicture(demo, frames, picture.width, picture.height);
        const diff = differences(picture, desktop, rects);
        assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
        // The picture is not empty: the comparison looked at drawn pixels.
        assert.ok(picture.rgba.some((v, k) => k % 4 !== 3 && v !== 0));
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }
  }
  // The views of the keys X and I, opened by the address's show=x and show=imag: the mark under
  // the density and the imaginary part come from the same code on both platforms, so their
  // pixels are the render tool's.
  const views = [
    ['harmonic', ['alpha=2'], ['x']], ['box', ['alpha=0', 'amplitude[1]=1'], ['x']], ['two-waves', [], ['x']],
    ['harmonic', ['alpha=2'], ['x', 'imag']], ['sixteen-waves', [], ['imag']], ['five-waves', [], ['imag']],
  ];
  for (const [demo, settings, shown] of views) {
    it(`${demo} with show=${shown.join(',')}, 120 frames`, { timeout: testWatchdog }, async () => {
      const page = await held(demo, 120, settings, undefined, shown);
      const { picture, rects } = await pagePicture(page);
      const desktop = desktopPicture(demo, 120, picture.width, picture.height, settings, shown);
      const diff = differences(picture, desktop, rects);
      assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
  // The classic layout draws the same picture at scale 1 (its canvas fills the window).
  for (const demo of ['two-waves', 'sixteen-waves', 'morse', 'thin-wall-box']) {
    it(`${demo} in the classic layout, 200 frames`, { timeout: testWatchdog }, async () => {
      const page = await held(demo, 200, [], undefined, [], ['layout=classic']);
      const { picture, rects } = await pagePicture(page);
      assert.equal((await page.evaluate(() => MV.layoutState())).classic, true);
      assert.ok(picture.width > 1016 && picture.height > 730, `${picture.width}x${picture.height}`);
      const diff = differences(picture, desktopPicture(demo, 200, picture.width, picture.height), rects);
      assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
      assert.ok(picture.rgba.some((v, k) => k % 4 !== 3 && v !== 0));
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
  it('the same file from a plain web server draws the same picture', { timeout: testWatchdog }, async () => {
    // A static server: the one file and nothing else, no special headers.
    const server = createServer((request, response) => {
      if (request.method === 'GET' && request.url === '/marovelin.html') {
        response.writeHead(200, { 'Content-Type': 'text/html' });
        response.end(readFileSync(pageFile));
      } else {
        response.writeHead(404);
        response.end();
      }
    });
    await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
    try {
      const page = await held('harmonic', 20, [], `http://127.0.0.1:${server.address().port}/marovelin.html`);
      const { picture, rects } = await pagePicture(page);
      const diff = differences(picture, desktopPicture('harmonic', 20, picture.width, picture.height), rects);
      assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
      assert.ok(picture.rgba.some((v, k) => k % 4 !== 3 && v !== 0));
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      server.close();
    }
  });
  it('settings from the address reach the picture as the render tool sets them', { timeout: testWatchdog }, async () => {
    const settings = ['alpha=0', 'amplitude[1]=1', 'timeStep=0.5'];
    const page = await held('double-box', 40, settings);
    const { picture, rects } = await pagePicture(page);
    const desktop = desktopPicture('double-box', 40, picture.width, picture.height, settings);
    const diff = differences(picture, desktop, rects);
    assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
    await page.close();
  });
});

function desktopPanel(demo, scrolls = []) {
  return JSON.parse(execFileSync(join(bin, 'marovelin-panel-state'), [demo, ...scrolls], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  }).toString());
}

async function pagePanel(page) {
  return page.evaluate(() => {
    const texts = {}, bars = {};
    for (const element of document.querySelectorAll('.dialog [data-id]')) {
      const id = element.dataset.id, kind = element.dataset.kind;
      if (Number(id) < 0 || kind.startsWith('groupBox')) continue;
      if (kind.endsWith('ScrollBar')) bars[id] = [Number(element.dataset.min), Number(element.dataset.max), Number(element.dataset.pos)];
      else texts[id] = element.innerText.replace(/\n/g, '\r');
    }
    return { texts, bars };
  });
}

describe('panels', () => {
  for (const demo of demos) {
    it(`${demo} opens with the desktop's labels and thumb positions`, { timeout: testWatchdog }, async () => {
      const page = await held(demo, 1);
      assert.deepEqual(await pagePanel(page), desktopPanel(demo));
      await page.close();
    });
  }

  // Arrow clicks on the page's bars, in both directions and on both kinds of bar.
  const clicks = [
    { demo: 'two-waves', bar: 1010, arrow: 'last', code: 1 },
    { demo: 'two-waves', bar: 1008, arrow: 'first', code: 0 },
    { demo: 'box', bar: 1003, arrow: 'last', code: 1 },
    { demo: 'box', bar: 1049, arrow: 'first', code: 0 },
  ];
  for (const { demo, bar, arrow, code } of clicks) {
    it(`${demo}: an arrow click on bar ${bar} changes the panel as on the desktop`, { timeout: testWatchdog }, async () => {
      const page = await held(demo, 1);
      const before = await pagePanel(page);
      const element = await page.$(`.dialog [data-id="${bar}"] > .arrow.${arrow}`);
      await element.click();
      const afterClick = await pagePanel(page);
      assert.deepEqual(afterClick, desktopPanel(demo, [`${bar}:${code}`]));
      assert.notDeepEqual(afterClick, before);
      await page.close();
    });
  }

  it('the trough pages and the thumb drags to a position, as the desktop bar does', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1);
    const bar = await page.$('.dialog [data-id="1003"]');
    const box = await bar.boundingBox();
    // A click in the trough to the right of the thumb: one page right.
    await page.mouse.click(box.x + box.width - box.height * 2, box.y + box.height / 2);
    assert.deepEqual(await pagePanel(page), desktopPanel('box', ['1003:3']));
    // The thumb dragged to the far left ends at the range's start.
    const thumb = await (await page.$('.dialog [data-id="1003"] > .thumb')).boundingBox();
    await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x - 50, thumb.y + thumb.height / 2, { steps: 5 });
    await page.mouse.up();
    const state = await pagePanel(page);
    assert.equal(state.bars['1003'][2], state.bars['1003'][0]);
    assert.equal(state.texts['1004'], '0.00');
    await page.close();
  });
});

describe('running', () => {
  it('a click on a level line chooses that state through the bars; Shift+click adds one', { timeout: testWatchdog }, async () => {
    const energies = execFileSync(join(bin, 'marovelin-states'), ['box'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } })
      .toString().trim().split('\n').filter((line) => !line.startsWith('#')).map((line) => Number(line.trim().split(/\s+/).pop()));
    // The level row of the box (780 pixels per eV up from row 659), one layout pixel per CSS pixel.
    const rowOf = (n) => 659 - Math.trunc(780 * energies[n]);
    const page = await held('box', 1);
    const box = await (await page.$('#picture')).boundingBox();
    await page.mouse.click(box.x + 300.5, box.y + rowOf(2) + 0.5);
    const alone = await pagePanel(page);
    assert.equal(alone.texts['1036'], '1.00');
    assert.equal(alone.texts['1004'], '0.00');
    await page.keyboard.down('Shift');
    await page.mouse.click(box.x + 300.5, box.y + rowOf(4) + 0.5);
    await page.keyboard.up('Shift');
    const pair = await pagePanel(page);
    assert.ok(['0.70', '0.71'].includes(pair.texts['1036']), pair.texts['1036']);
    assert.ok(['0.70', '0.71'].includes(pair.texts['1042']), pair.texts['1042']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('N normalises the amplitudes through the bars, as on the desktop', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1, ['alpha=0', 'amplitude[1]=1']);
    const before = await pagePanel(page);
    assert.equal(before.texts['1004'], '1.00');
    assert.equal(before.texts['1034'], '1.00');
    await page.keyboard.press('n');
    const after = await pagePanel(page);
    // 1 and 1 become the nearest the bars' steps come to 1/sqrt 2 each with a sum of 1.
    assert.deepEqual([after.texts['1004'], after.texts['1034']].sort(), ['0.70', '0.71']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a bound Demonstration waits after frame 0; Esc starts it, Enter stops it at once', { timeout: testWatchdog }, async () => {
    const page = await open('');
    await page.evaluate(() => Module._mv_web_menu_command(40022));
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 1, { timeout: watchdog });
    await refreshes(page, 20);
    assert.equal(await framesShown(page), 1);
    // The time step changed before START is the next run's too (the amplitudes open with the
    // Demonstration's own preset every time).
    await (await page.$('.dialog [data-id="1049"] > .arrow.first')).click();
    const changed = await pagePanel(page);
    assert.deepEqual(changed, desktopPanel('box', ['1049:0']));
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 10, { timeout: watchdog });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    const stoppedAt = await framesShown(page);
    await refreshes(page, 20);
    // At most the frame under way when STOP came is finished.
    assert.ok(await framesShown(page) <= stoppedAt + 1);
    // The menu is usable again and the values are kept: the next run opens with the same panel.
    await page.evaluate(() => Module._mv_web_menu_command(40022));
    await page.waitForFunction(() => document.querySelector('.dialog'), { timeout: watchdog });
    assert.deepEqual(await pagePanel(page), changed);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('the menu has the three menus with their items in order', { timeout: testWatchdog }, async () => {
    const page = await open('');
    const menus = await page.evaluate(() => [...document.querySelectorAll('#menubar > .popup')].map((p) => ({
      name: p.dataset.popup, items: [...p.querySelectorAll('.items > div')].map((i) => i.textContent || '-'),
    })));
    assert.deepEqual(menus, [
      { name: 'File', items: ['Exit'] },
      { name: 'Functions', items: ['Free Particle: Two Waves', 'Free Particle: Five Waves', 'Free Particle: Sixteen Waves',
        'Particle in Harmonic Potential', 'Particle in Morse Potential', 'Particle in Morse Potential 2',
        'Particle in a Box', 'Particle in a double Box', 'Particle in a thin wall Box', 'Clear Screen'] },
      { name: 'Help', items: ['Help and Instructions', '-', 'About Marovelin'] },
    ]);
    await page.close();
  });

  it('About opens centred with its caption and texts; Esc leaves it open, Enter closes it', { timeout: testWatchdog }, async () => {
    const page = await open('');
    await page.evaluate(() => Module._mv_web_menu_command(40007));
    await page.waitForFunction(() => document.querySelector('.dialog[data-dialog="105"]'), { timeout: watchdog });
    const about = await page.evaluate(() => document.querySelector('.dialog[data-dialog="105"]').innerText);
    assert.match(about, /About Marovelin/);
    assert.match(about, /Superposition of stationary Quantum Waves/);
    await page.keyboard.press('Escape');
    await refreshes(page, 5);
    assert.ok(await page.$('.dialog[data-dialog="105"]'));
    // The menu cannot be used while the box is open.
    assert.equal(await page.evaluate(() => document.getElementById('menubar').classList.contains('disabled')), true);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    // The menu is usable again once the command has returned.
    await page.waitForFunction(() => !document.getElementById('menubar').classList.contains('disabled'), { timeout: watchdog });
    await page.close();
  });

  it('Help and Instructions shows the help document inside the page, without its scripts', { timeout: testWatchdog }, async () => {
    const page = await open('');
    await page.evaluate(() => Module._mv_web_menu_command(40006));
    await page.waitForFunction(() => document.getElementById('help').style.display === 'block', { timeout: watchdog });
    const frame = await page.$('#help iframe');
    assert.equal(await frame.evaluate((f) => f.getAttribute('sandbox')), 'allow-same-origin');
    const text = await (await frame.contentFrame()).evaluate(() => document.body.innerText);
    assert.match(text, /Demonstration/);
    await page.click('#help-close');
    assert.equal(await page.evaluate(() => document.getElementById('help').style.display), 'none');
    await page.close();
  });

  it('Clear Screen leaves a black picture after a run', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    const { picture: before } = await pagePicture(page);
    assert.ok(before.rgba.some((v, k) => k % 4 !== 3 && v !== 0));
    await page.evaluate(() => Module._mv_web_menu_command(40005));
    await refreshes(page, 5);
    const { picture } = await pagePicture(page);
    assert.ok(picture.rgba.every((v, k) => k % 4 === 3 || v === 0));
    await page.close();
  });

  it('Exit ends the page with a way to start again', { timeout: testWatchdog }, async () => {
    const page = await open('');
    await page.evaluate(() => Module._mv_web_menu_command(40004));
    await page.waitForFunction(() => document.body.dataset.ended === '1', { timeout: watchdog });
    assert.match(await page.evaluate(() => document.body.innerText), /Marovelin has ended\.\s*Start again/);
    await page.close();
  });
});

// What a keyboard user and a screen reader get: the same scroll codes as the mouse, named
// sliders, the menu bar, Help in front, and no WCAG 2.1 A or AA violation axe-core finds.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const boundBars = [1003, 1033, 1035, 1038, 1039, 1040, 1056, 1058, 1059, 1060, 1069, 1070, 1075, 1078, 1081, 1082, 1087,
                   1005, 1049];
const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.dataset.id);

async function axeViolations(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

describe('keyboard and screen readers', () => {
  it('Tab goes from STOP to START and the 19 bars in the panel\'s order', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1);
    assert.equal(await focusedId(page), '1');
    for (const id of [2, ...boundBars]) {
      await page.keyboard.press('Tab');
      assert.equal(await focusedId(page), String(id));
    }
    await page.close();
  });

  // Each key on a focused bar against the desktop's panel given the scroll codes the key stands for.
  const line = (bar, code, times = 1) => Array(times).fill(`${bar}:${code}`);
  const keys = [
    { bar: 1038, key: 'ArrowRight', scrolls: line(1038, 1) },
    { bar: 1038, key: 'ArrowLeft', scrolls: line(1038, 0) },
    { bar: 1038, key: 'PageDown', scrolls: line(1038, 1, 10) },
    { bar: 1038, key: 'Home', scrolls: ['1038:5:0', '1038:4:0'] },
    { bar: 1005, key: 'ArrowDown', scrolls: line(1005, 1) },
    { bar: 1005, key: 'PageUp', scrolls: line(1005, 0, 10) },
    { bar: 1049, key: 'End', scrolls: ['1049:5:%max', '1049:4:%max'] },
    { bar: 1049, key: 'ArrowLeft', scrolls: line(1049, 0) },
  ];
  for (const { bar, key, scrolls } of keys) {
    it(`box: ${key} on bar ${bar} leaves the panel as the desktop's scroll codes do`, { timeout: testWatchdog }, async () => {
      const page = await held('box', 1);
      await page.focus(`.dialog [data-id="${bar}"]`);
      const before = await pagePanel(page);
      await page.keyboard.press(key);
      const state = await pagePanel(page);
      const max = String(before.bars[bar][1]);
      assert.deepEqual(state, desktopPanel('box', scrolls.map((s) => s.replace('%max', max))));
      assert.notDeepEqual(state, before);
      // Across the bar the arrows are not its keys.
      await page.keyboard.press(bar === 1005 ? 'ArrowLeft' : 'ArrowUp');
      assert.deepEqual(await pagePanel(page), state);
      // Enter still stops with a bar focused.
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('each wheel notch over a bar is one line', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1);
    const box = await (await page.$('.dialog [data-id="1038"]')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel({ deltaY: 100 });
    await page.mouse.wheel({ deltaY: 100 });
    await page.mouse.wheel({ deltaY: -100 });
    await page.waitForFunction(() => true);
    assert.deepEqual(await pagePanel(page), desktopPanel('box', [...line(1038, 1, 2), ...line(1038, 0)]));
    await page.close();
  });

  it('every bar is a slider named by its row with its label as value text', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1);
    // The browser's own accessibility tree where the protocol gives it (chromium), else the roles
    // and names the page gives the tree.
    const snapshot = inFirefox ? null : await page.accessibility.snapshot({ interestingOnly: true });
    const sliders = [];
    const walk = (node) => { if (node.role === 'slider') sliders.push(node); (node.children || []).forEach(walk); };
    if (snapshot) walk(snapshot);
    else sliders.push(...await page.$$eval('[role="slider"]', (all) => all.map((e) => ({ name: e.getAttribute('aria-label') }))));
    assert.equal(sliders.length, 19);
    const names = sliders.map((n) => n.name);
    assert.deepEqual(names, [...Array(17).keys()].map((n) => `Amplitude of state ${n}`).concat(['Alpha', 'Display Speed']));
    const panel = await pagePanel(page);
    const attributes = await page.evaluate(() => [...document.querySelectorAll('.dialog [role="slider"]')].map((e) => ({
      id: e.dataset.id, orientation: e.getAttribute('aria-orientation'), min: e.getAttribute('aria-valuemin'),
      max: e.getAttribute('aria-valuemax'), now: e.getAttribute('aria-valuenow'), text: e.getAttribute('aria-valuetext'),
    })));
    const labelOf = { 1005: '1006', 1049: '1050' };
    boundBars.slice(0, 17).forEach((bar, n) => { labelOf[bar] = String([1004, 1034, 1036, 1041, 1042, 1043, 1057, 1061, 1062, 1063, 1071, 1072, 1076, 1079, 1083, 1084, 1088][n]); });
    for (const a of attributes) {
      const [min, max, pos] = panel.bars[a.id];
      assert.deepEqual([a.min, a.max, a.now], [String(min), String(max), String(pos)], a.id);
      assert.equal(a.orientation, a.id === '1005' ? 'vertical' : 'horizontal');
      const label = panel.texts[labelOf[a.id]];
      assert.equal(a.text, a.id === '1049' ? `dt = ${label} fs` : label, a.id);
    }
    // The values are no longer read before their labels: the panel's texts are the sliders' own.
    if (snapshot) assert.ok(!JSON.stringify(snapshot).includes('"Alpha ="'));
    else assert.ok(await page.$$eval('.dialog .static', (all) => all.every((e) => e.getAttribute('aria-hidden') === 'true')));
    assert.equal(await page.title(), 'Marovelin: Particle in a Box');
    assert.equal(await page.$eval('#picture', (c) => c.getAttribute('aria-label')), 'Picture of Particle in a Box');
    await page.close();
  });

  it('F10 and Alt open the menu bar, the arrows walk it, Enter chooses and Esc closes', { timeout: testWatchdog }, async () => {
    const page = await open('');
    const focused = () => page.evaluate(() => document.activeElement.textContent);
    const menuRoles = await page.evaluate(() => [document.getElementById('menubar').getAttribute('role'),
      document.querySelector('.popup > span').getAttribute('role'), document.querySelector('.items').getAttribute('role'),
      document.querySelector('.item').getAttribute('role')]);
    assert.deepEqual(menuRoles, ['menubar', 'menuitem', 'menu', 'menuitem']);
    await page.keyboard.press('F10');
    assert.equal(await focused(), 'File');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'Functions');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
    // Alt alone: Help, down to About (past the separator), Enter opens it.
    await page.keyboard.press('Alt');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), 'Help');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'Help and Instructions');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'About Marovelin');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('.dialog[data-dialog="105"]'), { timeout: watchdog });
    assert.equal(await focusedId(page), '1');
    assert.deepEqual(await axeViolations(page), []);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    await page.close();
  });

  it('a Demonstration from the keyboard alone: menu, panel, a bar, START and STOP', { timeout: testWatchdog }, async () => {
    const page = await open('');
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    for (let k = 0; k < 7; ++k) await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Particle in a Box');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('.dialog[data-dialog="112"]'), { timeout: watchdog });
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 1, { timeout: watchdog });
    assert.equal(await focusedId(page), '1');
    for (let k = 0; k < 2; ++k) await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), '1003');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await pagePanel(page), desktopPanel('box', ['1003:1']));
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 10, { timeout: watchdog });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    assert.equal(await page.title(), 'Marovelin: Particle in a Box');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('Help takes the keys from the panel behind it and Esc closes it', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1);
    await page.focus('.dialog [data-id="1038"]');
    const panel = await pagePanel(page);
    await page.evaluate(() => MV.openHelp());
    assert.equal(await page.evaluate(() => document.activeElement.id), 'help-close');
    assert.deepEqual(await axeViolations(page), []);
    for (const key of ['ArrowRight', 'PageDown', 'Home', 'p']) await page.keyboard.press(key);
    await refreshes(page, 3);
    assert.deepEqual(await pagePanel(page), panel);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('help').style.display), 'none');
    assert.ok(await page.$('.dialog'), 'Esc reached the panel behind Help');
    assert.equal(await focusedId(page), '1038');
    // Enter on Help's own Close button closes Help, not the panel.
    await page.evaluate(() => MV.openHelp());
    await page.keyboard.press('Enter');
    await refreshes(page, 3);
    assert.equal(await page.evaluate(() => document.getElementById('help').style.display), 'none');
    assert.ok(await page.$('.dialog'), 'Enter reached the panel behind Help');
    await page.close();
  });

  it('the picture\'s texts are read beside it; the time readout is announced at most every five seconds', { timeout: testWatchdog }, async () => {
    const held30 = await held('box', 30);
    await held30.waitForFunction(() => document.getElementById('picture-text').textContent !== '', { timeout: watchdog });
    const described = await held30.evaluate(() => [document.getElementById('picture').getAttribute('aria-describedby'),
      document.getElementById('picture-text').textContent]);
    assert.equal(described[0], 'picture-text');
    assert.match(described[1], /^Time = [0-9.]+ fs\. .*X - coordinate \(pm\)$/);
    await held30.close();

    const page = await open('');
    await page.evaluate(() => {
      window.announced = [];
      new MutationObserver(() => window.announced.push([performance.now(), document.getElementById('picture-live').textContent]))
        .observe(document.getElementById('picture-live'), { childList: true, characterData: true, subtree: true });
    });
    const started = await page.evaluate(() => performance.now());
    await page.evaluate(() => Module._mv_web_menu_command(40022));
    await page.waitForFunction(() => document.querySelector('.dialog'), { timeout: watchdog });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 60 && window.announced.length >= 1, { timeout: watchdog });
    const [announced, now] = await page.evaluate(() => [window.announced, performance.now()]);
    for (const [, text] of announced) assert.match(text, /^Time = [0-9.]+ fs$/);
    for (let k = 1; k < announced.length; ++k) assert.ok(announced[k][0] - announced[k - 1][0] >= 4999, 'announced too often');
    assert.ok(announced.length <= 1 + (now - started) / 5000);
    await page.keyboard.press('Enter');
    await page.close();
  });

  for (const demo of ['box', 'five-waves', 'sixteen-waves', 'two-waves']) {
    it(`${demo}: axe-core finds no WCAG 2.1 A or AA violation with the panel open`, { timeout: testWatchdog }, async () => {
      const page = await held(demo, 1);
      assert.deepEqual(await axeViolations(page), []);
      await page.close();
    });
  }
});

// A finger (real touch events) does what the mouse does: drags a thumb, repeats a held arrow,
// and reaches an arrow or a button from beside it.
describe('touch', () => {
  async function touchPage(demo) {
    const page = await held(demo, 1);
    await page.setViewport({ ...viewport, hasTouch: true, isMobile: false });
    await refreshes(page, 2);
    return page;
  }
  const centreOf = async (page, selector) => {
    const b = await (await page.$(selector)).boundingBox();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2, box: b };
  };

  it('a finger drags a thumb as far as the mouse does', { timeout: testWatchdog }, async () => {
    const panels = [];
    for (const by of ['touch', 'mouse']) {
      const page = await touchPage('box');
      const { x, y } = await centreOf(page, '.dialog [data-id="1003"] > .thumb');
      const before = await pagePanel(page);
      if (by === 'touch') {
        await page.touchscreen.touchStart(x, y);
        for (let k = 1; k <= 10; ++k) await page.touchscreen.touchMove(x + 8 * k, y);
        await page.touchscreen.touchEnd();
      } else {
        await page.mouse.move(x, y);
        await page.mouse.down();
        for (let k = 1; k <= 10; ++k) await page.mouse.move(x + 8 * k, y);
        await page.mouse.up();
      }
      const state = await pagePanel(page);
      assert.notDeepEqual(state, before, by);
      panels.push(state);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
    assert.deepEqual(panels[0], panels[1]);
  });

  it('an arrow held down by a finger repeats, each step one line as on the desktop', { timeout: testWatchdog }, async () => {
    const page = await touchPage('box');
    const start = (await pagePanel(page)).bars['1038'][2];
    const { x, y } = await centreOf(page, '.dialog [data-id="1038"] > .arrow.last');
    await page.touchscreen.touchStart(x, y);
    await page.waitForFunction((p) => Number(document.querySelector('.dialog [data-id="1038"]').dataset.pos) >= p + 3,
                               { timeout: watchdog }, start);
    await page.touchscreen.touchEnd();
    const state = await pagePanel(page);
    const steps = state.bars['1038'][2] - start;
    assert.ok(steps >= 3);
    assert.deepEqual(state, desktopPanel('box', Array(steps).fill('1038:1')));
    await page.close();
  });

  it('a tap beside an arrow or a button, within 44 x 44 CSS px, hits it', { timeout: testWatchdog }, async () => {
    const page = await touchPage('box');
    const arrow = await centreOf(page, '.dialog [data-id="1038"] > .arrow.last');
    // Above the arrow's centre (nearer to it than to the row above), and right of the bar's end.
    await page.touchscreen.tap(arrow.x, arrow.y - 8);
    await page.touchscreen.tap(arrow.box.x + arrow.box.width + 6, arrow.y);
    assert.deepEqual(await pagePanel(page), desktopPanel('box', ['1038:1', '1038:1']));
    // Just above STOP: the panel stops, once.
    const stop = await centreOf(page, '.dialog [data-id="1"]');
    await page.touchscreen.tap(stop.x, stop.box.y - 4);
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// A browser per device-pixel ratio: the ratio is the screen's (so the page draws at it), and the
// viewport asks for the same.
const browsers = new Map();
async function browserAt(ratio) {
  if (ratio === 1) return browser;
  if (!browsers.has(ratio)) {
    const args = ['--headless=new', `--force-device-scale-factor=${ratio}`];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    browsers.set(ratio, await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new', args,
                                                 protocolTimeout: 600000 }));
  }
  return browsers.get(ratio);
}
after(async () => {
  for (const b of browsers.values()) await b.close();
});

async function openSized(size, fragment) {
  const page = await (await browserAt(size.ratio)).newPage();
  await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.ratio });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.evaluateOnNewDocument(() => { window.mvRecordTextRects = true; });
  await page.goto('file://' + pageFile + '#' + fragment);
  return page;
}

// The picture as the screen shows it: the canvas's place and its size in device pixels (as the
// browser lays it out for the screen), the panel's rectangle, and what the layout chose.
function shownPicture(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const picture = document.getElementById('picture');
    const observer = new ResizeObserver((entries) => {
      observer.disconnect();
      try {
        const box = entries[0].devicePixelContentBoxSize[0];
        const r = picture.getBoundingClientRect(), panel = document.querySelector('.dialog');
        done({ backing: [picture.width, picture.height], device: [box.inlineSize, box.blockSize],
               left: r.left * devicePixelRatio, top: r.top * devicePixelRatio, ratio: devicePixelRatio,
               panel: panel ? (({ left, top, right, bottom }) => [left, top, right, bottom])(panel.getBoundingClientRect()) : null,
               layout: MV.layoutState(), window: [innerWidth, innerHeight] });
      } catch (e) {
        fail(e);
      }
    });
    observer.observe(picture, { box: 'device-pixel-content-box' });
  }));
}

// The drawn pixels' bounding box on the canvas (every Demonstration draws its picture, captions
// and time readout in one block at the top left).
function drawnBox(picture) {
  let left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (let y = 0; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      const k = (y * picture.width + x) * 4;
      if (picture.rgba[k] || picture.rgba[k + 1] || picture.rgba[k + 2]) {
        left = Math.min(left, x); right = Math.max(right, x + 1);
        top = Math.min(top, y); bottom = Math.max(bottom, y + 1);
      }
    }
  }
  return [left, top, right, bottom];
}

function desktopScaled(demo, frames, layout, settings = []) {
  const out = join(scratch, `${demo}-${frames}-${layout.quarters}.png`);
  const args = [demo, '--frames', String(frames), '--size', `${layout.width}x${layout.height}`,
                '--scale', String(layout.quarters / 4), '--out', out];
  for (const s of settings) args.push('--set', s);
  execFileSync(join(bin, 'marovelin-render'), args, { stdio: 'ignore', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return readPng(out);
}

// The classic layout (layout=classic): the whole 1998 layout, picture and panel at its template
// place, at one scale.
describe('the classic layout fits the window and stays sharp', () => {
  // From a small projector to 4K, at the pixel ratios screens have; scale=1 keeps one picture
  // pixel per CSS pixel.
  const windows = [
    { width: 1024, height: 600, ratio: 1, small: true },
    { width: 1024, height: 600, ratio: 1.25, small: true },
    { width: 1024, height: 600, ratio: 1.5 },
    { width: 1366, height: 768, ratio: 1 },
    { width: 1920, height: 1080, ratio: 1 },
    { width: 3840, height: 2160, ratio: 1 },
    { width: 1440, height: 900, ratio: 2 },
    { width: 1280, height: 720, ratio: 3 },
    { width: 1200, height: 900, ratio: 1.5, scaleOne: true },
    { width: 1200, height: 900, ratio: 1.25, scaleOne: true },
    { width: 1200, height: 900, ratio: 2, scaleOne: true },
  ];
  for (const size of windows) {
    const name = `${size.width}x${size.height} at ${size.ratio}x${size.scaleOne ? ', scale=1' : ''}`;
    it(name, { timeout: testWatchdog }, async () => {
      const page = await openSized(size, 'layout=classic&demo=box&frames=1' + (size.scaleOne ? '&scale=1' : ''));
      await page.waitForFunction(() => document.body.dataset.held === '1', { timeout: watchdog });
      const shown = await shownPicture(page);
      const info = JSON.stringify(shown);
      assert.equal(shown.ratio, size.ratio);
      // Each canvas pixel is a whole number of device pixels (one where the canvas is drawn at
      // the layout scale), from a device pixel's edge.
      const k = shown.layout.devicePerCanvasPixel;
      assert.ok(Number.isInteger(k) && k >= 1, info);
      assert.deepEqual(shown.device, [shown.backing[0] * k, shown.backing[1] * k], info);
      assert.ok(Math.abs(shown.top - Math.round(shown.top)) < 1e-3 && shown.left === 0, info);
      if (size.small) assert.ok(shown.layout.quarters < 4, info);
      if (size.scaleOne) assert.equal(shown.layout.scale, 1, info);
      // The screen shows the canvas's pixels as they are: what the browser composes equals the
      // canvas, each pixel k x k device pixels, outside the panel.
      const { picture } = await pagePicture(page);
      const shotFile = join(scratch, `shot-${Math.random().toString(36).slice(2)}.png`);
      writeFileSync(shotFile, await page.screenshot());
      const shot = readPng(shotFile);
      const panel = shown.panel.map((v) => v * shown.ratio);
      const top = Math.round(shown.top);
      let differing = 0, compared = 0;
      for (let y = top; y < Math.min(shot.height, top + picture.height * k); ++y) {
        for (let x = 0; x < Math.min(shot.width, picture.width * k); ++x) {
          if (x >= panel[0] - 2 && x < panel[2] + 2 && y >= panel[1] - 2 && y < panel[3] + 2) continue;
          const a = ((Math.floor((y - top) / k)) * picture.width + Math.floor(x / k)) * 4, b = (y * shot.width + x) * 4;
          ++compared;
          if (picture.rgba[a] !== shot.rgba[b] || picture.rgba[a + 1] !== shot.rgba[b + 1] ||
              picture.rgba[a + 2] !== shot.rgba[b + 2]) ++differing;
        }
      }
      assert.ok(compared > 0);
      assert.equal(differing, 0, `${differing} of ${compared} device pixels differ from the canvas; ${info}`);
      // The whole picture and the panel lie inside the window, and the panel covers nothing of
      // the picture or its time readout: every canvas pixel under it is black.
      const [pl, pt, pr, pb] = shown.panel;
      assert.ok(pr <= size.width && pb <= size.height, info);
      const drawn = drawnBox(picture);
      assert.ok(drawn[2] * k <= size.width * shown.ratio && top + drawn[3] * k <= size.height * shown.ratio, info);
      const under = [Math.floor(pl * shown.ratio / k), Math.floor((pt * shown.ratio - top) / k),
                     Math.ceil(pr * shown.ratio / k), Math.ceil((pb * shown.ratio - top) / k)];
      const covered = [];
      for (let y = Math.max(under[1], 0); y < Math.min(under[3], picture.height); ++y) {
        for (let x = Math.max(under[0], 0); x < Math.min(under[2], picture.width); ++x) {
          const a = (y * picture.width + x) * 4;
          if (picture.rgba[a] || picture.rgba[a + 1] || picture.rgba[a + 2]) covered.push(`${x},${y}`);
        }
      }
      assert.deepEqual(covered.slice(0, 5), [], `the panel covers ${covered.length} drawn pixels; ${info}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  // Below the layout's own size the canvas is drawn at the layout scale: the same pixels as the
  // desktop draws at that scale, outside the text.
  const small = [
    ...demos.map((demo) => ({ demo, frames: 200, ratio: 1 })),
    { demo: 'two-waves', frames: 1, ratio: 1 },
    { demo: 'harmonic', frames: 1, ratio: 1 },
    { demo: 'double-box', frames: 200, ratio: 1.25 },
    { demo: 'sixteen-waves', frames: 200, ratio: 1.25 },
  ];
  for (const { demo, frames, ratio } of small) {
    it(`${demo}, ${frames} frame(s) in 1024x600 at ${ratio}x equals the desktop at the same scale`, { timeout: testWatchdog }, async () => {
      const page = await openSized({ width: 1024, height: 600, ratio }, `layout=classic&demo=${demo}&frames=${frames}`);
      await page.waitForFunction((n) => document.body.dataset.held === String(n), { timeout: watchdog }, frames);
      const { layout } = await shownPicture(page);
      assert.ok(layout.quarters < 4, JSON.stringify(layout));
      const { picture, rects } = await pagePicture(page);
      const desktop = desktopScaled(demo, frames, layout);
      assert.deepEqual([picture.width, picture.height], [desktop.width, desktop.height]);
      const diff = differences(picture, desktop, rects);
      assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
      assert.ok(picture.rgba.some((v, k) => k % 4 !== 3 && v !== 0));
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('scale=1 at 1.5x equals the desktop drawn at 1.5', { timeout: testWatchdog }, async () => {
    const page = await openSized({ width: 1200, height: 900, ratio: 1.5 }, 'layout=classic&demo=five-waves&frames=200&scale=1');
    await page.waitForFunction(() => document.body.dataset.held === '200', { timeout: watchdog });
    const { layout } = await shownPicture(page);
    assert.equal(layout.quarters, 6);
    const { picture, rects } = await pagePicture(page);
    const diff = differences(picture, desktopScaled('five-waves', 200, layout), rects);
    assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
    await page.close();
  });
});

describe('resizing the window clears the picture (classic layout)', () => {
  const isBlack = (picture) => picture.rgba.every((v, k) => k % 4 === 3 || v === 0);
  const large = { width: 1040, height: 800 }, small = { width: 1024, height: 600 };

  it('after a run: the picture is black at the new size', { timeout: testWatchdog }, async () => {
    const page = await held('box', 1, [], undefined, [], ['layout=classic']);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    assert.ok(!isBlack((await pagePicture(page)).picture));
    await page.setViewport(small);
    await page.waitForFunction(() => document.getElementById('picture').height === 578, { timeout: watchdog });
    await refreshes(page, 3);
    assert.ok(isBlack((await pagePicture(page)).picture));
    // Also at an unchanged scale.
    await page.setViewport({ width: 1000, height: 590 });
    await refreshes(page, 3);
    assert.ok(isBlack((await pagePicture(page)).picture));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a scene held from the address shows its last picture again at the new scale', { timeout: testWatchdog }, async () => {
    const frames = 30, settings = ['timeStep=0.5'];
    const page = await open(`layout=classic&demo=sixteen-waves&set=${settings[0]}&frames=${frames}`);
    await page.waitForFunction((n) => document.body.dataset.held === String(n), { timeout: watchdog }, frames);
    assert.equal(await framesShown(page), frames);
    await page.setViewport(small);
    await page.waitForFunction(() => MV.layoutState().quarters === 3, { timeout: watchdog });
    // The scene runs again to the same frame and holds there, the panel open.
    await page.waitForFunction((n) => Module._mv_web_frames_shown() >= n, { timeout: watchdog }, 2 * frames);
    await refreshes(page, 3);
    assert.equal(await framesShown(page), 2 * frames);
    assert.ok(await page.evaluate(() => !!document.querySelector('.dialog')));
    const { layout } = await shownPicture(page);
    const { picture, rects } = await pagePicture(page);
    const diff = differences(picture, desktopScaled('sixteen-waves', frames, layout, settings), rects);
    assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
    assert.ok(!isBlack(picture));
    // Its panel still stops it as before.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a Demonstration waiting for START draws its picture again at the new scale', { timeout: testWatchdog }, async () => {
    const page = await open('layout=classic');
    await page.evaluate(() => Module._mv_web_menu_command(40022));
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 1, { timeout: watchdog });
    await refreshes(page, 3);
    const waiting = await framesShown(page);
    await page.setViewport(small);
    await page.waitForFunction(() => MV.layoutState().quarters === 3, { timeout: watchdog });
    // The picture of frame 0 is shown again, and the Demonstration still waits for START.
    await page.waitForFunction((n) => Module._mv_web_frames_shown() > n, { timeout: watchdog }, waiting);
    await refreshes(page, 3);
    const { layout } = await shownPicture(page);
    const { picture, rects } = await pagePicture(page);
    const diff = differences(picture, desktopScaled('box', 1, layout), rects);
    assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a running Demonstration goes on at the new scale with nothing of the old picture left', { timeout: testWatchdog }, async () => {
    const page = await open('layout=classic');
    await page.evaluate(() => Module._mv_web_menu_command(40003));
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 10, { timeout: watchdog });
    const before = drawnBox((await pagePicture(page)).picture);
    // The picture (captions and time readout included) at three quarters, in device pixels.
    const extent = [Math.ceil(890 * 3 / 4), Math.ceil(730 * 3 / 4)];
    assert.ok(before[2] > extent[0] || before[3] > extent[1], `before ${before}`);
    await page.setViewport(small);
    await page.waitForFunction(() => MV.layoutState().quarters === 3, { timeout: watchdog });
    const resizedAt = await framesShown(page);
    await page.waitForFunction((n) => Module._mv_web_frames_shown() >= n + 10, { timeout: watchdog }, resizedAt);
    // Everything drawn lies inside the picture at its new scale: nothing remains of the picture
    // drawn at the old one, and the new one is drawn whole (its frame, axis and captions).
    const after = drawnBox((await pagePicture(page)).picture);
    assert.ok(after[2] <= extent[0] && after[3] <= extent[1], `before ${before}, after ${after}`);
    assert.ok(after[0] <= Math.ceil(before[0] * 3 / 4) + 1 && after[1] <= Math.ceil(before[1] * 3 / 4) + 1 &&
              after[3] >= Math.floor(before[3] * 3 / 4) - 2, `before ${before}, after ${after}`);
    // STOP, then a resize leaves black.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
    await page.setViewport(large);
    await page.waitForFunction(() => MV.layoutState().quarters === 4, { timeout: watchdog });
    await refreshes(page, 3);
    assert.ok(isBlack((await pagePicture(page)).picture));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

// The arranged page (every address but layout=classic): the panel, the About box and the menus in
// CSS pixels, so that the browser's zoom enlarges them; the picture in device pixels at the
// largest sharp scale that fits the space the panel leaves, the panel beside it where the
// viewport is wider than tall and below it where it is taller. A screen is its viewport in CSS
// pixels at its pixel ratio; a browser zoom of Z % is the viewport divided by Z at the ratio times Z.
const panelGap = 8;  // CSS pixels between the picture and the panel (web/page_arrangement.h)
const pictureFrameTop = 10;  // the plot frame's top row in layout pixels

async function openScreen(screen, fragment) {
  const page = await browser.newPage();
  await page.setViewport({ width: Math.round(screen.width), height: Math.round(screen.height),
                           deviceScaleFactor: screen.ratio });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.errors = errors;
  await page.evaluateOnNewDocument(() => { window.mvRecordTextRects = true; });
  await page.goto('file://' + pageFile + '#' + fragment);
  await page.waitForFunction(() => document.body.dataset.started === '1', { timeout: watchdog });
  return page;
}

// Where everything is, in CSS pixels of the page (scrolled or not), and every text's size in CSS
// pixels as the screen shows it (a panel's font size times its zoom).
function measured(page) {
  return page.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return [r.left + scrollX, r.top + scrollY, r.right + scrollX, r.bottom + scrollY];
    };
    const texts = [];
    const sized = (root, zoom) => {
      for (const e of root.querySelectorAll('*')) {
        if (![...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim())) continue;
        texts.push([e.textContent.trim().slice(0, 20), parseFloat(getComputedStyle(e).fontSize) * zoom]);
      }
    };
    const panel = document.querySelector('.dialog');
    if (panel) sized(panel, panel.getBoundingClientRect().width / panel.offsetWidth);
    sized(document.getElementById('menubar'), 1);
    const picture = document.getElementById('picture');
    return { ratio: devicePixelRatio, inner: [innerWidth, innerHeight], scrollWidth: document.documentElement.scrollWidth,
             panel: panel ? box(panel) : null, picture: box(picture), backing: [picture.width, picture.height],
             menu: document.getElementById('menubar').getBoundingClientRect().height, texts,
             layout: MV.layoutState(), step: Module._mv_web_picture_scale_step(), textRects: Object.values(MV.pictureTextBoxes) };
  });
}

const disjoint = (a, b) => a[2] <= b[0] + 1e-3 || b[2] <= a[0] + 1e-3 || a[3] <= b[1] + 1e-3 || b[3] <= a[1] + 1e-3;
// A text drawn on the canvas (device pixels) in the page's CSS pixels.
const onPage = (m, r) => [m.picture[0] + r[0] / m.ratio, m.picture[1] + r[1] / m.ratio,
                          m.picture[0] + r[2] / m.ratio, m.picture[1] + r[3] / m.ratio];

// What every screen must show: the panel's and the menus' texts 12 CSS pixels or larger, the panel
// clear of the picture and of every text drawn on it, nothing wider than the viewport, the panel
// beside the picture level with its plot frame (wide) or below it (tall), within the viewport's
// height beside the picture unless the screen is too small for that, and the picture filling one
// side of the space the panel leaves to 85 % (within one scale step while the steps are coarser).
function checkScreen(screen, m) {
  const info = `${screen.name}: ${JSON.stringify({ ...m, texts: undefined, textRects: m.textRects.length })}`;
  assert.ok(Math.abs(m.ratio - screen.ratio) < 1e-6, info);
  const small = m.texts.filter(([, size]) => size < 12 - 1e-3);
  assert.deepEqual(small, [], info);
  assert.ok(m.panel, info);
  assert.ok(disjoint(m.panel, m.picture), `the panel covers the picture; ${info}`);
  for (const r of m.textRects) {
    const text = onPage(m, r);
    assert.ok(disjoint(m.panel, text), `the panel covers '${r[4]}' at ${text}; ${info}`);
    assert.ok(r[0] >= -4 && r[2] <= m.backing[0] + 4 && r[3] <= m.backing[1], `'${r[4]}' at ${r} is cut; ${info}`);
  }
  assert.ok(m.scrollWidth <= m.inner[0] && m.panel[2] <= m.inner[0] + 1e-3 && m.picture[2] <= m.inner[0] + 1e-3, info);
  const wide = screen.width >= screen.height;
  if (wide && !screen.cramped) {
    assert.ok(m.panel[0] >= m.picture[2], info);
    assert.ok(Math.abs(m.panel[1] - (m.picture[1] + pictureFrameTop * m.layout.eighths / 8 / m.ratio)) < 1 / 32, info);
    assert.ok(m.panel[3] <= m.inner[1] + 1e-3, `the panel reaches below the viewport; ${info}`);
  }
  if (!wide) assert.ok(m.panel[1] >= m.picture[3], info);
  const beside = m.panel[0] >= m.picture[2];
  const space = [(beside ? m.inner[0] - (m.panel[2] - m.panel[0]) - 2 * panelGap : m.inner[0]) * m.ratio,
                 (m.inner[1] - m.menu) * m.ratio];
  // One canvas pixel per device pixel, from a device pixel's edge.
  const shown = [(m.picture[2] - m.picture[0]) * m.ratio, (m.picture[3] - m.picture[1]) * m.ratio];
  // (The page's layout keeps CSS lengths to 1/64 pixel.)
  const layoutUnit = m.ratio / 64 + 1e-3;
  assert.ok(Math.abs(shown[0] - m.backing[0]) < layoutUnit && Math.abs(shown[1] - m.backing[1]) < layoutUnit, info);
  assert.ok(m.picture[0] === 0 && Math.abs(m.picture[1] * m.ratio - Math.round(m.picture[1] * m.ratio)) < layoutUnit, info);
  const e = m.layout.eighths, share = Math.min(0.85, e / (e + m.step));
  assert.ok(m.backing[0] <= space[0] + 1e-3 && m.backing[1] <= space[1] + 1e-3, info);
  assert.ok(m.backing[0] >= share * space[0] || m.backing[1] >= share * space[1], `the picture is small; ${info}`);
}

describe('the arranged page', () => {
  const zoomed = (z) => ({ name: `1920x1080 at ${Math.round(z * 100)} %`, width: 1920 / z, height: 1080 / z, ratio: z });
  const device = (w, h, ratio, extra = {}) => ({ name: `${w}x${h} at ${ratio}`, width: w / ratio, height: h / ratio, ratio, ...extra });
  // cramped: wider than tall but too small to keep the panel beside the picture within its height.
  const screens = [
    device(1024, 600, 1), device(1280, 720, 1), device(1366, 768, 1),
    device(1920, 1080, 1), device(1920, 1080, 1.25), device(1920, 1080, 1.5), device(1920, 1080, 2),
    device(3840, 2160, 1), device(3840, 2160, 2),
    { name: 'a 900x600 window', width: 900, height: 600, ratio: 1, cramped: true },
    { name: 'a phone upright', width: 390, height: 844, ratio: 3 },
    { name: 'a phone on its side', width: 844, height: 390, ratio: 3, cramped: true },
    { name: 'a tablet on its side', width: 1024, height: 768, ratio: 2 },
    { name: 'a tablet upright', width: 768, height: 1024, ratio: 2 },
    { name: 'a 500x400 window', width: 500, height: 400, ratio: 1, cramped: true },
    // The browser's zoom steps (67 % is two thirds).
    ...[0.5, 2 / 3, 0.75, 0.8, 0.9, 1.1, 1.25, 1.5, 1.75, 2].map(zoomed),
  ];
  // The bound panels are the tallest; the five waves' a little shorter.
  const cases = [...screens.map((screen) => ({ screen, demo: 'box' })),
                 { screen: device(1366, 768, 1), demo: 'five-waves' }, { screen: device(1920, 1080, 1.5), demo: 'morse' }];
  for (const { screen, demo } of cases) {
    it(`${demo} on ${screen.name}`, { timeout: testWatchdog, skip: inFirefox && screen.ratio !== 1 }, async () => {
      const bound = demo !== 'five-waves';
      const page = await openScreen(screen, bound ? `demo=${demo}` : `demo=${demo}&frames=1`);
      if (bound) {
        // E shows the level energies right of the frame and the energy axis; START runs the
        // Demonstration on to draw them: they too stay clear of the panel.
        await page.waitForFunction(() => document.querySelector('.dialog') && Module._mv_web_frames_shown() >= 1,
                                   { timeout: watchdog });
        const before = await page.evaluate(() => Object.keys(MV.pictureTextBoxes).length);
        await page.keyboard.press('e');
        await page.keyboard.press('Escape');
        await page.waitForFunction((n) => Object.keys(MV.pictureTextBoxes).length > n + 10, { timeout: watchdog }, before);
      } else {
        await page.waitForFunction(() => document.body.dataset.held === '1', { timeout: watchdog });
      }
      const m = await measured(page);
      checkScreen(screen, m);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  // The About box floats in the middle of the viewport at the panels' size: readable on a phone.
  for (const screen of [{ name: 'a phone upright', width: 390, height: 844, ratio: 3 }, device(1024, 600, 1), zoomed(2)]) {
    it(`About on ${screen.name}`, { timeout: testWatchdog, skip: inFirefox && screen.ratio !== 1 }, async () => {
      const page = await openScreen(screen, '');
      await page.evaluate(() => Module._mv_web_menu_command(40007));
      await page.waitForFunction(() => document.querySelector('.dialog[data-dialog="105"]'), { timeout: watchdog });
      const m = await measured(page);
      const info = `${screen.name}: ${JSON.stringify(m.panel)} in ${m.inner}`;
      assert.deepEqual(m.texts.filter(([, size]) => size < 12 - 1e-3), [], info);
      assert.ok(m.texts.some(([text]) => text.startsWith('Superposition')), info);
      assert.ok(m.panel[0] >= 0 && m.panel[2] <= m.inner[0] && m.panel[1] >= m.menu && m.panel[3] <= m.inner[1], info);
      assert.ok(Math.abs(m.panel[0] - (m.inner[0] - m.panel[2])) < 1, info);
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => !document.querySelector('.dialog'), { timeout: watchdog });
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('the browser\'s zoom re-arranges the page and its keys reach the browser', { timeout: testWatchdog, skip: inFirefox }, async () => {
    const frames = 20;
    const page = await openScreen(device(1920, 1080, 1), `demo=double-box&frames=${frames}`);
    await page.waitForFunction((n) => document.body.dataset.held === String(n), { timeout: watchdog }, frames);
    // Ctrl+= and Ctrl+- are left to the browser: nothing on the page takes them.
    await page.evaluate(() => {
      window.zoomKeys = [];
      window.addEventListener('keydown', (e) => window.zoomKeys.push([e.key, e.defaultPrevented]));
    });
    for (const key of ['Equal', 'Minus', 'Digit0']) {
      await page.keyboard.down('Control');
      await page.keyboard.press(key);
      await page.keyboard.up('Control');
    }
    assert.deepEqual(await page.evaluate(() => window.zoomKeys.filter(([k]) => k !== 'Control')),
                     [['=', false], ['-', false], ['0', false]]);
    const at100 = await measured(page);
    // 150 %: the held scene runs again to its picture at the new scale, the panel at its CSS size.
    const screen = zoomed(1.5);
    await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio });
    await page.waitForFunction((e) => MV.layoutState().eighths !== e, { timeout: watchdog }, at100.layout.eighths);
    await page.waitForFunction((n) => Module._mv_web_frames_shown() >= n && document.body.dataset.held === String(n / 2),
                               { timeout: watchdog }, 2 * frames);
    await refreshes(page, 3);
    const at150 = await measured(page);
    checkScreen(screen, at150);
    // The panel's texts keep their CSS size: on the screen they are half as large again.
    const sizeOf = (m) => Math.min(...m.texts.map(([, size]) => size));
    assert.equal(sizeOf(at150), sizeOf(at100));
    // The picture is the render tool's at the new scale.
    const { picture, rects } = await pagePicture(page);
    const desktop = desktopScaled('double-box', frames, at150.layout);
    assert.deepEqual([picture.width, picture.height], [desktop.width, desktop.height]);
    const diff = differences(picture, desktop, rects);
    assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('resizes while the page loads throw nothing', { timeout: testWatchdog }, async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    // A phone's browser resizes the viewport while the page starts (its address bar slides away).
    await page.evaluateOnNewDocument(() => {
      const fire = () => {
        if (document.body && document.body.dataset.started === '1') return;
        window.dispatchEvent(new Event('resize'));
        setTimeout(fire, 1);
      };
      fire();
    });
    await page.setViewport({ width: 390, height: 844 });
    await page.goto('file://' + pageFile + '#demo=box&frames=3');
    await page.setViewport({ width: 390, height: 700 });
    await page.waitForFunction(() => document.body.dataset.held === '3', { timeout: watchdog });
    assert.deepEqual(errors, []);
    await page.close();
  });

  // The refused address's box: its button, Esc, or a Demonstration opened from the menu closes it.
  const closings = [
    ['its Close button', (page) => page.click('#message-close')],
    ['Esc', (page) => page.keyboard.press('Escape')],
    ['a Demonstration from the menu', (page) => page.evaluate(() => Module._mv_web_menu_command(40022))],
  ];
  for (const [name, close] of closings) {
    it(`the box of a refused address goes with ${name}`, { timeout: testWatchdog }, async () => {
      const page = await open('demo=no-such-demo');
      await page.waitForFunction(() => getComputedStyle(document.getElementById('message')).display !== 'none',
                                 { timeout: watchdog });
      await close(page);
      await page.waitForFunction(() => getComputedStyle(document.getElementById('message')).display === 'none',
                                 { timeout: watchdog });
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  // A new address in the same tab: the running scene stops as STOP stops it, the new one opens.
  const changes = [
    { from: 'demo=box', to: 'demo=harmonic&frames=5&scale=1', demo: 'harmonic', frames: 5 },
    { from: 'demo=five-waves&frames=30&scale=1', to: 'demo=double-box&set=alpha=0&frames=8&scale=1', demo: 'double-box',
      frames: 8, settings: ['alpha=0'] },
    { from: 'demo=nothing', to: 'demo=two-waves&frames=12&scale=1', demo: 'two-waves', frames: 12 },
    { from: 'demo=box&frames=4&scale=1', to: 'demo=nothing', refused: /There is no Demonstration 'nothing'/ },
  ];
  for (const { from, to, demo, frames, settings = [], refused } of changes) {
    it(`from #${from} to #${to}`, { timeout: testWatchdog }, async () => {
      const page = await open(from);
      await page.waitForFunction(() => document.querySelector('.dialog, #message[style*="block"]'), { timeout: watchdog });
      await page.evaluate((fragment) => { location.hash = fragment; }, to);
      if (refused) {
        await page.waitForFunction(() => !document.querySelector('.dialog') &&
                                   document.getElementById('message').style.display === 'block', { timeout: watchdog });
        assert.match(await page.evaluate(() => document.getElementById('message-text').textContent), refused);
      } else {
        await page.waitForFunction((n) => document.body.dataset.held === String(n), { timeout: watchdog }, frames);
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('message')).display), 'none');
        const { picture, rects } = await pagePicture(page);
        const diff = differences(picture, desktopPicture(demo, frames, picture.width, picture.height, settings), rects);
        assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
        assert.equal(await page.evaluate(() => document.querySelectorAll('.dialog').length), 1);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

describe('grid states', () => {
  ['morse', 'morse2', 'box', 'double-box', 'thin-wall-box'].forEach((name, index) => {
    it(`${name}: the page's states are a fresh desktop solve to the bit`, { timeout: testWatchdog }, async () => {
      const page = await open('');
      const inPage = await page.evaluate((k) => UTF8ToString(Module._mv_web_grid_state_dump(k)), index);
      const desktop = execFileSync(join(bin, 'marovelin-grid-tables'), ['--dump', name]).toString().trim();
      assert.equal(inPage.length, (17 + 17 * 301) * 8);
      assert.ok(inPage === desktop, 'the embedded states differ from the desktop solve');
      await page.close();
    });
  });
});

// Every address the README shows opens the scene it says: the picture equals the render tool's
// with the same settings (frame 0 for a scene that waits for START, as the address without
// frames= opens it).
describe("the README's addresses", () => {
  const readme = readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
  const fragments = [...readme.matchAll(/marovelin\.html#(\S+)/g)].map((m) => m[1].replace(/[`.,;)]+$/, ''));
  it('the README shows addresses with and without frames=', () => {
    assert.ok(fragments.some((f) => /(^|&)frames=/.test(f)), fragments.join(' '));
    assert.ok(fragments.some((f) => !/(^|&)frames=/.test(f) && /(^|&)set=/.test(f)), fragments.join(' '));
  });
  for (const fragment of fragments) {
    it(fragment, { timeout: testWatchdog }, async () => {
      const parts = fragment.split('&').map(decodeURIComponent);
      const value = (key) => parts.filter((p) => p.startsWith(key + '=')).map((p) => p.slice(key.length + 1));
      const [demo] = value('demo');
      const settings = value('set');
      const [framesText] = value('frames');
      const page = await open(fragment);
      let frames;
      if (framesText) {
        frames = Number(framesText);
        await page.waitForFunction((n) => document.body.dataset.held === String(n), { timeout: watchdog }, frames);
      } else {
        // Opened as from the menu: a bound Demonstration shows frame 0 and waits for START.
        await page.waitForFunction(() => document.querySelector('.dialog') && Module._mv_web_frames_shown() >= 1,
                                   { timeout: watchdog });
        await refreshes(page, 20);
        frames = 1;
        assert.equal(await framesShown(page), 1, 'the scene should wait for START at its first picture');
      }
      const layout = await page.evaluate(() => MV.layoutState());
      const { picture, rects } = await pagePicture(page);
      const desktop = desktopScaled(demo, frames, layout, settings);
      assert.deepEqual([picture.width, picture.height], [desktop.width, desktop.height]);
      const diff = differences(picture, desktop, rects);
      assert.deepEqual(diff.slice(0, 10), [], `${diff.length} pixels differ`);
      if (settings.length > 0) {
        // The settings show in the picture, so the comparison above saw them made.
        const plain = desktopScaled(demo, frames, layout);
        assert.ok(differences(plain, desktop, rects).length > 0, 'the settings change nothing to compare');
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

describe('refused addresses', () => {
  const cases = [
    ['demo=no-such-demo', /There is no Demonstration 'no-such-demo'/],
    ['demo=box&set=colour=1', /'colour' is not a field of box/],
    ['demo=box&set=alpha=seven', /'seven' is not a number/],
    ['demo=box&set=alpha=99', /outside the panel's range/],
    ['demo=box&frames=0', /frames takes one whole number/],
    ['demo=box&scale=2', /scale takes only 1/],
    ['demo=box&scale=1&scale=1', /scale= is given twice/],
    ['demo=box&frames=3&frames=3', /frames= is given twice/],
    ['demo=box&frames=%205', /got ' 5': it begins with a blank/],
    ['demo=box&set=amplitude[1]=0x1p-2', /it is hexadecimal/],
    ['demo=box&set=amplitude[1]=.5', /a digit is wanted before the point/],
    ['demo=box&set=alpha=0&set=alpha=1', /'alpha' is set twice/],
    ['demo=%3Cimg%20src=x%20onerror=alert(1)%3E', /There is no Demonstration '<img src=x onerror=alert\(1\)>'/],
    ['run=1', /'run' is not something an address can set/],
  ];
  for (const [fragment, message] of cases) {
    it(fragment, { timeout: testWatchdog }, async () => {
      const page = await open(fragment);
      await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: watchdog });
      assert.match(await page.evaluate(() => document.getElementById('message').textContent), message);
      await refreshes(page, 5);
      // Nothing opened, and the text stayed text.
      assert.equal(await page.evaluate(() => document.querySelectorAll('.dialog, #message-text *').length), 0);
      assert.equal(await framesShown(page), 0);
      await page.close();
    });
  }
});
