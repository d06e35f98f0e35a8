# Backup benchmarks.
