# The page around the web build: the files of web/ copied into the site's parts, the home-screen icons drawn for it
# from the game's icon, and last the site itself, made from the parts and the content, whose files take their hashes
# into their names, and whose worker is stamped with every file.
#   brinewick_web_page(NAME site PARTS ${parts} SITE ${site} DEPENDS what_else_fills_the_parts...)
# Included by the web build only, after the shipped game is declared.

find_program(BRINEWICK_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(BRINEWICK_CWEBP cwebp REQUIRED)

function(brinewick_web_page)
  cmake_parse_arguments(PARSE_ARGV 0 page "" "NAME;PARTS;SITE" "DEPENDS")
  file(GLOB written CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/web ${PROJECT_SOURCE_DIR}/web/*)
  list(REMOVE_ITEM written sw.js)
  set(outputs "")
  foreach(file IN LISTS written)
    add_custom_command(OUTPUT ${page_PARTS}/${file} DEPENDS ${PROJECT_SOURCE_DIR}/web/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${file} ${page_PARTS}/${file})
    list(APPEND outputs ${page_PARTS}/${file})
  endforeach()

  set(icon ${PROJECT_SOURCE_DIR}/content/art/icon/app_icon.svg)
  foreach(size 192 512)
    add_custom_command(OUTPUT ${page_PARTS}/icon-${size}.png DEPENDS ${icon}
      COMMAND ${BRINEWICK_RSVG_CONVERT} --width ${size} --height ${size} --output ${page_PARTS}/icon-${size}.png ${icon})
    list(APPEND outputs ${page_PARTS}/icon-${size}.png)
  endforeach()
  add_custom_target(${page_NAME}_page DEPENDS ${outputs})

  # Any file of the parts may have changed, so the site is made again at every build; hashing it takes a moment.
  add_custom_target(${page_NAME}_version ALL
    COMMAND ${CMAKE_COMMAND} -DPARTS=${page_PARTS} -DCONTENT=${BRINEWICK_WEB_CONTENT} -DSITE=${page_SITE}
            -DWORKER=${PROJECT_SOURCE_DIR}/web/sw.js -DCWEBP=${BRINEWICK_CWEBP}
            -P ${PROJECT_SOURCE_DIR}/cmake/stamp_site.cmake
    COMMENT "Making the ${page_NAME} from its parts")
  add_dependencies(${page_NAME}_version ${page_NAME}_page web_content ${page_DEPENDS})
endfunction()

# The shipped site, and the test site that answers the browser tests (tools/playtest/page/).
brinewick_web_page(NAME site PARTS ${BRINEWICK_SITE_PARTS} SITE ${BRINEWICK_SITE_DIR} DEPENDS brinewick)
add_subdirectory(tools/playtest)
