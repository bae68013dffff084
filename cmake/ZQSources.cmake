# How the project's targets find their sources: every piece of a folder lists its files in a
# .cmake file of its own (a list per unit, class or control), so that pieces can be added side by
# side without touching each other's lists.

# Writes Content to Path only when the file does not hold it already, so that a configure run
# leaves unchanged generated files (and everything built from them) alone.
function(zq_write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

# Adds to Target the sources that the .cmake lists in Dir name (ZQ_SOURCES, relative to Dir).
# With CHECK_COMPLETE, a .cpp file in Dir that no list names is an error: it would silently be
# left out of the library.
function(zq_layer_sources target dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "CHECK_COMPLETE" "" "")
  file(GLOB lists CONFIGURE_DEPENDS ${dir}/*.cmake)
  set(listed)
  foreach(l ${lists})
    set(ZQ_SOURCES)
    include(${l})
    foreach(s ${ZQ_SOURCES})
      target_sources(${target} PRIVATE ${dir}/${s})
      list(APPEND listed ${dir}/${s})
    endforeach()
  endforeach()
  if(arg_CHECK_COMPLETE)
    file(GLOB present CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(f ${present})
      if(NOT f IN_LIST listed)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
        message(SEND_ERROR "${rel} is in no source list: name it in one of the .cmake files beside it")
      endif()
    endforeach()
  endif()
endfunction()

# A library of the project made from the lists in its folders (relative to the project). A layer
# that has no code of its own yet is built from one empty source, written once.
function(zq_add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_NAME" "DIRS")
  add_library(${target} STATIC)
  foreach(d ${arg_DIRS})
    zq_layer_sources(${target} ${PROJECT_SOURCE_DIR}/${d} CHECK_COMPLETE)
  endforeach()
  get_target_property(have ${target} SOURCES)
  if(NOT have)
    set(empty ${PROJECT_BINARY_DIR}/empty_${target}.cpp)
    zq_write_if_changed(${empty} "// ${target} has no sources of its own yet.\n")
    target_sources(${target} PRIVATE ${empty})
  endif()
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${arg_EXPORT_NAME} CXX_EXTENSIONS OFF)
  add_library(ZQCtrls::${arg_EXPORT_NAME} ALIAS ${target})
  set_property(GLOBAL APPEND PROPERTY ZQ_LIBRARIES ${target})
endfunction()
