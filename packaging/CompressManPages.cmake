# Runs in CPack between staging the install and building the package: compresses the manual
# pages as Debian keeps them (gzip -9n: no name or time stamp, so rebuilds are identical).
file(GLOB_RECURSE nh_pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.[1-9]")
list(FILTER nh_pages INCLUDE REGEX "/share/man/man[1-9]/[^/]+$")
foreach(page IN LISTS nh_pages)
    execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot compress ${page}")
    endif()
endforeach()
