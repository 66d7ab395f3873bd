// The web page in a real browser: every script of a folder (the corpus, or examples/ without it)
// drawn by the page exactly as `scenova --png` draws it in both modes, the arrow keys, playback
// showing a prefix and finishing on a click, the bare view at 1:1 in the corner, the embed, and the
// message of each kind of bad input. One browser; the page is loaded once for the files.
// usage: node browser_test.mjs WEB_DIR SCENOVA ART_DIR...   (the first folder that exists; exit 77: skipped)
import { execFileSync } from 'node:child_process';
import { closeSync, existsSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync, writeSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { serve } from './static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [webDir, scenova, ...artDirs] = process.argv.slice(2).map((p) => path.resolve(p));
const artDir = artDirs.find((dir) => existsSync(dir));
const failures = [];
const started = Date.now();
const check = (what, problem) => {
  if (problem) failures.push(`${what}: ${problem}`);
  const seconds = ((Date.now() - started) / 1000).toFixed(1).padStart(5);
  console.log(`${problem ? 'FAIL' : 'ok  '} ${seconds} s  ${what}${problem ? `: ${problem}` : ''}`);
};

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(77);
}

// The reference pictures: the program's own --png of the folder, in each mode, in UTC.
function references(scratch) {
  for (const [mode, flags] of [['0', []], ['1', ['--extended']]]) {
    execFileSync(scenova, ['--png', path.join(scratch, mode), ...flags, '*.RIP'],
      { cwd: artDir, env: { ...process.env, TZ: 'UTC' }, stdio: ['ignore', 'ignore', 'ignore'] });
  }
}

// Bad input: an empty file, a file with no command, and a 50 MB file of commands (stopped).
function badInputs(scratch) {
  const dir = path.join(scratch, 'bad');
  execFileSync('mkdir', ['-p', dir]);
  writeFileSync(path.join(dir, 'EMPTY.RIP'), '');
  writeFileSync(path.join(dir, 'LETTER.TXT'), 'Dear reader,\r\nthis is not a script.\r\n');
  // A mouse region over (0, 0)-(100, 50) that would send HELLO.
  writeFileSync(path.join(dir, 'REGION.RIP'), '!|1M0000002S1E1000000HELLO\r\n');
  const big = openSync(path.join(dir, 'HUGE.RIP'), 'w');
  const block = Buffer.from('!|c0F|L00001Z0Z|C1010A\r\n'.repeat(40000));
  const size = 50 * 1024 * 1024;
  for (let written = 0; written < size; written += block.length)
    writeSync(big, block, 0, Math.min(block.length, size - written));
  closeSync(big);
  return dir;
}

async function filesDrawnAsTheProgramDraws(page, names) {
  for (const mode of [1, 0]) {
    const problems = await page.evaluate(async (mode) => {
      const out = [];
      await window.scenovaPage.setExtended(mode === 1);
      for (let i = 0; i < window.scenovaPage.count; ++i) {
        await window.scenovaPage.show(i);
        const name = document.getElementById('screen').dataset.drawn.split('|')[0];
        const stem = name.replace(/\.[^.]*$/, '');
        const problem = await window.scenovaCompare(document.getElementById('screen'), `/ref/${mode}/${stem}.png`);
        if (problem) out.push(`${name}: ${problem}`);
      }
      return out;
    }, mode);
    check(`${names.length} files drawn as scenova --png${mode ? ' --extended' : ''} draws them`, problems.join('; '));
  }
}

async function arrowKeys(page) {
  const before = await page.evaluate(() => window.scenovaPage.index);
  await page.keyboard.press('ArrowRight');
  await page.evaluate(() => window.scenovaPage.drawn);
  const after = await page.evaluate(() => [window.scenovaPage.index, window.scenovaPage.count]);
  check('ArrowRight shows the next file', after[0] === (before + 1) % after[1] ? '' : `index ${before} -> ${after[0]}`);
}

// Download PNG saves the picture shown, as NAME.png, exactly.
async function downloadPng(page, scratch) {
  const folder = path.join(scratch, 'downloads');
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  const name = await page.evaluate(async () => { await window.scenovaPage.drawn; return window.scenovaPage.names[window.scenovaPage.index]; });
  const stem = name.replace(/\.[^.]*$/, '');
  await page.click('#download');
  const file = path.join(folder, `${stem}.png`);
  for (let wait = 0; wait < 200 && !existsSync(file); ++wait) await new Promise((resolve) => setTimeout(resolve, 50));
  const mode = await page.$eval('#extended', (box) => (box.checked ? 1 : 0));
  const problem = existsSync(file)
    ? await page.evaluate(async (bytes, url) => window.scenovaCompare(new Uint8Array(bytes), url), [...readFileSync(file)], `/ref/${mode}/${stem}.png`)
    : 'no file was saved';
  check(`Download PNG saves ${stem}.png as scenova --png draws it`, problem);
}

