// The web build's tests, in Debian's headless Chromium:
//  - every scripted headless session of the native tests, played in the page, gives the native
//    software-renderer run's trace and screenshots;
//  - a window run played with real clicks, a drag and keys through the notice, the logo, the
//    menu, the street, a shop (one item into the stroller), the back key's question and its
//    "Yes"; a reload keeps the stored settings; the sound waits for a tap where the browser
//    wants one; a window of any shape letterboxes and takes touches; no page shows a console
//    error.
//
//   node tests/web/run.mjs SITE_FOLDER NATIVE_BINARY [NAME_FILTER]
// Prints one line per test and `N passed, N failed`; exits 1 when one failed.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { newPage, openBrowser, pageUrl } from './browser.mjs';
import { anyShape, playWindowed, reloadKeepsSettings, tapToStart } from './windowed.mjs';
import { SESSIONS, compareShots, firstDifference, keep, pageArgs, readPageResults, recordNative } from './sessions.mjs';

const [site, binary, filter] = process.argv.slice(2);
if (!site || !binary) {
  console.error('usage: node tests/web/run.mjs SITE_FOLDER NATIVE_BINARY [NAME_FILTER]');
  process.exit(2);
}

// The screenshots of a page run may differ from the native ones in this share of pixels.
const SHOT_TOLERANCE = 0.001;

async function sessionInPage(env, session) {
  const native = recordNative(session, binary);
  const { page, problems } = await newPage(env.browser, { '/run/session.script': native.script });
  await page.goto(pageUrl(env.url, pageArgs(native.args)));
  await page.waitForFunction(() => globalThis.tovalunePage && tovalunePage.finished !== null, { timeout: 600000, polling: 250 });
  const status = await page.evaluate(() => tovalunePage.finished);
  const result = await readPageResults(page);
  await page.close();
  const out = join(native.dir, 'page');
  mkdirSync(out, { recursive: true });
  keep(out, 'trace.txt', result.trace);
  const faults = [...problems];
  if (status !== 0) faults.push(`the run ended with status ${status}`);
  const difference = firstDifference(native.trace, result.trace);
  if (difference) faults.push(`the trace differs at ${difference} (both in ${native.dir})`);
  const names = Object.keys(native.shots);
  if (names.length === 0) faults.push('the native run wrote no screenshots');
  for (const name of names) {
    if (!result.shots[name]) {
      faults.push(`the page wrote no ${name}`);
      continue;
    }
    const bytes = Buffer.from(result.shots[name], 'base64');
    keep(out, name, bytes);
    const { share, largest } = compareShots(native.shots[name], bytes);
    if (share > SHOT_TOLERANCE) faults.push(`${name}: ${(share * 100).toFixed(2)} % of the pixels differ (up to ${largest})`);
  }
  return { faults, detail: `${native.trace.split('\n').length} trace lines, ${names.length} screenshots` };
}

const TESTS = [
  ...SESSIONS.map((s) => ({ name: 'session.' + s.name, run: (env) => sessionInPage(env, s) })),
  { name: 'window.play_to_the_exit', run: playWindowed },
  { name: 'window.reload_keeps_settings', run: reloadKeepsSettings },
  { name: 'window.tap_to_start', run: tapToStart },
  { name: 'window.any_shape', run: anyShape },
];

const env = { site, ...(await openBrowser(site)) };
let passed = 0, failed = 0;
for (const test of TESTS.filter((t) => !filter || t.name.includes(filter))) {
  const started = Date.now();
  let faults, detail = '';
  try {
    ({ faults, detail = '' } = await test.run(env));
  } catch (e) {
    faults = [e.stack || String(e)];
  }
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  if (faults.length === 0) {
    ++passed;
    console.log(`ok   ${test.name} (${seconds} s${detail ? ', ' + detail : ''})`);
  } else {
    ++failed;
    console.log(`FAIL ${test.name} (${seconds} s)`);
    for (const f of faults) console.log('     ' + f);
  }
}
await env.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
