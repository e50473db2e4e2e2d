# The web build's libraries: SDL2, SDL2_ttf, SDL2_image, Bullet and SQLite built by
# scripts/web-deps into MM_WEB_DEPS; OpenAL, GLES 3 on WebGL 2 and IndexedDB come with
# emscripten; the header-only libraries are Debian's own headers.
set(MM_WEB_DEPS "" CACHE PATH "Install prefix made by scripts/web-deps")
if(NOT EXISTS "${MM_WEB_DEPS}/.complete")
  message(FATAL_ERROR "MM_WEB_DEPS (${MM_WEB_DEPS}) holds no finished scripts/web-deps build")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${MM_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${MM_WEB_DEPS})
# Emscripten's own folder has an SDL2 package that stands for its download-only port: ours first.
foreach(package SDL2 SDL2_ttf SDL2_image freetype)
  set(${package}_DIR ${MM_WEB_DEPS}/lib/cmake/${package} CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image reads PNG with its own stb code, yet its package file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
# Emscripten also puts its own old SDL headers on every include path: SDL2's go before them.
include_directories(BEFORE ${MM_WEB_DEPS}/include/SDL2)
foreach(library SDL2 SDL2_ttf SDL2_image)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()

# Exceptions are emscripten's JavaScript-based ones: the prebuilt system libraries have no other.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang 14 finds the coroutine traits in std::experimental (see engine/core/Coroutine.h) and says so.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

function(mm_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
  target_link_options(${name} INTERFACE ${ARG_OPTIONS})
endfunction()

set(host_headers ${MM_WEB_DEPS}/include-host)
mm_web_library(OpenAL::OpenAL LIBS -lopenal)
mm_web_library(PkgConfig::GLESV2 OPTIONS -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sFULL_ES3=1)
mm_web_library(PkgConfig::EGL)
mm_web_library(Threads::Threads)
mm_web_library(SQLite::SQLite3 INCLUDES ${MM_WEB_DEPS}/include LIBS ${MM_WEB_DEPS}/lib/libsqlite3.a)
mm_web_library(bullet::bullet INCLUDES ${MM_WEB_DEPS}/include/bullet
               LIBS ${MM_WEB_DEPS}/lib/libBulletDynamics.a ${MM_WEB_DEPS}/lib/libBulletCollision.a
                    ${MM_WEB_DEPS}/lib/libLinearMath.a)
mm_web_library(glm::glm INCLUDES ${host_headers})
mm_web_library(nlohmann_json::nlohmann_json INCLUDES ${host_headers})
mm_web_library(fmt::fmt INCLUDES ${host_headers} DEFINES FMT_HEADER_ONLY)
mm_web_library(spdlog::spdlog INCLUDES ${host_headers} DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL
               FMT_HEADER_ONLY)
mm_web_library(tweeny::tweeny INCLUDES ${host_headers} ${host_headers}/tweeny)
mm_web_library(CLI11::CLI11 INCLUDES ${host_headers})
