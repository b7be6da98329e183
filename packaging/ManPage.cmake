# Writes the manual page from the program's own help:
#   cmake -DHELP2MAN=... -DPROGRAM=... -DOUTPUT=... -DNAME=... "-DCOMMANDS=a;b" -P ManPage.cmake
# help2man formats the main --help and each command's; the commands' pages become the
# subsections of COMMANDS, and the key map after them becomes a section of its own.

foreach(required HELP2MAN PROGRAM OUTPUT NAME)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "ManPage.cmake needs -D${required}=...")
    endif()
endforeach()

# help2man runs the program through a shell: it is given a bare relative name, never a path.
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
get_filename_component(program_name ${PROGRAM} NAME)

function(nh_help2man out_var help_option)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
            ${HELP2MAN} --no-info --section=1 "--name=${NAME}" "--help-option=${help_option}"
            --version-option=--version ./${program_name}
        WORKING_DIRECTORY ${program_dir}
        OUTPUT_VARIABLE page
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "help2man failed on '${program_name} ${help_option}':\n${errors}")
    endif()
    set(${out_var} "${page}" PARENT_SCOPE)
endfunction()

# The text after `start` up to the first of `ends` (or the end of the page).
function(nh_text_after out_var text start)
    string(FIND "${text}" "${start}" from)
    if(from EQUAL -1)
        set(${out_var} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "${start}" start_length)
    math(EXPR from "${from} + ${start_length}")
    string(SUBSTRING "${text}" ${from} -1 rest)
    foreach(end IN LISTS ARGN)
        string(FIND "${rest}" "${end}" stop)
        if(NOT stop EQUAL -1)
            string(SUBSTRING "${rest}" 0 ${stop} rest)
        endif()
    endforeach()
    set(${out_var} "${rest}" PARENT_SCOPE)
endfunction()

set(help_entry ".TP\n\\fB\\-h\\fR,\\-\\-help\nPrint this help message and exit\n")

nh_help2man(main "--help")
nh_text_after(head "${main}" "" ".SS \"Subcommands:\"" ".SS \"Keys:\"")
nh_text_after(keys "${main}" ".SS \"Keys:\"\n")

set(commands "")
foreach(command IN LISTS COMMANDS)
    nh_help2man(page "${command} --help")
    nh_text_after(synopsis "${page}" ".SH SYNOPSIS\n" ".SH ")
    nh_text_after(description "${page}" ".SH DESCRIPTION\n" ".SS " ".SH ")
    nh_text_after(positionals "${page}" ".SS \"Positionals:\"\n" ".SH " ".SS ")
    nh_text_after(options "${page}" ".SH OPTIONS\n" ".SS " ".SH ")
    string(REPLACE "${help_entry}" "" options "${options}")
    string(APPEND commands ".SS \"${command}\"\n${synopsis}.PP\n${description}"
        "${positionals}${options}")
endforeach()

file(WRITE ${OUTPUT} "${head}.SH COMMANDS\n${commands}.SH KEYS\n${keys}")
