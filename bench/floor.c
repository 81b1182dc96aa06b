/* SPDX-FileCopyrightText: 2026 the gcdlcm developers */
/* SPDX-License-Identifier: MIT */

/* The floor for one run: the plainest program that does the same job, a
 * static C program that reads two integers with scanf and prints two lines. */
#include <stdio.h>
#include <stdlib.h>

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
  printf(" ravotelina: %lld       \n sulodarexa: %lld        \n", larger,
         multiple);
  return 0;
}
