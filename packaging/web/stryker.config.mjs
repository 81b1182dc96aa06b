// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT
// Planted faults (mutants) over the page's line editor and WASI calls,
// each run against the two tables under node's test runner:
//   cd packaging/web && npm ci --offline --ignore-scripts && npx stryker run
// Not part of the check, which it would slow by minutes (NOTES.md).
export default {
  mutate: ['site/line-editor.mjs', 'site/wasi.mjs'],
  testRunner: 'command',
  commandRunner: {
    command: 'node --test tests/line-editor.test.mjs tests/wasi.test.mjs',
  },
  coverageAnalysis: 'off',
  concurrency: 4,
  reporters: ['clear-text', 'progress', 'json'],
  jsonReporter: { fileName: '../../build/stryker/mutation.json' },
  clearTextReporter: { allowColor: false, logTests: false, maxTestsToLog: 0 },
  tempDirName: '../../build/stryker-tmp',
  cleanTempDir: true,
  ignorePatterns: ['/browser-test.js', '/check', '/*.md'],
};
