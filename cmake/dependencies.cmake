# The libraries that the engine calls (engine_libraries) and those of the operating system (system_libraries).

add_library(engine_libraries INTERFACE)
add_library(system_libraries INTERFACE)

if(WIN32)
    execute_process(
        COMMAND ${PROJECT_SOURCE_DIR}/tools/windows_libraries.sh
        OUTPUT_VARIABLE WINDOWS_LIBRARIES OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND CMAKE_PREFIX_PATH ${WINDOWS_LIBRARIES})
    target_include_directories(engine_libraries SYSTEM INTERFACE
        ${WINDOWS_LIBRARIES}/include ${WINDOWS_LIBRARIES}/include/freetype2)
    target_link_directories(engine_libraries INTERFACE ${WINDOWS_LIBRARIES}/lib)
    target_link_libraries(engine_libraries INTERFACE gd freetype png16 jpeg z)
    # Otherwise libgd's header makes its functions exports of our library.
    target_compile_definitions(engine_libraries INTERFACE BGDWIN32 NONDLL)
    target_link_libraries(system_libraries INTERFACE gdi32 user32)
else()
    find_package(ZLIB REQUIRED)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    find_package(Freetype REQUIRED)
    find_package(Fontconfig REQUIRED)
    find_library(GD_LIBRARY gd REQUIRED)
    target_link_libraries(engine_libraries INTERFACE ${GD_LIBRARY} Freetype::Freetype PNG::PNG JPEG::JPEG ZLIB::ZLIB)
    target_link_libraries(system_libraries INTERFACE Fontconfig::Fontconfig Freetype::Freetype ${CMAKE_DL_LIBS})
endif()
