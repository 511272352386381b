# The window's icon becomes icon.png.

find_program(BRINEWICK_RSVG_CONVERT rsvg-convert REQUIRED)

set(icon ${BRINEWICK_CONTENT_DIR}/icon.png)
add_custom_command(OUTPUT ${icon} DEPENDS art/icon/app_icon.svg
  COMMAND ${BRINEWICK_RSVG_CONVERT} --width 256 --output ${icon} ${CMAKE_CURRENT_SOURCE_DIR}/art/icon/app_icon.svg
  COMMENT "Baking the icon")
add_custom_target(content_icon DEPENDS ${icon})
add_dependencies(content content_icon)
