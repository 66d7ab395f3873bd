// The drawing worker: the WebAssembly core, asked for one picture at a time, so that a long file
// never stops the page (which can end the worker to stop it). Icon files live in its /icons folder.
// index.html also loads this script itself, to draw small files on the page (scenovaDrawing below).
'use strict';
const inWorker = typeof WorkerGlobalScope !== 'undefined';
// The build puts emscripten's glue in front of this file; unbundled, it loads the glue.
if (inWorker && typeof createScenovaCore === 'undefined') importScripts('scenova-core.js');

// The page sends the compiled core first (null: it could not compile it, and the glue loads the file).
let receiveCore;
const ready = new Promise((resolve) => (receiveCore = resolve)).then(startDrawing);

// A core with its drawing state and icon folder.
function startDrawing(module) {
  return startCore(module).then((core) => {
    core.FS.mkdir('/icons');
    return { core, web: core._scenova_web_new() };
  });
}

function startCore(module) {
  if (!module) return createScenovaCore();
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), reject);
      return {};  // the exports follow through receive
    };
    createScenovaCore({ instantiateWasm }).then(resolve, reject);
  });
}

// Copies bytes into the module's memory for the length of one call.
function withBytes(core, bytes, use) {
  const at = core._malloc(Math.max(bytes.length, 1));
  core.HEAPU8.set(bytes, at);
  try {
    return use(at);
  } finally {
    core._free(at);
  }
}

function render({ core, web }, msg) {
  const bytes = new Uint8Array(msg.bytes);
  const start = performance.now();
  const finished = withBytes(core, bytes, (at) =>
    core._scenova_web_render(web, at, bytes.length, msg.extended ? 1 : 0, msg.budget ?? -1, msg.modified ?? -1));
  const ms = performance.now() - start;
  const rgbaAt = core._scenova_web_rgba(web);
  const rgba = core.HEAPU8.slice(rgbaAt, rgbaAt + 640 * 350 * 4).buffer;
  const reply = {
    rgba, ms, finished: finished === 1, taken: core._scenova_web_taken(web),
    regions: JSON.parse(core.UTF8ToString(core._scenova_web_regions(web))),
  };
  return [reply, [rgba]];
}

function sauce({ core, web }, msg) {
  const bytes = new Uint8Array(msg.bytes);
  return [JSON.parse(withBytes(core, bytes, (at) => core.UTF8ToString(core._scenova_web_sauce(web, at, bytes.length)))), []];
}

function icon(state, msg) {
  // DOS names: the core matches them without regard to case, so one name per file is enough.
  const name = String(msg.name).replace(/[\/\\]/g, '_');
  state.core.FS.writeFile('/icons/' + name, new Uint8Array(msg.bytes));
  // A new drawing state, whose renderers list the icon folder afresh.
  state.core._scenova_web_free(state.web);
  state.web = state.core._scenova_web_new();
  return [{}, []];
}

const operations = { render, sauce, icon };

// On the page: what its client needs to draw without the worker.
if (!inWorker) self.scenovaDrawing = { startDrawing, operations };

if (inWorker) self.onmessage = async (event) => {
  const msg = event.data;
  if (msg.op === 'core') return receiveCore(msg.module);
  try {
    const state = await ready;
    const [reply, transfer] = operations[msg.op](state, msg);
    self.postMessage({ id: msg.id, ok: true, reply }, transfer);
  } catch (error) {
    self.postMessage({ id: msg.id, ok: false, error: String(error && error.message || error) });
  }
};
