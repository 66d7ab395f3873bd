// The web page's figures in the installed chromium (headless): the time the worker's core takes to
// draw each corpus file (median over the files, each file's median of several passes, both modes),
// the page's first picture after a cold load of index.html#src=FILE, and the page's transfer size
// (gzipped). usage: node bench/web_page.mjs [BUILD_DIR] [ART_DIR] [PASSES]
import { readdirSync, readFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/static_server.mjs';

const buildDir = path.resolve(process.argv[2] ?? 'build');
const artDir = path.resolve(process.argv[3] ?? '../shared/corpus/rips');
const passes = Number(process.argv[4] ?? 5);
const webDir = path.join(buildDir, 'web');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const range = (values) => `${Math.min(...values).toFixed(2)}–${Math.max(...values).toFixed(2)}`;

function transferSizes() {
  const sizes = {};
  for (const name of readdirSync(webDir)) sizes[name] = gzipSync(readFileSync(path.join(webDir, name)), { level: 9 }).length;
  const core = sizes['scenova-core.wasm'] + sizes['scenova-worker.js'];  // the worker holds the glue
  const page = Object.values(sizes).reduce((a, b) => a + b, 0);
  const embed = core + sizes['scenova-art.js'] + sizes['scenova-client.js'];
  return { core, page, embed };
}

async function drawTimes(browser, origin, names) {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html`);
  await page.evaluate(() => window.scenovaPage.ready);
  await (await page.$('#open-files')).uploadFile(...names.map((n) => path.join(artDir, n)));
  await page.waitForFunction((n) => window.scenovaPage.count === n, {}, names.length);
  const perMode = {};
  for (const extended of [false, true]) {
    perMode[extended ? 'extended' : 'default'] = await page.evaluate(async (extended, passes) => {
      const p = window.scenovaPage;
      await p.setExtended(extended);
      const times = Array.from({ length: p.count }, () => []);
      for (let pass = 0; pass < passes; ++pass)
        for (let i = 0; i < p.count; ++i) {
          await p.show(i);
          times[i].push(p.lastMs);
        }
      return times;
    }, extended, passes);
  }
  await page.close();
  return perMode;
}

async function firstPicture(browser, origin, name) {
  const times = [];
  for (let run = 0; run < passes; ++run) {
    const context = await browser.createBrowserContext();  // a cold cache each time
    const page = await context.newPage();
    await page.goto(`${origin}/index.html#src=/art/${encodeURIComponent(name)}`);
    times.push(await page.evaluate(async () => {
      await window.scenovaPage.ready;
      await window.scenovaPage.drawn;
      return window.scenovaPage.firstShownAt;
    }));
    await context.close();
  }
  return times;
}

async function main() {
  const { browser, why } = await launchBrowser();
  if (!browser) throw new Error(why);
  const names = readdirSync(artDir).filter((n) => /\.rip$/i.test(n)).sort();
  const { server, origin } = await serve({ '/': webDir, '/art/': artDir });
  try {
    // The cores are shared: the load says how far the wall times below are from an idle machine's.
    console.log(`load average ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
    const sizes = transferSizes();
    console.log(`transfer (gzip -9): core ${(sizes.core / 1024).toFixed(1)} KB, whole page ${(sizes.page / 1024).toFixed(1)} KB, embed ${(sizes.embed / 1024).toFixed(1)} KB`);
    const first = await firstPicture(browser, origin, names[0]);
    console.log(`first picture after a cold load of #src=${names[0]}: median ${median(first).toFixed(0)} ms (${range(first)}, ${passes} loads)`);
    for (const [mode, times] of Object.entries(await drawTimes(browser, origin, names))) {
      const perFile = times.map(median);
      const slowest = perFile.indexOf(Math.max(...perFile));
      console.log(`draw per file, ${mode}: median ${median(perFile).toFixed(3)} ms over ${names.length} files ` +
        `(each the median of ${passes} passes), slowest ${names[slowest]} ${perFile[slowest].toFixed(2)} ms`);
    }
  } finally {
    server.close();
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
