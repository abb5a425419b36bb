// Window runs of the page in real time, played with the browser's own mouse and keys: what a
// child and a parent do, checked on the trace the page collects (--trace -) and on the page.
import { designToPage, newPage, pageUrl } from './browser.mjs';

const STROLLER = { x: 520, y: 220 };
const WISH = /mapplay1\/1_(\d+)\.png/;  // the food market's items

// The trace of a window run, read as it grows.
export class Run {
  constructor(page) {
    this.page = page;
    this.seen = 0;  // lines already looked through by waitFor
  }
  // The lines so far (none while a new page is still loading).
  async lines() {
    try {
      return await this.page.evaluate(() => (globalThis.tovalunePage ? tovalunePage.output.slice() : []));
    } catch (e) {
      if (/context was destroyed|navigat/i.test(String(e))) return [];
      throw e;
    }
  }
  // Waits for a trace line containing `text` after the ones seen so far; returns it.
  async waitFor(text, seconds = 20) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const lines = await this.lines();
      for (let i = this.seen; i < lines.length; ++i)
        if (lines[i].includes(text)) {
          this.seen = i + 1;
          return lines[i];
        }
      if (Date.now() > deadline) throw new Error(`never saw "${text}"; the trace ends:\n  ${lines.slice(-8).join('\n  ')}`);
      await sleep(100);
    }
  }
  // The running scene's nodes, as `tree` lines give them.
  async tree() {
    const from = (await this.lines()).length;
    await this.page.evaluate(() => Module._tovalune_tree());
    return (await this.lines()).slice(from).map((l) => l.split(' ')).filter((f) => f[1] === 'node' && f.length >= 12)
      .map((f) => ({ depth: +f[2], type: f[3], file: f[4], x: +f[5], y: +f[6], w: +f[7], h: +f[8],
                     visible: f[9] === '1', z: +f[10], tag: +f[11] }));
  }
  async click(x, y) {
    const p = designToPage(x, y);
    await this.page.mouse.click(p.x, p.y);
  }
  // Clicks until the trace shows `text` (a slow machine's game may not take the first click
  // yet: a busy scene ignores touches), at most `tries` times a second apart.
  async clickUntil(x, y, text, tries = 5) {
    for (let i = 1; ; ++i) {
      await this.click(x, y);
      try {
        return await this.waitFor(text, 1);
      } catch (e) {
        if (i === tries) throw e;
      }
    }
  }
  async clickNode(node) {
    await this.click(node.x + node.w / 2, node.y + node.h / 2);
  }
  // A drag with the mouse, in steps over about `seconds`.
  async drag(from, to, seconds = 0.4) {
    const a = designToPage(from.x, from.y), b = designToPage(to.x, to.y);
    const mouse = this.page.mouse;
    await mouse.move(a.x, a.y);
    await mouse.down();
    const steps = 12;
    for (let i = 1; i <= steps; ++i) {
      await mouse.move(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
      await sleep(seconds * 1000 / steps);
    }
    await mouse.up();
  }
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export async function openWindowRun(env, beforeLoad) {
  const { page, problems } = await newPage(env.browser);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(pageUrl(env.url, ['--trace', '-']));
  const run = new Run(page);
  await run.waitFor('scene PolicyScene');
  return { page, problems, run };
}

// The notice, the logo, the menu's play button, the street.
export async function toTheStreet(run) {
  await sleep(1000);
  await run.clickUntil(400, 48, 'scene DevIntroScene');  // OK
  await run.waitFor('scene MenuScene', 8);
  await sleep(1500);
  await run.clickUntil(568, 130, 'scene SelectScene');  // play
}

// Along the street to the food market, and in.
export async function toTheFoodMarket(run) {
  await toTheStreet(run);
  await run.waitFor('music play amthanh/gamebg.mp3 loop', 10);  // after the opening ride and voice
  await sleep(3500);
  await run.clickUntil(730, 240, 'settings NUMSCEBE=1');  // on to the food market
  await sleep(6000);  // the car's ride
  await run.clickUntil(310, 174, 'scene LoadingScene');  // Go
  await run.waitFor('scene MapPlay1', 10);
}

// The item Mommy wishes for in the food market, and a point of it on the shelf that no item
// in front of it covers.
async function wishedItem(run) {
  for (let tries = 0; tries < 60; ++tries) {
    const nodes = await run.tree();
    const wish = nodes.find((n) => n.depth === 2 && n.z === 30 && n.visible && WISH.test(n.file));
    if (wish) {
      const number = +WISH.exec(wish.file)[1];
      const shelf = nodes.filter((n) => n.depth === 3 && n.z <= 20 && n.visible && WISH.test(n.file));
      const item = shelf.find((n) => +WISH.exec(n.file)[1] === number);
      const before = shelf.filter((n) => +WISH.exec(n.file)[1] < number);
      for (let gy = 1; gy < 10; ++gy)
        for (let gx = 1; gx < 10; ++gx) {
          const x = item.x + item.w * gx / 10, y = item.y + item.h * gy / 10;
          if (!before.some((o) => o.x <= x && x <= o.x + o.w && o.y <= y && y <= o.y + o.h)) return { number, x, y };
        }
    }
    await sleep(250);
  }
  throw new Error('Mommy never wished for anything');
}

async function dialogButton(run, file) {
  for (let tries = 0; tries < 20; ++tries) {
    const button = (await run.tree()).find((n) => n.file === file && n.visible);
    if (button) return button;
    await sleep(150);
  }
  throw new Error(`no ${file} on the screen`);
}

export async function playWindowed(env) {
  const { page, problems, run } = await openWindowRun(env);
  const faults = [];
  // The engine's own drawing path, on the page's WebGL 1 context.
  if (!(await run.lines()).some((l) => l.includes('log drawing with OpenGL ES 2.0 (WebGL 1')))
    faults.push('the page does not draw with the engine\'s GL path on WebGL 1');
  await toTheFoodMarket(run);

  const wish = await wishedItem(run);
  await sleep(400);
  await run.drag(wish, STROLLER);
  await run.waitFor('effect play amthanh/success.mp3', 8);

  // The back key asks; "No" goes back to the shop; the browser's back gesture asks again.
  await page.keyboard.press('Escape');
  await run.clickNode(await dialogButton(run, 'dialogexit/bt_NO.png'));
  await sleep(500);
  if ((await run.tree()).some((n) => n.file === 'dialogexit/bt_YES.png' && n.visible)) faults.push('"No" left the question up');
  await page.goBack();
  await run.clickNode(await dialogButton(run, 'dialogexit/bt_YES.png'));
  await run.waitFor(' end', 5);
  // A page cannot close its tab: it ends behind a cover whose button starts the game again.
  await page.waitForSelector('#again:not(.hidden)', { timeout: 5000 });
  await page.click('#again');
  await new Run(page).waitFor('scene PolicyScene');
  faults.push(...problems);
  await page.close();
  return { faults, detail: `Mommy wished for item ${wish.number}` };
}

// The sound switch turned off in the menu is still off after a reload: the page keeps the
// settings file in IndexedDB, written after each flush.
export async function reloadKeepsSettings(env) {
  const { page, problems, run } = await openWindowRun(env);
  const faults = [];
  await toTheStreet(run);
  const street = await run.page.evaluate(() => Module.FS.readFile('/stored/settings.txt', { encoding: 'utf8' }));
  // Back to the menu through a reload and the notice, and the sound goes off there.
  await page.reload();
  const again = new Run(page);
  await again.waitFor('scene PolicyScene');
  await sleep(1000);
  await again.clickUntil(400, 48, 'scene DevIntroScene');
  await again.waitFor('scene MenuScene', 8);
  await sleep(1500);
  await again.clickUntil(40, 444, 'settings musicstaticesss=0');  // the note button
  await again.waitFor('settings flush');
  await page.evaluate(() => tovalunePage.saving);
  await page.reload();
  const third = new Run(page);
  await third.waitFor('scene PolicyScene');
  const stored = await page.evaluate(() => Module.FS.readFile('/stored/settings.txt', { encoding: 'utf8' }));
  if (!stored.includes('bool musicstaticesss 0')) faults.push(`the sound switch came back on after a reload:\n${stored}`);
  if (!street.includes('int NUMSCEBE 0')) faults.push(`the first run stored no map number:\n${street}`);
  faults.push(...problems);
  await page.close();
  return { faults };
}

// Where the browser wants a gesture before sound, the game waits behind "Tap to start" and
// begins, with its sound able to play, on the tap. Headless Chromium lets every page sound
// whatever its flags say, so here the page's audio contexts say they are suspended until the
// first touch, as a browser that wants a gesture has them.
function wantGestureForSound() {
  const Real = globalThis.AudioContext;
  let touched = false;
  addEventListener('pointerdown', () => { touched = true; }, true);
  globalThis.AudioContext = class extends Real {
    get state() { return touched ? super.state : 'suspended'; }
  };
}

export async function tapToStart(env) {
  const { page, problems } = await newPage(env.browser);
  const faults = [];
  await page.evaluateOnNewDocument(wantGestureForSound);
  await page.goto(pageUrl(env.url, ['--trace', '-']));
  await page.waitForSelector('#tap:not(.hidden)', { timeout: 20000 });
  await sleep(500);
  if ((await page.evaluate(() => tovalunePage.output.length)) !== 0) faults.push('the game started before the tap');
  await page.click('#tap');
  await new Run(page).waitFor('scene PolicyScene');
  const state = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  if (state !== 'running') faults.push(`the game's sound is ${state} after the tap`);
  faults.push(...problems);
  await page.close();
  return { faults };
}

// The game keeps its whole area, letterboxed, in a window of any shape: a phone held upright,
// then turned; a finger's tap and the mouse land through the bars; turned, the screen has 1.75
// pixels per design point and takes the twice-size pictures, which load behind the first
// frame; the full-screen button goes full screen.
export async function anyShape(env) {
  const { PNG } = await import('pngjs');
  const { page, problems } = await newPage(env.browser);
  const faults = [];
  const upright = { width: 390, height: 760, hasTouch: true, deviceScaleFactor: 2 };
  const turned = { ...upright, width: 900, height: 420 };
  await page.setViewport(upright);
  await page.goto(pageUrl(env.url, ['--trace', '-']));
  const run = new Run(page);
  await run.waitFor('scene PolicyScene');
  await sleep(1200);
  // Black bars above and below the area, the notice inside it.
  const shot = PNG.sync.read(await page.screenshot());
  const pixel = ({ x, y }) => {  // at a point of the page: the shot has the screen's pixels
    const i = (Math.round(y * upright.deviceScaleFactor) * shot.width + Math.round(x * upright.deviceScaleFactor)) * 4;
    return [...shot.data.subarray(i, i + 3)];
  };
  if (pixel(designToPage(400, 500, upright)).some((c) => c > 10)) faults.push('no bar above the area');
  if (pixel(designToPage(400, 240, upright)).every((c) => c < 10)) faults.push('the area is black');
  const ok = designToPage(400, 48, upright);
  await page.touchscreen.tap(ok.x, ok.y);
  await run.waitFor('scene DevIntroScene', 5);
  await page.setViewport(turned);
  await run.waitFor('scene MenuScene', 6);
  await sleep(1500);
  const play = designToPage(568, 130, turned);
  await page.mouse.click(play.x, play.y);
  await run.waitFor('scene SelectScene', 5);
  if (!(await run.lines()).some((l) => l.includes('log pictures: the twice-size set')))
    faults.push('the turned screen kept the single-size pictures');
  if (!(await page.evaluate(() => Module.FS.analyzePath('/assets/2x/selectmap').exists)))
    faults.push('the twice-size pictures never arrived');
  await page.click('#fullscreen');
  await sleep(300);
  if (!(await page.evaluate(() => document.fullscreenElement !== null))) faults.push('the full-screen button did nothing');
  faults.push(...problems);
  await page.close();
  return { faults };
}
