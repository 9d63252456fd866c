# The version of a build: BASE (MAJOR.MINOR.PATCH) and, in a git checkout, the number of commits
# from the first one and the commit, as in 3.1.0+212.g1a2b3c4. The count never starts again at a
# tag, so that every later commit on a branch sorts newer to dpkg. A checkout with changes not
# committed (files changed, added or not ignored) gives 3.1.0+212.g1a2b3c4.dirty, which never
# passes for the commit itself.
#
# include() it and call evalhist_version(VARIABLE BASE SOURCE-FOLDER), or run it alone:
#   cmake -DBASE=3.1.0 -DSOURCE=FOLDER -P Version.cmake   (prints the version)

function(evalhist_version variable base source)
    set(version "${base}")
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                        WORKING_DIRECTORY ${source} OUTPUT_VARIABLE count
                        RESULT_VARIABLE count_status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=7 HEAD
                        WORKING_DIRECTORY ${source} OUTPUT_VARIABLE commit
                        RESULT_VARIABLE commit_status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # Without the optional index refresh, a build never takes git's lock from a user's command.
        execute_process(COMMAND ${GIT_EXECUTABLE} --no-optional-locks status --porcelain
                                --untracked-files=normal
                        WORKING_DIRECTORY ${source} OUTPUT_VARIABLE changes
                        RESULT_VARIABLE changes_status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(count_status EQUAL 0 AND commit_status EQUAL 0 AND changes_status EQUAL 0
           AND count MATCHES "^[0-9]+$" AND commit MATCHES "^[0-9a-f]+$")
            set(version "${base}+${count}.g${commit}")
            if(NOT changes STREQUAL "")
                string(APPEND version ".dirty")
            endif()
        endif()
    endif()
    set(${variable} "${version}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED BASE OR NOT DEFINED SOURCE)
        message(FATAL_ERROR "usage: cmake -DBASE=3.1.0 -DSOURCE=FOLDER -P Version.cmake")
    endif()
    evalhist_version(version "${BASE}" "${SOURCE}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version}")
endif()
