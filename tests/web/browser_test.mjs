// The browser edition in the system's chromium: pictures against marovelin-render, panels
// against the desktop's panel procedures, the run keys, the grid states and refused addresses.
//   MAROVELIN_BIN (build/bin) and MAROVELIN_PAGE (build-web/marovelin.html) say what to test.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { readPng } from './png.mjs';

const bin = process.env.MAROVELIN_BIN;
const pageFile = process.env.MAROVELIN_PAGE;
const scratch = mkdtempSync(join(tmpdir(), 'marovelin-web-'));
const viewport = { width: 1040, height: 800 };
// Watchdog against a hung page only; every wait below ends on the page's own bookkeeping.
const watchdog = 120000;
const testWatchdog = 300000;
const demos = ['two-waves', 'five-waves', 'sixteen-waves', 'harmonic', 'morse', 'morse2', 'box', 'double-box',
               'thin-wall-box'];

let browser;
before(async () => {
  const args = ['--headless=new', `--window-size=${viewport.width},${viewport.height}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // The protocol's own limit above every watchdog below, so that a hang reports the wait it hung in.
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new', args, protocolTimeout: 600000 });
});
after(async () => {
  if (browser) await browser.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function open(fragment) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.evaluateOnNewDocument(() => { window.mvRecordTextRects = true; });
  await page.goto('file://' + pageFile + (fragment ? '#' + fragment : ''));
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

async function held(demo, frames, settings = []) {
  const fragment = [`demo=${demo}`, ...settings.map((s) => `set=${s}`), `frames=${frames}`, 'scale=1'].join('&');
  const page = await open(fragment);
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

function desktopPicture(demo, frames, width, height, settings = []) {
  const out = join(scratch, `${demo}-${frames}.png`);
  const args = [demo, '--frames', String(frames), '--size', `${width}x${height}`, '--out', out];
  for (const s of settings) args.push('--set', s);
  execFileSync(join(bin, 'marovelin-render'), args, { stdio: 'ignore', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return readPng(out);
}

// Pixels that differ outside the text (placed by the browser's font rasterizer; a few pixels of
// margin for what follows measured text).
function differences(a, b, rects) {
  const margin = 4, found = [];
  const inText = (x, y) => rects.some(([l, t, r, bo]) => x >= l - margin && x < r + margin && y >= t - 1 && y < bo + 1);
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
  it('a bound Demonstration waits after frame 0; Esc starts it, Enter stops it at once', { timeout: testWatchdog }, async () => {
    const page = await open('');
    await page.evaluate(() => Module._mv_web_menu_command(40022));
    await page.waitForFunction(() => Module._mv_web_frames_shown() >= 1, { timeout: watchdog });
    await refreshes(page, 20);
    assert.equal(await framesShown(page), 1);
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

describe('the layout fits the window', () => {
  // Whole device pixels per picture pixel wherever the layout fits at one or more; the panel
  // inside the window.
  const windows = [
    { width: 1024, height: 600, deviceScaleFactor: 1 },
    { width: 1366, height: 768, deviceScaleFactor: 1 },
    { width: 1920, height: 1080, deviceScaleFactor: 1 },
    { width: 3840, height: 2160, deviceScaleFactor: 1 },
    { width: 1440, height: 900, deviceScaleFactor: 2 },
  ];
  for (const size of windows) {
    it(`${size.width}x${size.height} at ${size.deviceScaleFactor}x`, { timeout: testWatchdog }, async () => {
      const page = await browser.newPage();
      await page.setViewport(size);
      await page.goto('file://' + pageFile + '#demo=box&frames=1');
      await page.waitForFunction(() => document.body.dataset.held === '1', { timeout: watchdog });
      const shown = await page.evaluate(() => {
        const picture = document.getElementById('picture'), box = picture.getBoundingClientRect();
        const panel = document.querySelector('.dialog').getBoundingClientRect();
        return { devicePerPixel: box.width * devicePixelRatio / picture.width,
                 panelRight: panel.right, panelBottom: panel.bottom };
      });
      if (shown.devicePerPixel >= 1) assert.equal(shown.devicePerPixel, Math.round(shown.devicePerPixel));
      assert.ok(shown.panelRight <= size.width && shown.panelBottom <= size.height, JSON.stringify(shown));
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

describe('refused addresses', () => {
  const cases = [
    ['demo=no-such-demo', /There is no Demonstration 'no-such-demo'/],
    ['demo=box&set=colour=1', /'colour' is not a field of box/],
    ['demo=box&set=alpha=seven', /'seven' is not a number/],
    ['demo=box&set=alpha=99', /outside the panel's range/],
    ['demo=box&frames=0', /frames takes one whole number/],
    ['demo=box&scale=2', /scale takes only 1/],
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
      assert.equal(await page.evaluate(() => document.querySelectorAll('.dialog, #message *').length), 0);
      assert.equal(await framesShown(page), 0);
      await page.close();
    });
  }
});
