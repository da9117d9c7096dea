# Tests, examples and benchmarks find the Liberation faces under the Windows file names that the engine asks for.

set(FONT_FOLDER ${PROJECT_BINARY_DIR}/fonts)
find_path(LIBERATION_FOLDER LiberationSans-Regular.ttf REQUIRED NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/share/fonts/truetype PATH_SUFFIXES liberation2 liberation)

function(provide_font_family windows_name face)
    set(suffixes "" bd i bi)
    set(styles Regular Bold Italic BoldItalic)
    foreach(suffix style IN ZIP_LISTS suffixes styles)
        configure_file(${LIBERATION_FOLDER}/${face}-${style}.ttf ${FONT_FOLDER}/${windows_name}${suffix}.ttf COPYONLY)
    endforeach()
endfunction()

provide_font_family(arial LiberationSans)
provide_font_family(times LiberationSerif)
provide_font_family(cour LiberationMono)
