# Each public header compiles on its own, and twice over: what finance/ and plugin/ may include (the ground of
# platform/ and engine/base/, the hand-written part of the public interface in engine/api/, and the wrappers and flat
# functions generated from its tables). One source a header includes it and nothing else. `make lint` builds it.

file(GLOB public_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} platform/*.h engine/base/*.h engine/api/*.h)
foreach(file ${api_files})
    if(file MATCHES "\\.h$")
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${generated})
        list(APPEND public_headers ${file})
    endif()
endforeach()

foreach(header ${public_headers})
    set(source ${PROJECT_BINARY_DIR}/header_check/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
    list(APPEND header_check_sources ${source})
endforeach()

add_library(header_check OBJECT EXCLUDE_FROM_ALL ${header_check_sources})
target_link_libraries(header_check PRIVATE engine)
# The generated headers must stand before their check compiles.
add_dependencies(header_check engine)