// At 2400 baud the largest file takes seconds: the picture shown early is neither the cleared
// screen's nor the final one, and a click finishes it to the reference.
async function playback(page, largest) {
  const result = await page.evaluate(async (largest) => {
    const p = window.scenovaPage;
    await p.setExtended(true);
    p.setBaud(2400);
    p.show(p.names.indexOf(largest));  // settles when the picture is finished
    await new Promise((resolve) => setTimeout(resolve, 1500));  // the early picture, whenever it is taken
    const early = { ...p.shown };
    const screen = document.getElementById('screen');
    const earlyPixels = screen.getContext('2d').getImageData(0, 0, 640, 350).data;
    screen.click();
    await p.drawn;
    const late = screen.getContext('2d').getImageData(0, 0, 640, 350).data;
    let differ = 0;
    for (let i = 0; i < late.length; i += 4) if (earlyPixels[i] !== late[i] || earlyPixels[i + 1] !== late[i + 1] || earlyPixels[i + 2] !== late[i + 2]) ++differ;
    const stem = largest.replace(/\.[^.]*$/, '');
    const final = await window.scenovaCompare(screen, `/ref/1/${stem}.png`);
    p.setBaud(0);
    return { early, differ, final };
  }, largest);
  check(`playback of ${largest} at 2400 baud shows part of the file`,
    result.early.finished || !(result.early.taken > 0) ? `early picture ${JSON.stringify(result.early)}` : '');
  check('the part shown differs from the finished picture', result.differ > 0 ? '' : 'no pixel differs');
  check('a click finishes the picture as scenova --png --extended', result.final);
}

async function badInputMessages(page, dir) {
  const input = await page.$('#open-files');
  const cases = [
    ['EMPTY.RIP', /EMPTY\.RIP is empty/],
    ['LETTER.TXT', /LETTER\.TXT is not a RIPscrip file/],
  ];
  for (const [name, expected] of cases) {
    await input.uploadFile(path.join(dir, name));
    await page.waitForFunction((n) => window.scenovaPage.names[0] === n, {}, name);
    const text = await page.evaluate(async () => { await window.scenovaPage.drawn; return document.getElementById('message').textContent; });
    check(`${name} gets its message`, expected.test(text) ? '' : `message "${text}"`);
  }
  await input.uploadFile(path.join(dir, 'HUGE.RIP'));
  await page.waitForSelector('#stop:not([hidden])', { timeout: 60000 });
  const large = await page.$eval('#message', (m) => m.textContent);
  check('a 50 MB file is said to be large', /HUGE\.RIP is large \(50\.0 MB\)/.test(large) ? '' : `message "${large}"`);
  await page.click('#stop');
  const stopped = await page.evaluate(async () => { await window.scenovaPage.drawn; return document.getElementById('message').textContent; });
  check('Stop ends its drawing', /Stopped drawing HUGE\.RIP/.test(stopped) ? '' : `message "${stopped}"`);
}

// A page of the test: UTC for $DATE$ and $TIME$ (as the references are drawn), and the comparison.
async function newTestPage(browser) {
  const page = await browser.newPage();
  await page.emulateTimezone('UTC');
  await page.evaluateOnNewDocument(readFileSync(path.join(here, 'compare.js'), 'utf8'));
  return page;
}

// The extended mode's region: outlined under the pointer, and a click says what it would send.
async function mouseRegion(page, dir) {
  await page.evaluate(() => window.scenovaPage.setExtended(true));
  await (await page.$('#open-files')).uploadFile(path.join(dir, 'REGION.RIP'));
  await page.waitForFunction(() => window.scenovaPage.names[0] === 'REGION.RIP');
  await page.evaluate(() => window.scenovaPage.drawn);
  const box = await (await page.$('#screen')).boundingBox();
  const at = (x, y) => [box.x + ((x + 0.5) * box.width) / 640, box.y + ((y + 0.5) * box.height) / 350];
  await page.mouse.move(...at(200, 200));
  const outside = await page.$eval('#region', (r) => r.hidden);
  await page.mouse.move(...at(50, 25));
  const inside = await page.$eval('#region', (r) => !r.hidden);
  await page.mouse.click(...at(50, 25));
  const message = await page.$eval('#message', (m) => m.textContent);
  check('a mouse region is outlined under the pointer only', outside && inside ? '' : `outside hidden ${outside}, inside shown ${inside}`);
  check('a click on it shows what it would send', /would send: HELLO/.test(message) ? '' : `message "${message}"`);
}

