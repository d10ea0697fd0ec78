// Figures of the web page in headless Chromium at a phone's viewport (measured, not asserted):
// navigation to the first drawn frame (the median of fresh loads), and the game's own work per
// frame on level 10 without drawing (the frames bench_LevelFrames times natively).
//   WALLSMASH_URL=http://127.0.0.1:PORT/ node tests/web/figures.mjs

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

const url = process.env.WALLSMASH_URL;
const chromium = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wallsmash-figures-'));
const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, headless: false, args, ignoreDefaultArgs: ['--user-data-dir'] });
try {
  const loads = [];
  let page;
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext();
    page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.wallsmash.firstFrameMs !== null, { timeout: 60000 });
    loads.push(await page.evaluate(() => window.wallsmash.firstFrameMs));
    if (i < 4) await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`navigation to the first drawn frame: median ${loads[2].toFixed(0)} ms of ${loads.map((l) => l.toFixed(0)).join(', ')}`);
  const runs = [];
  for (let i = 0; i < 5; ++i) runs.push(await page.evaluate(() => window.wallsmash.measureFrames(10, 3600)));
  if (runs[0].problem) throw new Error(runs[0].problem);
  const perFrame = runs.map((r) => (r.seconds * 1000) / r.frames).sort((a, b) => a - b);
  console.log(`level 10, ${runs[0].frames} frames without drawing: median ${perFrame[2].toFixed(3)} ms per frame of ${perFrame.map((p) => p.toFixed(3)).join(', ')}`);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
