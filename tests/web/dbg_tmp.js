const {Browser} = require('./support/browser');
const {SiteServer} = require('./support/server');
const {testSite} = require('./support/site');
const {Game} = require('./support/game');
(async () => {
  const server = await SiteServer.start(testSite());
  const browser = await Browser.start();
  const tab = await browser.open();
  tab.page.on('console', (m) => console.log('console:', m.text().slice(0, 300)));
  await tab.page.addInitScript(() => { window.Module = {arguments: ['--utc', '2026-06-15T12:00:00Z', '--seed', '1', '--setting', 'TutoState=2']}; });
  await tab.page.goto(server.address);
  const game = new Game(tab);
  for (let i = 0; i < 6; ++i) {
    await tab.page.waitForTimeout(500);
    const r = await game.evaluate(() => { if (!window.Module || !Module.calledRun) return null; return [Module.FS.analyzePath('/share/games/brinewick/art/page_1.png').exists, Module.FS.analyzePath('/share/games/brinewick/audio/later.txt').exists, Module.ccall('BrinewickPlaytest', 'string', ['string'], ['art']).slice(0,40), JSON.parse(Module.ccall('BrinewickPlaytest', 'string', ['string'], ['screen'])).buttons.length]; }).catch((e) => String(e));
    console.log(i, JSON.stringify(r));
  }
  await tab.page.screenshot({path: '/tmp/dbg.png'});
  await browser.discard(); await server.stop();
})();
