# Builds everything under assets/, and the fonts, into the program, so that it runs from any folder.
# An SVG is rasterised at its own width and height: assets/icons/heart.svg becomes "icons/heart.png".

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(tolvenar_embed name path)
    string(MAKE_C_IDENTIFIER "asset_${name}" symbol)
    set(blobs "${blobs}EMBED(${symbol}, \"${path}\")\n" PARENT_SCOPE)
    set(rows "${rows}        {\"${name}\", {${symbol}, ${symbol}_end}},\n" PARENT_SCOPE)
    set(embedded ${embedded} ${path} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(name IN LISTS assets)
    set(path ${PROJECT_SOURCE_DIR}/assets/${name})
    if(name MATCHES "\\.svg$")
        string(REGEX REPLACE "svg$" "png" name ${name})
        set(picture ${CMAKE_BINARY_DIR}/assets/${name})
        add_custom_command(OUTPUT ${picture} COMMAND ${RSVG_CONVERT} -o ${picture} ${path} DEPENDS ${path})
        set(path ${picture})
    endif()
    tolvenar_embed(${name} ${path})
endforeach()

foreach(font Dosis-ExtraBold.otf Quicksand-Bold.ttf DejaVuSans-Bold.ttf)
    find_file(FONT_${font} ${font} REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/dosis truetype/quicksand truetype/dejavu OTF TTF)
    tolvenar_embed(fonts/${font} ${FONT_${font}})
endforeach()

set(TOLVENAR_ASSET_SOURCE ${CMAKE_BINARY_DIR}/EmbeddedAssets.cpp)
configure_file(cmake/EmbeddedAssets.cpp.in ${TOLVENAR_ASSET_SOURCE} @ONLY)
set_source_files_properties(${TOLVENAR_ASSET_SOURCE} PROPERTIES OBJECT_DEPENDS "${embedded}" SKIP_PRECOMPILE_HEADERS ON)
