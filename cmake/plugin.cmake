# The product (quelplot.dll or quelplot.so), and the stand-in host that loads it.

find_sources(runtime_sources plugin/runtime)
add_library(plugin_runtime OBJECT ${runtime_sources})
target_link_libraries(plugin_runtime PUBLIC engine)

# A library for the host: the runtime with the given host classes.
function(add_plugin target file_name)
    add_library(${target} MODULE ${ARGN})
    target_link_libraries(${target} PRIVATE plugin_runtime)
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME ${file_name} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    if(NOT WIN32)
        target_link_options(${target} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
        if(NOT QUELPLOT_SANITIZERS)
            target_link_options(${target} PRIVATE -Wl,--no-undefined)
        endif()
    endif()
endfunction()

# The finance chart builder, which stands on the public interface alone.
find_sources(finance_sources finance)
add_library(finance STATIC ${finance_sources})
target_link_libraries(finance PUBLIC engine)

# The host classes, which the reference writer links as well, to read what each member does.
find_sources(class_sources plugin/classes)
add_library(plugin_classes OBJECT ${class_sources})
target_link_libraries(plugin_classes PUBLIC plugin_runtime finance)
add_plugin(plugin quelplot $<TARGET_OBJECTS:plugin_classes>)
target_link_libraries(plugin PRIVATE finance)

file(GLOB host_sources CONFIGURE_DEPENDS host/*.cpp)
add_library(host STATIC ${host_sources})
target_include_directories(host PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(host PUBLIC system_libraries)
if(WIN32)
    target_sources(host PRIVATE host/win32/system.cpp host/win32/bitmaps.cpp)
    target_link_libraries(host PRIVATE gdiplus)
else()
    target_sources(host PRIVATE host/posix/system.cpp)
endif()
