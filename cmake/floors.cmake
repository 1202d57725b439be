set(BRAWNIK_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <optional> <random> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# What every floor may include, and the header that is precompiled once for all of them.
add_library(brawnik_common OBJECT ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(brawnik_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(brawnik_common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(brawnik_common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_precompile_headers(brawnik_common PRIVATE ${BRAWNIK_COMMON_HEADERS})

# Sets `result` to the sources in and below the given folders of `root`.
function(brawnik_sources result root)
  list(TRANSFORM ARGN REPLACE "(.+)" "${root}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp ${sources} PARENT_SCOPE)
endfunction()

# One floor of the house: the library brawnik_<name>, made of whole folders of src/.
function(brawnik_floor name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  brawnik_sources(sources ${PROJECT_SOURCE_DIR}/src ${ARG_FOLDERS})
  add_library(brawnik_${name} STATIC ${sources})
  target_link_libraries(brawnik_${name} PUBLIC brawnik_common ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(brawnik_${name} REUSE_FROM brawnik_common)
endfunction()

function(brawnik_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_precompile_headers(${name} REUSE_FROM brawnik_common)
endfunction()
