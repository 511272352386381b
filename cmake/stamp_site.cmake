# Writes the site's service worker with the site's version and its list of files, once everything else is in place:
#   cmake -DSITE=build/web/site -DWORKER=web/sw.js -P cmake/stamp_site.cmake
# The version is a hash of every file, so a build that changes any of them gives the players a new worker and cache.

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)

set(digest "")
set(listed "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND digest "${file} ${hash}\n")
  string(APPEND listed "\n  '${file}',")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${WORKER} worker)
string(REPLACE "@SITE_VERSION@" ${version} worker "${worker}")
string(REPLACE "/* @SITE_FILES@ */" "${listed}\n" worker "${worker}")
file(WRITE ${SITE}/sw.js.new "${worker}")
file(RENAME ${SITE}/sw.js.new ${SITE}/sw.js)
