# The typeface becomes fonts/font.png and fonts/font.json.

find_file(BRINEWICK_TYPEFACE Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)

set(fonts ${BRINEWICK_CONTENT_DIR}/fonts)
add_custom_command(OUTPUT ${fonts}/font.json ${fonts}/font.png DEPENDS bake_font ${BRINEWICK_TYPEFACE}
  COMMAND bake_font ${BRINEWICK_TYPEFACE} ${fonts}
  COMMENT "Baking the typeface")
add_custom_target(content_fonts DEPENDS ${fonts}/font.json)
add_dependencies(content content_fonts)
