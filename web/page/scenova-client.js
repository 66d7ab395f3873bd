// The page's and the embed's way to the drawing worker: one worker for every user of this module,
// answers matched to requests, and a stop that ends the worker (a new one starts on the next call).
const workerUrl = new URL('scenova-worker.js', import.meta.url);
const coreUrl = new URL('scenova-core.wasm', import.meta.url);

// The compiled core, streamed as it arrives (index.html preloads the file), for every worker this
// page starts; compiled here, it is not fetched and compiled again after a stop. A server that does
// not say application/wasm gets it compiled from the whole file; null: each worker loads its own.
function compileCore() {
  const whole = () => fetch(coreUrl).then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b));
  return WebAssembly.compileStreaming(fetch(coreUrl)).catch(whole).catch(() => null);
}

// Files up to this size are drawn at once on the page itself when it has loaded the core's glue
// (index.html does: scenovaGlue), which spares the first picture the worker's start; playback and
// larger files go to the worker, which the page can stop.
const kPageBytes = 1024 * 1024;

export const kWidth = 640;
export const kHeight = 350;

export class ScenovaClient {
  #worker = null;
  #pending = new Map();
  #nextId = 1;
  #icons = [];  // sent again to a worker started after a stop
  #core = null;  // the compiled core's promise
  #page = null;  // the promise of the page's own drawing state (null: none)

  #start() {
    if (this.#worker) return this.#worker;
    this.#core ??= compileCore();
    const worker = (this.#worker = new Worker(workerUrl));
    this.#core.then((module) => worker.postMessage({ op: 'core', module }));
    this.#worker.onmessage = (event) => {
      const { id, ok, reply, error } = event.data;
      const request = this.#pending.get(id);
      if (!request) return;
      this.#pending.delete(id);
      if (ok) request.resolve(reply);
      else request.reject(new Error(error));
    };
    this.#worker.onerror = (event) => this.#failAll(new Error(event.message || 'the drawing worker failed'));
    for (const icon of this.#icons) this.#post({ op: 'icon', ...icon });
    return this.#worker;
  }

  #failAll(error) {
    for (const request of this.#pending.values()) request.reject(error);
    this.#pending.clear();
  }

  #post(msg) {
    const worker = this.#start();
    const id = this.#nextId++;
    return new Promise((resolve, reject) => {
      this.#pending.set(id, { resolve, reject });
      worker.postMessage({ ...msg, id });
    });
  }

  // The page's drawing state, started on first use from the compiled core; null without the glue.
  #pageDrawing() {
    const glue = globalThis.scenovaGlue;
    if (!glue) return null;
    this.#core ??= compileCore();
    this.#page ??= Promise.all([glue, this.#core])
      .then(([, module]) => (module ? globalThis.scenovaDrawing.startDrawing(module) : null))
      .then((state) => (state && this.#icons.forEach((icon) => this.#iconOnPage(state, icon)), state))
      .catch(() => null);
    return this.#page;
  }

  #iconOnPage(state, icon) {
    globalThis.scenovaDrawing.operations.icon(state, icon);
  }

  // Asks the page's own core when the file is small, else the worker.
  #ask(msg, onPage) {
    const page = onPage && msg.bytes.byteLength <= kPageBytes ? this.#pageDrawing() : null;
    if (!page) return this.#post(msg);
    return page.then((state) => (state ? globalThis.scenovaDrawing.operations[msg.op](state, msg)[0] : this.#post(msg)));
  }

  // Readies the page's core (or starts the worker and its core) before the first picture is asked for.
  warmUp() {
    if (!this.#pageDrawing()) this.#start();
  }

  // The picture of a file's bytes: { rgba: ArrayBuffer, finished, taken, regions, ms }. A budget
  // (bytes) stops the drawing after the command during which that many bytes were read.
  render(bytes, { extended = true, budget = -1, modified = -1 } = {}) {
    return this.#ask({ op: 'render', bytes, extended, budget, modified }, budget < 0);
  }

  // The SAUCE title and author ({} without a record).
  sauce(bytes) {
    return this.#ask({ op: 'sauce', bytes }, true);
  }

  // An icon file that scripts may name.
  addIcon(name, bytes) {
    this.#icons.push({ name, bytes });
    // The page's core, once started, gets it too (before any later picture: they wait on #page).
    this.#page = this.#page?.then((state) => (state && this.#iconOnPage(state, { name, bytes }), state));
    return this.#post({ op: 'icon', name, bytes });
  }

  // Ends whatever is being drawn: the worker is ended, and every open request fails as stopped.
  stop() {
    if (!this.#worker) return;
    this.#worker.terminate();
    this.#worker = null;
    const stopped = new Error('stopped');
    stopped.stopped = true;
    this.#failAll(stopped);
  }
}

// The one client that every user of this module on a page shares (its worker starts on first use).
const shared = new ScenovaClient();
export function sharedClient() {
  return shared;
}

// Puts an RGBA picture on a 640 x 350 canvas.
export function paint(canvas, rgba) {
  const context = canvas.getContext('2d');
  context.putImageData(new ImageData(new Uint8ClampedArray(rgba), kWidth, kHeight), 0, 0);
}

// The bytes a modem of `baud` had delivered after `ms` milliseconds (10 bits a byte).
export function modemBytes(ms, baud) {
  return Math.floor((ms * baud) / 10000);
}

// Draws a file as it arrived over a modem of `baud` (0: at once), showing each picture on `show`,
// at most 25 a second. finish() draws the rest at once. `done` gives the last render's reply.
export class Playback {
  #finished = false;
  #cancelled = false;
  constructor(client, bytes, { baud = 0, extended = true, modified = -1 }, show) {
    this.done = this.#run(client, bytes, { baud, extended, modified }, show);
  }

  finish() {
    this.#finished = true;
  }

  // Ends the playback without drawing the rest (another file is shown instead); `done` gives null.
  cancel() {
    this.#cancelled = true;
  }

  async #run(client, bytes, { baud, extended, modified }, show) {
    const start = performance.now();
    let reply = null;
    // Each turn draws a longer prefix; the whole file once the modem has carried it or on finish().
    for (let turn = 0; turn < 1e7 && !this.#cancelled; ++turn) {
      const budget = baud > 0 && !this.#finished ? modemBytes(performance.now() - start, baud) : -1;
      const whole = budget < 0 || budget >= bytes.byteLength;
      reply = await client.render(bytes, { extended, modified, budget: whole ? -1 : budget });
      if (this.#cancelled) return null;
      show(reply, whole);
      if (whole || reply.finished) return reply;
      await new Promise((resolve) => setTimeout(resolve, 40));
    }
    return this.#cancelled ? null : reply;
  }
}
