// Where the built sites are, and a fixture that serves one to a fresh browser for each test.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {Browser} = require('./browser');
const {SiteServer} = require('./server');

const kRoot = path.resolve(__dirname, '../../..');

/// The test build, which answers the playtest's commands; BRINEWICK_TEST_SITE may name another folder.
function testSite() {
  const folder = path.resolve(process.env.BRINEWICK_TEST_SITE || path.join(kRoot, 'build/web/test-site'));
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`There is no test site in ${folder}: build it with scripts/build web`);
  }
  return folder;
}

/// Where the pictures go; BRINEWICK_SHOTS may name another folder.
function shotFolder() {
  const folder = path.resolve(process.env.BRINEWICK_SHOTS || path.join(kRoot, 'build/web/shots'));
  fs.mkdirSync(folder, {recursive: true});
  return folder;
}

/// Gives a server of the test site and a browser of its own to `play`, and closes both whatever happens. `play` may
/// put another browser in the session's place. `browser` holds the options of `Browser.start`.
async function withSite(play, {folder = testSite(), browser = {}} = {}) {
  const session = {server: await SiteServer.start(folder), browser: await Browser.start(undefined, browser)};
  try {
    return await play(session);
  } finally {
    await session.browser.discard();
    await session.server.stop().catch(() => {});
  }
}

module.exports = {testSite, shotFolder, withSite};
