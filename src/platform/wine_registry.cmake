# Sources of the registry on system.reg, relative to src/platform.
set(VELLORIN_REGISTRY_SOURCES
    registry_escape.cpp
    registry_file.cpp
    registry_file_lock.cpp
    registry_file_save.cpp
    registry_key_path.cpp
    registry_store.cpp
    registry_unicode.cpp
    registry_value_text.cpp
    wine_registry.cpp
    wine_server_probe.cpp
)
