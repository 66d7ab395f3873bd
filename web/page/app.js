// The page: files opened, dropped or named in the address (#src=URL&baud=N&extended=0|1&scale=1&bare),
// shown one at a time with their credits, drawn by the shared worker, at modem speed when asked.
import { kHeight, kWidth, paint, Playback, sharedClient } from './scenova-client.js';
import { checkInput, isIconName, readView } from './page-input.js';
import { fitScreen } from './page-fit.js';
import { RegionHover } from './page-regions.js';

const $ = (id) => document.getElementById(id);
const client = sharedClient();
client.warmUp();  // compiled while the page and its file load
const ui = {
  screen: $('screen'), message: $('message'), credits: $('credits'), stop: $('stop'),
  extended: $('extended'), baud: $('baud'), oneToOne: $('one-to-one'),
};
const page = {
  files: [],        // { name, bytes: ArrayBuffer, modified (seconds or -1) }
  index: -1,
  playback: null,
  drawn: Promise.resolve(null),  // the last file's final reply
  shown: { taken: 0, finished: false },  // the picture on the screen: bytes drawn, and whether all
  lastMs: 0,
  firstShownAt: null,  // ms after the page's start when its first picture was put on the screen
};
const hover = new RegionHover(ui.screen, $('region'), (text) => say(`The region would send: ${text}`));

function say(text, isError = false) {
  ui.message.textContent = text;
  ui.message.classList.toggle('error', isError);
}

function layout() {
  fitScreen(ui.screen, { oneToOne: ui.oneToOne.checked || document.body.classList.contains('bare') });
}

async function showCredits(file) {
  const sauce = await client.sauce(file.bytes).catch(() => ({}));
  const parts = [file.name];
  if (sauce.title) parts.push(`“${sauce.title}”`);
  if (sauce.author) parts.push(`by ${sauce.author}`);
  ui.credits.textContent = `${parts.join(' ')}  (${page.index + 1} of ${page.files.length})`;
}

// Draws the current file (from the start, at the chosen speed); resolves with the final reply.
function draw() {
  page.playback?.cancel();
  const file = page.files[page.index];
  if (!file) return Promise.resolve(null);
  const problem = checkInput(file.name, file.bytes);
  say(problem.text, problem.isError);
  hover.setRegions([]);
  if (problem.skip) return (page.drawn = Promise.resolve(null));
  ui.stop.hidden = !problem.large;
  const playback = new Playback(client, file.bytes,
    { baud: Number(ui.baud.value), extended: ui.extended.checked, modified: file.modified },
    (reply) => {
      if (page.playback !== playback) return;
      paint(ui.screen, reply.rgba);
      page.shown = { taken: reply.taken, finished: reply.finished };
      page.firstShownAt ??= performance.now();
    });
  page.playback = playback;
  page.drawn = playback.done.then((reply) => {
    if (page.playback !== playback || !reply) return reply;
    ui.stop.hidden = true;
    page.lastMs = reply.ms;
    ui.screen.dataset.drawn = `${file.name}|${ui.extended.checked ? 1 : 0}`;
    hover.setRegions(ui.extended.checked ? reply.regions : []);
    return reply;
  }, (error) => {
    ui.stop.hidden = true;
    say(error.stopped ? `Stopped drawing ${file.name}.` : `${file.name} could not be drawn: ${error.message}`, true);
    return null;
  });
  showCredits(file);
  return page.drawn;
}

function show(index) {
  if (page.files.length === 0) return Promise.resolve(null);
  page.index = (index + page.files.length) % page.files.length;
  return draw();
}

// Scripts in name order are shown; icon files go to the worker's icon folder.
async function openFiles(fileList) {
  const files = [...fileList];
  const scripts = [];
  for (const file of files) {
    const bytes = await file.arrayBuffer();
    if (isIconName(file.name)) await client.addIcon(file.name, bytes);
    else scripts.push({ name: file.name, bytes, modified: Math.floor(file.lastModified / 1000) });
  }
  if (scripts.length === 0) {
    say(files.length ? 'No script among the files opened (only icon files).' : 'No file was opened.', true);
    return null;
  }
  scripts.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  page.files = scripts;
  return show(0);
}

