# How the project's libraries and programs are put together.

# An empty library that owns the one precompiled header which all others reuse.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(qm_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(qm_pch PUBLIC Qt6::Gui)
set(QM_PRECOMPILED
  <QByteArray> <QImage> <QList> <QPointF> <QRectF> <QString> <QStringList> <QTransform>
  <algorithm> <cmath> <functional> <map> <memory> <optional> <variant> <vector>)
target_precompile_headers(qm_pch PRIVATE ${QM_PRECOMPILED})

# Sets `variable` to the C++ sources in and under the folders.
function(qm_glob_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qm_add_layer(<name> FOLDERS <folder>... USES <library>...) makes the library qm_<name>.
function(qm_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
  qm_glob_sources(sources ${arg_FOLDERS})
  add_library(qm_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch.cpp)
  target_link_libraries(qm_${name} PUBLIC ${arg_USES})
  target_precompile_headers(qm_${name} REUSE_FROM qm_pch)
  # Compiling a layer need not wait until the layers below it are archived.
  set_target_properties(qm_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# qm_add_program(<name> SOURCES <file>... USES <library>...) makes a program in bin/.
function(qm_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Gui ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM qm_pch)
endfunction()