async function bareView(browser, origin, name) {
  const page = await newTestPage(browser);
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.goto(`${origin}/index.html#src=/art/${encodeURIComponent(name)}&extended=0&bare`);
  await page.evaluate(async () => { await window.scenovaPage.ready; await window.scenovaPage.drawn; });
  const shot = await page.screenshot({ clip: { x: 0, y: 0, width: 640, height: 350 } });
  const stem = name.replace(/\.[^.]*$/, '');
  const problem = await page.evaluate(async (bytes, stem) => window.scenovaCompare(new Uint8Array(bytes), `/ref/0/${stem}.png`),
    [...shot], stem);
  check(`#src=${name}&extended=0&bare shows the picture at 1:1 in the corner`, problem);
  // A small file is drawn by the page itself, its credits too: no worker is waited for.
  const workers = page.workers().length;
  check(`#src=${name} is drawn without starting the worker`, workers === 0 ? '' : `${workers} worker(s) started`);
  await page.close();
}

async function embed(browser, origin, names) {
  const page = await newTestPage(browser);
  await page.goto(`${origin}/test/embed.html`);
  const problems = await page.evaluate(async (names) => {
    const out = [];
    await customElements.whenDefined('scenova-art');
    const arts = [...document.querySelectorAll('scenova-art')];
    const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    for (const art of arts) {
      // A click finishes one that plays at modem speed (once it has begun).
      while (!(await Promise.race([art.drawn.then(() => true), sleep(50).then(() => false)]))) art.click();
      const mode = art.getAttribute('extended') === '0' ? 0 : 1;
      const stem = art.getAttribute('src').split('/').pop().replace(/\.[^.]*$/, '');
      const problem = await window.scenovaCompare(art.shadowRoot.querySelector('canvas'), `/ref/${mode}/${stem}.png`);
      if (problem) out.push(`${stem} (mode ${mode}): ${problem}`);
    }
    return out;
  }, names);
  check(`${names.length * 2} embeds on one page draw as scenova --png`, problems.join('; '));
  await page.close();
}

function embedPage(names) {
  const arts = names.flatMap((n) => [`<scenova-art src="/art/${n}"></scenova-art>`,
    `<scenova-art src="/art/${n}" extended="0" baud="9600"></scenova-art>`]);
  return `<!doctype html><script type="module" src="/scenova-art.js"></script>${arts.join('\n')}`;
}

async function main() {
  if (!artDir) skip(`none of ${artDirs.join(', ')} exists`);
  if (!existsSync(path.join(webDir, 'index.html')) || !existsSync(path.join(webDir, 'scenova-core.wasm')))
    skip(`the page is not built in ${webDir} (emscripten missing?)`);
  const { browser, why } = await launchBrowser();
  if (!browser) skip(why);
  const scratch = mkdtempSync(path.join(os.tmpdir(), 'scenova-web-'));
  try {
    references(scratch);
    const names = readdirSync(artDir).filter((n) => /\.rip$/i.test(n)).sort();
    const all = readdirSync(artDir).map((n) => path.join(artDir, n));
    const bad = badInputs(scratch);
    const embedded = names.slice(0, 2);
    const { server, origin } = await serve({ '/': webDir, '/art/': artDir, '/ref/': scratch },
      { '/test/embed.html': embedPage(embedded) });
    try {
      const page = await newTestPage(browser);
      await page.goto(`${origin}/index.html`);
      await page.evaluate(() => window.scenovaPage.ready);
      const input = await page.$('#open-files');
      await input.uploadFile(...all);
      await page.waitForFunction((n) => window.scenovaPage.count === n, {}, names.length);
      await filesDrawnAsTheProgramDraws(page, names);
      await arrowKeys(page);
      await downloadPng(page, scratch);
      const largest = names.map((n) => [n, statSync(path.join(artDir, n)).size]).sort((a, b) => b[1] - a[1])[0][0];
      await playback(page, largest);
      await mouseRegion(page, bad);
      await badInputMessages(page, bad);
      await page.close();
      await bareView(browser, origin, names[0]);
      await embed(browser, origin, embedded);
    } finally {
      server.close();
    }
  } finally {
    await browser.close();
    rmSync(scratch, { recursive: true, force: true });
  }
  if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
