# Copies the tables, the levels and the palette beside the other resources.

set(data_entries Json Levels LevelEditorBase.json)
file(GLOB_RECURSE data_sources CONFIGURE_DEPENDS assets/Json/* assets/Levels/*)

# The list is a dependency too, so that removing a file removes its copy.
set(data_list ${PROJECT_BINARY_DIR}/data_files.txt)
file(GENERATE OUTPUT ${data_list} CONTENT "${data_sources}")

list(TRANSFORM data_entries PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE data_originals)
list(TRANSFORM data_entries PREPEND ${POPCOVE_RESOURCE_DIR}/ OUTPUT_VARIABLE data_copies)
add_custom_command(
  OUTPUT data.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${data_copies}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POPCOVE_RESOURCE_DIR}
  COMMAND cp -r ${data_originals} ${POPCOVE_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch data.stamp
  DEPENDS ${data_sources} assets/LevelEditorBase.json ${data_list}
  COMMENT "Copying tables and levels")
add_custom_target(data_files DEPENDS data.stamp)
add_dependencies(resources data_files)
