# Warnings are set on each of the project's own targets, not on the whole directory tree, so that
# nothing built from elsewhere inherits them. The test command turns them into errors
# (VANTOR_WERROR); a user's build only shows them, so that a newer compiler's new warning does not
# stop anyone from building the program.
option(VANTOR_WERROR "Treat compiler warnings as errors (the test command's builds)" OFF)

function(vantor_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        if(VANTOR_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /W4)
        if(VANTOR_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    endif()
endfunction()
