# How every target of the project is built.

# Stored values are cut from floating-point products, so a fused multiply-add would change them.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Parsing Qt's headers is most of the build, so targets share three precompiled sets of them.
function(lorvane_precompiled_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch_${name}.cpp CONTENT "")
    add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch_${name}.cpp)
    set_target_properties(pch_${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(pch_${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(pch_${name} PRIVATE
        <QDateTime> <QDebug> <QObject> <QPointer> <QUrl> <QVariant> <chrono> <functional> <memory> ${arg_HEADERS})
endfunction()
# Qt Test's own definitions name the folder of each test, which would rule out sharing.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
lorvane_precompiled_set(core LINKS Qt6::Core)
lorvane_precompiled_set(quick LINKS Qt6::Quick HEADERS <QAbstractListModel> <QQuickItem> <QQuickWindow>)
lorvane_precompiled_set(test LINKS Qt6::Quick Qt6::Test HEADERS <QQuickItem> <QSignalSpy> <QTest>)

function(lorvane_precompile target set)
    target_precompile_headers(${target} REUSE_FROM pch_${set})
    # CMake would compile an executable's sources with -fPIE, which the precompiled set was not made for.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
endfunction()

# A library whose headers are found from its own folder. A target sees the headers of what it links and no
# others: that is what keeps the layers apart.
function(lorvane_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILE" "SOURCES;LINKS;PRIVATE_LINKS")
    if(NOT arg_PRECOMPILE)
        set(arg_PRECOMPILE core)
    endif()
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    lorvane_precompile(${target} ${arg_PRECOMPILE})
endfunction()

# A library that is also the QML module <uri>, made of its QML files and its QML_ELEMENT classes.
function(lorvane_qml_module target uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;QML;LINKS;PRIVATE_LINKS;DEPENDS")
    lorvane_library(${target} PRECOMPILE quick SOURCES ${arg_SOURCES}
        LINKS Qt6::Quick ${arg_LINKS} PRIVATE_LINKS ${arg_PRIVATE_LINKS})
    if(LORVANE_QML_CACHE)
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(cache NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml ${cache}
        DEPENDENCIES QtQuick ${arg_DEPENDS} QML_FILES ${arg_QML})
    lorvane_precompile(${target}plugin quick)
endfunction()

# A Qt Test executable made of one file; <label> is what `ctest -L` selects it by.
function(lorvane_test label source)
    cmake_path(GET source STEM name)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    lorvane_precompile(${name} test)
    # A test includes its own moc file, so this one is empty and need not load anything.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${label})
endfunction()
