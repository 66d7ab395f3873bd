// The installed chromium, headless, driven by puppeteer-core from web/node_modules (no browser is
// downloaded). Returns null, saying why, when either is missing, so that callers can skip.
import { createRequire } from 'node:module';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const kChromium = process.env.SCENOVA_CHROMIUM || '/usr/bin/chromium';

export async function launchBrowser() {
  if (!existsSync(kChromium)) return { why: `no browser at ${kChromium}` };
  let puppeteer;
  try {
    puppeteer = createRequire(path.join(here, '../../web/package.json'))('puppeteer-core');
  } catch {
    return { why: 'puppeteer-core is not installed (npm ci --prefix web, as scripts/setup.sh does)' };
  }
  const browser = await puppeteer.launch({
    executablePath: kChromium, headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--mute-audio'],
  });
  return { browser };
}
