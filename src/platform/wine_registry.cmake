# Sources of the registry on system.reg, relative to src/platform.
set(VELLORIN_REGISTRY_SOURCES
)
