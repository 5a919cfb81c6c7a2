# cmake -DNM=<nm> -DLIBRARY=<liblumarel.so> -P exports_test.cmake
#
# The library exports its interface and nothing else.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} --dynamic --defined-only --demangle --format=just-symbols
        ${LIBRARY}
    OUTPUT_VARIABLE symbols OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "(::|\\()[^\n]*" "" owners "${symbols}")
string(REPLACE "\n" ";" owners "${owners}")
list(REMOVE_DUPLICATES owners)
list(SORT owners)

set(expected CalibrationIlluminant DCPReader DcpFinder DcpFinderfactory HSVData Lumarel LumarelData
    LumarelReader ToneCurve qml_register_types_RLumarel)
if(NOT owners STREQUAL expected)
    message(FATAL_ERROR "Exported: ${owners}\nExpected: ${expected}")
endif()
