# Adds the target lumarel_database, which makes the starter database in the folder ${database}.

set(advice "or set LUMAREL_PROFILE_DIR to a folder of profiles (see docs/database.md).")
if(NOT LUMAREL_DCP_DIR)
    message(FATAL_ERROR "There is no camera data to compile in. Install the Debian package "
        "rawtherapee-data, or set LUMAREL_DCP_DIR to its folder of DCP files, ${advice}")
endif()
lumarel_list_files(calibrations "${LUMAREL_DCP_DIR}" "*.dcp")
if(calibrations STREQUAL "")
    message(FATAL_ERROR "LUMAREL_DCP_DIR: \"${LUMAREL_DCP_DIR}\" holds no DCP file. "
        "Install the Debian package rawtherapee-data, ${advice}")
endif()
list(TRANSFORM calibrations PREPEND "${LUMAREL_DCP_DIR}/")

find_package(Python3 3.9 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
    message(FATAL_ERROR "The starter database is made with Python. Install python3, ${advice}")
endif()

set(generator ${CMAKE_CURRENT_LIST_DIR}/make_starter_database.py)
add_custom_command(OUTPUT ${database}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${database}
    COMMAND Python3::Interpreter ${generator} ${LUMAREL_DCP_DIR} ${database}
    COMMAND ${CMAKE_COMMAND} -E touch ${database}.stamp
    DEPENDS ${generator} ${calibrations}
    COMMENT "Making the starter database"
    VERBATIM)
add_custom_target(lumarel_database DEPENDS ${database}.stamp)
