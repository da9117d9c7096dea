# Compiler and linker settings of every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# A double becomes an integer through engine/base/numeric.h, which saturates and takes NaN to 0: an implicit one is
# reported.
add_compile_options(-Wall -Wextra -Wimplicit-fallthrough -Wfloat-conversion -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside the standard library's own string and vector code.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(QUELPLOT_WERROR)
    add_compile_options(-Werror)
endif()

# Without fused multiply-add, seeded data and pixels are the same on every build.
add_compile_options(-ffp-contract=off)

if(QUELPLOT_SANITIZERS)
    add_compile_options(-fsanitize=${QUELPLOT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUELPLOT_SANITIZERS})
    # Host and plugin call each other through C function pointers, whose types each side writes in its own words;
    # Clang's check of a callee's type cannot hold across that boundary.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND QUELPLOT_SANITIZERS MATCHES "undefined")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

if(WIN32)
    add_compile_definitions(NOMINMAX)
    add_link_options(-static)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let all checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Debian's own interpreter: it sees the packages of tools/packages.txt.
set(PYTHON /usr/bin/python3)
