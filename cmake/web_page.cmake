# The page around the web build: the files of web/ copied into a site folder, the home-screen icons drawn for it from
# the game's icon, and last the service worker, stamped with the version of everything else in the folder.
#   brinewick_web_page(NAME site FOLDER ${dir} DEPENDS what_else_fills_the_folder...)
# Included by the web build only, after the shipped game is declared.

find_program(BRINEWICK_RSVG_CONVERT rsvg-convert REQUIRED)

function(brinewick_web_page)
  cmake_parse_arguments(PARSE_ARGV 0 page "" "NAME;FOLDER" "DEPENDS")
  file(GLOB written CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/web ${PROJECT_SOURCE_DIR}/web/*)
  list(REMOVE_ITEM written sw.js)
  set(outputs "")
  foreach(file IN LISTS written)
    add_custom_command(OUTPUT ${page_FOLDER}/${file} DEPENDS ${PROJECT_SOURCE_DIR}/web/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${file} ${page_FOLDER}/${file})
    list(APPEND outputs ${page_FOLDER}/${file})
  endforeach()

  set(icon ${PROJECT_SOURCE_DIR}/content/art/icon/app_icon.svg)
  foreach(size 192 512)
    add_custom_command(OUTPUT ${page_FOLDER}/icon-${size}.png DEPENDS ${icon}
      COMMAND ${BRINEWICK_RSVG_CONVERT} --width ${size} --height ${size} --output ${page_FOLDER}/icon-${size}.png ${icon})
    list(APPEND outputs ${page_FOLDER}/icon-${size}.png)
  endforeach()
  add_custom_target(${page_NAME}_page DEPENDS ${outputs})

  # Any file of the folder may have changed, so the version is worked out at every build; hashing it takes a moment.
  add_custom_target(${page_NAME}_version ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${page_FOLDER} -DWORKER=${PROJECT_SOURCE_DIR}/web/sw.js
            -P ${PROJECT_SOURCE_DIR}/cmake/stamp_site.cmake
    COMMENT "Stamping the ${page_NAME}'s version")
  add_dependencies(${page_NAME}_version ${page_NAME}_page ${page_DEPENDS})
endfunction()

# The content is packed into the game when it is linked, so content baked anew links it again; and the test site's
# game, which is linked as the shipped one is, too.
file(GLOB_RECURSE baked ${BRINEWICK_BAKED_CONTENT}/*)
set_property(TARGET brinewick APPEND PROPERTY LINK_DEPENDS ${baked})

# The shipped site, and the test site that answers the browser tests (tools/playtest/page/).
get_target_property(site brinewick RUNTIME_OUTPUT_DIRECTORY)
brinewick_web_page(NAME site FOLDER ${site} DEPENDS brinewick)
add_subdirectory(tools/playtest)
