# One precompiled header, of standard and maths headers only, serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
  <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to the sources under the current folder, or under the folders given.
function(kelvaro_sources out)
  set(folders ${ARGN})
  if(NOT folders)
    set(folders .)
  endif()
  list(TRANSFORM folders APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folders})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Lets `target` and whatever links it include the top-level `folder`. The source root is never an include
# path, so including a layer that one does not link fails to compile.
function(kelvaro_expose target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

function(kelvaro_library target)
  add_library(${target} STATIC ${ARGN})
  target_link_libraries(${target} PUBLIC fmt::fmt glm::glm Threads::Threads)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

function(kelvaro_program target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm Threads::Threads)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
