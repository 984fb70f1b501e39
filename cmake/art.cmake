# Rasterises assets/art into atlases: one build step for each folder. See docs/art.md.

add_subdirectory(tools/art_packer)

block()
  set(art_root ${PROJECT_SOURCE_DIR}/assets/art)
  set(output_dir ${POPCOVE_RESOURCE_DIR}/Art)
  set(work_dir ${PROJECT_BINARY_DIR}/art)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${art_root} ${art_root}/*.svg)
  set(atlases ${sources})
  list(FILTER atlases INCLUDE REGEX "^[^_/][^/]*/")
  list(TRANSFORM atlases REPLACE "/.*" "")
  list(REMOVE_DUPLICATES atlases)

  set(indexes)
  foreach(atlas IN LISTS atlases)
    # The depfile notices edits; this list, rewritten only when it changes, notices added and removed files.
    set(members ${sources})
    list(FILTER members INCLUDE REGEX "^${atlas}/")
    file(CONFIGURE OUTPUT ${work_dir}/${atlas}.list CONTENT "${members}")
    add_custom_command(
      OUTPUT ${output_dir}/${atlas}.json
      COMMAND art_packer --atlas ${art_root}/${atlas} ${POPCOVE_RESOURCE_DIR} ${work_dir}/${atlas}.d
      DEPENDS art_packer ${work_dir}/${atlas}.list
      DEPFILE ${work_dir}/${atlas}.d
      COMMENT "Packing the ${atlas} atlas"
      VERBATIM)
    list(APPEND indexes ${output_dir}/${atlas}.json)
  endforeach()

  file(GLOB built RELATIVE ${output_dir} ${output_dir}/*.json ${output_dir}/*.png)
  foreach(file IN LISTS built)
    string(REGEX REPLACE "(_[0-9]+\\.png|\\.json)$" "" atlas ${file})
    if(NOT atlas IN_LIST atlases)
      file(REMOVE ${output_dir}/${file})
    endif()
  endforeach()

  list(TRANSFORM atlases PREPEND ${art_root}/ OUTPUT_VARIABLE folders)
  add_custom_command(
    OUTPUT ${work_dir}/checked
    COMMAND art_packer --check ${folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${work_dir}/checked
    DEPENDS ${indexes}
    COMMENT "Checking sprite names"
    VERBATIM)
  add_custom_target(art DEPENDS ${work_dir}/checked)
  add_dependencies(resources art)
endblock()

find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(art_packer_tests tests/tools/art_packer_test.cpp)
target_link_libraries(art_packer_tests PRIVATE art_packer_lib nlohmann_json::nlohmann_json GTest::gtest_main)
gtest_discover_tests(art_packer_tests DISCOVERY_MODE PRE_TEST)
