# The kinds of target this project has. Each takes every source file in its folder.

# A floor of the house: the folder src/<name>/ as a library, standing on the floors and libraries that follow.
function(brinewick_floor name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # What differs between the desktop and a browser lives in platform/desktop/ and platform/web/: one of the two is built.
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "/platform/desktop/")
  else()
    list(FILTER sources EXCLUDE REGEX "/platform/web/")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# The tests in tests/<name>/ as the program <name>_tests, linked with the targets that follow.
function(brinewick_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_main ${ARGN})
  add_dependencies(${name}_tests content)
  set(environment "")
  if(BRINEWICK_SANITIZERS)
    # The leak check at exit stops every thread, and now and then trips over a software rasteriser's worker.
    set(environment ENVIRONMENT LP_NUM_THREADS=0)
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name} TIMEOUT 900 ${environment})
endfunction()
