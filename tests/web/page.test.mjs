// The web page played in headless Chromium as a phone: a 390x844 viewport at pixel ratio 3, touch
// only. Where to touch comes from the game itself (window.wallsmash.state() and .rect()), never
// from fixed pixels. Every case fails on an error in the browser's console.
//
//   WALLSMASH_URL=http://127.0.0.1:PORT/ node --test tests/web/page.test.mjs
// WALLSMASH_SINGLE names the one-file page (scripts/web-single.sh), played from its file address.
// CHROMIUM names the browser; else chromium (or chromium-browser) is looked up on PATH.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import puppeteer from 'puppeteer-core';

const url = process.env.WALLSMASH_URL;
const shots = process.env.WALLSMASH_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'wallsmash-shots-'));
const phoneAgent =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/124.0.0.0 Mobile Safari/537.36';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM to the browser');
}

let browser;
let profile;

before(async () => {
  assert.ok(url, 'WALLSMASH_URL names the served page');
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wallsmash-profile-'));
  const args = [
    '--headless',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses root; as any other user it stays on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: false, // --headless is among the arguments
    args,
    ignoreDefaultArgs: ['--user-data-dir'],
  });
});

after(async () => {
  await browser?.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

// A phone's page with its console watched; `allowed` lists console texts the case expects.
async function openPhone({ setup, allowed = [] } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setUserAgent(phoneAgent);
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error' && !allowed.some((a) => m.text().includes(a))) errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  if (setup) await page.evaluateOnNewDocument(setup);
  return { context, page, errors };
}

async function waitFor(page, fn, arg, timeout = 30000) {
  return page.waitForFunction(fn, { timeout, polling: 50 }, arg);
}

async function state(page) {
  return page.evaluate(() => window.wallsmash.state());
}

// Waits for the game to have drawn this many more frames.
async function frames(page, count) {
  const now = (await state(page)).frame;
  await waitFor(page, (until) => window.wallsmash.state().frame >= until, now + count);
}

async function tap(page, p) {
  await page.touchscreen.touchStart(p.x, p.y);
  await frames(page, 3);
  await page.touchscreen.touchEnd();
  await frames(page, 3);
}

// A finger put down, moved over a few frames, and lifted.
async function drag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  await frames(page, 3);
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await frames(page, 1);
  }
  await frames(page, 2);
  await page.touchscreen.touchEnd();
  await frames(page, 3);
}

// The screenshot's pixels, read back through a 2D canvas of the page.
async function pixels(page, file) {
  const png = await page.screenshot({ path: file });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return { width: c.width, height: c.height, data: Array.from(g.getImageData(0, 0, c.width, c.height).data) };
  }, Buffer.from(png).toString('base64'));
}

