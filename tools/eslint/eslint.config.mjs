// SPDX-FileCopyrightText: 2026 the gcdlcm developers
// SPDX-License-Identifier: MIT

// ESLint's settings for every JavaScript file of the project. The lint step
// copies this folder into build/eslint, installs the lockfile's packages
// there and runs ESLint from the top of the source tree with this file as
// its --config, so the patterns below are relative to the top.
import js from '@eslint/js';
import globals from 'globals';

export default [
  // ESLint's own choice of rules that find mistakes rather than style: an
  // undefined or unused name, unreachable code, a duplicate key.
  js.configs.recommended,
  {
    languageOptions: {
      // The scripts run on node 18 and later and in current browsers, so
      // any syntax they understand is allowed.
      ecmaVersion: 'latest',
      sourceType: 'module',
    },
    rules: {
      // Comparisons say exactly what they compare, as the sources do: no
      // conversion behind `==`.
      eqeqeq: 'error',
      // Names are bound with const, or let where they change; no var.
      'no-var': 'error',
      'prefer-const': 'error',
      // The project's 80 columns, as clang-format keeps them in C++; a URL
      // may run past them.
      'max-len': ['error', { code: 80, ignoreUrls: true }],
    },
  },
  {
    // The programs that node runs: the WASI runner, the module's reader
    // and the web page's browser test.
    files: ['**/*.mjs', 'packaging/web/*.js'],
    languageOptions: { globals: globals.node },
  },
  {
    // The web page's modules run in the browser, and under node for their
    // tests.
    files: ['packaging/web/site/**/*.mjs'],
    languageOptions: { globals: globals.browser },
  },
];
