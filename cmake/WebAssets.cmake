# The web build's generated assets, made on the host: the sounds by the native sound_synth of
# MM_HOST_BUILD with the music loops at half the sample rate, and the fonts with the large fallback font cut down to
# the glyphs the game's texts use (fonttools' pyftsubset). Both keep the first download small.
set(MM_HOST_BUILD "" CACHE PATH "A native build folder whose tools make the web build's assets")
set(host_synth ${MM_HOST_BUILD}/tools/sound_synth/sound_synth)
if(NOT EXISTS ${host_synth})
  message(FATAL_ERROR "No native sound_synth at ${host_synth}: build it first (scripts/web-build does)")
endif()
find_program(PYFTSUBSET pyftsubset REQUIRED)

set(sound_dir ${MM_ASSET_DIR}/sounds)
add_custom_command(
  OUTPUT ${sound_dir}/manifest.json
  COMMAND ${host_synth} --quiet --music-half-rate --out ${sound_dir}
  DEPENDS ${host_synth}
  COMMENT "Synthesising sounds, music at half rate, into ${sound_dir}"
  VERBATIM)
add_custom_target(mm_sounds ALL DEPENDS ${sound_dir}/manifest.json)

set(font_dir ${MM_ASSET_DIR}/fonts)
set(fallback_font /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)
set(text_sources ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/scenes
                 ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/app)
file(GLOB_RECURSE text_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.json)
set(characters ${CMAKE_CURRENT_BINARY_DIR}/font_characters.txt)
add_custom_command(
  OUTPUT ${font_dir}/DroidSansFallbackFull.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/fonts/text_characters.py ${characters} ${text_sources}
  COMMAND ${PYFTSUBSET} ${fallback_font} --text-file=${characters}
          --output-file=${font_dir}/DroidSansFallbackFull.ttf --layout-features=* --notdef-outline
  DEPENDS ${fallback_font} ${text_files} ${PROJECT_SOURCE_DIR}/tools/fonts/text_characters.py
  COMMENT "Cutting the fallback font down to the game's characters"
  VERBATIM)
set(font_outputs ${font_dir}/DroidSansFallbackFull.ttf)
foreach(font Comfortaa-Bold.ttf Comfortaa-Regular.ttf)
  add_custom_command(
    OUTPUT ${font_dir}/${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/fonts/truetype/comfortaa/${font} ${font_dir}/${font}
    DEPENDS /usr/share/fonts/truetype/comfortaa/${font}
    VERBATIM)
  list(APPEND font_outputs ${font_dir}/${font})
endforeach()
add_custom_target(mm_fonts ALL DEPENDS ${font_outputs})
# The page packs the assets when it links; these make it link again when they change.
set(MM_WEB_ASSET_FILES ${sound_dir}/manifest.json ${font_outputs} ${text_files})
