# The web build (tools/web/build.sh configures it with emcmake): the game as tovalune.js and
# tovalune.wasm, its assets packed into tovalune.data, and the page around it, all in site/ of
# the build folder, a static folder that any web server can serve.
set(TOVALUNE_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB WEB_MAIN_SOURCES CONFIGURE_DEPENDS src/main/web/*.cpp)
add_executable(tovalune_web ${WEB_MAIN_SOURCES} src/main/Options.cpp)
tovalune_layer(tovalune_web main main)
target_link_libraries(tovalune_web PRIVATE tovalune_game tovalune_sdl)
set_target_properties(tovalune_web PROPERTIES OUTPUT_NAME tovalune SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${TOVALUNE_SITE})
target_link_options(tovalune_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # The page starts the game itself, once the stored settings are loaded (and after the tap
  # that lets it sound, where the browser wants one).
  -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=[callMain,FS,FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency]
  -lidbfs.js
  # Everything but the twice-size pictures comes before the first frame; those load behind it
  # (tovalune-2x.data below), and until they are there the pictures come from the normal set.
  --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets
  --exclude-file ${CMAKE_SOURCE_DIR}/assets/2x
  # Through a file, because the build tool would take its dollar signs for its own.
  @${CMAKE_SOURCE_DIR}/src/main/web/link.rsp)
# The assets are packed at the link: a changed picture or sound links again.
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER WEB_ASSETS EXCLUDE REGEX "/assets/2x/")
set_property(TARGET tovalune_web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/main/web/link.rsp ${WEB_ASSETS})

file(GLOB_RECURSE TWICE_SIZE_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/2x/*)
add_custom_command(
  OUTPUT ${TOVALUNE_SITE}/tovalune-2x.data ${TOVALUNE_SITE}/tovalune-2x.js
  COMMAND /usr/bin/python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${TOVALUNE_SITE}/tovalune-2x.data
          --preload ${CMAKE_SOURCE_DIR}/assets/2x@/assets/2x --js-output=${TOVALUNE_SITE}/tovalune-2x.js
  DEPENDS ${TWICE_SIZE_PICTURES}
  COMMENT "Packing the twice-size pictures")
add_custom_target(tovalune_web_2x ALL DEPENDS ${TOVALUNE_SITE}/tovalune-2x.data)

file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS src/main/web/page/*)
foreach(file ${WEB_PAGE_FILES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${TOVALUNE_SITE}/${name} COPYONLY)
endforeach()
