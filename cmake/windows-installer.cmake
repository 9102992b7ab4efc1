# cmake -DPACKAGE_DIR=FOLDER -DSCRIPT=vantor.nsi -DINSTALLER=FILE -DMAKENSIS=TOOL -DVERSION=X.Y.Z
#       -DICON=FILE.ico -DWIZARD=FILE.bmp -DLANGUAGES=FILE.nsh|... -DPUBLISHER=NAME
#       -DWORK_DIR=FOLDER -P windows-installer.cmake
#
# Builds the installer of the package folder: lists the folder's files for the installer to copy,
# for both to check that nothing holds them before touching any, and for the uninstaller to
# remove (only those, so that it never removes what it did not put there); the licence page's
# text from the package's own licence notes; then runs makensis.
cmake_minimum_required(VERSION 3.21)

foreach(var PACKAGE_DIR SCRIPT INSTALLER MAKENSIS VERSION ICON WIZARD LANGUAGES PUBLISHER WORK_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "windows-installer.cmake: ${var} is not set")
    endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${PACKAGE_DIR}" LIST_DIRECTORIES false "${PACKAGE_DIR}/*")
list(SORT files)
set(install "")
set(uninstall "")
set(in_use "")
set(bytes 0)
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
    string(APPEND in_use "!insertmacro VANTOR_CHECK_FILE \"${windows_file}\"\n")
    file(SIZE "${PACKAGE_DIR}/${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
# What the uninstaller's page says it frees, in KB.
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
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
file(WRITE "${WORK_DIR}/check-files.nsh" "${in_use}")

string(REPLACE "|" ";" LANGUAGES "${LANGUAGES}")
set(languages "")
foreach(nsh ${LANGUAGES})
    string(APPEND languages "!include \"${nsh}\"\n")
endforeach()
file(WRITE "${WORK_DIR}/languages.nsh" "${languages}")

# The licence page: Vantor's own licence, then the notes on the parts under other licences.
file(READ "${PACKAGE_DIR}/LICENSE.txt" licence)
file(READ "${PACKAGE_DIR}/licenses/README.txt" notes)
string(REPLACE "\r\n" "\n" licence "${licence}\n\n${notes}")
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE "${WORK_DIR}/licence.txt" "${licence}")

file(REMOVE "${INSTALLER}")
execute_process(
    COMMAND "${MAKENSIS}" -V2 -NOCD
        "-DVERSION=${VERSION}" "-DOUTFILE=${INSTALLER}" "-DICON=${ICON}" "-DPUBLISHER=${PUBLISHER}"
        "-DWIZARD=${WIZARD}" "-DINSTALLED_KB=${kilobytes}"
        "-DINSTALL_FILES=${WORK_DIR}/install-files.nsh"
        "-DUNINSTALL_FILES=${WORK_DIR}/uninstall-files.nsh"
        "-DCHECK_FILES=${WORK_DIR}/check-files.nsh"
        "-DLANGUAGE_FILES=${WORK_DIR}/languages.nsh"
        "-DLICENCE_FILE=${WORK_DIR}/licence.txt"
        "${SCRIPT}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS "${INSTALLER}")
    message(FATAL_ERROR "makensis could not build ${INSTALLER}:\n${out}")
endif()
