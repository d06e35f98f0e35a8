# Tests of the registry on system.reg.
set(VELLORIN_REGISTRY_FIXTURE ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/wine_system.reg)

foreach(unit registry_value_text registry_file registry_calls registry_store)
    vellorin_add_test(${unit}_test SOURCES ${unit}_test.cpp
        LIBS vellorin_platform vellorin_ordinary_user)
    target_compile_definitions(${unit}_test PRIVATE
        VELLORIN_REGISTRY_FIXTURE="${VELLORIN_REGISTRY_FIXTURE}")
endforeach()
