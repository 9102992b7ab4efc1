# cmake -DPACKAGE_DIR=FOLDER -DSCRIPT=vantor.nsi -DINSTALLER=FILE -DMAKENSIS=TOOL -DVERSION=X.Y.Z
#       -DICON=FILE.ico -DPUBLISHER=NAME -DWORK_DIR=FOLDER -P windows-installer.cmake
#
# Builds the installer of the package folder: lists the folder's files for the installer to copy
# and for the uninstaller to remove (only those, so that it never removes what it did not put
# there), then runs makensis.
cmake_minimum_required(VERSION 3.21)

foreach(var PACKAGE_DIR SCRIPT INSTALLER MAKENSIS VERSION ICON PUBLISHER WORK_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "windows-installer.cmake: ${var} is not set")
    endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${PACKAGE_DIR}" LIST_DIRECTORIES false "${PACKAGE_DIR}/*")
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
set(current "")
foreach(file ${files})
    if(file MATCHES "[\"$`]")
        message(FATAL_ERROR "the package file name ${file} cannot be written into the installer")
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(NOT folder STREQUAL current)
        string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        set(current "${folder}")
        list(APPEND folders "${windows_folder}")
    endif()
    string(APPEND install "File \"${PACKAGE_DIR}/${file}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Deepest folders first; a folder the user added files to is kept.
list(REMOVE_DUPLICATES folders)
list(REMOVE_ITEM folders "")
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
    string(APPEND uninstall "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()

file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/install-files.nsh" "${install}")
file(WRITE "${WORK_DIR}/uninstall-files.nsh" "${uninstall}")

file(REMOVE "${INSTALLER}")
execute_process(
    COMMAND "${MAKENSIS}" -V2 -NOCD
        "-DVERSION=${VERSION}" "-DOUTFILE=${INSTALLER}" "-DICON=${ICON}" "-DPUBLISHER=${PUBLISHER}"
        "-DINSTALL_FILES=${WORK_DIR}/install-files.nsh"
        "-DUNINSTALL_FILES=${WORK_DIR}/uninstall-files.nsh"
        "${SCRIPT}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS "${INSTALLER}")
    message(FATAL_ERROR "makensis could not build ${INSTALLER}:\n${out}")
endif()
