# Installs the library with its headers, its CMake package and its pkg-config file. Each finds the
# others by a relative path, so the installed tree can be moved.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Lumarel)
install(TARGETS lumarel EXPORT LumarelTargets FILE_SET HEADERS
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT LumarelTargets NAMESPACE Lumarel:: DESTINATION ${package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LumarelConfig.cmake.in LumarelConfig.cmake
    INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(LumarelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
        ${PROJECT_BINARY_DIR}/LumarelConfig.cmake
        ${PROJECT_BINARY_DIR}/LumarelConfigVersion.cmake
        ${CMAKE_CURRENT_LIST_DIR}/LumarelOpenCV.cmake
    DESTINATION ${package_dir})

file(RELATIVE_PATH pc_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH pc_libdir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH pc_includedir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})

# Neither OpenCV's core alone nor a DNG SDK has a pkg-config file that could be required.
if(TARGET opencv_core)
    set(pc_libraries $<TARGET_LINKER_FILE:opencv_core>)
else()
    set(pc_libraries ${LUMAREL_OPENCV_LIBRARY})
endif()
set(pc_flags
    "-isystem $<JOIN:$<TARGET_PROPERTY:Lumarel::OpenCV,INTERFACE_INCLUDE_DIRECTORIES>, -isystem >")
if(LUMAREL_DNG_SDK_INCLUDE_DIR)
    string(APPEND pc_flags " -isystem $<JOIN:${LUMAREL_DNG_SDK_INCLUDE_DIR}, -isystem >"
        " -D$<JOIN:LUMAREL_HOST_DNG_SDK;${LUMAREL_DNG_SDK_DEFINITIONS}, -D>")
    string(APPEND pc_libraries " $<JOIN:${LUMAREL_DNG_SDK_LIBRARIES}, >")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/lumarel.pc.in lumarel.pc.in @ONLY)
file(GENERATE OUTPUT lumarel.pc INPUT ${PROJECT_BINARY_DIR}/lumarel.pc.in)
install(FILES ${PROJECT_BINARY_DIR}/lumarel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
