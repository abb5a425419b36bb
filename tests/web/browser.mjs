// Debian's Chromium, driven by puppeteer-core, with the web build served on 127.0.0.1: what
// the web tests and the web benchmark share.
import puppeteer from 'puppeteer-core';

import { startServer } from '../../tools/web/serve.mjs';

export const VIEWPORT = { width: 1000, height: 700 };  // not the design's shape: bars above and below
export const DESIGN = { width: 800, height: 480 };

export async function openBrowser(site) {
  const { server, url } = await startServer(site);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    defaultViewport: VIEWPORT,
    args: [
      '--no-sandbox',                                // CI runs as root
      '--enable-unsafe-swiftshader',                 // WebGL on the CPU: there is no GPU
      '--autoplay-policy=no-user-gesture-required',  // sound without a first tap
      '--disable-dev-shm-usage',
    ],
  });
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// The page's address for a run with the game's command line `args`.
export function pageUrl(base, args) {
  const query = args.map((a) => 'arg=' + encodeURIComponent(a)).join('&');
  return base + (query ? '?' + query : '');
}

// A new page that records what went wrong on it: console errors, uncaught exceptions, failed loads.
export async function newPage(browser, files = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('requestfailed', (r) => problems.push('failed to load ' + r.url()));
  if (Object.keys(files).length) await page.evaluateOnNewDocument((f) => { globalThis.tovaluneFiles = f; }, files);
  return { page, problems };
}

// Design points (origin bottom left) to page pixels, through the letterbox.
export function designToPage(x, y, viewport = VIEWPORT) {
  const scale = Math.min(viewport.width / DESIGN.width, viewport.height / DESIGN.height);
  const left = (viewport.width - DESIGN.width * scale) / 2;
  const top = (viewport.height - DESIGN.height * scale) / 2;
  return { x: left + x * scale, y: top + (DESIGN.height - y) * scale };
}
