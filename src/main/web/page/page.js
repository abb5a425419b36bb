// The page around the game: loading progress, the stored settings (IndexedDB), the tap that
// lets the browser sound, the full-screen button, the back gesture, and the cover after the
// game has ended. The game's command line comes from the address: ?arg=--seed&arg=7 ...
'use strict';

(function () {
  const STORED = '/stored';  // the folder the game keeps its settings in (WebPage.h)
  const $ = (id) => document.getElementById(id);
  const args = new URLSearchParams(location.search).getAll('arg');
  const headless = args.includes('--headless');
  const show = (el, on) => el.classList.toggle('hidden', !on);

  // What the game and a test driver see of the page.
  const page = {
    output: [],          // lines the game printed (the trace with --trace -)
    finished: null,      // a headless run's status, once it is over
    firstFrameAt: null,  // milliseconds from the start of the page load to the first frame
    over: false,         // the game has ended
    saving: Promise.resolve(),
    onLine: null,

    firstFrame() {
      this.firstFrameAt = performance.now();
      show($('loading'), false);
      loadTwiceSizePictures();
    },
    ended() {
      this.over = true;
      show($('again'), true);
    },
    headlessFinished(status) {
      this.finished = status;
      show($('loading'), false);
    },
    // The settings file changed: write the stored folder to IndexedDB, one write after another.
    persist() {
      this.saving = this.saving.then(() => new Promise((resolve) => {
        Module.FS.syncfs(false, (error) => {
          if (error) console.warn('tovalune: settings not saved', error);
          resolve();
        });
      }));
    },
  };
  globalThis.tovalunePage = page;

  // The pictures for large and dense screens load behind the first frame; scenes built after
  // they are in take them.
  function loadTwiceSizePictures() {
    const script = document.createElement('script');
    script.src = 'tovalune-2x.js';
    document.body.appendChild(script);
  }

  function setProgress(fraction) {
    $('progress').style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  }

  // Files a test driver put in place before the page loaded: { path: text }.
  function writeGivenFiles(FS) {
    const files = globalThis.tovaluneFiles || {};
    for (const [path, text] of Object.entries(files)) {
      const folder = path.substring(0, path.lastIndexOf('/'));
      if (folder) FS.mkdirTree(folder);
      FS.writeFile(path, text);
    }
  }

  function loadStored(FS, done) {
    FS.mkdir(STORED);
    FS.mount(FS.filesystems.IDBFS, {}, STORED);
    FS.syncfs(true, (error) => {
      if (error) console.warn('tovalune: stored settings not read', error);
      done();
    });
  }

  // A browser that wants a gesture before sound keeps a new audio context suspended.
  function soundNeedsTap() {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context || headless) return false;
    const probe = new Context();
    const suspended = probe.state === 'suspended';
    probe.close();
    return suspended;
  }

  // The browser's back gesture goes to the game as its back key, through a history entry of
  // the page's own, which is put back each time. It is made at the first touch or key: the
  // browser passes over entries that a page made before anyone used it.
  function catchBackGesture() {
    const push = () => history.pushState({ tovalune: true }, '');
    const first = () => {
      removeEventListener('pointerdown', first, true);
      removeEventListener('keydown', first, true);
      push();
    };
    addEventListener('pointerdown', first, true);
    addEventListener('keydown', first, true);
    addEventListener('popstate', () => {
      if (page.over) return;
      Module._tovalune_back();
      push();
    });
  }

  function start() {
    show($('tap'), false);
    $('canvas').focus();
    if (!headless) catchBackGesture();
    Module.callMain(args);
  }

  const fullscreen = $('fullscreen');
  if (!document.fullscreenEnabled || headless) show(fullscreen, false);
  fullscreen.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
    $('canvas').focus();
  });
  $('tap').addEventListener('click', start);
  $('again').addEventListener('click', () => location.reload());
  $('canvas').addEventListener('contextmenu', (e) => e.preventDefault());

  globalThis.Module = {
    canvas: $('canvas'),
    arguments: args,
    print(line) {
      page.output.push(line);
      if (page.onLine) page.onLine(line);
    },
    printErr(line) {
      console.warn(line);
    },
    // Emscripten reports the download as "Downloading data... (done/total)".
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) setProgress(Number(m[1]) / Number(m[2]));
    },
    onAbort() {
      show($('loading'), false);
      show($('problem'), true);
    },
    preRun: [function () {
      const FS = Module.FS;
      writeGivenFiles(FS);
      Module.addRunDependency('stored-settings');
      loadStored(FS, () => Module.removeRunDependency('stored-settings'));
    }],
    onRuntimeInitialized() {
      setProgress(1);
      if (soundNeedsTap()) {
        show($('loading'), false);
        show($('tap'), true);
      } else {
        start();
      }
    },
  };
})();
