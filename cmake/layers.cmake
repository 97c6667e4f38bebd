# One static library per folder of src/ with the folders it may use.
#
# harmodan_layer(NAME FOLDER dir [DEPS lib...] [EXCLUDE regex] [SOURCES file...] [HEADERS_AS_SOURCES])
#   builds harmodan_NAME from the .cpp files under src/<dir>/ and links the
#   harmodan_<dep> libraries PUBLIC. Its include root is a folder of its own,
#   build/include/NAME/, holding one link per header of src/<dir>/ as
#   <dir>/<header>; a library therefore finds "<dir>/x.h" of its own folder and
#   of the libraries it links (directly or through them), and no other header
#   of src/, so an include against the layering fails to compile.
# harmodan_tool(NAME FOLDER dir [DEPS lib...]) builds an executable the same way.

function(_harmodan_include_root name folder exclude out)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(h ${headers})
    get_filename_component(file ${h} NAME)
    file(CREATE_LINK ${h} ${root}/${folder}/${file} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(_harmodan_sources folder exclude out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(exclude)
    list(FILTER sources EXCLUDE REGEX "${exclude}")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(harmodan_layer name)
  cmake_parse_arguments(L "HEADERS_AS_SOURCES" "FOLDER;EXCLUDE" "DEPS;SOURCES" ${ARGN})
  _harmodan_sources(${L_FOLDER} "${L_EXCLUDE}" sources)
  if(L_HEADERS_AS_SOURCES)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${L_FOLDER}/*.h)
    list(APPEND sources ${headers})
  endif()
  add_library(harmodan_${name} STATIC ${sources} ${L_SOURCES})
  _harmodan_include_root(${name} ${L_FOLDER} "${L_EXCLUDE}" root)
  target_include_directories(harmodan_${name} PUBLIC ${root})
  foreach(dep ${L_DEPS})
    target_link_libraries(harmodan_${name} PUBLIC harmodan_${dep})
  endforeach()
endfunction()

function(harmodan_tool name)
  cmake_parse_arguments(L "" "FOLDER" "DEPS" ${ARGN})
  _harmodan_sources(${L_FOLDER} "" sources)
  add_executable(${name} ${sources})
  _harmodan_include_root(tool_${name} ${L_FOLDER} "" root)
  target_include_directories(${name} PRIVATE ${root})
  foreach(dep ${L_DEPS})
    target_link_libraries(${name} PRIVATE harmodan_${dep})
  endforeach()
endfunction()
