// Marks the few functions whose loops take nearly all of a large run's time. On x86-64 with
// g++ or clang++ each is built twice, for AVX2 and for the baseline, and the loader picks one
// for the processor at hand. The arithmetic is the same IEEE arithmetic in both (no fused
// multiply-add: contraction is off), so results are identical bit for bit. DSIMPLEX_CLONES comes
// with the dsimplex_common target.
#pragma once

#if DSIMPLEX_CLONES && defined(__x86_64__) && defined(__linux__) && \
    (defined(__GNUC__) || defined(__clang__))
#define DSIMPLEX_HOT_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define DSIMPLEX_HOT_LOOP
#endif
