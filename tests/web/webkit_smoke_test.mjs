// A held scene in WebKit (Debian's WebKitGTK MiniBrowser through its WebDriver, in a virtual X
// server started by tests/web/run): the page starts, draws the picture, opens the panel as the
// desktop's panel procedure has it, and a bar takes a key from the keyboard.
//   MAROVELIN_BIN (build/bin) and MAROVELIN_PAGE (build-web/marovelin.html) say what to test.
import { after, before, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { join } from 'node:path';

const bin = process.env.MAROVELIN_BIN;
const pageFile = process.env.MAROVELIN_PAGE;
const port = 4400 + (process.pid % 500);
const base = `http://127.0.0.1:${port}`;
const watchdog = 120000;  // against a hung page only: every wait ends on the page's own bookkeeping
let driver, session;

async function call(method, path, body) {
  const res = await fetch(base + path, { method, headers: { 'content-type': 'application/json' },
                                         body: body ? JSON.stringify(body) : undefined });
  const reply = await res.json();
  if (reply.value && reply.value.error) throw new Error(`${path}: ${reply.value.error}: ${reply.value.message}`);
  return reply.value;
}
const run = (script, ...args) => call('POST', `/session/${session}/execute/sync`, { script, args });
async function waitFor(script) {
  const deadline = Date.now() + watchdog;
  for (;;) {
    const value = await run(script);
    if (value) return value;
    if (Date.now() > deadline) throw new Error('timed out: ' + script);
    await new Promise((done) => setTimeout(done, 100));
  }
}

before(async () => {
  driver = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const deadline = Date.now() + watchdog;
  for (;;) {
    try {
      session = (await call('POST', '/session', { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
        binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'] } } } })).sessionId;
      break;
    } catch (e) {
      if (Date.now() > deadline) throw e;
      await new Promise((done) => setTimeout(done, 200));
    }
  }
});
after(async () => {
  if (session) await call('DELETE', `/session/${session}`).catch(() => {});
  if (driver) driver.kill();
});

function desktopPanel(demo, scrolls = []) {
  return JSON.parse(execFileSync(join(bin, 'marovelin-panel-state'), [demo, ...scrolls], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  }).toString());
}
const pagePanel = () => run(`
  const texts = {}, bars = {};
  for (const element of document.querySelectorAll('.dialog [data-id]')) {
    const id = element.dataset.id, kind = element.dataset.kind;
    if (Number(id) < 0 || kind.startsWith('groupBox')) continue;
    if (kind.endsWith('ScrollBar')) bars[id] = [Number(element.dataset.min), Number(element.dataset.max), Number(element.dataset.pos)];
    else texts[id] = element.innerText.replace(/\\n/g, '\\r');
  }
  return { texts, bars };`);

it('WebKit: a held Box opens with the desktop\'s panel and picture, and a bar takes a key', { timeout: 300000 }, async () => {
  await call('POST', `/session/${session}/url`, { url: `file://${pageFile}#demo=box&frames=1&scale=1` });
  await waitFor('return document.body.dataset.held === "1"');
  assert.equal(await run('return document.title'), 'Marovelin: Particle in a Box');
  const drawn = await run(`const c = document.getElementById('picture');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0; for (let k = 0; k < d.length; k += 4) n += (d[k] | d[k + 1] | d[k + 2]) !== 0; return n;`);
  assert.ok(drawn > 1000, `only ${drawn} pixels drawn`);
  assert.deepEqual(await pagePanel(), desktopPanel('box'));
  assert.equal(await run('return document.querySelectorAll(".dialog [role=slider]").length'), 19);
  const bar = await call('POST', `/session/${session}/element`, { using: 'css selector', value: '.dialog [data-id="1038"]' });
  await call('POST', `/session/${session}/element/${Object.values(bar)[0]}/value`, { text: '\uE014' });  // ArrowRight
  assert.deepEqual(await pagePanel(), desktopPanel('box', ['1038:1']));
});
