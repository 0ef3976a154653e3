// The browser edition's frame costs in headless chromium, beside the desktop's BM_Frame:
//   node bench/web_bench.mjs [FRAMES] [BENCH_FRAMES] [WINDOW]   (after scripts/web)
// First the benchmark page (build-web/marovelin-bench.html): each Demonstration's whole frame as
// BM_Frame makes it, back to back, handed to the 2D canvas, the median of five means of
// BENCH_FRAMES (2000) frames, and the same without the hand-over. Then the program's own page for
// each Demonstration as a user starts it (menu command, START where needed), FRAMES (600) frames
// at one frame per display refresh: the page's bookkeeping gives the time from its wake-up to the
// hand-over (frame 0 and its set-up left out), and chromium's main-thread task time over the
// frames gives the share of one core. The program page runs at scale=1 in a 1280 x 860 window, or
// in a WINDOW given as WIDTHxHEIGHT (1024x600, say) at the layout scale that window gives.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const frames = Number(process.argv[2] || 600);
const benchFrames = Number(process.argv[3] || 2000);
const windowSize = /^(\d+)x(\d+)$/.exec(process.argv[4] || '');
const programWindow = windowSize ? { width: Number(windowSize[1]), height: Number(windowSize[2]) } : { width: 1280, height: 860 };
const demos = ['two-waves', 'five-waves', 'sixteen-waves', 'harmonic', 'morse', 'morse2', 'box', 'double-box',
               'thin-wall-box'];

const desktop = {};
const report = JSON.parse(execFileSync(join(root, 'build/bin/marovelin-bench'),
  ['--benchmark_filter=^BM_Frame/', '--benchmark_format=json', '--benchmark_min_time=0.2'],
  { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'pipe', 'ignore'] }).toString());
// BM_Frame/<demo>/<set>: the desktop's own path, the widest set the processor runs.
const widest = {};
for (const b of report.benchmarks) {
  const m = /^BM_Frame\/([^/]+)\/(\d)$/.exec(b.name);
  if (!m || b.error_occurred || (widest[m[1]] ?? -1) > Number(m[2])) continue;
  widest[m[1]] = Number(m[2]);
  desktop[m[1]] = b.real_time;  // microseconds
}

const args = ['--headless=new', `--window-size=${programWindow.width},${programWindow.height}`];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new', args });

const benchPage = await browser.newPage();
await benchPage.setViewport({ width: 1280, height: 860 });
await benchPage.goto(`file://${root}/build-web/marovelin-bench.html#frames=${benchFrames}`);
await benchPage.waitForFunction(() => document.body.dataset.benchDone === '1', { timeout: 3600000 });
const backToBack = await benchPage.evaluate(() => window.mvBenchResults);
const missing = demos.filter((demo) => !backToBack || !backToBack[demo]);
if (missing.length) throw new Error(`the benchmark page measured no frames of ${missing.join(', ')}`);
await benchPage.close();

console.log('| Demonstration | page frame (µs) | of it hand-over (µs) | desktop BM_Frame (µs) | ratio | paced page frame (µs) | paced page, share of one core |');
console.log('|---|---|---|---|---|---|---|');
for (const demo of demos) {
  const page = await browser.newPage();
  await page.setViewport(programWindow);
  await page.goto(`file://${root}/build-web/marovelin.html#demo=${demo}${windowSize ? '' : '&scale=1'}`);
  await page.waitForFunction(() => Module._mv_web_frames_shown && Module._mv_web_frames_shown() >= 1, { timeout: 60000 });
  await page.keyboard.press('Escape');  // START where the Demonstration waits for it
  await page.waitForFunction(() => Module._mv_web_frames_shown() >= 3, { timeout: 60000 });
  const cdp = await page.target().createCDPSession();
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const first = await page.evaluate(() => Module._mv_web_frames_shown());
  const taskBefore = await task(), wallBefore = Date.now();
  await page.waitForFunction((n) => Module._mv_web_frames_shown() >= n, { timeout: frames * 100 + 60000 }, first + frames);
  const share = (await task() - taskBefore) / ((Date.now() - wallBefore) / 1000);
  const times = await page.evaluate(() => {
    const n = Module._mv_web_frame_time_count(), out = [];
    for (let k = 0; k < n; ++k) out.push(Module._mv_web_frame_time(k));
    return out;
  });
  const paced = times.reduce((a, b) => a + b, 0) / times.length;
  const d = desktop[demo], b = backToBack[demo];
  const handOver = b.frameMicroseconds - b.withoutHandOverMicroseconds;
  console.log(`| ${demo} | ${b.frameMicroseconds.toFixed(1)} | ${handOver.toFixed(1)} | ${d.toFixed(1)} | ` +
              `${(b.frameMicroseconds / d).toFixed(1)} | ${paced.toFixed(0)} | ${(share * 100).toFixed(1)} % |`);
  await page.close();
}
await browser.close();
