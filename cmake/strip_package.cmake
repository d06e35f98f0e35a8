# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS): strips the program
# of its symbols and of the sections that only record how it was built, as dh_strip does.
find_program(strip_tool strip REQUIRED)
file(GLOB programs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programs)
    message(FATAL_ERROR "No program to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${strip_tool} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The windows' module as dh_strip strips a shared object: its dynamic symbols stay.
file(GLOB modules LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/lib/vellorin/modules/*.so")
if(NOT modules)
    message(FATAL_ERROR "No windows' module to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(module IN LISTS modules)
    execute_process(
        COMMAND ${strip_tool} --strip-unneeded --remove-section=.comment --remove-section=.note
                ${module}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
