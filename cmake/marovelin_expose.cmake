# Shared by the desktop build (CMakeLists.txt) and the browser build (web/CMakeLists.txt): both
# build the same libraries from the same folders under the same rule.
get_filename_component(MAROVELIN_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# A library sees only the headers of what it links: marovelin_expose(target folder [FILES ...])
# makes src/<folder> (or only the listed files of it) includable as "<folder>/..." by the target
# and by everything that links it. No library has all of src/ on its include path, so an include
# that reaches into a layer the library does not link fails to build.
function(marovelin_expose target folder)
  cmake_parse_arguments(E "" "" "FILES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  if(E_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(f ${E_FILES})
      file(CREATE_LINK ${MAROVELIN_SOURCE_DIR}/src/${folder}/${f} ${root}/${folder}/${f} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${MAROVELIN_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
