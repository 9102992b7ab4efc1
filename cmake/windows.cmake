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
# Beside it, the installer of the same folder.
set(VANTOR_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/${VANTOR_WINDOWS_PACKAGE_NAME}-setup.exe)
find_program(VANTOR_MAKENSIS makensis)
if(NOT VANTOR_MAKENSIS)
    message(FATAL_ERROR "makensis not found: the Windows installer is built with NSIS "
                        "(Debian's nsis; scripts/deps.sh windows installs it)")
endif()

if(NOT CMAKE_OBJDUMP)
    find_program(CMAKE_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump)
endif()
if(NOT CMAKE_STRIP)
    find_program(CMAKE_STRIP NAMES x86_64-w64-mingw32-strip strip)
endif()
# Qt's translations are the same files on every platform: the build machine's Qt 6.4.2 has them.
set(VANTOR_QT_TRANSLATIONS_DIR "${QT_HOST_PATH}/share/qt6/translations" CACHE PATH
    "The folder that holds Qt's qtbase_*.qm translations")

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

    # The installer's Welcome and Finish pages show the same drawing.
    set(wizard ${CMAKE_CURRENT_BINARY_DIR}/vantor-wizard.bmp)
    add_custom_command(OUTPUT ${wizard}
        COMMAND ${tool} --wizard ${wizard}
        DEPENDS vantor_icontool ${tool}
        COMMENT "Drawing the installer's picture into vantor-wizard.bmp"
        VERBATIM)

    set(VANTOR_ICON_FILE ${ico})
    set(VANTOR_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/vantor.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/src/resources/vantor.manifest.in ${VANTOR_MANIFEST_FILE} @ONLY)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/vantor.rc)
    configure_file(${PROJECT_SOURCE_DIR}/src/resources/vantor.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    # windres reports no dependencies, so the resource learns of a new icon or manifest here.
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ico};${VANTOR_MANIFEST_FILE}")

    # The package: the program, the DLLs it and its plugins import, the plugins for the Windows
    # platform and the native style, and nothing else (no Qt Multimedia: sound is winmm's); the
    # licences of all of it; Qt's own translations for the languages the program speaks, where
    # the program looks for them (translations\ beside it).
    set(name ${VANTOR_WINDOWS_PACKAGE_NAME})
    set(zip ${VANTOR_WINDOWS_PACKAGE})
    set(extras "${PROJECT_SOURCE_DIR}/LICENSE>LICENSE.txt"
               "${PROJECT_SOURCE_DIR}/packaging/windows/README.txt>README.txt")
    file(GLOB licences CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/licenses/*.txt)
    foreach(licence ${licences})
        get_filename_component(file ${licence} NAME)
        list(APPEND extras "${licence}>licenses/${file}")
    endforeach()
    # The languages the program speaks besides English (vantor_languages, src/CMakeLists.txt).
    foreach(language ${vantor_languages})
        set(qm ${VANTOR_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
        if(NOT EXISTS ${qm})
            message(FATAL_ERROR "${qm} does not exist: Qt's own dialogs would stay English in ${language} "
                                "(Debian's qt6-translations-l10n has it)")
        endif()
        list(APPEND extras "${qm}>translations/qtbase_${language}.qm")
    endforeach()
    set(extra_files "")
    foreach(extra ${extras})
        string(REGEX REPLACE ">.*$" "" source "${extra}")
        list(APPEND extra_files ${source})
    endforeach()
    # Lists travel to the script with | between their items.
    string(REPLACE ";" "|" dll_dirs "${VANTOR_WINDOWS_DLL_DIRS}")
    string(REPLACE ";" "|" extras "${extras}")
    add_custom_command(OUTPUT ${zip}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:${target}>
            -DDESTINATION=${CMAKE_BINARY_DIR}/package/${name}
            -DZIP=${zip}
            -DDLL_DIRS=${dll_dirs}
            -DPLUGIN_DIR=${VANTOR_QT_PLUGIN_DIR}
            -DPLUGINS=platforms/qwindows.dll|styles/qwindowsvistastyle.dll
            -DEXTRAS=${extras}
            -DOBJDUMP=${CMAKE_OBJDUMP}
            -DSTRIP=${CMAKE_STRIP}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows-package.cmake
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/windows-package.cmake ${extra_files}
        COMMENT "Packaging ${name}.zip"
        VERBATIM)
    add_custom_target(windows_package ALL DEPENDS ${zip})

    # The installer speaks the program's languages; each has its texts in languages/.
    set(script ${PROJECT_SOURCE_DIR}/packaging/windows/vantor.nsi)
    set(language_files "")
    # English is every installer's first language.
    foreach(language ${vantor_languages})
        set(nsh ${PROJECT_SOURCE_DIR}/packaging/windows/languages/${language}.nsh)
        if(NOT EXISTS ${nsh})
            message(FATAL_ERROR "The program speaks ${language} but its installer does not: "
                                "packaging/windows/languages/${language}.nsh is missing")
        endif()
        list(APPEND language_files ${nsh})
    endforeach()
    string(REPLACE ";" "|" language_list "${language_files}")
    add_custom_command(OUTPUT ${VANTOR_WINDOWS_INSTALLER}
        COMMAND ${CMAKE_COMMAND}
            -DPACKAGE_DIR=${CMAKE_BINARY_DIR}/package/${name}
            -DSCRIPT=${script}
            -DINSTALLER=${VANTOR_WINDOWS_INSTALLER}
            -DMAKENSIS=${VANTOR_MAKENSIS}
            -DVERSION=${PROJECT_VERSION}
            -DICON=${ico}
            -DWIZARD=${wizard}
            -DLANGUAGES=${language_list}
            -DPUBLISHER=${VANTOR_AUTHOR}
            -DWORK_DIR=${CMAKE_BINARY_DIR}/installer
            -P ${PROJECT_SOURCE_DIR}/cmake/windows-installer.cmake
        DEPENDS ${zip} ${ico} ${wizard} ${script} ${language_files}
                ${PROJECT_SOURCE_DIR}/packaging/windows/languages/en.nsh
                ${PROJECT_SOURCE_DIR}/cmake/windows-installer.cmake
        COMMENT "Building the installer ${name}-setup.exe"
        VERBATIM)
    add_custom_target(windows_installer ALL DEPENDS ${VANTOR_WINDOWS_INSTALLER})
endfunction()
