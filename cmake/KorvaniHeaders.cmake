# The build keeps the layers: each library exposes its own folder's headers, and only those, to
# the targets that link it. A library's include root holds one link, to its own folder, so a
# header of a layer it does not link is simply not found, and an upward include fails to
# compile.
#
#   korvani_headers(korvani_game game)           # PUBLIC (INTERFACE for a header-only library)
#   korvani_headers(korvani-arena tools/arena PRIVATE)
function(korvani_headers target folder)
  set(scope ${ARGN})
  if(NOT scope)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(scope INTERFACE)
    else()
      set(scope PUBLIC)
    endif()
  endif()
  string(REPLACE "/" "-" name "${folder}")
  set(root "${PROJECT_BINARY_DIR}/headers/${name}")
  set(link "${root}/${folder}")
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
