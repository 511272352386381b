# The site: the game, its content and the page, in build/web/site/, for any static server and from any folder.

# The content is baked by the native build's tools (scripts/build web builds its target `content` first).
set(BRINEWICK_BAKED_CONTENT ${PROJECT_SOURCE_DIR}/build/release/share/games/brinewick
    CACHE PATH "The baked content to put in the site")
set(library ${PROJECT_SOURCE_DIR}/src/engine/platform/web/page_library.js)
# What the linker and the page make, before the files take their hashes into their names.
set(BRINEWICK_SITE_PARTS ${PROJECT_BINARY_DIR}/site-parts CACHE INTERNAL "")
set(BRINEWICK_SITE_DIR ${PROJECT_BINARY_DIR}/site CACHE INTERNAL "")

# Exceptions are part of how the game reports broken files, so they are caught as on the desktop. The content is not
# packed with the game: the page fetches it, the first part before the game starts and the rest behind play, and
# writes it where the game reads it.
set_target_properties(brinewick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${BRINEWICK_SITE_PARTS} SUFFIX .js)
target_link_options(brinewick PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB -sMAXIMUM_MEMORY=1GB -sTOTAL_STACK=1MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,addRunDependency,removeRunDependency --js-library ${library})
set_property(TARGET brinewick APPEND PROPERTY LINK_DEPENDS ${library})

# The content as the site serves it: as baked, but for the music and the ambience, encoded again at the rate that a
# phone's speaker needs. The music keeps its two channels at Vorbis quality 2 (about 70 kbit/s, from 150); the
# ambience, which has one, takes quality 3.
set(BRINEWICK_WEB_CONTENT ${PROJECT_BINARY_DIR}/web-content CACHE INTERNAL "")
find_program(BRINEWICK_SOX sox REQUIRED)
file(GLOB_RECURSE baked_files CONFIGURE_DEPENDS RELATIVE ${BRINEWICK_BAKED_CONTENT} ${BRINEWICK_BAKED_CONTENT}/*)
set(web_content "")
foreach(file IN LISTS baked_files)
  if(file MATCHES "^licences/")
    continue()
  endif()
  set(from ${BRINEWICK_BAKED_CONTENT}/${file})
  set(to ${BRINEWICK_WEB_CONTENT}/${file})
  if(file MATCHES "^audio/music/")
    set(encode ${BRINEWICK_SOX} -R -V1 ${from} -C 2 ${to})
  elseif(file MATCHES "^audio/ambience/")
    set(encode ${BRINEWICK_SOX} -R -V1 ${from} -C 3 ${to})
  else()
    set(encode ${CMAKE_COMMAND} -E copy ${from} ${to})
  endif()
  get_filename_component(folder ${to} DIRECTORY)
  add_custom_command(OUTPUT ${to} DEPENDS ${from}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder} COMMAND ${encode} VERBATIM)
  list(APPEND web_content ${to})
endforeach()
add_custom_target(web_content DEPENDS ${web_content})

# The page, which lives in web/, beside the game, and the content's licences.
add_custom_command(TARGET brinewick POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${BRINEWICK_BAKED_CONTENT}/licences ${BRINEWICK_SITE_PARTS}/licences)
