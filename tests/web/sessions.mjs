// The scripted headless sessions of the native tests, played once by the desktop binary on the
// software renderer (recorded: the arguments, the script lines it was fed, its trace and
// screenshots) and then again in the page, which must give the same trace and pictures.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';

const ROOT = new URL('../../', import.meta.url).pathname;
const RECORDER = join(ROOT, 'tests/web/record-session.sh');

// How each native test drives the binary; `game` is the recorder standing in for it.
export const SESSIONS = [
  {
    name: 'dressing_room',
    run: (game, dir) => ({
      command: game,
      args: ['--headless', '--seed', '1', '--settings', join(dir, 'settings.txt'), '--script', '-', '--trace', '-',
             '--shots', join(dir, 'shots')],
      input: readFileSync(join(ROOT, 'tests/game/room/dressing_room.script')),
    }),
  },
  {
    name: 'play_shops',
    run: (game, dir) => ({
      command: '/usr/bin/python3',
      args: [join(ROOT, 'tests/game/shops/play_shops.py'), game, join(ROOT, 'assets'), join(dir, 'shots')],
    }),
  },
];

export function recordNative(session, binary) {
  const dir = mkdtempSync(join(tmpdir(), 'tovalune-web-' + session.name + '-'));
  const record = join(dir, 'native');
  const { command, args, input } = session.run(RECORDER, dir);
  const result = spawnSync(command, args, {
    input,
    cwd: ROOT,
    env: { ...process.env, TOVALUNE_BINARY: binary, TOVALUNE_RECORD: record, SDL_RENDER_DRIVER: 'software',
           SDL_AUDIODRIVER: 'dummy' },
    maxBuffer: 1 << 28,
  });
  if (result.status !== 0) throw new Error(`native ${session.name} failed: ${result.stderr}`);
  const shots = join(dir, 'shots');
  return {
    dir,
    args: readFileSync(record + '.args', 'utf8').trimEnd().split('\n'),
    script: readFileSync(record + '.script', 'utf8'),
    trace: readFileSync(record + '.trace', 'utf8'),
    shots: Object.fromEntries(readdirSync(shots).filter((f) => f.endsWith('.png')).map((f) => [f, readFileSync(join(shots, f))])),
  };
}

// The native arguments as the page takes them: the same run, with the files in the page's memory.
export function pageArgs(nativeArgs) {
  const out = [];
  const replace = { '--settings': '/run/settings.txt', '--script': '/run/session.script', '--trace': '/run/trace.txt',
                    '--shots': '/run/shots' };
  for (let i = 0; i < nativeArgs.length; ++i) {
    const a = nativeArgs[i];
    if (a === '--assets') ++i;  // the page has its own
    else if (a in replace) out.push(a, replace[a]), ++i;
    else out.push(a);
  }
  return out;
}

// Reads the run's trace and screenshots out of the page's memory files.
export async function readPageResults(page) {
  return page.evaluate(() => {
    const FS = Module.FS;
    const base64 = (bytes) => {
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    };
    const shots = {};
    if (FS.analyzePath('/run/shots').exists)
      for (const f of FS.readdir('/run/shots')) if (f.endsWith('.png')) shots[f] = base64(FS.readFile('/run/shots/' + f));
    return { trace: FS.readFile('/run/trace.txt', { encoding: 'utf8' }), shots };
  });
}

// How far two screenshots differ: the share of pixels whose channels differ by more than
// `threshold`, and the largest difference of any channel.
export function compareShots(a, b, threshold = 8) {
  const x = PNG.sync.read(a), y = PNG.sync.read(b);
  if (x.width !== y.width || x.height !== y.height) return { share: 1, largest: 255, size: false };
  let off = 0, largest = 0;
  for (let i = 0; i < x.data.length; i += 4) {
    let d = 0;
    for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(x.data[i + c] - y.data[i + c]));
    largest = Math.max(largest, d);
    if (d > threshold) ++off;
  }
  return { share: off / (x.width * x.height), largest, size: true };
}

export function firstDifference(expected, actual) {
  const e = expected.split('\n'), a = actual.split('\n');
  for (let i = 0; i < Math.max(e.length, a.length); ++i)
    if (e[i] !== a[i]) return `line ${i + 1}: native "${e[i] ?? '(end)'}", page "${a[i] ?? '(end)'}"`;
  return null;
}

export function keep(dir, name, bytes) {
  writeFileSync(join(dir, name), bytes);
}
