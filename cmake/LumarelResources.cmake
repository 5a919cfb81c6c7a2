# lumarel_compile_resources(<name> <folder> <prefix> <object-variable>)
#
# Compiles every file below <folder>, unchanged, into an object file that registers them under
# ":<prefix>/" while it is loaded. A target that links the object must depend on the target <name>.
#
# The resource compiler runs in two passes: the first leaves a hole in the source, and the second
# fills it in the object. Written out as C++, a full database would take the compiler many gigabytes.
function(lumarel_compile_resources name folder prefix object_variable)
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(object ${base}${CMAKE_CXX_OUTPUT_EXTENSION})
    set(rcc Qt6::rcc --name ${name} --format-version 3 --no-compress ${base}.qrc)

    # The folder is looked at on every build, and the build tool never sees the names in it.
    add_custom_target(${name}_listing
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DPREFIX=${prefix} -DOUTPUT=${base}.qrc
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteResourceListing.cmake
        BYPRODUCTS ${base}.qrc
        COMMENT "Looking for changes in ${folder}"
        VERBATIM)

    add_custom_command(OUTPUT ${base}.cpp
        COMMAND ${rcc} --pass 1 --output ${base}.cpp
        DEPENDS ${base}.qrc
        VERBATIM)
    add_library(${name}_hole OBJECT ${base}.cpp)
    add_dependencies(${name}_hole ${name}_listing)
    set_target_properties(${name}_hole PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        AUTOMOC OFF)
    # The hole must be there as plain bytes, whatever a host's flags say.
    target_compile_options(${name}_hole PRIVATE -fno-lto)
    target_link_libraries(${name}_hole PRIVATE Qt6::Core)

    add_custom_command(OUTPUT ${object}
        COMMAND ${rcc} --pass 2 --temp $<TARGET_OBJECTS:${name}_hole> --output ${object}
        DEPENDS ${base}.qrc ${name}_hole $<TARGET_OBJECTS:${name}_hole>
        VERBATIM)
    add_custom_target(${name} DEPENDS ${object})
    set(${object_variable} ${object} PARENT_SCOPE)
endfunction()
