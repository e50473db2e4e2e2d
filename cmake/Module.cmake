# mm_module(NAME SOURCES... DEPS...) builds one static library from every .cpp in the
# calling folder; the repository root is the include root ("engine/core/Log.h").
function(mm_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# mm_test_suite(NAME LABEL [USES_GL] DEPS...) builds one GoogleTest executable from every .cpp in
# the calling folder and registers each test with ctest under LABEL. USES_GL: the suite makes
# GLES contexts; Mesa's worker threads crash LeakSanitizer's exit scan, so leak checks are off
# for it (AddressSanitizer itself still runs).
function(mm_test_suite name label)
  cmake_parse_arguments(ARG "USES_GL" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE MM_ASSET_DIR="${MM_ASSET_DIR}"
                                             MM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  set(properties LABELS ${label})
  if(ARG_USES_GL)
    list(APPEND properties ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
  gtest_discover_tests(${name} PROPERTIES ${properties} DISCOVERY_TIMEOUT 60)
endfunction()
