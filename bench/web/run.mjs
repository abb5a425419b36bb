// The web build's budgets, in Debian's headless Chromium from a local server:
//  - what the page downloads before its first frame (compressed, as sent): at most 7 MB;
//  - its first frame within 1.5 s of the start of the page load (median of the runs);
//  - the time the game's frame takes in each scene (median and worst of the browser's frame
//    callbacks, measured in the page), printed for the record.
//
//   node bench/web/run.mjs SITE_FOLDER [RUNS] [--short]
// Exits 1 when a figure is over its budget; with --short (the test command's run, on a machine
// busy with other tests) only the download size counts, the time is printed.
import { openBrowser, pageUrl } from '../../tests/web/browser.mjs';
import { openWindowRun, sleep, toTheFoodMarket } from '../../tests/web/windowed.mjs';

const short = process.argv.includes('--short');
const [site, runsText = '3'] = process.argv.slice(2).filter((a) => a !== '--short');
const runs = Math.max(1, Number(runsText));
const MB = 1e6;

function line(name, value, unit, budget) {
  const ok = budget === undefined || value <= budget;
  console.log(`bench ${name} ${value} ${unit}${budget === undefined ? '' : ` budget ${budget} ${ok ? 'ok' : 'over'}`}`);
  return ok;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Times every frame callback of the page, beside the scene that ran in it.
function timeFrames() {
  globalThis.tovaluneFrames = [];
  const raf = globalThis.requestAnimationFrame.bind(globalThis);
  globalThis.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    callback(t);
    const page = globalThis.tovalunePage;
    const scene = page && [...page.output].reverse().find((l) => l.includes(' scene '));
    if (scene) globalThis.tovaluneFrames.push([scene.split(' ').pop(), performance.now() - start]);
  });
}

const env = await openBrowser(site);
let ok = true;
const firstFrames = [], downloads = [];
for (let i = 0; i < runs; ++i) {
  const page = await env.browser.newPage();
  await page.setCacheEnabled(false);
  await page.goto(pageUrl(env.url, []));
  await page.waitForFunction(() => globalThis.tovalunePage && tovalunePage.firstFrameAt !== null, { timeout: 30000 });
  const { at, bytes } = await page.evaluate(() => {
    const at = tovalunePage.firstFrameAt;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return { at, bytes: entries.filter((e) => e.responseEnd <= at).reduce((sum, e) => sum + e.transferSize, 0) };
  });
  firstFrames.push(at);
  downloads.push(bytes);
  await page.close();
}
ok = line('web.download_before_first_frame', +(Math.max(...downloads) / MB).toFixed(2), 'MB', 7) && ok;
ok = (line('web.first_frame', Math.round(median(firstFrames)), 'ms', 1500) || short) && ok;

// A window run through the front scenes and the street into the food market.
const { page, run } = await openWindowRun(env, (p) => p.evaluateOnNewDocument(timeFrames));
await toTheFoodMarket(run);
await sleep(4000);
const frames = await page.evaluate(() => globalThis.tovaluneFrames);
const byScene = new Map();
for (const [scene, ms] of frames) byScene.set(scene, [...(byScene.get(scene) || []), ms]);
for (const [scene, times] of byScene) {
  times.sort((a, b) => a - b);
  line(`web.frame.${scene}.p50`, +median(times).toFixed(2), 'ms');
  line(`web.frame.${scene}.max`, +times[times.length - 1].toFixed(2), 'ms');
}
await page.close();
await env.close();
process.exit(ok ? 0 : 1);
