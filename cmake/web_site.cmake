# The site: the game, its content and the page, in build/web/site/, for any static server and from any folder.

set(BRINEWICK_SITE_DIR ${PROJECT_BINARY_DIR}/site)
# The content is baked by the native build's tools (scripts/build web builds its target `content` first).
set(BRINEWICK_BAKED_CONTENT ${PROJECT_SOURCE_DIR}/build/release/share/games/brinewick
    CACHE PATH "The baked content to put in the site")
set(library ${PROJECT_SOURCE_DIR}/src/engine/platform/web/page_library.js)

# Exceptions are part of how the game reports broken files, so they are caught as on the desktop. The content is one
# preloaded package, which the page's loading bar follows, cached by the browser and by the page's service worker.
set_target_properties(brinewick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${BRINEWICK_SITE_DIR} SUFFIX .js)
target_link_options(brinewick PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB -sMAXIMUM_MEMORY=1GB -sTOTAL_STACK=1MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=ccall --js-library ${library}
  "SHELL:--preload-file ${BRINEWICK_BAKED_CONTENT}@/share/games/brinewick"
  "SHELL:--exclude-file ${BRINEWICK_BAKED_CONTENT}/licences")
set_property(TARGET brinewick APPEND PROPERTY LINK_DEPENDS ${library})

# The page, which lives in web/, beside the game, and the content's licences.
add_custom_command(TARGET brinewick POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${BRINEWICK_BAKED_CONTENT}/licences ${BRINEWICK_SITE_DIR}/licences)
if(EXISTS ${PROJECT_SOURCE_DIR}/web)
  add_custom_command(TARGET brinewick POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/web ${BRINEWICK_SITE_DIR})
endif()
