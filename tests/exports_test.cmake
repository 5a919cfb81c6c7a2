# cmake -DNM=<nm> -DLIBRARY=<liblumarel.so> -P exports_test.cmake
#
# The library exports the names in exports.txt and no others. To take one away breaks hosts.
cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND ${NM} --dynamic --defined-only --extern-only --demangle --format=just-symbols ${LIBRARY}
    OUTPUT_VARIABLE symbols OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\\([^\n]*" "" names "${symbols}")
string(REPLACE "\n" ";" names "${names}")
list(REMOVE_DUPLICATES names)
list(SORT names)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/exports.txt expected)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "Exported: ${names}\nExpected: ${expected}")
endif()
