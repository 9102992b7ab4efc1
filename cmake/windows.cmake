# The Windows program beyond its code: the version and icon that Explorer shows, the folder it
# ships in, and where its DLLs are for running it (and the tests) on the build machine.
include_guard(GLOBAL)

# DLLs a MinGW-built Qt program loads besides Windows' own: Qt's, and the compiler's runtime.
set(VANTOR_QT_BIN_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
set(VANTOR_QT_PLUGIN_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(VANTOR_WINDOWS_DLL_DIRS "${VANTOR_QT_BIN_DIR}")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is; "
                            "the Windows program cannot run without it")
    endif()
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND VANTOR_WINDOWS_DLL_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES VANTOR_WINDOWS_DLL_DIRS)

# The package, a build artifact: one folder that runs on its own, zipped.
set(VANTOR_WINDOWS_PACKAGE_NAME Vantor-${PROJECT_VERSION}-win64)
set(VANTOR_WINDOWS_PACKAGE ${CMAKE_BINARY_DIR}/${VANTOR_WINDOWS_PACKAGE_NAME}.zip)

if(NOT CMAKE_OBJDUMP)
    find_program(CMAKE_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump)
endif()

# vantor_windows_program(TARGET): version resource and icon for the program, and the target
# windows_package, which gathers it with what it loads into one folder and a zip of that folder.
function(vantor_windows_program target)
    # The icon comes from the program's own drawing, through a tool built for the build machine.
    # Cross-built code does not run on the build machine, so the tool is a little project of its
    # own on the build machine's Qt.
    include(ExternalProject)
    set(tool_dir ${CMAKE_BINARY_DIR}/host-icontool)
    set(tool ${tool_dir}/vantor-icontool)
    if(QT_HOST_PATH_CMAKE_DIR)
        set(host_qt ${QT_HOST_PATH_CMAKE_DIR})
    else()
        set(host_qt ${QT_HOST_PATH})
    endif()
    ExternalProject_Add(vantor_icontool
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/src/resources/icontool
        BINARY_DIR ${tool_dir}
        CMAKE_GENERATOR ${CMAKE_GENERATOR}
        CMAKE_ARGS -DVANTOR_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DCMAKE_BUILD_TYPE=Release
                   -DCMAKE_PREFIX_PATH=${host_qt}
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${tool})

    set(ico ${CMAKE_CURRENT_BINARY_DIR}/vantor.ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${tool} ${ico}
        DEPENDS vantor_icontool ${tool}
        COMMENT "Drawing the program's icon into vantor.ico"
        VERBATIM)

    set(VANTOR_ICON_FILE ${ico})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/vantor.rc)
    configure_file(${PROJECT_SOURCE_DIR}/src/resources/vantor.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    # windres reports no dependencies, so the resource learns of a new icon here.
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})

    # The package: the program, the DLLs it and its plugins import, the plugins for the Windows
    # platform and the native style, and nothing else (no Qt Multimedia: sound is winmm's).
    set(name ${VANTOR_WINDOWS_PACKAGE_NAME})
    set(zip ${VANTOR_WINDOWS_PACKAGE})
    # Lists travel to the script with | between their items.
    string(REPLACE ";" "|" dll_dirs "${VANTOR_WINDOWS_DLL_DIRS}")
    add_custom_command(OUTPUT ${zip}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:${target}>
            -DDESTINATION=${CMAKE_BINARY_DIR}/package/${name}
            -DZIP=${zip}
            -DDLL_DIRS=${dll_dirs}
            -DPLUGIN_DIR=${VANTOR_QT_PLUGIN_DIR}
            -DPLUGINS=platforms/qwindows.dll|styles/qwindowsvistastyle.dll
            -DOBJDUMP=${CMAKE_OBJDUMP}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows-package.cmake
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/windows-package.cmake
        COMMENT "Packaging ${name}.zip"
        VERBATIM)
    add_custom_target(windows_package ALL DEPENDS ${zip})
endfunction()
