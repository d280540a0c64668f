# qm_embed(<library> NAME <bundle> BASE <folder> [PREFIX <text>] FILES <file>...)
#
# Builds the files into every program that links the library. `Resources::read` finds each under
# its path below BASE, with PREFIX in front. The files may be outputs of custom commands of the
# calling directory. Only linking a program waits for them; compiling the library does not.
function(qm_embed library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;BASE;PREFIX" "FILES")
  set(code "#include \"runtime/Resources.h\"\n")
  set(index 0)
  foreach(file IN LISTS arg_FILES)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${arg_BASE} OUTPUT_VARIABLE name)
    string(APPEND code "QM_EMBED(qm_${arg_NAME}_${index}, \"${arg_PREFIX}${name}\", \"${file}\")\n")
    math(EXPR index "${index} + 1")
  endforeach()

  set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_${arg_NAME}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "${code}" @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${arg_FILES}")

  set(bundle qm_embedded_${arg_NAME})
  add_library(${bundle} OBJECT ${source})
  target_include_directories(${bundle} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${bundle} PRIVATE Qt6::Core)
  # A compiler cache cannot see the files that the assembler reads.
  set_target_properties(${bundle} PROPERTIES CXX_COMPILER_LAUNCHER "")
  target_link_libraries(${library} INTERFACE $<LINK_ONLY:${bundle}> $<TARGET_OBJECTS:${bundle}>)
endfunction()
