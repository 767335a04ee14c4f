# Shared build settings of every Velto library, program and test.

# Unity builds: each library and test program is compiled a batch of
# sources at a time, so the Qt headers are read once a batch instead of
# once a file; a cold build takes about half the processor time. Names in
# anonymous namespaces and file-local statics must therefore differ between
# the files of one library or test program, whatever their folders (a
# layout test holds them so). -DCMAKE_UNITY_BUILD=OFF compiles file by file.
# Larger batches save more processor time; smaller ones recompile less after
# an edit, since ccache and Ninja see a batch as one file. 24 weighs the two.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 24)
endif()

# CI's build stops at the first warning; a developer's build on a newer
# compiler, which may warn where gcc 12 does not, still builds.
option(VELTO_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
if(VELTO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# lld links the large test programs much faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VELTO_HAVE_LLD)
if(VELTO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The database layer and the rules without windows see Qt's core, SQL and
# network modules only; every other target sees all the Qt modules the
# program uses. Each of the two kinds shares one precompiled header.
add_library(velto_qt_base INTERFACE)
target_link_libraries(velto_qt_base INTERFACE Qt6::Core Qt6::Sql Qt6::Network)
target_compile_options(velto_qt_base INTERFACE -Wall -Wextra -Wno-unused-parameter)

add_library(velto_qt INTERFACE)
target_link_libraries(velto_qt INTERFACE velto_qt_base
  Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::SerialPort Qt6::Charts Qt6::Xml)

set(VELTO_PCH_BASE_HEADERS
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash>
  <QObject> <QPointer> <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>
  <memory> <optional> <stdexcept> <vector>)
set(VELTO_PCH_HEADERS ${VELTO_PCH_BASE_HEADERS}
  <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QComboBox>
  <QTableView> <QHeaderView> <QMessageBox> <QBoxLayout> <QGridLayout>)

add_library(velto_pch_base STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velto_pch_base PUBLIC velto_qt_base)
target_precompile_headers(velto_pch_base PRIVATE ${VELTO_PCH_BASE_HEADERS})

add_library(velto_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velto_pch PUBLIC velto_qt)
target_precompile_headers(velto_pch PRIVATE ${VELTO_PCH_HEADERS})

# velto_list_batched_sources(<target>): the target's sources, one a line
# after the folder relative ones start from, for the layout check that
# holds file-local names apart within a target (tests/layout/).
set(VELTO_BATCHED_SOURCES_DIR ${CMAKE_BINARY_DIR}/batchedsources)
function(velto_list_batched_sources target)
  file(GENERATE OUTPUT ${VELTO_BATCHED_SOURCES_DIR}/${target}.txt
    CONTENT "${CMAKE_CURRENT_SOURCE_DIR}\n$<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,\n>\n")
endfunction()

# velto_area(<name> [WITHOUT_WIDGETS] [FOLDERS <folder>...] [sources...]):
# the static library of one area, velto_<name>, made of the sources of the
# calling folder or of the named folders beneath it (a program's main.cpp
# stays out). WITHOUT_WIDGETS keeps the area to Qt's core, SQL and network
# modules.
function(velto_area area)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WITHOUT_WIDGETS" "" "FOLDERS")
  set(target velto_${area})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  set(sources)
  foreach(folder ${arg_FOLDERS})
    file(GLOB folder_sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${folder_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # An area whose first window is still being written builds empty.
  if(NOT sources AND NOT arg_UNPARSED_ARGUMENTS)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  endif()
  add_library(${target} STATIC ${sources} ${arg_UNPARSED_ARGUMENTS})
  velto_list_batched_sources(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(arg_WITHOUT_WIDGETS)
    target_link_libraries(${target} PUBLIC velto_qt_base)
    target_precompile_headers(${target} REUSE_FROM velto_pch_base)
  else()
    target_link_libraries(${target} PUBLIC velto_qt)
    target_precompile_headers(${target} REUSE_FROM velto_pch)
  endif()
endfunction()

# velto_program(<name> <sources...>): a program of the program folder.
function(velto_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE velto_qt)
  target_precompile_headers(${name} REUSE_FROM velto_pch)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()
