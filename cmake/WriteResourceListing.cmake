# cmake -DFOLDER=<folder> -DPREFIX=<prefix> -DOUTPUT=<file.qrc> -P WriteResourceListing.cmake
#
# Lists the files below a folder for the resource compiler, each with a checksum. The listing is
# rewritten exactly when a file has come, gone or changed, be its time stamp ever so old.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ListFiles.cmake)

function(escape_xml variable text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

lumarel_list_files(files "${FOLDER}" "*")
if(files STREQUAL "")
    message(FATAL_ERROR "There is no file to compile in from \"${FOLDER}\".")
endif()

escape_xml(xml_folder "${FOLDER}")
set(listing "<RCC><qresource prefix=\"${PREFIX}\">\n")
foreach(file IN LISTS files)
    if(NOT EXISTS "${FOLDER}/${file}")
        message(FATAL_ERROR "Cannot read \"${FOLDER}/${file}\". "
            "A name must not hold a semicolon, a backslash or an unpaired square bracket.")
    endif()
    file(MD5 "${FOLDER}/${file}" checksum)
    escape_xml(name "${file}")
    string(APPEND listing
        "<file alias=\"${name}\">${xml_folder}/${name}</file> <!-- ${checksum} -->\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${listing}</qresource></RCC>\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
