# Renders assets/sound into sound files: a recipe becomes a .wav effect, a score an .ogg loop. See docs/sound.md.

find_program(SOX sox REQUIRED)

block()
  set(tool_dir ${PROJECT_SOURCE_DIR}/tools/sound_packer)
  set(source_dir ${PROJECT_SOURCE_DIR}/assets/sound)
  set(output_dir ${POPCOVE_RESOURCE_DIR}/Sound)

  popcove_sources(synth_sources ${tool_dir})
  list(REMOVE_ITEM synth_sources ${tool_dir}/main.cpp ${tool_dir}/check.cpp)
  add_library(sound_synth STATIC ${synth_sources})
  # Every build waits for the synthesiser, so it is fast whatever the preset.
  target_compile_options(sound_synth PUBLIC -O2 -fno-sanitize=all)
  target_link_options(sound_synth PUBLIC -fno-sanitize=all)

  add_executable(sound_packer ${tool_dir}/main.cpp)
  add_executable(sound_check ${tool_dir}/check.cpp)
  foreach(tool sound_packer sound_check)
    target_link_libraries(${tool} PRIVATE sound_synth)
    set_target_properties(${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
  endforeach()

  file(GLOB fragments CONFIGURE_DEPENDS ${source_dir}/common/*)
  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/effects/*.recipe ${source_dir}/music/*.score)
  set(clips)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    if(source MATCHES "\\.score$")
      set(clip music_${name}.ogg)
    else()
      set(clip ${name}.wav)
    endif()
    add_custom_command(
      OUTPUT ${output_dir}/${clip}
      COMMAND sound_packer ${source} ${output_dir}/${clip}
      DEPENDS sound_packer ${source} ${fragments}
      COMMENT "Rendering Sound/${clip}"
      VERBATIM)
    list(APPEND clips ${output_dir}/${clip})
  endforeach()
  file(MAKE_DIRECTORY ${output_dir})

  add_custom_target(sounds DEPENDS ${clips})
  add_dependencies(resources sounds)
  add_test(NAME Sound.EveryClipIsCleanEvenAndDistinct COMMAND sound_check ${clips})
  # The check itself must know a copy that starts a little later, which a plain correlation takes for another sound.
  set(late_copy ${PROJECT_BINARY_DIR}/tools/late_copy.wav)
  add_test(NAME Sound.ACopyThatStartsLaterIsCaught
           COMMAND sh -c "\"$0\" \"$1\" \"$2\" pad 0.012 0 && \"$3\" \"$1\" \"$2\""
                   ${SOX} ${output_dir}/elimination2.wav ${late_copy} $<TARGET_FILE:sound_check>)
  set_tests_properties(Sound.ACopyThatStartsLaterIsCaught PROPERTIES PASS_REGULAR_EXPRESSION
                                                                     "FAULT: late_copy sounds like elimination2")
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME Sound.EveryNamePlayedIsMade
           COMMAND Python3::Interpreter ${tool_dir}/played_names.py ${PROJECT_SOURCE_DIR}/src ${source_dir} ${output_dir})
endblock()
