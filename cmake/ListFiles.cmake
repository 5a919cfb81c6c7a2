# Sets <variable> to the paths, relative to <folder>, of the files below it that match <pattern>.
function(lumarel_list_files variable folder pattern)
    string(REGEX REPLACE "([[*?])" "[\\1]" literal_folder "${folder}")
    file(GLOB_RECURSE files FOLLOW_SYMLINKS RELATIVE "${folder}" "${literal_folder}/${pattern}")
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()
