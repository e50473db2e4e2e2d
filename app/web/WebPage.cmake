# The page: mergemotors.html (from shell.html) with its .js, .wasm and the .data file that holds
# the assets folder, mounted at /assets.
add_executable(mergemotors WebMain.cpp WebProbe.cpp)
target_link_libraries(mergemotors PRIVATE mm_app)
set_target_properties(mergemotors PROPERTIES SUFFIX ".html")
target_link_options(mergemotors PRIVATE
  --shell-file ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html
  --preload-file ${MM_ASSET_DIR}@/assets
  # The build's own files in the assets folder and the data notes stay out of the download.
  "SHELL:--exclude-file '*.cmake'" "SHELL:--exclude-file '*CMakeFiles*'" "SHELL:--exclude-file '*.md'"
  -lidbfs.js
  -sMINIFY_HTML=0  # the HTML minifier of this emscripten breaks pages
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString
  -sENVIRONMENT=web)
set_property(TARGET mergemotors APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html
                                                           ${MM_WEB_ASSET_FILES})
# The data file is packed at link time: link after the assets are in place.
add_dependencies(mergemotors mm_assets mm_sounds mm_fonts)
