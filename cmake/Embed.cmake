# nh_embed_files(OUT_CPP FILES...) generates a source file that holds the given files as
# byte arrays, looked up by file name through nh::embedded::find(name).
function(nh_embed_files out_cpp)
    add_custom_command(
        OUTPUT ${out_cpp}
        COMMAND ${CMAKE_COMMAND} -DOUT=${out_cpp} "-DFILES=${ARGN}" -P ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
        DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
        COMMENT "Embedding built-in scenes"
        VERBATIM)
endfunction()
