# Adds the flat functions and wrappers, generated from the tables, to the engine.

set(generated ${PROJECT_BINARY_DIR}/generated)
file(GLOB tables CONFIGURE_DEPENDS engine/api/tables/*.api)
foreach(table ${tables})
    cmake_path(GET table STEM name)
    list(APPEND api_files ${generated}/abc/${name}.cpp ${generated}/abc/${name}.h ${generated}/abc/${name}_flat.h)
endforeach()

add_custom_command(
    OUTPUT ${api_files}
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/generate_api.py ${generated}
    DEPENDS ${tables} tools/generate_api.py
    COMMENT "Generating the public interface")
target_sources(engine PRIVATE ${api_files})
target_include_directories(engine PUBLIC ${generated})
