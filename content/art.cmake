# Sheets and sprite tables become art/atlas.json and its pages.

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS art/*.svg art/*.sprites art/first_drawn.txt)
set(atlas ${BRINEWICK_CONTENT_DIR}/art/atlas.json)

# The list is an input too, or a deleted sheet would leave its sprites behind.
file(CONFIGURE OUTPUT art_sources.txt CONTENT "${art_sources}")

add_custom_command(OUTPUT ${atlas} DEPENDS bake ${art_sources} ${CMAKE_CURRENT_BINARY_DIR}/art_sources.txt
  COMMAND bake
    art ${CMAKE_CURRENT_SOURCE_DIR}/art ${BRINEWICK_CONTENT_DIR}/art ${CMAKE_CURRENT_BINARY_DIR}/art_cache
  COMMENT "Baking the art")
add_custom_target(content_art DEPENDS ${atlas})
add_dependencies(content content_art)