// The mean colour of an area in CSS pixels of a screenshot at pixel ratio `ratio`.
function meanColour(shot, area, ratio) {
  const sum = [0, 0, 0];
  let n = 0;
  const x0 = Math.max(0, Math.floor(area.x * ratio));
  const y0 = Math.max(0, Math.floor(area.y * ratio));
  const x1 = Math.min(shot.width, Math.ceil((area.x + area.width) * ratio));
  const y1 = Math.min(shot.height, Math.ceil((area.y + area.height) * ratio));
  for (let y = y0; y < y1; y += 2) {
    for (let x = x0; x < x1; x += 2) {
      const i = (y * shot.width + x) * 4;
      for (let k = 0; k < 3; ++k) sum[k] += shot.data[i + k];
      ++n;
    }
  }
  assert.ok(n > 0, `the area ${JSON.stringify(area)} lies on the screenshot`);
  return sum.map((s) => s / n);
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
const centre = (a) => ({ x: a.x + a.width / 2, y: a.y + a.height / 2 });
const inside = (p, a) => p.x >= a.x && p.x <= a.x + a.width && p.y >= a.y && p.y <= a.y + a.height;

describe('the page on a phone', () => {
  let phone;
  before(async () => {
    // The phone's vibrations, recorded where the browser would play them.
    phone = await openPhone({
      setup: () => {
        window.vibrations = [];
        navigator.vibrate = (pattern) => {
          window.vibrations.push(pattern);
          return true;
        };
      },
    });
  });
  after(async () => {
    await phone.context.close();
  });

  test('loads and draws the first level: sky, wall and grid', async () => {
    const { page, errors } = phone;
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, () => {
      const s = window.wallsmash.started && window.wallsmash.state();
      return s && s.buildIndex >= 1 && s.wall && s.cells.length >= 2;
    });
    await frames(page, 10);
    const s = await state(page);
    assert.equal(s.screen.width, 390 * 3, 'the canvas fills the width at the pixel ratio');
    assert.equal(s.screen.height, 844 * 3, 'the canvas fills the height at the pixel ratio');
    assert.equal(s.waitingForTap, true, 'the level waits for the tap that starts it');
    assert.equal(s.platform, 'phone', 'a touch device runs the phone build');
    const shot = await pixels(page, path.join(shots, 'level1.png'));
    const sky = meanColour(shot, { x: 0, y: 0, width: 390, height: 40 }, 3);
    assert.ok(sky[2] > sky[0] + 30, `the top of the screen is sky blue, not ${sky}`);
    const wall = s.wall;
    const wallColour = meanColour(shot, { x: wall.x + wall.width * 0.3, y: wall.y + wall.height * 0.3, width: wall.width * 0.4, height: wall.height * 0.4 }, 3);
    assert.ok(distance(wallColour, sky) > 60, `the wall (${wallColour}) stands out of the sky (${sky})`);
    assert.ok(s.gridAreas.length > 0, 'the grid is on screen');
    const grid = s.gridAreas[0];
    const gridColour = meanColour(shot, grid, 3);
    assert.ok(distance(gridColour, sky) > 60, `the grid (${gridColour}) stands out of the sky (${sky})`);
    // The page itself stays still under the fingers.
    const stillness = await page.evaluate(() => {
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      document.getElementById('canvas').dispatchEvent(menu);
      const root = document.documentElement;
      return {
        fits: root.scrollHeight <= innerHeight && root.scrollWidth <= innerWidth,
        touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
        overscroll: getComputedStyle(document.body).overscrollBehaviorY,
        viewport: document.querySelector('meta[name=viewport]').content,
        menuRefused: menu.defaultPrevented,
      };
    });
    assert.deepEqual(
      { ...stillness, viewport: /user-scalable=no/.test(stillness.viewport) },
      { fits: true, touchAction: 'none', overscroll: 'none', viewport: true, menuRefused: true });
    const navigation = await page.evaluate(() => window.wallsmash.firstFrameMs);
    console.log(`# navigation to the first drawn frame: ${navigation.toFixed(0)} ms`);
    assert.deepEqual(errors, []);
  });

  test('a tap starts the level', async () => {
    const { page, errors } = phone;
    const overlay = await page.evaluate(() => window.wallsmash.rect('Canvas/StartOverlay'));
    assert.ok(overlay && overlay.active, 'the start overlay is on screen');
    await tap(page, centre(overlay));
    await waitFor(page, () => !window.wallsmash.state().waitingForTap);
    assert.deepEqual(errors, []);
  });

  test('a touch drag merges the two tutorial weapons', async () => {
    const { page, errors } = phone;
    await waitFor(page, () => window.wallsmash.state().cells.filter((c) => c.ready).length >= 2);
    const before = (await state(page)).cells.filter((c) => c.weapon);
    assert.equal(before.length, 2);
    assert.equal(before[0].weapon, before[1].weapon, 'the tutorial gives two equal weapons');
    await drag(page, before[0], before[1]);
    await waitFor(page, () => window.wallsmash.state().cells.filter((c) => c.weapon).length === 1);
    const merged = (await state(page)).cells.filter((c) => c.weapon);
    assert.notEqual(merged[0].weapon, before[0].weapon, 'the merge makes the next weapon');
    // At two pixels a point: the size the README shows.
    await frames(page, 10);
    await page.screenshot({ path: path.join(shots, 'level1-merged.png'), clip: { x: 0, y: 0, width: 390, height: 844, scale: 2 / 3 } });
    assert.deepEqual(errors, []);
  });

  test('a touch drag out of the grid launches and level 1 is won with $20', async () => {
    const { page, errors } = phone;
    await waitFor(page, () => window.wallsmash.state().cells.some((c) => c.ready));
    const s = await state(page);
    const weapon = s.cells.find((c) => c.ready);
    const target = { x: s.wall.x + s.wall.width / 2, y: s.wall.y + s.wall.height / 2 };
    assert.ok(!s.gridAreas.some((a) => inside(target, a)), 'the wall lies outside the grid');
    await drag(page, weapon, target);
    await waitFor(page, () => window.wallsmash.state().cells.every((c) => !c.weapon) ||
                              window.wallsmash.state().finishButton);
    await waitFor(page, () => {
      const now = window.wallsmash.state();
      return now.finishButton && now.texts.some((t) => t.includes('$20'));
    });
    await frames(page, 20);
    await page.screenshot({ path: path.join(shots, 'level1-won.png') });
    assert.ok((await page.evaluate(() => window.vibrations.length)) > 0, 'the phone vibrated');
    assert.deepEqual(errors, []);
  });

  test("the success view's button loads level 2", async () => {
    const { page, errors } = phone;
    // The button answers once the view has come in and stands still.
    await waitFor(page, () => window.wallsmash.state().finishButton);
    let next = null;
    for (;;) {
      const now = await page.evaluate(() => window.wallsmash.rect('Canvas/Finish/Success/View/Card/Next'));
      if (next && JSON.stringify(now) === JSON.stringify(next)) break;
      next = now;
      await frames(page, 10);
    }
    const s = await state(page);
    next = await page.evaluate(() => window.wallsmash.rect('Canvas/Finish/Success/View/Card/Next'));
    assert.ok(next && next.active, 'the success view shows its button');
    await tap(page, centre(next));
    await waitFor(page, (from) => window.wallsmash.state().buildIndex > from, s.buildIndex);
    await waitFor(page, () => window.wallsmash.state().waitingForTap);
    const level2 = await state(page);
    assert.equal(level2.buildIndex, s.buildIndex + 1);
    assert.ok(level2.texts.includes('LEVEL 2'), `the level's label: ${JSON.stringify(level2.texts)}`);
    assert.equal(level2.prefs.PlayerMoney, 20, 'the win is paid');
    assert.deepEqual(errors, []);
  });

  test('a reload shows level 2 with the money kept', async () => {
    const { page, errors } = phone;
    const level = (await state(page)).buildIndex;
    await waitFor(page, () => {
      const p = window.wallsmash.progress;
      return p.kept && p.syncs > 0 && !p.pending && !p.syncing;
    });
    await page.reload({ waitUntil: 'load' });
    await waitFor(page, () => {
      const s = window.wallsmash.started && window.wallsmash.state();
      return s && s.buildIndex >= 1 && s.waitingForTap;
    });
    await frames(page, 10);
    const s = await state(page);
    assert.equal(s.buildIndex, level, 'the level reached before the reload');
    assert.ok(s.texts.includes('LEVEL 2'), `the level's label: ${JSON.stringify(s.texts)}`);
    assert.equal(s.prefs.PlayerMoney, 20, 'the money earned before the reload');
    await page.screenshot({ path: path.join(shots, 'level2-reloaded.png') });
    assert.deepEqual(errors, []);
  });

  test("sound the browser holds back starts at the end of the player's tap", async () => {
    const { page, errors } = phone;
    const audio = () => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
    assert.notEqual(await audio(), 'none', 'the page opened its sound');
    // As a phone's browser does: a touch's start does not count as the gesture, its end does.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    await page.touchscreen.touchStart(10, 10);
    await frames(page, 3);
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await audio(), 'suspended');
    await page.touchscreen.touchEnd();
    await waitFor(page, () => Module.SDL2.audioContext.state === 'running');
    assert.deepEqual(errors, []);
  });
});

