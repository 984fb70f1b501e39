# Copies the tables, the levels and the palette beside the other resources.

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/Json/* assets/Levels/*)
file(GLOB loose_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*.json)
list(APPEND data_files ${loose_files})
list(TRANSFORM data_files PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE data_sources)

# The list is a dependency too, so that removing a file removes its copy.
set(data_list ${PROJECT_BINARY_DIR}/data_files.txt)
file(GENERATE OUTPUT ${data_list} CONTENT "$<JOIN:${data_files},\n>\n")

add_custom_command(
  OUTPUT data.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${POPCOVE_RESOURCE_DIR}/Json ${POPCOVE_RESOURCE_DIR}/Levels
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POPCOVE_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_SOURCE_DIR}/assets xargs -r -a ${data_list} cp --parents -t ${POPCOVE_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch data.stamp
  DEPENDS ${data_sources} ${data_list}
  COMMENT "Copying tables and levels")
add_custom_target(data_files DEPENDS data.stamp)
add_dependencies(resources data_files)
