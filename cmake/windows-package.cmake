# cmake -DPROGRAM=EXE -DDESTINATION=FOLDER -DZIP=FILE -DDLL_DIRS=DIR|DIR... -DPLUGIN_DIR=DIR
#       -DPLUGINS=SUB/PLUGIN.dll|... -DEXTRAS=FILE>SUB/NAME|... -DOBJDUMP=TOOL -DSTRIP=TOOL
#       -P windows-package.cmake
#
# Gathers a Windows program into a folder that runs on its own: the program, its plugins, and every
# DLL that any of them imports and that one of DLL_DIRS holds, followed through the DLLs' own
# imports. An imported DLL that none of DLL_DIRS holds is the system's (kernel32, user32, ...).
# The extras (licences, translations) go in under the names given. The program and the DLLs are
# stripped of their symbols and debug sections, which a user never needs and which would double
# the download. Then zips the folder.
cmake_minimum_required(VERSION 3.21)

foreach(var PROGRAM DESTINATION ZIP DLL_DIRS PLUGIN_DIR PLUGINS EXTRAS OBJDUMP STRIP)
    if(NOT ${var})
        message(FATAL_ERROR "windows-package.cmake: ${var} is not set")
    endif()
endforeach()
string(REPLACE "|" ";" DLL_DIRS "${DLL_DIRS}")
string(REPLACE "|" ";" PLUGINS "${PLUGINS}")
string(REPLACE "|" ";" EXTRAS "${EXTRAS}")

# Windows matches DLL names without regard to case; the import tables do not always agree with
# the file names.
foreach(dir ${DLL_DIRS})
    file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll")
    foreach(dll ${dlls})
        get_filename_component(file "${dll}" NAME)
        string(TOLOWER "${file}" key)
        if(NOT DEFINED where_${key})
            set(where_${key} "${dll}")
        endif()
    endforeach()
endforeach()

file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
file(COPY "${PROGRAM}" DESTINATION "${DESTINATION}")
set(queue "${PROGRAM}")
foreach(plugin ${PLUGINS})
    if(NOT EXISTS "${PLUGIN_DIR}/${plugin}")
        message(FATAL_ERROR "the plugin ${PLUGIN_DIR}/${plugin} does not exist")
    endif()
    get_filename_component(sub "${plugin}" DIRECTORY)
    file(COPY "${PLUGIN_DIR}/${plugin}" DESTINATION "${DESTINATION}/${sub}")
    list(APPEND queue "${PLUGIN_DIR}/${plugin}")
endforeach()

set(shipped "")
set(system "")
while(queue)
    list(POP_FRONT queue binary)
    execute_process(COMMAND "${OBJDUMP}" -p "${binary}"
                    OUTPUT_VARIABLE dump RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} could not read ${binary}: ${err}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(line ${imports})
        string(REGEX REPLACE "^DLL Name: " "" dll "${line}")
        string(STRIP "${dll}" dll)
        string(TOLOWER "${dll}" key)
        if(key IN_LIST shipped OR key IN_LIST system)
            continue()
        endif()
        if(DEFINED where_${key})
            list(APPEND shipped "${key}")
            file(COPY "${where_${key}}" DESTINATION "${DESTINATION}")
            list(APPEND queue "${where_${key}}")
        else()
            list(APPEND system "${key}")
        endif()
    endforeach()
endwhile()
list(SORT shipped)
list(SORT system)
message(STATUS "Shipped DLLs: ${shipped}")
message(STATUS "Left to Windows: ${system}")

file(GLOB_RECURSE binaries "${DESTINATION}/*.exe" "${DESTINATION}/*.dll")
foreach(binary ${binaries})
    execute_process(COMMAND "${STRIP}" --strip-unneeded "${binary}" RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${STRIP} could not strip ${binary}: ${err}")
    endif()
endforeach()

foreach(extra ${EXTRAS})
    string(REGEX MATCH "^(.*)>(.*)$" pair "${extra}")
    set(source "${CMAKE_MATCH_1}")
    set(target "${DESTINATION}/${CMAKE_MATCH_2}")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "${source} does not exist")
    endif()
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    configure_file("${source}" "${target}" COPYONLY)
endforeach()

get_filename_component(parent "${DESTINATION}" DIRECTORY)
get_filename_component(folder "${DESTINATION}" NAME)
file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip "${folder}"
                WORKING_DIRECTORY "${parent}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not write ${ZIP}")
endif()
