# Defines Lumarel::OpenCV, the core module of OpenCV, if it can be found. Lumarel's build and its
# installed package both use this. Being imported, the target makes the headers system headers.
if(TARGET Lumarel::OpenCV)
    return()
endif()

if(NOT TARGET opencv_core)
    find_package(OpenCV 4.6 QUIET CONFIG COMPONENTS core)
endif()

if(TARGET opencv_core)
    add_library(Lumarel::OpenCV INTERFACE IMPORTED)
    target_link_libraries(Lumarel::OpenCV INTERFACE opencv_core)
    return()
endif()

# Debian ships the CMake package only with the whole of OpenCV.
find_path(LUMAREL_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
find_library(LUMAREL_OPENCV_LIBRARY opencv_core)
if(LUMAREL_OPENCV_INCLUDE_DIR AND LUMAREL_OPENCV_LIBRARY)
    add_library(Lumarel::OpenCV UNKNOWN IMPORTED)
    set_target_properties(Lumarel::OpenCV PROPERTIES
        IMPORTED_LOCATION ${LUMAREL_OPENCV_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${LUMAREL_OPENCV_INCLUDE_DIR})
endif()
