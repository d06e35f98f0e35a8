# Registry file benchmarks.
