# Copies the three fonts from the system's packages beside the other resources.

function(popcove_add_font name file package)
  string(MAKE_C_IDENTIFIER POPCOVE_FONT_${name} source)
  find_file(${source} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/mplus truetype/quicksand truetype/wqy NO_DEFAULT_PATH)
  if(NOT ${source})
    message(FATAL_ERROR "The font ${file} is missing: install ${package}")
  endif()
  configure_file(${${source}} ${POPCOVE_RESOURCE_DIR}/Fonts/${name} COPYONLY)
endfunction()

popcove_add_font(display.otf Mplus1-Black.otf fonts-mplus)
popcove_add_font(body.ttf Quicksand-Bold.ttf fonts-quicksand)
popcove_add_font(chinese.ttc wqy-microhei.ttc fonts-wqy-microhei)
