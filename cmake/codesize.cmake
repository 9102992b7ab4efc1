# vantor_built_for_size(SOURCES...): these sources are compiled for size (-Os) in every build but
# Debug. They are the parts a user opens now and then (the dialogs, the start-up): the kernel
# maps a program's pages in blocks around each page it touches, so the smaller the code that is
# never run while the clock ticks, the fewer pages it holds. The tick's own code keeps -O2, where
# -Os costs a tenth more instructions each second.
function(vantor_built_for_size)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        set_source_files_properties(${ARGN} TARGET_DIRECTORY vantorcore
            PROPERTIES COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-Os>")
    endif()
endfunction()

# vantor_packed_relocations(TARGET): the program's thousands of relative relocations in the packed
# form glibc 2.36 reads (DT_RELR), a few hundred bytes instead of 20 kB that every start reads.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VANTOR_LINKER_PACKS_RELOCATIONS)
function(vantor_packed_relocations target)
    if(VANTOR_LINKER_PACKS_RELOCATIONS AND NOT WIN32)
        target_link_options(${target} PRIVATE "-Wl,-z,pack-relative-relocs")
    endif()
endfunction()
