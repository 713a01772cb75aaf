# Shared build rules: warnings, sanitizers, and the helpers every folder uses.

# GCC 12 destroys temporaries of a co_await expression twice (a by-value argument of the awaited call, a
# lambda's captures), which corrupts memory in routines. The presets build with clang.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines; build with clang (use the presets)")
endif()

add_library(brimlow_options INTERFACE)
target_compile_options(brimlow_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow>)
if(BRIMLOW_WERROR)
  target_compile_options(brimlow_options INTERFACE -Werror)
endif()
if(BRIMLOW_SANITIZE)
  target_compile_options(brimlow_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
    $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  target_link_options(brimlow_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(BRIMLOW_FUZZ)
  # Coverage for libFuzzer in every library, with the sanitizers that make its findings crash.
  target_compile_options(brimlow_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
    $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  target_link_options(brimlow_options INTERFACE -fsanitize=address,undefined)
endif()
# Keep every linked library loaded even when no symbol of it is referenced: its registrations must run.
target_link_options(brimlow_options INTERFACE -Wl,--no-as-needed)

# brimlow_only_targets(<target>): every library the target links must be a target of the build or an imported
# one, so a misspelt or missing room stops the configure step instead of becoming a -l flag.
function(brimlow_only_targets target)
  set_target_properties(${target} PROPERTIES LINK_LIBRARIES_ONLY_TARGETS ON)
endfunction()

# brimlow_library(<target> [DEPS <public deps>...] [PRIVATE_DEPS <deps>...] [EXCLUDE <regex>])
# A library is one folder: every .cpp below the calling folder is compiled into it, but those whose path
# matches EXCLUDE (what a build option leaves out). Libraries are shared, so every component type that
# registers itself at load time is present wherever the library is linked.
function(brimlow_library target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(NOT cpp_sources)
    # A room with nothing compiled yet still gives its dependents its include path and links.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} brimlow_options)
    brimlow_only_targets(${target})
    return()
  endif()
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} brimlow_options PRIVATE ${ARG_PRIVATE_DEPS})
  brimlow_only_targets(${target})
endfunction()

# brimlow_link(<target> <libraries>...): links libraries into an executable.
function(brimlow_link target)
  target_link_libraries(${target} PRIVATE ${ARGN} brimlow_options)
  brimlow_only_targets(${target})
endfunction()

# brimlow_test(<name> DEPS <libraries>...): one GoogleTest executable of every .cpp in the calling folder.
function(brimlow_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  brimlow_link(${name} ${ARG_DEPS} brimlow_testsupport GTest::gmock GTest::gtest_main)
  # Where the sources and the build are comes compiled into the test support (tests/support/TempDir.h).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# brimlow_rooms(<room>...): adds the listed subfolders in order. A listed folder that is missing, or a folder
# with a CMakeLists.txt that is not listed, stops the configure step: no room is skipped in silence.
function(brimlow_rooms)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt AND NOT entry IN_LIST ARGN)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${entry} is not in the room list of ${CMAKE_CURRENT_LIST_FILE}")
    endif()
  endforeach()
  foreach(room IN LISTS ARGN)
    add_subdirectory(${room})
  endforeach()
endfunction()
