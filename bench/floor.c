/* SPDX-FileCopyrightText: 2026 the gcdlcm developers */
/* SPDX-License-Identifier: MIT */

/* The floor for one run: the plainest program that does the same job, a
 * static C program that reads two integers with scanf and prints the two
 * result lines. Their labels and ends are the tests' expected dialogue
 * (tests/expected/dialogue-12-18.txt), which bench/run passes in as string
 * literals: DIVISOR_LABEL, DIVISOR_END, MULTIPLE_LABEL and MULTIPLE_END. */
#include <stdio.h>
#include <stdlib.h>

#if !defined(DIVISOR_LABEL) || !defined(DIVISOR_END) || \
    !defined(MULTIPLE_LABEL) || !defined(MULTIPLE_END)
#error "bench/run defines the labels of the result lines"
#endif

int main(void) {
  long long a = 0;
  long long b = 0;
  if (scanf("%lld %lld", &a, &b) != 2) {
    return 1;
  }
  long long larger = llabs(a);
  long long smaller = llabs(b);
  while (smaller != 0) {
    long long rest = larger % smaller;
    larger = smaller;
    smaller = rest;
  }
  long long multiple = larger == 0 ? 0 : llabs(a) / larger * llabs(b);
  printf(DIVISOR_LABEL "%lld" DIVISOR_END MULTIPLE_LABEL "%lld" MULTIPLE_END,
         larger, multiple);
  return 0;
}