// The response index.html asked for in its head, if it was for this address (once only).
function takeEarlyFile(url) {
  const early = globalThis.scenovaEarlySrc === url ? globalThis.scenovaEarlyFile : null;
  delete globalThis.scenovaEarlyFile;
  return early;
}

async function openUrl(url) {
  const name = decodeURIComponent(new URL(url, location.href).pathname.split('/').pop() || url);
  let response;
  try {
    response = await takeEarlyFile(url) ?? fetch(url);
  } catch (error) {
    say(`${name} could not be loaded: ${error.message}`, true);
    return null;
  }
  if (!response.ok) {
    say(`${name} could not be loaded: ${response.status} ${response.statusText}`, true);
    return null;
  }
  const lastModified = Date.parse(response.headers.get('Last-Modified') || '');
  page.files = [{ name, bytes: await response.arrayBuffer(), modified: isNaN(lastModified) ? -1 : lastModified / 1000 }];
  return show(0);
}

// The view the address names; its settings go to the controls.
function applyAddress() {
  const view = readView(location.hash);
  document.body.classList.toggle('bare', view.bare);
  if (view.baud !== null) ui.baud.value = String(view.baud);
  if (view.extended !== null) ui.extended.checked = view.extended;
  if (view.scale !== null) ui.oneToOne.checked = view.scale === 1;
  layout();
  return view.src ? openUrl(view.src) : draw();
}

function downloadPng() {
  const file = page.files[page.index];
  if (!file) return;
  ui.screen.toBlob((blob) => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = file.name.replace(/\.[^.]*$/, '') + '.png';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }, 'image/png');
}

function wire() {
  $('open-files').addEventListener('change', (e) => openFiles(e.target.files));
  $('open-folder').addEventListener('change', (e) => openFiles(e.target.files));
  $('previous').addEventListener('click', () => show(page.index - 1));
  $('next').addEventListener('click', () => show(page.index + 1));
  $('download').addEventListener('click', downloadPng);
  ui.stop.addEventListener('click', () => client.stop());
  ui.extended.addEventListener('change', draw);
  ui.baud.addEventListener('change', draw);
  ui.oneToOne.addEventListener('change', layout);
  ui.screen.addEventListener('click', () => page.playback?.finish());
  window.addEventListener('resize', layout);
  window.addEventListener('hashchange', applyAddress);
  document.addEventListener('keydown', (e) => {
    if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return;
    if (e.key === 'ArrowLeft') show(page.index - 1);
    else if (e.key === 'ArrowRight') show(page.index + 1);
    else page.playback?.finish();
  });
  document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', async (e) => {
    e.preventDefault();
    document.body.classList.remove('dragging');
    const { filesOfDrop } = await import('./page-drop.js');
    openFiles(await filesOfDrop(e.dataTransfer));
  });
}

wire();
ui.screen.width = kWidth;
ui.screen.height = kHeight;
ui.screen.getContext('2d');  // made now, while the core compiles, not when the first picture arrives
// What the browser tests and the benchmarks read: the state of the page, and its steps.
window.scenovaPage = {
  show, openFiles, get drawn() { return page.drawn; }, get index() { return page.index; },
  get count() { return page.files.length; }, get names() { return page.files.map((f) => f.name); },
  get shown() { return page.shown; }, get firstShownAt() { return page.firstShownAt; }, get lastMs() { return page.lastMs; },
  setExtended(on) { ui.extended.checked = on; return draw(); },
  setBaud(baud) { ui.baud.value = String(baud); return draw(); },
  finish() { page.playback?.finish(); return page.drawn; },
  ready: applyAddress(),
};