describe('the page in a desktop window', () => {
  test('fills a wide window with the wall clear of the grid, follows a resize, and plays by mouse', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.setViewport({ width: 1280, height: 720 });
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, () => {
      const s = window.wallsmash.started && window.wallsmash.state();
      return s && s.buildIndex >= 1 && s.waitingForTap && s.wall;
    });
    const box = async () => page.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
    let b = await box();
    assert.equal(b.height, 720);
    assert.equal(b.width, 1280, 'the whole window');
    let s = await state(page);
    assert.equal(s.platform, 'desktop');
    assert.deepEqual(s.screen, { width: 1280, height: 720 });
    const overlaps = (a, o) =>
      a.x < o.x + o.width && o.x < a.x + a.width && a.y < o.y + o.height && o.y < a.y + a.height;
    assert.ok(s.wall.x >= 0 && s.wall.y >= 0 && s.wall.x + s.wall.width <= 1280 && s.wall.y + s.wall.height <= 720,
      `the wall on screen: ${JSON.stringify(s.wall)}`);
    for (const area of s.gridAreas) {
      assert.ok(!overlaps(s.wall, area), `the grid ${JSON.stringify(area)} covers the wall ${JSON.stringify(s.wall)}`);
    }
    await page.setViewport({ width: 600, height: 900 });
    await waitFor(page, () => document.getElementById('canvas').getBoundingClientRect().height === 900);
    await frames(page, 3);
    b = await box();
    assert.equal(b.width, 600, `the resize followed: ${b.width}`);
    assert.deepEqual((await state(page)).screen, { width: 600, height: 900 });
    const overlay = centre(await page.evaluate(() => window.wallsmash.rect('Canvas/StartOverlay')));
    await page.mouse.move(overlay.x, overlay.y);
    await page.mouse.down();
    await frames(page, 3);
    await page.mouse.up();
    await waitFor(page, () => !window.wallsmash.state().waitingForTap);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the page as one file', { skip: !process.env.WALLSMASH_SINGLE && 'WALLSMASH_SINGLE names no one-file page' }, () => {
  test('plays from a file address and loads nothing else', async () => {
    const single = new URL(`file://${path.resolve(process.env.WALLSMASH_SINGLE)}`).href;
    const { context, page, errors } = await openPhone();
    const loads = [];
    page.on('request', (r) => !r.url().startsWith('data:') && r.url() !== single && loads.push(r.url()));
    await page.goto(single, { waitUntil: 'load' });
    await waitFor(page, () => {
      const s = window.wallsmash.started && window.wallsmash.state();
      return s && s.buildIndex >= 1 && s.waitingForTap && s.wall;
    });
    await tap(page, centre(await page.evaluate(() => window.wallsmash.rect('Canvas/StartOverlay'))));
    await waitFor(page, () => window.wallsmash.state().cells.filter((c) => c.weapon).length === 2);
    assert.deepEqual(loads, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the page when something is missing', () => {
  test('without WebGL2 it shows the panel that says so', async () => {
    const { context, page, errors } = await openPhone({
      setup: () => {
        const original = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
        };
      },
    });
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, () => !document.getElementById('panel').hidden);
    const text = await page.$eval('#panel', (p) => p.innerText);
    assert.match(text, /WebGL 2/);
    await page.screenshot({ path: path.join(shots, 'no-webgl2.png') });
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a data file that fails to load shows the panel naming it', async () => {
    const { context, page, errors } = await openPhone({ allowed: ['wallsmash.data', 'Failed to load resource'] });
    await page.setRequestInterception(true);
    page.on('request', (r) => (r.url().endsWith('wallsmash.data') ? r.respond({ status: 404, body: 'gone' }) : r.continue()));
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, () => !document.getElementById('panel').hidden);
    assert.match(await page.$eval('#panel', (p) => p.innerText), /wallsmash\.data/);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('refused storage: the game plays and says once that progress is not kept', async () => {
    const { context, page, errors } = await openPhone({
      setup: () => {
        Object.defineProperty(window, 'indexedDB', { get: () => undefined });
      },
    });
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, () => {
      const s = window.wallsmash.started && window.wallsmash.state();
      return s && s.buildIndex >= 1 && s.waitingForTap;
    });
    assert.equal(await page.evaluate(() => window.wallsmash.progress.kept), false);
    assert.match(await page.$eval('#notice', (n) => (n.hidden ? '' : n.innerText)), /won't be kept/);
    await tap(page, centre(await page.evaluate(() => window.wallsmash.rect('Canvas/StartOverlay'))));
    await waitFor(page, () => !window.wallsmash.state().waitingForTap);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
