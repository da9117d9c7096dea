# The product (quelplot.dll or quelplot.so), and the stand-in host that loads it.

find_sources(plugin_sources plugin finance)
add_library(plugin MODULE ${plugin_sources})
target_link_libraries(plugin PRIVATE engine)
set_target_properties(plugin PROPERTIES PREFIX "" OUTPUT_NAME quelplot LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
if(NOT WIN32)
    target_link_options(plugin PRIVATE -Wl,--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map)
    if(NOT QUELPLOT_SANITIZERS)
        target_link_options(plugin PRIVATE -Wl,--no-undefined)
    endif()
endif()

find_sources(host_sources host)
if(host_sources)
    add_library(host STATIC ${host_sources})
    target_include_directories(host PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(host PUBLIC system_libraries)
endif()
