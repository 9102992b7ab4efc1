# Cross-building the Windows program on Debian: MinGW-w64 with the posix thread model (std::thread
# and std::mutex need it), Qt for Windows from the shared toolchains folder, Qt's host tools (moc,
# rcc, uic) from Debian's own Qt, and Wine to run what is built.
#
#   cmake -G Ninja -S . -B build-win --toolchain cmake/mingw64-toolchain.cmake
#
# VANTOR_QT_MINGW_PREFIX names an unpacked Qt for MinGW; without it, the Qt tarball from
# VANTOR_SHARED_DIR/toolchains (default: the folder "shared" beside the repository) is unpacked into
# the build folder on the first configure. Both may also come from the environment. How the tests
# then run under Wine is tests/windows' business.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(VANTOR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   /usr/bin/${VANTOR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${VANTOR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  /usr/bin/${VANTOR_MINGW_TRIPLET}-windres)
set(CMAKE_AR           /usr/bin/${VANTOR_MINGW_TRIPLET}-gcc-ar-posix)
set(CMAKE_RANLIB       /usr/bin/${VANTOR_MINGW_TRIPLET}-gcc-ranlib-posix)
set(CMAKE_OBJDUMP      /usr/bin/${VANTOR_MINGW_TRIPLET}-objdump)
set(VANTOR_MINGW_SYSROOT /usr/${VANTOR_MINGW_TRIPLET})

if(NOT VANTOR_QT_MINGW_PREFIX AND DEFINED ENV{VANTOR_QT_MINGW_PREFIX})
    set(VANTOR_QT_MINGW_PREFIX "$ENV{VANTOR_QT_MINGW_PREFIX}")
endif()
if(NOT VANTOR_QT_MINGW_PREFIX)
    if(NOT VANTOR_SHARED_DIR)
        if(DEFINED ENV{VANTOR_SHARED_DIR})
            set(VANTOR_SHARED_DIR "$ENV{VANTOR_SHARED_DIR}")
        else()
            get_filename_component(VANTOR_SHARED_DIR "${CMAKE_CURRENT_LIST_DIR}/../../shared" ABSOLUTE)
        endif()
    endif()
    set(VANTOR_SHARED_DIR "${VANTOR_SHARED_DIR}" CACHE PATH "The shared folder that holds toolchains/qt-6.4.2-mingw64.tar.xz")
    set(_vantor_qt_tarball "${VANTOR_SHARED_DIR}/toolchains/qt-6.4.2-mingw64.tar.xz")
    set(_vantor_qt_prefix "${CMAKE_BINARY_DIR}/qt-6.4.2-mingw64")
    if(NOT EXISTS "${_vantor_qt_tarball}")
        if(NOT EXISTS "${_vantor_qt_prefix}/.unpacked-from")
            message(FATAL_ERROR "Qt for MinGW not found: ${_vantor_qt_tarball} does not exist. "
                "Set VANTOR_SHARED_DIR to the folder that holds toolchains/qt-6.4.2-mingw64.tar.xz, "
                "or VANTOR_QT_MINGW_PREFIX to an unpacked Qt for MinGW.")
        endif()
    else()
        # A new tarball replaces what an earlier one left here.
        file(TIMESTAMP "${_vantor_qt_tarball}" _vantor_qt_stamp "%Y-%m-%dT%H:%M:%S" UTC)
        file(SIZE "${_vantor_qt_tarball}" _vantor_qt_size)
        set(_vantor_qt_origin "${_vantor_qt_tarball} ${_vantor_qt_size} ${_vantor_qt_stamp}")
        set(_vantor_qt_unpacked "")
        if(EXISTS "${_vantor_qt_prefix}/.unpacked-from")
            file(READ "${_vantor_qt_prefix}/.unpacked-from" _vantor_qt_unpacked)
        endif()
        if(NOT _vantor_qt_unpacked STREQUAL _vantor_qt_origin)
            message(STATUS "Unpacking ${_vantor_qt_tarball} into ${CMAKE_BINARY_DIR}")
            # Into a scratch folder first, so that an interrupted unpack is not taken for a whole one.
            file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/qt-unpack" "${_vantor_qt_prefix}")
            file(ARCHIVE_EXTRACT INPUT "${_vantor_qt_tarball}" DESTINATION "${CMAKE_BINARY_DIR}/qt-unpack")
            file(RENAME "${CMAKE_BINARY_DIR}/qt-unpack/qt-6.4.2-mingw64" "${_vantor_qt_prefix}")
            file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/qt-unpack")
            file(WRITE "${_vantor_qt_prefix}/.unpacked-from" "${_vantor_qt_origin}")
        endif()
    endif()
    set(VANTOR_QT_MINGW_PREFIX "${_vantor_qt_prefix}")
endif()
# try_compile() reads this file again in a folder of its own; the environment carries the answer there.
set(ENV{VANTOR_QT_MINGW_PREFIX} "${VANTOR_QT_MINGW_PREFIX}")

# Without the Qt prefix in the root path, find_package(Qt6) finds no components.
set(CMAKE_FIND_ROOT_PATH ${VANTOR_MINGW_SYSROOT} ${VANTOR_QT_MINGW_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${VANTOR_QT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine, whose moc, rcc and uic are used")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of that Qt")
