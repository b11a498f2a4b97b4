# Renders assets/sounds/ and assets/music/ to Ogg files in the build folder, as part of the `assets` target.

# Adds a command for each source in assets/FOLDER and appends its output to `baked_audio`.
function(bake_audio folder role)
  set(tools ${PROJECT_SOURCE_DIR}/tools/sounds)
  set(from ${PROJECT_SOURCE_DIR}/assets/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${from}/*.abc ${from}/*.sox ${from}/*.voice)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WLE)
    set(output ${CMAKE_BINARY_DIR}/assets/${folder}/${name}.ogg)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${tools}/render ${role} ${source} ${output}
      DEPENDS ${source} ${tools}/render ${tools}/voice.awk
      COMMENT "Rendering ${folder}/${name}"
      VERBATIM)
    list(APPEND baked_audio ${output})
  endforeach()
  set(baked_audio ${baked_audio} PARENT_SCOPE)
endfunction()

set(baked_audio ${CMAKE_BINARY_DIR}/assets/sounds/aliases.tsv)
add_custom_command(
  OUTPUT ${baked_audio}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/sounds/aliases.tsv ${baked_audio}
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/aliases.tsv
  VERBATIM)
bake_audio(music music)
bake_audio(sounds effect)

add_custom_target(audio_assets DEPENDS ${baked_audio})
add_dependencies(assets audio_assets)
