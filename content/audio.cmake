# Scores and sound recipes become audio/<folder>/<name>.ogg.

foreach(tool abc2midi fluidsynth sox)
  find_program(BRINEWICK_${tool} ${tool} REQUIRED)
endforeach()
find_file(BRINEWICK_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(bake_audio ${PROJECT_SOURCE_DIR}/tools/bake/bake_audio.sh)
file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} music/*.abc sound/*.sound)
foreach(source IN LISTS audio_sources)
  string(REGEX REPLACE "^(sound/)?(.*)\\.[a-z]+$" "\\2" clip ${source})
  set(baked ${BRINEWICK_CONTENT_DIR}/audio/${clip}.ogg)
  add_custom_command(OUTPUT ${baked} DEPENDS ${source} ${bake_audio}
    COMMAND ${bake_audio} ${BRINEWICK_SOUNDFONT} ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${baked}
    COMMENT "Baking ${source}")
  list(APPEND baked_audio ${baked})
endforeach()
add_custom_target(content_audio DEPENDS ${baked_audio})
add_dependencies(content content_audio)
